// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov editor's grid of rule texts and the operations on it.
#include "markov/editor_rules.h"

#include "common/text_utils.h"
#include "markov/texts.h"
#include "platform/cp1251.h"
#include "platform/keys.h"

namespace emu {

namespace {

int TypeIndex(const std::string& typeText) {
  if (typeText == TypeTexts[0]) return 0;
  if (typeText == TypeTexts[1]) return 1;
  return 2;
}

bool HasText(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// Whether the left part, the right part or the comment holds anything but spaces.
bool RowHasText(const TRuleGrid& grid, int row) {
  return HasText(grid.At(row, LeftPartColumn)) || HasText(grid.At(row, RightPartColumn)) ||
         HasText(grid.At(row, RuleCommentColumn));
}

bool InGrid(int row, int column) { return row >= 1 && row <= MaxRules && column >= 1 && column <= RuleCommentColumn; }

std::string WithoutSpaces(std::string text) {
  SqueezeSpaces(text, 0);
  return text;
}

}  // namespace

std::string RuleNumberText(int row) { return (row < 10 ? " " : "") + std::to_string(row); }

TRuleGrid GridFromProgram(const TMarkovProgram& program) {
  TRuleGrid grid;
  for (int row = 1; row <= MaxRules; ++row) {
    const TMarkovRule& rule = program.Rule(row);
    grid.At(row, LeftPartColumn) = rule.LeftPart;
    grid.At(row, RuleTypeColumn) = rule.RuleType;
    grid.At(row, RightPartColumn) = rule.RightPart;
    grid.At(row, RuleCommentColumn) = rule.Comment;
  }
  return grid;
}

void DeleteRuleRow(TRuleGrid& grid, int row) {
  grid.DeleteRow(row);
  grid.At(MaxRules, RuleTypeColumn) = EmptySlotMarker;
}

void InsertRuleRow(TRuleGrid& grid, int row) {
  grid.InsertRow(row);
  grid.At(row, RuleTypeColumn) = EmptySlotMarker;
}

void RuleGridKeyPress(TRuleGrid& grid, int key, int row, int column) {
  if (!InGrid(row, column)) return;
  // Ctrl+Y and Ctrl+O act on the row and return at once, leaving the type cell as it was.
  if (key == CHAR_CTRL_Y) return DeleteRuleRow(grid, row);
  if (key == CHAR_CTRL_O) return InsertRuleRow(grid, row);
  // The type cell is written over whatever it held. A character typed into an
  // empty row's part does not make it a rule yet, as the part is still empty
  // here: the key release does.
  std::string& type = grid.At(row, RuleTypeColumn);
  // Steps the type index only for a key in the type column. Ordinary (1) goes to terminal (2), and
  // terminal goes to free (0). A row with text skips free and lands on ordinary (1) again. In any
  // other column the index stays the same, but a free row with text still turns ordinary.
  int index = TypeIndex(type);
  if (column == RuleTypeColumn) index = (index + 1) % 3;
  if (index == 0 && RowHasText(grid, row)) index = 1;
  // Writes back the canonical text for the index, so a type cell holding unknown text becomes the
  // terminal marker.
  type = TypeTexts[index];
}

void RuleGridKeyUp(TRuleGrid& grid, int row, int column) {
  if (!InGrid(row, column)) return;
  std::string& type = grid.At(row, RuleTypeColumn);
  if (column == RuleTypeColumn) {
    // Cuts a long type cell to the marker's length in one go, but pads a short one by only one
    // space per key release.
    if (type.size() > EmptySlotMarker.size())
      type.resize(EmptySlotMarker.size());
    else if (type.size() < EmptySlotMarker.size())
      type += ' ';
  }
  // A type cell that is empty or all spaces, in a row with text, becomes ordinary whichever column
  // was typed into.
  if (!HasText(type) && RowHasText(grid, row)) type = kOrdinaryMarker;
}

TRuleAcceptResult AcceptGrid(const TRuleGrid& grid, TMarkovProgram& program) {
  TRuleAcceptResult result;
  result.Snapshot = grid;
  // The snapshot is taken before any check, so after a refusal it holds every cell as typed, cut
  // to the field capacity.
  result.Snapshot.CutCells(RuleFieldCapacity);
  // Checks cells row by row, left part to comment, and stops at the first refused cell. For
  // example, a bad right part in row 3 gives Row 3, Column 3, and nothing is stored.
  for (int row = 1; row <= MaxRules; ++row)
    for (int column = LeftPartColumn; column <= RuleCommentColumn; ++column) {
      const std::string& text = grid.At(row, column);
      std::optional<std::string> message;
      if (column == RuleCommentColumn)
        message = RefuseForeignSymbol(text, FillName(Text(TMarkovText::RuleError), std::to_string(row)),
                                      Text(TCommonText::ForeignInComment));
      else if (WithoutSpaces(text).size() > MaxPartLength)
        message = FillName(Text(TMarkovText::PartTooLong), std::to_string(row));
      else
        message = RefuseForeignSymbol(text, FillName(Text(TMarkovText::RuleError), std::to_string(row)),
                                      Text(TMarkovText::ForeignInProgram));
      if (message) {
        result.Row = row;
        result.Column = column;
        result.Message = *message;
        return result;
      }
    }

  // Both flags are reset only after every cell has passed, so a refused grid leaves the program's
  // flags untouched.
  program.ShortComments = true;
  program.HasComments = false;
  for (int row = 1; row <= MaxRules; ++row)
    StoreRule(program, row, grid.At(row, LeftPartColumn), grid.At(row, RuleTypeColumn), grid.At(row, RightPartColumn),
              grid.At(row, RuleCommentColumn));
  result.Ok = true;
  return result;
}

}  // namespace emu
