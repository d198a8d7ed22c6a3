// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing machine the emulator holds: alphabet, state table with state
// comments, tape with head and initial word, and the execution state of a run,
// with the operations on them that no single command owns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "common/shared_state.h"

namespace emu {

inline constexpr int MaxSymbols = 8;
inline constexpr int StateCount = 50;
inline constexpr int TapeCells = 240;
inline constexpr int VisibleCells = 30;
inline constexpr int MaxWordLength = 30;
inline constexpr int HistoryDepth = 502;

struct TTuringCell {
  char Symbol = ' ';  // the symbol to write; '^' writes a blank
  char Move = ' ';    // 'L', 'R', 'N'; a space marks an empty cell
  uint8_t Next = 32;  // 1..50 next state, 0 stop; meaningless in an empty cell
  bool IsEmpty() const { return Move == ' '; }
  bool operator==(const TTuringCell&) const = default;
};

inline constexpr TTuringCell kEmptyCell{' ', ' ', 32};

struct TTuringProgram {
  std::string Alphabet = "^a";  // character 1 is the blank '^'
  int SymbolCount = 2;          // == Alphabet.size()
  // Table[state 1..50][column 1..9]; index 0 of both is unused.
  std::array<std::array<TTuringCell, 10>, 51> Table{};
  std::array<std::string, 51> StateComments{};  // 1..50

  TTuringCell& Cell(int state, int column) { return Table[state][column]; }
  const TTuringCell& Cell(int state, int column) const { return Table[state][column]; }
};

struct TTuringTape {
  std::string Cells = std::string(TapeCells, ' ');  // cell i is Cells[i - 1]; a space is a blank
  int HeadPos = 120;
  int WindowLeft = 106;
  std::string InitialWord;  // 0..30 symbols
  int WordFirst = 120;
  int WordLast = 119;

  char& At(int cell) { return Cells[cell - 1]; }
  char At(int cell) const { return Cells[cell - 1]; }
};

struct TStepRecord {
  char Symbol = ' ';  // under the head before the step, '^' for a blank
  char Move = ' ';    // the move applied, a space for an empty cell
  uint8_t State = 0;  // state before the step
};

struct TTuringRun {
  int State = 0;
  int PrevState = 0;
  char CurSymbol = ' ';
  char PrevSymbol = ' ';
  std::array<TStepRecord, HistoryDepth> History{};
};

// The one machine of the Turing window, with the window-level flag kept with it.
struct TTuringMachine {
  TTuringProgram Program;
  TTuringTape Tape;
  TTuringRun Run;
  bool Modified = false;
};

// Allowed user symbols: A..H, a..h, 0..9 and 28 special characters.
bool IsAllowedSymbol(char c);

// Puts a word (0..240 symbols) on a cleared tape, centred, head on its first symbol.
void PlaceWord(TTuringTape& tape, const std::string& word);
// The cell where PlaceWord puts the first of n symbols (0..240).
inline int PlacedWordFirst(int n) { return (n > 20 ? 121 : 120) - (n + 1) / 2; }

// The non-blank cells of the tape, left to right, without the blanks between them.
std::string SqueezeTape(const TTuringTape& tape);

// The tape from its first to its last non-blank cell, inner blanks kept as
// spaces; empty when the tape is blank (the obtained word of a test).
std::string TapeWord(const TTuringTape& tape);

// New-program defaults. Also resets CommentLines to the terminator alone, clears
// the file name and the run. InitialWord is kept.
void ResetProgram(TTuringMachine& machine, TRunStatus& status, TCommentLines& comments,
                  std::string& programFileName);

// Rebuilds the table for a changed alphabet (both begin with '^').
void RemapColumns(TTuringProgram& program, const std::string& newAlphabet);

// Removes rows nothing uses, renumbering the next states. Sets Modified when
// anything was used at all.
void RemoveEmptyRows(TTuringMachine& machine);

bool IsProgramEmpty(const TTuringProgram& program);

// The cell notation: "" for an empty cell, "aL!" for a stop, "1Rq12" otherwise.
std::string FormatCell(const TTuringProgram& program, int row, int column);
std::string FormatCell(const TTuringCell& cell);

// Reads the text typed for the cell of state row and column. Returns the cell or
// the complete error message ("Ошибка в ячейке q3 и столбце 'a': ..."), Windows-1251.
struct TParseError {
  std::string Message;
};
std::variant<TTuringCell, TParseError> ParseCell(const TTuringProgram& program, const std::string& text,
                                                 int row, int column);

}  // namespace emu
