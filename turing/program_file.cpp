// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The alphabet line passes the alphabet input's check: its spaces go, as the
// check removes them, and what is left is "^" and the user's symbols.
std::optional<std::string> ReadAlphabetLine(std::string line) {
  std::erase(line, ' ');
  if (line.size() < 2 || line[0] != '^') return std::nullopt;
  std::string symbols = line.substr(1);
  if (CheckAlphabetText(symbols)) return std::nullopt;
  return line;
}

// The word line passes the word input's check, spaces removed.
std::optional<std::string> ReadWordLine(const TTuringProgram& program, std::string line) {
  if (CheckWordText(program, line)) return std::nullopt;
  return line;
}

std::optional<TTuringCell> ReadCell(const TTuringProgram& program, const std::string& text) {
  TTuringCell cell{text[0], text[1], 32};
  const auto code = static_cast<unsigned char>(text[2]);
  if (cell.Move == '!') {
    cell.Move = 'N';
    cell.Next = 0;
  } else if (cell.Move != ' ') {
    // States 0..9 are written as digits, 10..50 from 'A' on; what lies
    // between ('9' + 1 to 'A' - 1) names no state.
    if (code >= '0' && code <= '9')
      cell.Next = static_cast<uint8_t>(code - '0');
    else if (code >= 'A')
      cell.Next = static_cast<uint8_t>(code - 55);
    else
      return std::nullopt;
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
    out += OnOneLine(program.StateComments[q]) + kFileLineEnd;
  }
  out += std::string("cm0") + kFileLineEnd;
  return out + BuildNoteLines(comments);
}

std::optional<TLoadedTuringProgram> ParseTuringFile(const std::string& bytes) {
  const std::vector<std::string> lines = SplitFileLines(bytes);
  TLoadedTuringProgram loaded;
  TTuringProgram& program = loaded.Program;
  if (lines.size() < 2) return std::nullopt;
  const auto alphabet = ReadAlphabetLine(lines[0]);
  if (!alphabet) return std::nullopt;
  program.Alphabet = *alphabet;
  program.SymbolCount = static_cast<int>(alphabet->size());
  const auto word = ReadWordLine(program, lines[1]);
  if (!word) return std::nullopt;
  loaded.InitialWord = *word;

  const int s = program.SymbolCount;
  std::size_t i = 2;
  bool marker = false;
  for (int q = 1; i < lines.size(); ++q, ++i) {
    // A complete line cut short (an editor that strips trailing blanks) reads
    // as if padded with spaces; a short last line without its line end is a
    // file cut off in the middle.
    std::string line = lines[i];
    const bool isShort = line.size() < static_cast<std::size_t>(kCellWidth * s);
    if (isShort) line.resize(kCellWidth * s, ' ');
    if (line.compare(0, 2, "cm") == 0) {
      marker = true;
      ++i;
      break;
    }
    if (isShort && i + 1 == lines.size() && !EndsWithLineEnd(bytes)) return std::nullopt;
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

std::optional<TLoadedTuringProgram> ReadTuringFile(const std::string& path, TFileReadError* error) {
  return ReadProgramFile(path, ParseTuringFile, error);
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
