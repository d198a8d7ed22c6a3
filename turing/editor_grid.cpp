// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing editor's grid of texts and the operations on it.
#include "turing/editor_grid.h"

#include <variant>

#include "common/text_utils.h"
#include "platform/cp1251.h"
#include "turing/texts.h"

namespace emu {

namespace {

// The state number a cell text refers to: the text after its first "q" (or,
// lacking one, its first "Q"), at most ten characters, as a decimal number
// 1..50. Returns 0 when the cell refers to no state; *qAt gets the letter's index.
int ReferencedState(const std::string& text, size_t* qAt) {
  size_t q = text.find('q');
  if (q == std::string::npos) q = text.find('Q');
  if (q == std::string::npos || q + 1 >= text.size()) return 0;
  const std::string digits = text.substr(q + 1, 10);
  size_t start = 0;
  if (digits[0] == '+' || digits[0] == '-') start = 1;
  if (start >= digits.size()) return 0;
  long n = 0;
  for (size_t k = start; k < digits.size(); ++k) {
    if (digits[k] < '0' || digits[k] > '9') return 0;
    n = n * 10 + (digits[k] - '0');
  }
  if (digits[0] == '-') n = -n;
  if (n < 1 || n > StateCount) return 0;
  *qAt = q;
  return static_cast<int>(n);
}

// Applies change(n) to every state reference of the table cells; a result of
// 0 empties the cell.
template <typename Change>
void Renumber(TEditorGrid& grid, Change change) {
  for (int row = 1; row <= StateCount; ++row)
    for (int column = 1; column <= grid.SymbolCount; ++column) {
      std::string& text = grid.At(row, column);
      if (text.empty()) continue;
      size_t q = 0;
      const int n = ReferencedState(text, &q);
      if (n == 0) continue;
      const int renumbered = change(n);
      if (renumbered == n) continue;
      text = renumbered == 0 ? std::string() : text.substr(0, q + 1) + std::to_string(renumbered);
    }
}

}  // namespace

TEditorGrid GridFromProgram(const TTuringProgram& program) {
  TEditorGrid grid;
  grid.SymbolCount = program.SymbolCount;
  for (int row = 1; row <= StateCount; ++row) {
    for (int column = 1; column <= program.SymbolCount; ++column)
      grid.At(row, column) = FormatCell(program, row, column);
    grid.At(row, grid.CommentColumn()) = program.StateComments[row];
  }
  return grid;
}

void DeleteState(TEditorGrid& grid, int row) {
  Renumber(grid, [row](int n) { return n > row ? n - 1 : n == row ? 0 : n; });
  grid.DeleteRow(row);
}

void InsertState(TEditorGrid& grid, int row) {
  Renumber(grid, [row](int n) { return n < row ? n : n + 1 > StateCount ? 0 : n + 1; });
  grid.InsertRow(row);
}

bool DropTypedSpace(std::string& text) {
  if (text.empty() || text.back() != ' ') return false;
  text.pop_back();
  return true;
}

void CutCells(TEditorGrid& grid) { grid.CutCells(CommentLength); }

TAcceptResult AcceptGrid(const TEditorGrid& grid, TTuringProgram& program) {
  TAcceptResult result;
  result.Snapshot = grid;
  CutCells(result.Snapshot);
  const int s = grid.SymbolCount;
  std::array<std::array<TTuringCell, MaxSymbols + 2>, StateCount + 1> cells{};
  for (int row = 1; row <= StateCount; ++row) {
    for (int column = 1; column <= s; ++column) {
      auto parsed = ParseCell(program, grid.At(row, column), row, column);
      if (auto* error = std::get_if<TParseError>(&parsed)) {
        result.Row = row;
        result.Column = column;
        result.Message = error->Message;
        return result;
      }
      cells[row][column] = std::get<TTuringCell>(parsed);
      result.Snapshot.At(row, column) = FormatCell(cells[row][column]);
    }
    // After the row's cells, in reading order: its comment.
    if (auto message = RefuseForeignSymbol(grid.At(row, grid.CommentColumn()),
                                           FillName(Text(TTuringText::CommentError), std::to_string(row)),
                                           Text(TCommonText::ForeignInComment))) {
      result.Row = row;
      result.Column = grid.CommentColumn();
      result.Message = *message;
      return result;
    }
  }

  for (int row = 1; row <= StateCount; ++row) {
    std::string comment = result.Snapshot.At(row, grid.CommentColumn());
    SqueezeSpaces(comment, 1);
    program.StateComments[row] = comment;
    for (int column = 1; column <= s; ++column) program.Table[row][column] = cells[row][column];
  }
  result.Ok = true;
  return result;
}

}  // namespace emu
