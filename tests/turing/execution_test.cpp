// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running Turing programs: whole runs and their totals, stepping and stepping
// back, the refused tape, and the silent runs of task tests.
#include <gtest/gtest.h>

#include "tests/turing/machine_builder.h"
#include "turing/execution.h"

namespace emu {
namespace {

using test::MakeMachine;

// One whole-run case: how the run is expected to end, its step total, and the word left on the
// tape.
struct RunCase {
  std::string name;
  TTuringMachine machine;
  TTuringEnd end;
  int total;
  std::string word;
};

TEST(RunToEnd, EndsAndTotals) {
  const std::string thirty(30, 'a');
  std::vector<RunCase> cases;
  // With no entries the machine stops on its first step, and that step counts in the total.
  cases.push_back({"empty program stops on the first step", MakeMachine("^a", {}, "a"), TTuringEnd::Halted, 1, "a"});
  cases.push_back({"stop entry in the start cell writes and moves",
                   MakeMachine("^ab", {{1, 'a', "bR!"}}, "a"), TTuringEnd::Halted, 1, "b"});
  cases.push_back({"thirty symbols running right leave the tape after 134 counted steps",
                   MakeMachine("^a", {{1, 'a', "aR"}, {1, '^', "^R"}}, thirty), TTuringEnd::OffTape, 134, thirty});
  // Each step writes a on the cell it leaves, so the word ends one symbol longer than the 118
  // counted steps.
  cases.push_back({"running left leaves the tape at cell 0",
                   MakeMachine("^a", {{1, 'a', "aL"}, {1, '^', "aL"}}, "a"), TTuringEnd::OffTape, 118,
                   std::string(119, 'a')});
  // The two states hand over to each other for ever, so only the step limit ends the run; these
  // cases expect it at 500.
  cases.push_back({"two states taking turns hit the step limit",
                   MakeMachine("^a", {{1, 'a', "aNq2"}, {2, 'a', "aNq1"}}, "a"), TTuringEnd::StepLimit, 500, "a"});
  // Three moves right plus the stop that writes 1 give a total of 4, so the stopping step counts
  // in Total.
  cases.push_back({"unary increment stops on the blank after the word",
                   MakeMachine("^1", {{1, '1', "1R"}, {1, '^', "1N!"}}, "111"), TTuringEnd::Halted, 4, "1111"});
  for (RunCase& c : cases) {
    TRunStatus status;
    TTuringResult result;
    ASSERT_TRUE(RunToEnd(c.machine, status, result)) << c.name;
    EXPECT_EQ(result.End, c.end) << c.name;
    EXPECT_EQ(result.Total, c.total) << c.name;
    EXPECT_EQ(result.Word, c.word) << c.name;
    // Once RunToEnd has finished, its flags are cleared and the state is 0, so only the result
    // tells how the run ended.
    EXPECT_FALSE(status.Running) << c.name;
    EXPECT_FALSE(status.Overflow || status.Halted || status.StepLimitHit) << c.name;
    EXPECT_EQ(c.machine.Run.State, 0) << c.name;
  }
}

TEST(RunToEnd, OffTapeLeavesTheWindowAtTheEdgeAndKeepsTheLastWrite) {
  auto machine = MakeMachine("^ab", {{1, 'a', "bR"}, {1, '^', "bR"}}, std::string(30, 'a'));
  TRunStatus status;
  TTuringResult result;
  ASSERT_TRUE(BeginExecution(machine, status));
  while (!status.Overflow) DoStep(machine, status);
  // The head stands one past the last cell, and the window's left edge stays at 211 instead of
  // following it.
  EXPECT_EQ(machine.Tape.HeadPos, 241);
  EXPECT_EQ(machine.Tape.WindowLeft, 211);
  EXPECT_EQ(machine.Tape.At(240), 'b') << "the symbol written by the step that left stays";
  EXPECT_EQ(status.StepCount, 134);
}

TEST(BeginExecution, ClosesUpTheTapeAndCentresIt) {
  auto machine = MakeMachine("^ab", {}, "ab");
  // The whole tape is blanked and a and b are written two cells apart, so BeginExecution has to
  // close the gap.
  machine.Tape.Cells.assign(TapeCells, ' ');
  machine.Tape.At(40) = 'a';
  machine.Tape.At(42) = 'b';
  TRunStatus status;
  // Both values are set so the test can see BeginExecution reset them: the table scrolls back to
  // row 1 and StopNoAsk is cleared.
  status.TopRow = 9;
  status.StopNoAsk = true;
  ASSERT_TRUE(BeginExecution(machine, status));
  // HeadPos 119 and CurSymbol a, with a at Cells[118], show that head positions run one above
  // string indices. The head therefore starts on the word's first letter.
  EXPECT_EQ(machine.Tape.Cells.substr(118, 2), "ab");
  EXPECT_EQ(SqueezeTape(machine.Tape), "ab");
  EXPECT_EQ(machine.Tape.HeadPos, 119);
  EXPECT_EQ(machine.Run.State, 1);
  EXPECT_EQ(machine.Run.CurSymbol, 'a');
  EXPECT_TRUE(status.Running);
  EXPECT_EQ(status.TopRow, 1);
  EXPECT_FALSE(status.StopNoAsk);
}

TEST(BeginExecution, RefusesATapeOfMoreThanThirtySymbols) {
  auto machine = MakeMachine("^a", {{1, 'a', "aR"}}, "a");
  // Cells 100 to 130 include the placed a, so the tape holds 31 symbols, one over the limit.
  // Clearing cell 100 below leaves exactly 30.
  for (int cell = 100; cell <= 130; ++cell) machine.Tape.At(cell) = 'a';
  // A refused start must leave the tape, the head and the state as they were, and RunToEnd must
  // refuse as well.
  const TTuringTape before = machine.Tape;
  TRunStatus status;
  TTuringResult result;
  EXPECT_FALSE(BeginExecution(machine, status));
  EXPECT_FALSE(RunToEnd(machine, status, result));
  EXPECT_FALSE(status.Running);
  EXPECT_EQ(machine.Tape.Cells, before.Cells);
  EXPECT_EQ(machine.Tape.HeadPos, before.HeadPos);
  EXPECT_EQ(machine.Run.State, 0);

  machine.Tape.At(100) = ' ';
  EXPECT_TRUE(BeginExecution(machine, status)) << "thirty symbols are accepted";
}

TEST(StepBack, ReturnsTapeHeadAndStateToTheStart) {
  // q1 on a: write b, right, q2; q2 on a: blank, right, q1; q1 on b: write a, left, q2.
  auto machine = MakeMachine("^ab", {{1, 'a', "bRq2"}, {2, 'a', "^Rq1"}, {1, 'b', "aLq2"}}, "aab");
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(machine, status));  // the first step command only enters execution mode
  const TTuringTape start = machine.Tape;
  // Starting on the first a of aab, q1 writes b and goes to q2. Then q2 blanks the second a and
  // returns to q1, and q1 turns the b into a and steps left into q2. That leaves b, blank, a, with
  // the head on the middle cell.
  for (int i = 0; i < 3; ++i) DoStep(machine, status);
  EXPECT_EQ(machine.Tape.Cells.substr(117, 3), "b a");
  EXPECT_EQ(machine.Tape.HeadPos, 119);
  EXPECT_EQ(machine.Run.State, 2);
  EXPECT_EQ(status.StepCount, 3);

  // Three undos bring back the saved tape, head and state and return the step count to 0, while
  // execution mode stays on.
  for (int i = 0; i < 3; ++i) StepBack(machine, status, 20);
  EXPECT_EQ(machine.Tape.Cells, start.Cells);
  EXPECT_EQ(machine.Tape.HeadPos, start.HeadPos);
  EXPECT_EQ(machine.Run.State, 1);
  EXPECT_EQ(machine.Run.CurSymbol, 'a');
  EXPECT_EQ(status.StepCount, 0);
  EXPECT_TRUE(status.Running);

  // At the start configuration there is nothing to undo; the command leaves execution mode.
  EXPECT_FALSE(StepBack(machine, status, 20));
  EXPECT_EQ(status.StepCount, 0);
  // Leaving execution mode resets the state to 0 and the current symbol to a blank.
  EndExecution(machine, status);
  EXPECT_FALSE(status.Running);
  EXPECT_EQ(machine.Run.State, 0);
  EXPECT_EQ(machine.Run.CurSymbol, ' ');
  EXPECT_EQ(machine.Tape.Cells, start.Cells) << "leaving execution mode keeps the tape";
}

// Steps taken by hand count toward RunToEnd's total: two manual steps plus the remaining move and
// the stop give the same 4 as an uninterrupted run.
TEST(StepBack, ContinuingAfterStepsCountsThemInTheTotal) {
  auto machine = MakeMachine("^1", {{1, '1', "1R"}, {1, '^', "1N!"}}, "111");
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(machine, status));
  DoStep(machine, status);
  DoStep(machine, status);
  TTuringResult result;
  ASSERT_TRUE(RunToEnd(machine, status, result));
  EXPECT_EQ(result.Total, 4);
  EXPECT_EQ(result.Word, "1111");
}

TEST(FollowState, ScrollsOnlyWhenTheStateLeavesTheView) {
  struct Row {
    int top;
    int state;
    bool changed;
    int newTop;
  };
  // With 20 rows in view and top row 1, state 21 moves the top to 2 so it becomes the last visible
  // row, and state 50 moves it to 31. State 9, above top row 10, becomes the new top; a state
  // already in view leaves TopRow as it was.
  const Row rows[] = {{1, 20, false, 1}, {1, 21, true, 2}, {1, 50, true, 31}, {10, 9, true, 9}, {10, 10, false, 10}};
  for (const Row& row : rows) {
    TTuringMachine machine;
    machine.Run.State = row.state;
    TRunStatus status;
    status.TopRow = row.top;
    EXPECT_EQ(FollowState(machine, status, 20), row.changed) << row.state;
    EXPECT_EQ(status.TopRow, row.newTop) << row.state;
  }
}

TEST(RunTestWord, RunsTheTestWordSilently) {
  // Writes b over every a and stops on the first blank.
  auto machine = MakeMachine("^ab", {{1, 'a', "bR"}, {1, 'b', "bR"}, {1, '^', "^N!"}}, "ba");
  TRunStatus status;
  struct Row {
    std::string word;
    std::string obtained;
    bool abnormal;
  };
  // The test word <> is expected to give an empty obtained word.
  const std::vector<Row> rows = {
      {"<>", "", false},
      {"aab", "bbb", false},
      {std::string(35, 'a'), std::string(35, 'b'), false},  // no thirty-symbol limit in a test
      // A symbol the program's alphabet lacks has no column: the machine stops on it.
      {"aaca", "bbca", false},
  };
  for (const Row& row : rows) {
    const TTestRunResult result = RunTestWord(machine, status, row.word);
    EXPECT_EQ(result.Obtained, row.obtained) << row.word;
    EXPECT_EQ(result.Abnormal, row.abnormal) << row.word;
    EXPECT_FALSE(status.Running);
    EXPECT_FALSE(status.Testing) << "the caller's test flag is kept";
  }
}

TEST(RunTestWord, AbnormalEnds) {
  auto right = MakeMachine("^a", {{1, 'a', "aR"}, {1, '^', "aR"}});
  auto loop = MakeMachine("^a", {{1, 'a', "aNq2"}, {2, 'a', "aNq1"}});
  auto none = MakeMachine("^a", {});
  TRunStatus status;
  EXPECT_TRUE(RunTestWord(right, status, "a").Abnormal);
  EXPECT_TRUE(RunTestWord(loop, status, "a").Abnormal);
  // The whole tape can hold a test word; one more symbol cannot be placed and
  // the test ends abnormally without a step.
  const TTestRunResult full = RunTestWord(none, status, std::string(240, 'a'));
  EXPECT_FALSE(full.Abnormal);
  EXPECT_EQ(full.Obtained, std::string(240, 'a'));
  const TTestRunResult over = RunTestWord(none, status, std::string(241, 'a'));
  EXPECT_TRUE(over.Abnormal);
  EXPECT_EQ(over.Obtained, "");
}

// In test mode an overlong word does not refuse the start, unlike a tape over thirty symbols.
// BeginExecution accepts the word, sets Overflow and places nothing.
TEST(BeginExecution, TestModePlacesAnOverlongWordNowhere) {
  auto machine = MakeMachine("^a", {{1, 'a', "aL"}});
  machine.Tape.InitialWord = std::string(241, 'a');
  TRunStatus status;
  status.Testing = true;
  ASSERT_TRUE(BeginExecution(machine, status));
  EXPECT_TRUE(status.Overflow);
  DoStep(machine, status);
  EXPECT_EQ(status.StepCount, 0) << "an ended run takes no further step";
  EXPECT_EQ(SqueezeTape(machine.Tape), "");
}

}  // namespace
}  // namespace emu
