// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine on random valid programs and words from fixed seeds: every run
// ends, and stepping back undoes the steps exactly.
#include <gtest/gtest.h>

#include "tests/robustness/fuzz_support.h"
#include "turing/execution.h"

namespace emu {
namespace {

using fuzz::Below;
using fuzz::Chance;

TTuringMachine RandomMachine(std::mt19937& random) {
  TTuringMachine machine;
  // Few states make loops, halts and walks off the tape all common.
  machine.Program = fuzz::RandomProgram(random, 1 + Below(random, 6));
  machine.Tape.InitialWord = fuzz::RandomWord(random, machine.Program.Alphabet, MaxWordLength);
  PlaceWord(machine.Tape, machine.Tape.InitialWord);
  return machine;
}

void ExpectIdle(const TTuringMachine& machine, const TRunStatus& status) {
  EXPECT_FALSE(status.Running);
  EXPECT_FALSE(status.Halted || status.Overflow || status.StepLimitHit);
  EXPECT_EQ(status.StepCount, 0);
  EXPECT_EQ(machine.Tape.Cells.size(), static_cast<size_t>(TapeCells));
  EXPECT_GE(machine.Tape.HeadPos, 0);
  EXPECT_LE(machine.Tape.HeadPos, TapeCells + 1);
}

TEST(EngineFuzz, EveryRunEndsWithOneOfItsThreeEnds) {
  std::mt19937 random(2101);
  int ends[3] = {};
  for (int n = 0; n < 3000; ++n) {
    TTuringMachine machine = RandomMachine(random);
    TRunStatus status;
    TTuringResult result;
    ASSERT_TRUE(RunToEnd(machine, status, result));
    ++ends[static_cast<int>(result.End)];
    ExpectIdle(machine, status);
    ASSERT_GE(result.Total, 0);
    ASSERT_LE(result.Total, StepLimit);
    if (result.End == TTuringEnd::StepLimit) { EXPECT_EQ(result.Total, StepLimit); }
    EXPECT_EQ(result.Word, TapeWord(machine.Tape));
  }
  for (int end : ends) EXPECT_GT(end, 0) << "the random programs reach every kind of end";
}

TEST(EngineFuzz, TestWordsOfAnyBytesAndLengthEnd) {
  std::mt19937 random(2102);
  for (int n = 0; n < 3000; ++n) {
    TTuringMachine machine = RandomMachine(random);
    TRunStatus status;
    std::string word;
    switch (Below(random, 4)) {
      case 0: word = "<>"; break;
      case 1: word = fuzz::RandomWord(random, machine.Program.Alphabet, 260); break;
      case 2: word = fuzz::RandomText(random, 40, machine.Program.Alphabet); break;
      default: word = std::string(TapeCells - 2 + Below(random, 5), machine.Program.Alphabet[1]); break;
    }
    std::erase(word, ' ');
    const TTestRunResult result = RunTestWord(machine, status, word);
    ExpectIdle(machine, status);
    EXPECT_FALSE(status.Testing) << "the caller's test mode comes back";
    if (word.size() > static_cast<size_t>(TapeCells)) { EXPECT_TRUE(result.Abnormal); }
  }
}

TEST(EngineFuzz, SteppingBackReturnsToTheStartExactly) {
  std::mt19937 random(2103);
  for (int n = 0; n < 2000; ++n) {
    TTuringMachine machine = RandomMachine(random);
    TRunStatus status;
    ASSERT_TRUE(BeginExecution(machine, status));
    const std::string cells = machine.Tape.Cells;
    const int head = machine.Tape.HeadPos;
    const int state = machine.Run.State;
    const char symbol = machine.Run.CurSymbol;
    const int wanted = Below(random, 80);
    // A step that ends the run ends execution mode in the window, so only
    // steps that leave it running can be taken back.
    for (int k = 0; k < wanted; ++k) {
      TTuringMachine before = machine;
      const TRunStatus was = status;
      DoStep(machine, status);
      if (status.Halted || status.Overflow || status.StepLimitHit) {
        machine = before;
        status = was;
        break;
      }
    }
    const int taken = status.StepCount;
    // Half the time wander back and forth before going all the way back.
    if (Chance(random, 50) && taken > 0) {
      const int back = 1 + Below(random, taken);
      for (int k = 0; k < back; ++k) StepBack(machine, status, 15);
      ASSERT_EQ(status.StepCount, taken - back);
    }
    while (status.StepCount > 0) StepBack(machine, status, 15);
    EXPECT_FALSE(StepBack(machine, status, 15));
    ASSERT_EQ(machine.Tape.Cells, cells) << n << " after " << taken << " steps";
    ASSERT_EQ(machine.Tape.HeadPos, head) << n;
    ASSERT_EQ(machine.Run.State, state) << n;
    ASSERT_EQ(machine.Run.CurSymbol, symbol) << n;
    ASSERT_GE(status.TopRow, 1);
  }
}

}  // namespace
}  // namespace emu
