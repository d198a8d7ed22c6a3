// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare run of the checker's many runs ends every test run as the window's
// test run does and leaves the same word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/turing/machine_builder.h"
#include "turing/execution.h"

namespace emu {
namespace {

using test::MakeMachine;

TEST(BareTuring, EndsAsTheTestRunDoes) {
  const std::vector<TTuringMachine> machines = {
      // Writes b over every a, leaves a blank for every b, stops on the first blank.
      MakeMachine("^ab", {{1, 'a', "bR"}, {1, 'b', "^R"}, {1, '^', "^N!"}}),
      // Runs off the right end; and off the left end over blanks.
      MakeMachine("^a", {{1, 'a', "aR"}, {1, '^', "aR"}}),
      MakeMachine("^a", {{1, 'a', "^L"}, {1, '^', "^L"}}),
      // Two states that hand over to each other for ever.
      MakeMachine("^a", {{1, 'a', "aNq2"}, {2, 'a', "aNq1"}, {1, '^', "aN!"}}),
      // A stop entry that writes and moves: the run ends on it.
      MakeMachine("^ab", {{1, 'a', "bL!"}, {1, 'b', "aR2"}, {2, '^', "bN!"}}),
      MakeMachine("^a", {}),
  };
  const std::vector<std::string> words = {"<>", "a", "ab", "ba", "abba", "bab", "a^a", "c", "acb", std::string(35, 'a'),
                                          std::string(240, 'a'), std::string(241, 'a')};
  TRunStatus status;
  for (size_t m = 0; m < machines.size(); ++m) {
    TTuringMachine window = machines[m];
    const TBareTuring bare(machines[m].Program);
    for (const std::string& word : words) {
      SCOPED_TRACE("machine " + std::to_string(m) + ", word " + word.substr(0, 8));
      const TTestRunResult expected = RunTestWord(window, status, word);
      TBareTuringRun run = bare.Start(word);
      bare.RunToEnd(run);
      EXPECT_EQ(TBareTuring::Abnormal(run), expected.Abnormal);
      EXPECT_EQ(std::string(TBareTuring::Word(run)), expected.Obtained);
    }
  }
}

TEST(BareTuring, CountsStepsAndSeesACellChangedBetweenRuns) {
  TTuringProgram program = MakeMachine("^a", {{1, 'a', "aR"}, {1, '^', "aN!"}}).Program;
  const TBareTuring bare(program);
  TBareTuringRun run = bare.Start("aaa");
  bare.RunToEnd(run);
  EXPECT_EQ(run.Steps, 3) << "the stopping step is not counted";
  EXPECT_EQ(TBareTuring::Word(run), "aaaa");
  program.Cell(1, 1) = TTuringCell{'a', 'N', 2};
  run = bare.Start("aaa");
  bare.RunToEnd(run);
  EXPECT_EQ(run.Steps, 4) << "the move into the empty state q2 counts; the stop on it does not";
  EXPECT_EQ(TBareTuring::Word(run), "aaaa");
  EXPECT_FALSE(TBareTuring::Abnormal(run));
}

}  // namespace
}  // namespace emu
