// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which mutants are made, and the search's order and bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/mutants.h"
#include "tests/markov/algorithm_builder.h"
#include "tests/turing/machine_builder.h"

namespace emu {
namespace {

using test::MakeAlgorithm;
using test::MakeMachine;

// A model and the number of mutants made of it.
template <typename TModel>
struct TCountCase {
  const char* What;
  TModel Model;
  int Mutants;
};

TEST(TuringMutants, MakesOnlyMutantsTheEditorCanHold) {
  const std::vector<TCountCase<TTuringMachine>> cases = {
      // aR1 over ^a!: writes ^ (not !), moves L (aN1 would stay put for
      // ever, which the editor makes a stop), stops; not emptied, the only entry.
      {"one entry", MakeMachine("^a!", {{1, 'a', "aR1"}}), 3},
      // q1:a aR2: ^R2, aL2, aN2, aR1, aR!, emptied; q2:^ ^L2: aL2, ^R2, ^L1,
      // ^L!, emptied (not ^N2, which stays put).
      {"two entries", MakeMachine("^a!", {{1, 'a', "aR2"}, {2, '^', "^Lq2"}}), 11},
      // The highest state in use counts the target q3, which has no entries:
      // ^R3, aL3, aN3, aR1, aR2, aR!.
      {"target beyond the entries", MakeMachine("^a", {{1, 'a', "aR3"}}), 6},
  };
  const std::vector<TLintTest> tests = {{3, 1, "a", "<@>"}, {4, 1, "<>", "<@>"}};
  for (const auto& c : cases) EXPECT_EQ(TuringMutants(c.Model.Program, tests, 2).Mutants, c.Mutants) << c.What;
}

TEST(MarkovMutants, MakesTheChangesOfEveryRule) {
  const std::vector<TCountCase<TMarkovAlgorithm>> cases = {
      // Not deleted, the only rule; terminal; "a" deleted or replaced by b.
      {"one rule", MakeAlgorithm({{1, "a", kOrdinaryMarker, ""}}), 3},
      // Per rule: deleted, made terminal, left part "aa" less either a (one
      // mutant), each a replaced by b; the first is not swapped with its equal.
      {"equal rules", MakeAlgorithm({{1, "aa", kOrdinaryMarker, ""}, {2, "aa", kOrdinaryMarker, ""}}), 10},
      // Slots 3 and 7 become rules 1 and 2.
      // Rule 1: deleted, swapped, ordinary, left a → "" b, right b → "" a;
      // rule 2: deleted, terminal, left b → "" a.
      {"compacted", MakeAlgorithm({{3, "a", kTerminalMarker, "b"}, {7, "b", kOrdinaryMarker, ""}}), 11},
  };
  const std::vector<TLintTest> tests = {{3, 1, "ab", "<@>"}, {4, 1, "<>", "<@>"}};
  for (const auto& c : cases) EXPECT_EQ(MarkovMutants(c.Model.Program, tests, 1).Mutants, c.Mutants) << c.What;
  // A character of the tests' initial words is in use: c adds a replacement
  // of each of the three characters of the parts.
  std::vector<TLintTest> withC = tests;
  withC.push_back({5, 1, "c", "<@>"});
  EXPECT_EQ(MarkovMutants(cases[2].Model.Program, withC, 1).Mutants, 14);
}

TEST(TuringMutants, SearchesTheFirstTwentyThousandWordsInShortLexOrder) {
  // Writes a over the fifth of five h's in a row and stops; stops at once on
  // anything else. A change to q5:h shows only on words that begin hhhhh.
  const std::vector<test::CellText> cells = {
      {1, 'h', "hR2"}, {2, 'h', "hR3"}, {3, 'h', "hR4"}, {4, 'h', "hR5"}, {5, 'h', "aN!"}};
  const std::vector<TLintTest> tests = {{3, 1, "hhhh", "hhhh"}, {4, 1, "a", "a"}};
  // Over abcdefgh, hhhhh is word 37449, past the bound: nothing tells the
  // mutants of q5:h from the model.
  const TMutantReport late = TuringMutants(MakeMachine("^abcdefgh", cells).Program, tests, 6);
  EXPECT_TRUE(late.Survivors.empty());
  // Over habcdefg, it is the first word of five symbols.
  const TMutantReport early = TuringMutants(MakeMachine("^habcdefg", cells).Program, tests, 6);
  const auto written = std::find_if(early.Survivors.begin(), early.Survivors.end(), [](const TMutantSurvivor& s) {
    return s.Where == "q5:h" && s.Change.Before == "aN!" && s.Change.After == "bN!";
  });
  ASSERT_NE(written, early.Survivors.end());
  EXPECT_EQ(written->TestLine, "hhhhh hhhha");
  EXPECT_EQ(early.Mutants, late.Mutants);
  EXPECT_EQ(late.Equivalent - early.Equivalent, static_cast<int>(early.Survivors.size()));
}

}  // namespace
}  // namespace emu
