// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Generated Turing programs of 10 to 20 states for the similarity tests and
// benchmarks, and their copies with the states renumbered (q1 stays q1).
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "turing/model.h"

namespace emu::test {

// Every blank cell filled, four in five of the others; one move in ten stops.
inline TTuringProgram RandomTuringProgram(std::mt19937& random, const std::string& alphabet) {
  TTuringProgram program;
  program.Alphabet = alphabet;
  program.SymbolCount = static_cast<int>(alphabet.size());
  const int states = 10 + static_cast<int>(random() % 11);
  for (int s = 1; s <= states; ++s)
    for (int c = 1; c <= program.SymbolCount; ++c)
      if (c == 1 || random() % 5 != 0)
        program.Table[s][c] = {alphabet[random() % alphabet.size()], "LNR"[random() % 3],
                               static_cast<uint8_t>(random() % 10 == 0 ? 0 : 1 + random() % states)};
  return program;
}

// The highest state with an entry.
inline int LastState(const TTuringProgram& program) {
  int states = 0;
  for (int s = 1; s <= StateCount; ++s)
    for (int c = 1; c <= program.SymbolCount; ++c)
      if (!program.Table[s][c].IsEmpty()) states = s;
  return states;
}

inline TTuringProgram RenumberedProgram(const TTuringProgram& program, std::mt19937& random) {
  const int states = LastState(program);
  std::vector<int> number(states);
  for (int s = 0; s < states; ++s) number[s] = s + 1;
  std::shuffle(number.begin() + 1, number.end(), random);
  TTuringProgram copy = program;
  for (int s = 1; s <= states; ++s)
    for (int c = 1; c <= program.SymbolCount; ++c) {
      TTuringCell cell = program.Table[s][c];
      if (!cell.IsEmpty() && cell.Next != 0) cell.Next = static_cast<uint8_t>(number[cell.Next - 1]);
      copy.Table[number[s - 1]][c] = cell;
    }
  return copy;
}

}  // namespace emu::test
