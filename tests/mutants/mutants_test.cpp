// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which mutants are made, the search's order and bound, the words it searches,
// and the work budget that stops it.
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

// Every mutant is counted once, whatever stopped the work.
void ExpectCountsAddUp(const TMutantReport& report) {
  EXPECT_EQ(report.Killed + report.Equivalent + static_cast<int>(report.Survivors.size()) + report.Undecided,
            report.Mutants);
}

// A budget spent after the given number of questions.
TMutantSearch SpentAfter(int questions, int length) {
  TMutantSearch search;
  search.Length = length;
  search.OutOfBudget = [questions]() mutable { return questions-- <= 0; };
  return search;
}

TEST(MutantsBudget, WhatTheBudgetLeavesInQuestionIsUndecidedNeverEquivalent) {
  // The binary increment against a task that never carries past the first digit.
  const TTuringMachine increment =
      MakeMachine("^01", {{1, '^', "^L2"}, {1, '0', "0R1"}, {1, '1', "1R1"}, {2, '^', "1N!"}, {2, '0', "1N!"},
                          {2, '1', "0L2"}});
  const std::vector<TLintTest> tests = {{3, 1, "0", "1"}, {4, 1, "10", "11"}, {5, 1, "101", "110"}};
  const TMutantReport whole = TuringMutants(increment.Program, tests, SpentAfter(1000000, 6));
  ExpectCountsAddUp(whole);
  EXPECT_EQ(whole.Undecided, 0);
  EXPECT_GT(whole.Equivalent, 0);

  struct TCase {
    const char* What;
    int Questions;
  };
  for (const TCase& c : {TCase{"spent at once", 0}, TCase{"during the tests", 5}, TCase{"during the search", 60}}) {
    SCOPED_TRACE(c.What);
    const TMutantReport cut = TuringMutants(increment.Program, tests, SpentAfter(c.Questions, 6));
    ExpectCountsAddUp(cut);
    EXPECT_EQ(cut.Mutants, whole.Mutants);
    EXPECT_GT(cut.Undecided, 0);
    EXPECT_EQ(cut.Equivalent, 0) << "a search cut short proves nothing equivalent";
    EXPECT_LE(cut.Killed, whole.Killed);
    // What was decided before the cut stands: a survivor's line is one the
    // whole search found for it too.
    for (const TMutantSurvivor& survivor : cut.Survivors) {
      const auto same = std::find_if(whole.Survivors.begin(), whole.Survivors.end(), [&](const TMutantSurvivor& s) {
        return s.Where == survivor.Where && s.Change.After == survivor.Change.After;
      });
      ASSERT_NE(same, whole.Survivors.end()) << survivor.Where << " " << survivor.Change.After;
    }
  }
  EXPECT_EQ(TuringMutants(increment.Program, tests, SpentAfter(0, 6)).Undecided, whole.Mutants);
}

TEST(MutantsBudget, ProgressIsToldAsMutantsAreDecided) {
  const TMarkovAlgorithm model = MakeAlgorithm({{1, "ab", kOrdinaryMarker, "x"}, {2, "a", kOrdinaryMarker, "y"}});
  const std::vector<TLintTest> tests = {{3, 1, "a", "y"}, {4, 1, "b", "b"}};
  std::vector<TMutantProgress> told;
  TMutantSearch search;
  search.Progress = [&](const TMutantProgress& progress) { told.push_back(progress); };
  const TMutantReport report = MarkovMutants(model.Program, tests, search);
  ASSERT_GE(told.size(), 3u);
  for (size_t i = 1; i < told.size(); ++i) {
    EXPECT_EQ(told[i].Mutants, report.Mutants);
    EXPECT_GE(told[i].Decided, told[i - 1].Decided);
    EXPECT_GE(told[i].Words, told[i - 1].Words);
  }
  EXPECT_EQ(told.back().Decided, report.Killed + static_cast<int>(report.Survivors.size()));
}

TEST(MarkovMutants, SearchesTheCharactersTheRulesActOn) {
  // The tests' words never hold an a, which both rules act on: only a word
  // with a tells the rules' mutants from the model.
  const TMarkovAlgorithm model = MakeAlgorithm({{1, "aa", kOrdinaryMarker, "b"}, {2, "a", kOrdinaryMarker, "c"}});
  const std::vector<TLintTest> tests = {{3, 1, "b", "b"}, {4, 1, "cb", "cb"}, {5, 1, "<>", "<>"}};
  const TMutantReport report = MarkovMutants(model.Program, tests, 3);
  ExpectCountsAddUp(report);
  EXPECT_EQ(report.Mutants, 19);
  // left "a" → "b" in rule 2 turns every b into c, which the tests see; the
  // rest need an a.
  EXPECT_EQ(report.Killed, 3);
  EXPECT_EQ(report.Equivalent, 0);
  ASSERT_FALSE(report.Additions.empty());
  EXPECT_NE(report.Additions.front().TestLine.find('a'), std::string::npos) << report.Additions.front().TestLine;
}

TEST(MutantsReport, SaysWhenTheTaskAndTheLinesToAddExceedATaskFile) {
  // The carry past the first digit goes unseen by tests that all end in 0:
  // one line to add.
  const TTuringMachine increment =
      MakeMachine("^01", {{1, '^', "^L2"}, {1, '0', "0R1"}, {1, '1', "1R1"}, {2, '^', "1N!"}, {2, '0', "1N!"},
                          {2, '1', "0L2"}});
  const std::vector<std::string> evens = {"0", "10", "100", "110", "1000", "1010", "1100", "1110", "10000", "10010"};
  struct TCase {
    size_t Tests;
    bool TooMany;
  };
  for (const TCase& c : {TCase{9, false}, TCase{10, true}}) {
    std::vector<TLintTest> tests;
    for (size_t i = 0; i < c.Tests; ++i) {
      std::string odd = evens[i];
      odd.back() = '1';
      tests.push_back({static_cast<int>(i) + 3, 1, evens[i], odd});
    }
    // A second pair of an alternative line is no line of its own.
    tests.push_back({static_cast<int>(c.Tests) + 2, 2, "10", "11"});
    const TMutantReport report = TuringMutants(increment.Program, tests, 6);
    EXPECT_EQ(report.TaskTests, static_cast<int>(c.Tests));
    EXPECT_EQ(report.Additions.size(), 1u);
    EXPECT_EQ(TooManyTestLines(report), c.TooMany) << c.Tests;
  }
}

}  // namespace
}  // namespace emu
