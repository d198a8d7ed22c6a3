// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing program editor's working copy of the program as a grid of texts
// (Windows-1251): filling it from the machine, inserting and deleting states
// with renumbering, and the check that writes it back into the machine.
#pragma once

#include <string>

#include "common/text_grid.h"
#include "turing/model.h"

namespace emu {

// Rows 1..50 are the states; columns 1..s hold the cells in the notation of the
// table, column s + 1 the state's comment.
struct TEditorGrid : TTextGrid<StateCount, MaxSymbols + 2> {
  int SymbolCount = 2;

  int CommentColumn() const { return SymbolCount + 1; }
};

TEditorGrid GridFromProgram(const TTuringProgram& program);

// Ctrl+Y on state row: references to later states move down by one, references
// to the deleted state are emptied, and the rows below move up.
void DeleteState(TEditorGrid& grid, int row);
// Ctrl+O on state row: references to it and later states move up by one (those
// that would pass q50 are emptied), and an empty row is opened there.
void InsertState(TEditorGrid& grid, int row);

// A space typed at the end of a table cell's text is dropped at once. Returns
// whether the text changed.
bool DropTypedSpace(std::string& text);

// Every cell cut to the longest comment; what the grid shows after a refused
// close or a refused check.
void CutCells(TEditorGrid& grid);

struct TAcceptResult {
  bool Ok = false;
  int Row = 0;          // the faulty cell, when refused
  int Column = 0;
  std::string Message;  // ParseCell's message
  // Cut to 40 characters, with the cells checked before the faulty one in
  // their normalised notation: what the grid shows after a refusal.
  TEditorGrid Snapshot;
};

// "Ввод": checks every cell in reading order (a state's comment after its cells
// may not hold a character the files cannot hold, kForeignSymbol: the window
// reads the comments as typed); only when all pass are the
// table's columns 1..s and every state comment (trimmed, inner runs of spaces
// collapsed) stored into the program.
TAcceptResult AcceptGrid(const TEditorGrid& grid, TTuringProgram& program);

}  // namespace emu
