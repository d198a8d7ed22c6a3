// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds small Markov algorithms for the tests from rule texts, as the editor would.
#pragma once

#include <string>
#include <vector>

#include "markov/model.h"

namespace emu::test {

struct RuleText {
  int Slot;
  std::string Left;
  std::string Type;  // kOrdinaryMarker or kTerminalMarker
  std::string Right;
};

inline TMarkovAlgorithm MakeAlgorithm(const std::vector<RuleText>& rules, const std::string& word = "") {
  TMarkovAlgorithm algorithm;
  for (const RuleText& r : rules) StoreRule(algorithm.Program, r.Slot, r.Left, r.Type, r.Right, "");
  algorithm.Program.InitialWord = word;
  algorithm.Run.CurrentWord = word;
  return algorithm;
}

}  // namespace emu::test
