// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Program files rewritten as a student handing in a classmate's work would:
// states renumbered, the alphabet line reordered, a cell, a comment or a note
// changed. Starts from the bundled examples.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/program_files.h"
#include "tests/support/test_support.h"

namespace emu::test {

// The bytes of a bundled example.
inline std::string DataFile(const std::string& name) {
  return ReadFileBytes((std::filesystem::path(TM_SOURCE_DIR) / "data" / name).string()).value_or("");
}

// A next state as a cell of a .trn file writes it: 0..9, then 'A' for 10 on.
inline char NextChar(int next) { return static_cast<char>(next < 10 ? '0' + next : 55 + next); }
inline int NextNumber(char c) { return c <= '9' ? c - '0' : c - 55; }

// A .trn file as its lines: alphabet, word, one line per state of four-character
// cells and a comment, "cm0", notes.
class TTrnFile {
 public:
  explicit TTrnFile(const std::string& bytes) : lines_(SplitFileLines(bytes)) {}

  int Columns() const { return static_cast<int>(lines_[0].size()); }
  int States() const {
    return static_cast<int>(std::find(lines_.begin(), lines_.end(), "cm0") - lines_.begin()) - 2;
  }
  // State s (1-based), column c (1-based, the blank first): "1R2 ", or four spaces.
  std::string Cell(int s, int c) const { return Row(s).substr(4 * (c - 1), 4); }
  void SetCell(int s, int c, const std::string& text) {
    std::string row = Row(s);
    row.replace(4 * (c - 1), 4, (text + "    ").substr(0, 4));
    lines_[s + 1] = row;
  }
  void SetComment(int s, const std::string& comment) { lines_[s + 1] = Row(s).substr(0, 4 * Columns()) + comment; }
  void SetNotes(const std::vector<std::string>& notes) {
    lines_.resize(States() + 3);
    lines_.insert(lines_.end(), notes.begin(), notes.end());
  }
  int Filled() const {
    int filled = 0;
    for (int s = 1; s <= States(); ++s)
      for (int c = 1; c <= Columns(); ++c) filled += Cell(s, c) != "    ";
    return filled;
  }
  // State s becomes newNumber[s - 1] (a permutation of 1..States()), and every
  // cell follows.
  void Renumber(const std::vector<int>& newNumber) {
    std::vector<std::string> rows(States());
    for (int s = 1; s <= States(); ++s) {
      std::string row = Row(s);
      for (int c = 1; c <= Columns(); ++c) {
        char& next = row[4 * (c - 1) + 2];
        if (row[4 * (c - 1) + 1] != ' ' && next != '0') next = NextChar(newNumber[NextNumber(next) - 1]);
      }
      rows[newNumber[s - 1] - 1] = row;
    }
    for (int s = 1; s <= States(); ++s) lines_[s + 1] = rows[s - 1];
  }
  // The same symbols in another order (the blank stays first); the cells move
  // with their columns.
  void ReorderAlphabet(const std::string& alphabet) {
    const std::string old = lines_[0];
    for (int s = 1; s <= States(); ++s) {
      std::string row;
      for (char symbol : alphabet) row += Cell(s, static_cast<int>(old.find(symbol)) + 1);
      lines_[s + 1] = row + Row(s).substr(4 * Columns());
    }
    lines_[0] = alphabet;
  }
  std::string Bytes() const { return Lines(lines_); }

 private:
  std::string Row(int s) const {
    std::string row = lines_[s + 1];
    if (row.size() < 4u * Columns()) row.resize(4u * Columns(), ' ');
    return row;
  }
  std::vector<std::string> lines_;
};

}  // namespace emu::test
