// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program editor's grid of cell texts (Windows-1251), rows and columns counted
// from 1: the row moves of Ctrl+Y and Ctrl+O, and the cut to the length a field
// holds that the grid gets when its texts are put back after a refusal.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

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

}  // namespace emu
