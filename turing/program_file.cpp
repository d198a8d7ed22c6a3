// The Turing program file: writing, reading, the name rules of the open and
// save dialogs, and the state file "turing.res".
#include "turing/program_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/text_utils.h"
#include "platform/cp1251.h"
#include "turing/inputs.h"

namespace emu {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kCellWidth = 4;

char NextCode(int next) { return next <= 9 ? static_cast<char>('0' + next) : static_cast<char>(55 + next); }

// The highest state with an entry in the alphabet's columns or a comment; 1 when none has.
int LastStateToWrite(const TTuringProgram& program) {
  for (int q = StateCount; q >= 2; --q) {
    if (!program.StateComments[q].empty()) return q;
    for (int c = 1; c <= program.SymbolCount; ++c)
      if (!program.Table[q][c].IsEmpty()) return q;
  }
  return 1;
}

bool StartsWithDigitAndDot(const std::string& s) { return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] == '.'; }

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The checks of the alphabet and word inputs, applied to the lines as they
// stand: a space inside is not removed but refused.
bool IsValidAlphabetLine(const std::string& line) {
  if (line.size() < 2 || line[0] != '^') return false;
  std::string symbols = line.substr(1);
  const std::string asRead = symbols;
  return !CheckAlphabetText(symbols) && symbols == asRead;
}

bool IsValidWordLine(const TTuringProgram& program, const std::string& line) {
  std::string word = line;
  return line.size() <= static_cast<std::size_t>(MaxWordLength) && !CheckWordText(program, word) && word == line;
}

std::optional<TTuringCell> ReadCell(const TTuringProgram& program, const std::string& text) {
  TTuringCell cell{text[0], text[1], 32};
  const auto code = static_cast<unsigned char>(text[2]);
  if (cell.Move == '!') {
    cell.Move = 'N';
    cell.Next = 0;
  } else if (cell.Move != ' ') {
    cell.Next = (code >= '0' && code <= '9') ? static_cast<uint8_t>(code - '0') : static_cast<uint8_t>(code - 55);
  }
  const bool symbolInAlphabet = program.Alphabet.find(cell.Symbol) != std::string::npos;
  if (cell.Move == ' ') {
    if (cell.Symbol != ' ') return std::nullopt;
    return kEmptyCell;
  }
  if (cell.Move != 'L' && cell.Move != 'N' && cell.Move != 'R') return std::nullopt;
  if (cell.Next > StateCount || !symbolInAlphabet) return std::nullopt;
  return cell;
}

}  // namespace

std::string BuildTuringFile(const TTuringMachine& machine, const TCommentLines& comments) {
  const TTuringProgram& program = machine.Program;
  std::string out = program.Alphabet + kLineEnd + machine.Tape.InitialWord + kLineEnd;
  const int last = LastStateToWrite(program);
  for (int q = 1; q <= last; ++q) {
    for (int c = 1; c <= program.SymbolCount; ++c) {
      const TTuringCell& cell = program.Table[q][c];
      if (cell.IsEmpty()) {
        out += "    ";
      } else {
        out += cell.Symbol;
        out += cell.Move;
        out += NextCode(cell.Next);
        out += ' ';
      }
    }
    out += program.StateComments[q] + kLineEnd;
  }
  out += std::string("cm0") + kLineEnd;

  for (int i = 1; i <= MaxCommentLines && comments[i] != kCommentTerminator; ++i) {
    out += comments[i];
    const std::string& next = i < MaxCommentLines ? comments[i + 1] : kCommentTerminator;
    // A line ending in a space continues on the same file line, unless the next
    // one is indented or numbered ("2. ...").
    const bool glued = next != kCommentTerminator && !comments[i].empty() && comments[i].back() == ' ' &&
                       !next.empty() && next[0] != ' ' && !StartsWithDigitAndDot(next);
    if (!glued) out += kLineEnd;
  }
  return out;
}

std::optional<TLoadedTuringProgram> ParseTuringFile(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  TLoadedTuringProgram loaded;
  TTuringProgram& program = loaded.Program;
  if (lines.size() < 2 || !IsValidAlphabetLine(lines[0])) return std::nullopt;
  program.Alphabet = lines[0];
  program.SymbolCount = static_cast<int>(lines[0].size());
  if (!IsValidWordLine(program, lines[1])) return std::nullopt;
  loaded.InitialWord = lines[1];

  const int s = program.SymbolCount;
  std::size_t i = 2;
  bool marker = false;
  for (int q = 1; i < lines.size(); ++q, ++i) {
    // A line cut short (an editor that strips trailing blanks) reads as if padded with spaces.
    std::string line = lines[i];
    if (line.size() < static_cast<std::size_t>(kCellWidth * s)) line.resize(kCellWidth * s, ' ');
    if (line.compare(0, 2, "cm") == 0) {
      marker = true;
      ++i;
      break;
    }
    if (q > StateCount) return std::nullopt;
    for (int c = 1; c <= s; ++c) {
      const auto cell = ReadCell(program, line.substr(kCellWidth * (c - 1), kCellWidth));
      if (!cell) return std::nullopt;
      program.Table[q][c] = *cell;
    }
    program.StateComments[q] = line.substr(kCellWidth * s, CommentLength);
  }

  int notes = 0;
  if (marker) {
    for (; i < lines.size(); ++i) {
      if (lines[i].find_first_not_of(' ') == std::string::npos) return std::nullopt;
      if (notes < MaxCommentLines) loaded.CommentLines[++notes] = lines[i];
    }
  }
  loaded.CommentLines[notes + 1] = kCommentTerminator;
  return loaded;
}

std::optional<TLoadedTuringProgram> ReadTuringFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return ParseTuringFile(bytes);
}

void ApplyTuringProgram(TTuringMachine& machine, TRunStatus& status, TCommentLines& comments,
                        std::string& programFileName, const TLoadedTuringProgram& loaded,
                        const std::string& path) {
  ResetProgram(machine, status, comments, programFileName);
  programFileName = path;
  machine.Program = loaded.Program;
  machine.Tape.InitialWord = loaded.InitialWord;
  PlaceWord(machine.Tape, loaded.InitialWord);
  comments = loaded.CommentLines;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool EndsWithFirstTrn(const std::string& name) {
  const auto pos = name.find(".trn");
  return pos != std::string::npos && pos + 4 == name.size();
}

bool IsTuringOpenName(const std::string& path) {
  std::error_code error;
  return EndsWithFirstTrn(path) && std::filesystem::is_regular_file(path, error);
}

TSaveName CompleteTuringSaveName(const std::string& chosen) {
  TSaveName result;
  std::string name = chosen;
  // Directory names are case-sensitive here, so only the file-name part is
  // completed and lower-cased.
  const auto sep = name.find_last_of("/\\");
  const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
  if (name.find('.', start) == std::string::npos) name += ".trn";
  for (std::size_t i = start; i < name.size(); ++i)
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  if (!EndsWithFirstTrn(name)) {
    result.Error = Win("Ошибка: неверное имя файла. Возможно, указано расширение, отличное от 'trn'.");
  } else if (IsReferenceExample(name)) {
    result.Error = Win("Нельзя использовать имя, которое начинается с трех цифр и следующeго за ними знакa '_'.");
  }
  result.Name = name;
  return result;
}

std::optional<std::string> ReadTuringSession() {
  std::ifstream in(kTuringSessionFile, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || !EndsWithFirstTrn(line)) return std::nullopt;
  return line;
}

void WriteTuringSession(const std::string& programFileName) {
  WriteFileBytes(kTuringSessionFile, programFileName + kLineEnd);
}

void DeleteTuringSession() {
  std::error_code error;
  std::filesystem::remove(kTuringSessionFile, error);
}

}  // namespace emu
