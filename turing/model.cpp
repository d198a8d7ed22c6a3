// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing machine model: word placement, the cell notation, carrying the
// table over to a new alphabet, removing unused rows and the new-program defaults.
#include "turing/model.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/cp1251.h"
#include "turing/texts.h"

namespace emu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void ClearRow(TTuringProgram& program, int row) {
  // All 9 columns are cleared whatever SymbolCount is, so no cell of an earlier, longer alphabet
  // survives.
  for (int c = 1; c <= 9; ++c) program.Table[row][c] = kEmptyCell;
}

}  // namespace

bool IsAllowedSymbol(char c) {
  if ((c >= 'A' && c <= 'H') || (c >= 'a' && c <= 'h') || IsDigit(c)) return true;
  // The '\0' test is needed because strchr also finds the string's terminator when asked for '\0'.
  static constexpr char kPunctuation[] = "\"@!#$%&'()*+,-./:;<=>?[]_{|}";
  return c != '\0' && std::strchr(kPunctuation, c) != nullptr;
}

void PlaceWord(TTuringTape& tape, const std::string& word) {
  tape.Cells.assign(TapeCells, ' ');
  // A longer word cannot be placed: the tape stays blank (execution refuses it).
  const int n = word.size() <= static_cast<size_t>(TapeCells) ? static_cast<int>(word.size()) : 0;
  // For 5 symbols PlacedWordFirst gives 120 - 3 = 117, so the word fills 117..121; for 30 it gives
  // 121 - 15 = 106; for 0 it gives 120 and WordLast 119, an empty range.
  tape.WordFirst = PlacedWordFirst(n);
  tape.WordLast = tape.WordFirst + n - 1;
  for (int i = 0; i < n; ++i) tape.At(tape.WordFirst + i) = word[i];
  tape.HeadPos = tape.WordFirst;
  // The window always starts at 106, showing cells 106..135, which hold any word of up to 30
  // symbols.
  tape.WindowLeft = 106;
}

std::string SqueezeTape(const TTuringTape& tape) {
  std::string word;
  // Inner blanks are dropped: a tape holding "a", two blanks, "b" gives "ab".
  for (char c : tape.Cells)
    if (c != ' ') word += c;
  return word;
}

std::string TapeWord(const TTuringTape& tape) {
  const auto first = tape.Cells.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = tape.Cells.find_last_not_of(' ');
  return tape.Cells.substr(first, last - first + 1);
}

// The tape settings match the struct's defaults: head on 120 and the empty word range 120..119.
void ResetProgram(TTuringMachine& machine, TRunStatus& status, TCommentLines& comments,
                  std::string& programFileName) {
  TTuringProgram& program = machine.Program;
  program.Alphabet = "^a";
  program.SymbolCount = 2;
  for (auto& row : program.Table) row.fill(kEmptyCell);
  for (auto& comment : program.StateComments) comment.clear();

  for (auto& line : comments) line.clear();
  comments[1] = kCommentTerminator;

  TTuringTape& tape = machine.Tape;
  tape.Cells.assign(TapeCells, ' ');
  tape.WindowLeft = 106;
  tape.WordFirst = 120;
  tape.WordLast = 119;
  tape.HeadPos = 120;

  machine.Run.State = 0;
  machine.Run.PrevState = 0;
  machine.Run.CurSymbol = ' ';
  machine.Run.PrevSymbol = ' ';
  status.Running = false;
  status.TopRow = 1;

  machine.Modified = false;
  programFileName.clear();
}

void RemapColumns(TTuringProgram& program, const std::string& newAlphabet) {
  // The old table is copied first because its cells are read after every row has been cleared.
  const auto old = program.Table;
  const std::string& oldAlphabet = program.Alphabet;
  for (int r = 1; r <= StateCount; ++r) ClearRow(program, r);
  const int columns = std::min<int>(newAlphabet.size(), 9);
  for (int k = 1; k <= columns; ++k) {
    // p is the symbol's 0-based place in the old alphabet, so its old column is p + 1; a symbol
    // the old alphabet lacked leaves its new column empty.
    const auto p = oldAlphabet.find(newAlphabet[k - 1]);
    if (p == std::string::npos || p >= 9) continue;
    for (int r = 1; r <= StateCount; ++r) {
      const TTuringCell& cell = old[r][p + 1];
      // A cell is kept only if the symbol it writes is still in the alphabet; going from "^ab" to
      // "^ac", column 'a' is kept but its cells that write 'b' become empty.
      if (newAlphabet.find(cell.Symbol) != std::string::npos) program.Table[r][k] = cell;
    }
  }
}

void RemoveEmptyRows(TTuringMachine& machine) {
  TTuringProgram& program = machine.Program;
  const int s = program.SymbolCount;
  std::array<bool, StateCount + 1> used{};
  // A row counts as used when it has a comment or a non-empty cell, or when a non-empty cell names
  // it as its next state.
  for (int r = 1; r <= StateCount; ++r) {
    if (!program.StateComments[r].empty()) used[r] = true;
    for (int c = 1; c <= s; ++c) {
      const TTuringCell& cell = program.Table[r][c];
      if (cell.IsEmpty()) continue;
      used[r] = true;
      if (cell.Next >= 1 && cell.Next <= StateCount) used[cell.Next] = true;
    }
  }
  int last = 0;
  for (int r = StateCount; r >= 1 && last == 0; --r)
    if (used[r]) last = r;
  // When nothing at all is used, the function returns here, so Modified is left unchanged.
  if (last == 0) return;
  machine.Modified = true;

  int r = 1;
  // r is not advanced after a removal, because the row moved into place r must be checked in its
  // turn; each removal lowers last, so the loop ends.
  while (r != last) {
    if (used[r]) {
      ++r;
      continue;
    }
    // No cell names the unused row r, so only higher numbers change: removing row 2 turns q5 into
    // q4.
    for (int row = 1; row <= last; ++row)
      for (int c = 1; c <= s; ++c) {
        TTuringCell& cell = program.Table[row][c];
        if (!cell.IsEmpty() && cell.Next > r) --cell.Next;
      }
    // The used flags move up with their rows, so the later tests of r stay correct.
    for (int row = r; row < StateCount; ++row) {
      for (int c = 1; c <= s; ++c) program.Table[row][c] = program.Table[row + 1][c];
      program.StateComments[row] = program.StateComments[row + 1];
      used[row] = used[row + 1];
    }
    for (int c = 1; c <= s; ++c) program.Table[StateCount][c] = kEmptyCell;
    program.StateComments[StateCount].clear();
    used[StateCount] = false;
    --last;
  }
}

bool IsProgramEmpty(const TTuringProgram& program) {
  // Comments are not looked at; only the cells decide emptiness.
  for (int r = 1; r <= StateCount; ++r)
    for (int c = 1; c <= 9; ++c)
      if (!program.Table[r][c].IsEmpty()) return false;
  return true;
}

std::string FormatCell(const TTuringCell& cell) {
  if (cell.IsEmpty()) return {};
  std::string text{cell.Symbol, cell.Move};
  if (cell.Next == 0) return text + "!";
  return text + "q" + std::to_string(cell.Next);
}

std::string FormatCell(const TTuringProgram& program, int row, int column) {
  return FormatCell(program.Cell(row, column));
}

std::variant<TTuringCell, TParseError> ParseCell(const TTuringProgram& program, const std::string& text,
                                                 int row, int column) {
  // Column 1 is the blank, so its column symbol is '^'.
  const char columnSymbol = program.Alphabet[column - 1];
  auto error = [&](const std::string& tail) {
    return TParseError{Text(TTuringText::CellErrorState) + std::to_string(row) +
                       Text(TTuringText::CellErrorColumn) + "'" + columnSymbol + "'" + tail};
  };

  std::string t;
  // Spaces anywhere are ignored: "1 R q2" reads as "1Rq2".
  for (char c : text)
    if (c != ' ') t += c;
  if (t.empty()) return kEmptyCell;
  // Five characters is the longest full form, as in "aRq50".
  if (t.size() > 5) return error(Text(TTuringText::CellTooLong));

  // The written symbol may be left out: the symbol read is written back. When
  // "!" is a symbol of the alphabet, "!" followed by a move writes it.
  const auto isMove = [](char c) { return c != '\0' && std::strchr("LNRlnr", c) != nullptr; };
  const bool writesBang =
      program.Alphabet.find('!') != std::string::npos && t.size() >= 2 && t[0] == '!' && isMove(t[1]);
  // In column 'a', "R" becomes "aR" and "!" becomes "a!"; when '!' is in the alphabet, "!R"
  // instead writes '!'.
  if (!writesBang && (t[0] == '!' || isMove(t[0]))) t.insert(t.begin(), columnSymbol);
  // So may the move before a stop.
  if (t.size() >= 2 && t[1] == '!') t = std::string{t[0], 'N', '!'};

  if (program.Alphabet.find(t[0]) == std::string::npos)
    return error(FillName(Text(TTuringText::CellForeignSymbol), std::string(1, t[0])));
  if (t.size() == 1) return error(Text(TTuringText::CellNoMove));
  // Moves may be typed in lower case.
  t[1] = AsciiUpper(t[1]);
  if (t[1] != 'L' && t[1] != 'N' && t[1] != 'R') return error(Text(TTuringText::CellBadMove));

  // A bare number stands for a state: "aR5" becomes "aRQ5", and the 'Q' is accepted below as 'q'.
  if (t.size() >= 3 && t[2] >= '1' && t[2] <= '9') t.insert(t.begin() + 2, 'Q');
  // With no next state given, the machine stays in the same state: "aR" in row 3 becomes "aRq3".
  if (t.size() == 2) t += "q" + std::to_string(row);

  int next = 0;
  if (t[2] != '!') {
    const std::string badState = Text(TTuringText::CellBadState);
    if (AsciiLower(t[2]) != 'q' || t.size() < 4) return error(badState);
    const std::string number = t.substr(3, 10);
    for (char c : number)
      if (!IsDigit(c)) return error(badState);
    // Not std::stoi: its error path alone would bring printf into the web module.
    std::from_chars(number.data(), number.data() + number.size(), next);
    // The digits allow up to 999, so only this range check keeps next within 1..50.
    if (next < 1 || next > StateCount) return error(badState);
  }
  // Staying in place on the same symbol in the same state would repeat for ever.
  if (t[1] == 'N' && t[0] == columnSymbol && next == row) next = 0;
  return TTuringCell{t[0], t[1], static_cast<uint8_t>(next)};
}

}  // namespace emu
