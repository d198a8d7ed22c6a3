// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The largest diagram a program can make: every cell of 50 states over 8
// symbols filled, q<s> moving on to states spread over the whole table, the
// last state stopping.
#pragma once

#include "turing/model.h"

namespace emu::test {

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

}  // namespace emu::test
