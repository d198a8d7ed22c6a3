// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare run of the checker's many runs ends every test run as the window's
// test run does and leaves the same word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markov/execution.h"
#include "tests/markov/algorithm_builder.h"

namespace emu {
namespace {

using test::MakeAlgorithm;

TEST(BareMarkov, EndsAsTheTestRunDoes) {
  const std::vector<TMarkovAlgorithm> algorithms = {
      // Sorts a before b, then ends with no rule; c ends at once.
      MakeAlgorithm({{1, "ba", kOrdinaryMarker, "ab"}, {2, "c", kTerminalMarker, ""}}),
      // Doubles every a until the word is too long.
      MakeAlgorithm({{1, "a", kOrdinaryMarker, "aa*"}, {2, "", kTerminalMarker, "x"}}),
      // Turns a into b and back for ever; a terminal rule reached at the 500th step.
      MakeAlgorithm({{1, "a", kOrdinaryMarker, "b"}, {2, "b", kOrdinaryMarker, "a"}}),
      MakeAlgorithm({{1, "aaa", kTerminalMarker, "T"}, {2, "", kOrdinaryMarker, "a"}}),
      // An empty left part at the end applies to every word.
      MakeAlgorithm({{1, "ab", kTerminalMarker, ""}, {4, "", kOrdinaryMarker, "ab"}}),
  };
  const std::vector<std::string> words = {"<>", "a", "b", "ab", "bba", "cab", "abcba", std::string(87, 'b'),
                                          std::string(88, 'b')};
  TRunStatus status;
  for (size_t a = 0; a < algorithms.size(); ++a) {
    TMarkovAlgorithm window = algorithms[a];
    for (const std::string& word : words) {
      SCOPED_TRACE("algorithm " + std::to_string(a) + ", word " + word.substr(0, 8));
      const TTestRunResult expected = RunTestWord(window, status, word);
      TBareMarkovRun run = StartBareRun(word);
      while (run.End == TMarkovEnd::None) BareStep(algorithms[a].Program, run);
      EXPECT_EQ(run.Abnormal(), expected.Abnormal);
      EXPECT_EQ(run.Word, expected.Obtained);
    }
  }
}

TEST(BareMarkov, ATerminalRuleAtTheStepLimitEndsAbnormally) {
  // The empty word gets a b, which the terminal rule turns into c: at the
  // 500th step that is an abnormal end.
  const TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "b", kTerminalMarker, "c"}, {2, "", kOrdinaryMarker, "b"}});
  TBareMarkovRun run = StartBareRun("<>");
  BareStep(algorithm.Program, run);
  EXPECT_EQ(run.Word, "b");
  EXPECT_EQ(run.End, TMarkovEnd::None);
  BareStep(algorithm.Program, run);
  EXPECT_EQ(run.End, TMarkovEnd::Halted);
  EXPECT_EQ(run.Steps, 2);
  run = StartBareRun("b");
  run.Steps = StepLimit - 1;
  BareStep(algorithm.Program, run);
  EXPECT_EQ(run.End, TMarkovEnd::StepLimit);
  EXPECT_TRUE(run.Abnormal());
  EXPECT_EQ(run.Word, "c");
}

}  // namespace
}  // namespace emu
