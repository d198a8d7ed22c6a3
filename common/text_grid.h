// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program editor's grid of cell texts (Windows-1251), rows and columns counted
// from 1: the row moves of Ctrl+Y and Ctrl+O, the cut to the length a field
// holds that the grid gets when its texts are put back after a refusal, and
// the texts typed with characters the files cannot hold given back after a move.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/cp1251.h"

namespace emu {

template <int Rows, int Columns>
struct TTextGrid {
  // Row 0 and column 0 are the grid's headers and stay empty. Every text
  // starts empty without an initializer; a braced one here makes clang 14
  // crash while it writes the debug information of the grids.
  std::array<std::array<std::string, Columns + 1>, Rows + 1> Cells;

  std::string& At(int row, int column) { return Cells[row][column]; }
  const std::string& At(int row, int column) const { return Cells[row][column]; }

  void ClearRow(int row) {
    for (std::string& text : Cells[row]) text.clear();
  }

  // The rows below `row` move up by one; the last row is left empty.
  void DeleteRow(int row) {
    for (int k = row; k < Rows; ++k) Cells[k] = std::move(Cells[k + 1]);
    ClearRow(Rows);
  }

  // The rows from `row` on move down by one, the last row's texts are lost, and
  // `row` is left empty.
  void InsertRow(int row) {
    for (int k = Rows; k > row; --k) Cells[k] = std::move(Cells[k - 1]);
    ClearRow(row);
  }

  void CutCells(std::size_t length) {
    for (auto& row : Cells)
      for (std::string& text : row)
        if (text.size() > length) text.resize(length);
  }
};

// After the keys moved a grid's rows, the UTF-8 text of every cell of rows
// 1..rows and columns 1..columns that holds kForeignSymbol, given back as it
// was typed: such a text takes the characters typed in the first cell not yet
// used, in reading order, whose typed text was the same, so a row moved up or
// down keeps them; a text that changed takes them from its own cell.
// typedAt(row, column) is the cell's typed text before the move, or null when
// it held no such character.
template <class Grid, class TypedAt>
std::map<std::pair<int, int>, std::string> TypedTextsAfterMove(const Grid& grid, int rows, int columns,
                                                               TypedAt&& typedAt) {
  std::map<std::pair<int, int>, std::string> texts;
  std::set<std::pair<int, int>> used;
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= columns; ++column) {
      const std::string& text = grid.At(row, column);
      if (text.find(kForeignSymbol) == std::string::npos) continue;
      const TTypedText* source = nullptr;
      for (int r = 1; r <= rows && source == nullptr; ++r)
        for (int c = 1; c <= columns && source == nullptr; ++c)
          if (const TTypedText* typed = typedAt(r, c); typed != nullptr && !used.count({r, c}) && typed->Bytes == text) {
            used.insert({r, c});
            source = typed;
          }
      if (source == nullptr) source = typedAt(row, column);
      texts[{row, column}] = source != nullptr ? TypedTextToUtf8(text, *source) : Cp1251ToUtf8(text);
    }
  return texts;
}

}  // namespace emu
