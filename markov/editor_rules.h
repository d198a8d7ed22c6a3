// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program editor's working copy of the rules as a grid of texts
// (Windows-1251): filling it from the program, keeping each row's rule type in
// step with what is typed, inserting and deleting rows, and the check that
// writes the grid back into the program.
#pragma once

#include <array>
#include <string>

#include "common/text_grid.h"
#include "markov/model.h"

namespace emu {

// Rows 1..50 are the rule slots; row 0 and column 0 (the rule numbers) are the
// grid's headers and are not kept here.
inline constexpr int LeftPartColumn = 1;
inline constexpr int RuleTypeColumn = 2;
inline constexpr int RightPartColumn = 3;
inline constexpr int RuleCommentColumn = 4;

using TRuleGrid = TTextGrid<MaxRules, RuleCommentColumn>;

// What the type column shows, by type index: no rule, ordinary, terminal.
inline const std::array<std::string, 3> TypeTexts = {EmptySlotMarker, kOrdinaryMarker, kTerminalMarker};

// The fixed column's text for a row: " 1" .. " 9", then "10" .. "50".
std::string RuleNumberText(int row);

// Each slot's left part, rule type, right part and comment, as stored.
TRuleGrid GridFromProgram(const TMarkovProgram& program);

// Ctrl+Y on a row: the rows below move up and the last row becomes a free slot.
void DeleteRuleRow(TRuleGrid& grid, int row);
// Ctrl+O on a row: the rows from it on move down (the last row's rule is lost)
// and the row becomes a free slot.
void InsertRuleRow(TRuleGrid& grid, int row);

// A character typed into the cell (row, column), before it reaches the cell.
// Ctrl+Y (25) and Ctrl+O (15) delete and insert the row. Any other key in the
// type column steps the row's type on: free, ordinary, terminal, free again,
// but a row holding some text never becomes free, so there it alternates
// between ordinary and terminal. The key has then done its work: the form keeps
// it out of the type cell. Rows and columns outside 1..50 and 1..4 are ignored.
void RuleGridKeyPress(TRuleGrid& grid, int key, int row, int column);

// A key released in the cell (row, column), after it has reached the cell: a
// type cell typed into is put back to five characters, and a row that holds
// some text and no type becomes an ordinary rule.
void RuleGridKeyUp(TRuleGrid& grid, int row, int column);

struct TRuleAcceptResult {
  bool Ok = false;
  int Row = 0;  // the faulty cell, when refused
  int Column = 0;
  std::string Message;
  // Every cell as typed, cut to 40 characters: what the grid shows after a refusal.
  TRuleGrid Snapshot;
};

// "Ввод": checks the cells in reading order; a left part, type or right part
// longer than 15 characters without its spaces, or any cell (the comment too)
// holding a character the files cannot hold (kForeignSymbol: the window reads
// the cells as typed), refuses the grid and nothing is stored. Otherwise every slot takes its row: the parts without spaces, the
// type text as it stands, the comment trimmed with inner runs of spaces
// collapsed, each cut to 40 characters; HasComments and ShortComments follow the
// stored comments. Marking the program modified and the editing accepted is the
// window's part.
TRuleAcceptResult AcceptGrid(const TRuleGrid& grid, TMarkovProgram& program);

}  // namespace emu
