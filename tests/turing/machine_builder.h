// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds small Turing machines for the tests from cell texts, as the editor would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "turing/model.h"

namespace emu::test {

struct CellText {
  int Row;
  char Symbol;  // the column's symbol
  std::string Text;
};

inline TTuringMachine MakeMachine(const std::string& alphabet, const std::vector<CellText>& cells,
                                  const std::string& word = "") {
  TTuringMachine machine;
  machine.Program.Alphabet = alphabet;
  machine.Program.SymbolCount = static_cast<int>(alphabet.size());
  for (const CellText& c : cells) {
    const int column = static_cast<int>(alphabet.find(c.Symbol)) + 1;
    auto parsed = ParseCell(machine.Program, c.Text, c.Row, column);
    EXPECT_TRUE(std::holds_alternative<TTuringCell>(parsed)) << c.Text;
    if (auto* cell = std::get_if<TTuringCell>(&parsed)) machine.Program.Cell(c.Row, column) = *cell;
  }
  machine.Tape.InitialWord = word;
  PlaceWord(machine.Tape, word);
  return machine;
}

}  // namespace emu::test
