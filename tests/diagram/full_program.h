// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The large programs diagrams are tried on: the fullest table (50 states, 8
// symbols, every cell filled), a chain of 50 states each of which can stop,
// and a random table.
#pragma once

#include <cstdint>
#include <random>

#include "turing/model.h"

namespace emu::test {

// Every cell filled, q<s> moving on to states spread over the whole table, the
// last state stopping.
inline TTuringProgram FullProgram() {
  TTuringProgram program;
  program.Alphabet = "^abcdefg";
  program.SymbolCount = 8;
  for (int state = 1; state <= StateCount; ++state)
    for (int column = 1; column <= 8; ++column) {
      const int next = state == StateCount ? 0 : 1 + (state + column * column) % StateCount;
      program.Cell(state, column) = {program.Alphabet[(column + state) % 8], "LRN"[column % 3],
                                     static_cast<uint8_t>(next)};
    }
  return program;
}

// q1 -> q2 -> ... -> q50 on "a", every state stopping on the blank.
inline TTuringProgram ChainProgram() {
  TTuringProgram program;
  program.Alphabet = "^a";
  program.SymbolCount = 2;
  for (int state = 1; state <= StateCount; ++state) {
    program.Cell(state, 1) = {'^', 'N', 0};
    program.Cell(state, 2) = {'a', 'R', static_cast<uint8_t>(state == StateCount ? 0 : state + 1)};
  }
  return program;
}

// 50 states over 5 symbols, about three cells in four filled, one target in
// ten a stop; the same table on every machine.
inline TTuringProgram RandomProgram(unsigned seed = 7) {
  TTuringProgram program;
  program.Alphabet = "^abcd";
  program.SymbolCount = 5;
  std::mt19937 random(seed);
  for (int state = 1; state <= StateCount; ++state)
    for (int column = 1; column <= 5; ++column) {
      if (random() % 4 == 0) continue;
      const int next = random() % 10 == 0 ? 0 : 1 + static_cast<int>(random() % StateCount);
      program.Cell(state, column) = {program.Alphabet[random() % 5], "LRN"[random() % 3], static_cast<uint8_t>(next)};
    }
  return program;
}

}  // namespace emu::test
