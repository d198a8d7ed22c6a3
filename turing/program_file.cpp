// The Turing program file: writing and reading.
#include "turing/program_file.h"

#include <vector>

#include "turing/inputs.h"

namespace emu {

namespace {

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
  std::string out = program.Alphabet + kFileLineEnd + machine.Tape.InitialWord + kFileLineEnd;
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
    out += program.StateComments[q] + kFileLineEnd;
  }
  out += std::string("cm0") + kFileLineEnd;
  return out + BuildNoteLines(comments);
}

std::optional<TLoadedTuringProgram> ParseTuringFile(const std::string& bytes) {
  const std::vector<std::string> lines = SplitFileLines(bytes);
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

  if (!marker) {
    loaded.CommentLines[1] = kCommentTerminator;
  } else if (!ReadNoteLines(lines, i, loaded.CommentLines)) {
    return std::nullopt;
  }
  return loaded;
}

std::optional<TLoadedTuringProgram> ReadTuringFile(const std::string& path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes || IsOversized(*bytes)) return std::nullopt;
  return ParseTuringFile(*bytes);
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

}  // namespace emu
