// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running Markov algorithms: the rule search, whole runs with their logs and
// ends, the refused start, step-by-step runs and stepping back through the log,
// the run loop as the window drives it, and the silent runs of task tests.
#include <gtest/gtest.h>

#include <random>

#include "markov/execution.h"
#include "tests/markov/algorithm_builder.h"

namespace emu {
namespace {

using test::MakeAlgorithm;
using test::RuleText;

// Short aliases for the two rule markers, so each rule in the tables below fits on one line.
const std::string& O = kOrdinaryMarker;
const std::string& T = kTerminalMarker;

std::string Repeat(char c, int n) { return std::string(n, c); }

// Joins n copies of text; n of zero or less gives the empty string, and RepeatText("ab", 44) gives
// the 88 characters used in the silent-run table.
std::string RepeatText(const std::string& text, int n) {
  std::string result;
  for (int i = 0; i < n; ++i) result += text;
  return result;
}

// In every row MatchEnd is MatchStart plus the left part's length plus one: "bc" found at 1 gives
// 1 + 2 + 1 = 4, and an empty left part at 0 gives 1. When no rule occurs all three fields stay 0.
TEST(FindApplicableRule, FirstRuleInOrderAtItsLeftmostOccurrence) {
  struct Row {
    std::string name;
    std::vector<RuleText> rules;
    std::string word;
    int rule;
    int start;
    int end;
  };
  const std::vector<Row> rows = {
      {"the leftmost occurrence", {{1, "bc", O, "X"}}, "abcbc", 1, 1, 4},
      {"an earlier slot wins over an earlier occurrence", {{2, "c", O, ""}, {5, "a", O, ""}}, "abc", 2, 2, 4},
      {"an empty left part applies at the front", {{3, "", O, "x"}}, "abc", 3, 0, 1},
      {"an empty left part applies to the empty word", {{1, "a", O, ""}, {2, "", T, ""}}, "", 2, 0, 1},
      {"letters are compared exactly", {{1, "A", O, ""}, {2, "ab", O, ""}}, "aAb", 1, 1, 3},
      {"a longer left part than the word", {{1, "abcd", O, ""}}, "abc", 0, 0, 0},
      {"the left part is the whole word", {{1, "abc", O, ""}}, "abc", 1, 0, 4},
      {"at the very end", {{1, "bb", O, ""}, {2, "c", O, ""}}, "abababbc", 1, 5, 8},
      {"a start that fails on its third letter", {{1, "aab", O, ""}}, "aaab", 1, 1, 5},
      {"a letter sharing its low bits with one of the word's", {{1, "ab", O, ""}, {2, "b", O, ""}}, "!b", 2, 1, 3},
      {"Windows-1251 letters", {{1, "\xE0\xE1", O, ""}}, "a\xE1\xE0\xE1", 1, 2, 5},
      {"no rule occurs", {{1, "x", O, ""}, {2, "y", T, ""}}, "abc", 0, 0, 0},
  };
  // Each row builds a fresh algorithm, so nothing from an earlier search leaks into the next one.
  for (const Row& row : rows) {
    TMarkovAlgorithm algorithm = MakeAlgorithm(row.rules, row.word);
    FindApplicableRule(algorithm);
    EXPECT_EQ(algorithm.Run.CurrentRule, row.rule) << row.name;
    EXPECT_EQ(algorithm.Run.MatchStart, row.start) << row.name;
    EXPECT_EQ(algorithm.Run.MatchEnd, row.end) << row.name;
    // NoRuleApplicable must be set exactly when the search returns rule 0, never alongside a found
    // rule.
    EXPECT_EQ(algorithm.Run.NoRuleApplicable, row.rule == 0) << row.name;
  }

  // Text left in a free slot takes no part.
  TMarkovAlgorithm algorithm = MakeAlgorithm({{2, "b", O, ""}}, "ab");
  // Slot 1 was never stored, so its marker still marks it free; its "a" would match at 0 and beat
  // slot 2 if the search read left parts without checking the marker.
  algorithm.Program.Rules[1].LeftPart = "a";
  FindApplicableRule(algorithm);
  EXPECT_EQ(algorithm.Run.CurrentRule, 2);
}

// The search against the plain library one, on random rules and words over a
// few letters (one whose low bits equal another's, one above 127).
TEST(FindApplicableRule, AgreesWithAPlainSearch) {
  // The fixed seed makes all 2000 rounds the same on every run, so a failing word can be
  // reproduced from its printed value.
  const std::string letters = "ab!\xE1";
  std::mt19937 random(20261216);
  // Draws a string of 0 to longest letters, each taken from the four letters above.
  auto text = [&](int longest) {
    std::string s(random() % (longest + 1), ' ');
    for (char& c : s) c = letters[random() % letters.size()];
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    TMarkovAlgorithm algorithm;
    // One to five rules go into random slots anywhere from 1 to MaxRules, so the search has to
    // skip many free slots between them.
    const int rules = 1 + random() % 5;
    for (int r = 0; r < rules; ++r) {
      // About one rule in eight gets an empty left part; every other left part has 1 to 4 letters,
      // because one letter is always appended to text(3).
      const std::string left = random() % 8 == 0 ? std::string() : text(3) + letters[random() % letters.size()];
      StoreRule(algorithm.Program, 1 + random() % MaxRules, left, O, "", "");
    }
    algorithm.Run.CurrentWord = text(20);
    int rule = 0;
    size_t at = 0;
    // The reference search scans slots in order and takes the first occupied one whose left part
    // std::string::find locates; find returns 0 for an empty needle, which matches an empty left
    // part applying at the front.
    for (int i = 1; i <= MaxRules && rule == 0; ++i) {
      if (!IsOccupied(algorithm.Program.Rules[i])) continue;
      at = algorithm.Run.CurrentWord.find(algorithm.Program.Rules[i].LeftPart);
      if (at != std::string::npos) rule = i;
    }
    FindApplicableRule(algorithm);
    // ASSERT stops the test at the first round that disagrees, instead of printing up to 2000
    // failures.
    ASSERT_EQ(algorithm.Run.CurrentRule, rule) << "word " << algorithm.Run.CurrentWord;
    if (rule != 0) {
      // MatchStart is compared only when a rule was found, because at is left over from the last
      // failed find otherwise.
      ASSERT_EQ(algorithm.Run.MatchStart, static_cast<int>(at)) << "word " << algorithm.Run.CurrentWord;
    }
  }
}

// One whole run: the rules, the start word, the expected end reason, the step total, the final
// word and the log.
struct RunCase {
  std::string name;
  std::vector<RuleText> rules;
  std::string word;
  TMarkovEnd end;
  int total;
  std::string finalWord;
  std::string log;  // the whole log, or its end when logEnd is set
  bool logEnd = false;
};

// Each log entry is "(step,slot)->" followed by the new word: "ab" becomes "bb" by slot 1, then
// the leftmost b becomes c by slot 2 twice, giving 3 steps.
TEST(RunToEnd, EndsTotalsAndLogs) {
  // 22 a's then 22 b's, which is what the bubble-sort rule leaves from 22 b's then 22 a's.
  const std::string sorted = Repeat('a', 22) + Repeat('b', 22);
  // The growth rows show the length check runs after each step: adding one a ends at exactly 88,
  // while adding 15 reaches 75 after 5 steps and 90 at step 6.
  const std::vector<RunCase> cases = {
      {"two rules taking turns until none applies", {{1, "a", O, "b"}, {2, "b", O, "c"}}, "ab",
       TMarkovEnd::NoRuleApplicable, 3, "cc", "ab (1,1)-> bb (2,2)-> cb (3,2)-> cc"},
      {"no rule applies at once", {{1, "x", O, "y"}}, "ab", TMarkovEnd::NoRuleApplicable, 0, "ab", "ab"},
      {"the slot number goes into the log", {{7, "a", T, "b"}}, "a", TMarkovEnd::Halted, 1, "b", "a (1,7)-> b"},
      {"a terminal rule with an empty left part on the empty word", {{1, "", T, "x"}}, "", TMarkovEnd::Halted, 1,
       "x", " (1,1)-> x"},
      {"a word emptied shows as nothing after the arrow", {{1, "a", O, ""}}, "aa", TMarkovEnd::NoRuleApplicable, 2,
       "", "aa (1,1)-> a (2,1)-> "},
      {"growing from the empty word ends at 88 characters", {{1, "", O, "a"}}, "", TMarkovEnd::Overflow, 88,
       Repeat('a', 88), " (88,1)-> " + Repeat('a', 88), true},
      {"a rule that changes nothing runs into the step limit", {{1, "a", O, "a"}}, "a", TMarkovEnd::StepLimit, 500,
       "a", "a (499,1)-> a (500,1)-> a", true},
      {"the 500th substitution is made", {{1, "a", O, "b"}, {2, "b", O, "a"}}, "a", TMarkovEnd::StepLimit, 500,
       "a", "b (500,2)-> a", true},
      // 22 x 22 swaps, 15 deletions and the terminal rule: the terminal rule is step 500.
      {"a terminal rule at step 500 wins over the step limit",
       {{1, "ba", O, "ab"}, {2, "c", O, ""}, {3, "a", T, "a"}},
       Repeat('b', 22) + Repeat('a', 22) + Repeat('c', 15), TMarkovEnd::Halted, 500, sorted,
       " (499,2)-> " + sorted + " (500,3)-> " + sorted, true},
      {"the word may pass 88 characters at the step that ends the run", {{1, "", O, Repeat('a', 15)}}, "",
       TMarkovEnd::Overflow, 6, Repeat('a', 90), "(6,1)-> " + Repeat('a', 90), true},
  };
  // Every case starts from a fresh status, so the flag checks below see only what this run left.
  for (const RunCase& c : cases) {
    TMarkovAlgorithm algorithm = MakeAlgorithm(c.rules, c.word);
    TRunStatus status;
    TMarkovResult result;
    // RunToEnd returns true once the run has started; the refused start further down returns
    // false.
    ASSERT_TRUE(RunToEnd(algorithm, status, result)) << c.name;
    EXPECT_EQ(result.End, c.end) << c.name;
    EXPECT_EQ(result.Total, c.total) << c.name;
    EXPECT_EQ(result.Word, c.finalWord) << c.name;
    if (c.logEnd)
      EXPECT_TRUE(result.Log.ends_with(c.log)) << c.name << ": " << result.Log.substr(result.Log.size() - 60);
    else
      EXPECT_EQ(result.Log, c.log) << c.name;
    // The word and log stay in Run after the run, while the result carries the end reason and the
    // total.
    EXPECT_EQ(algorithm.Run.CurrentWord, c.finalWord) << c.name << ": the word stays after the run";
    EXPECT_EQ(algorithm.Run.TransformationLog, result.Log) << c.name << ": the log stays after the run";
    // Every run flag and the step count are cleared when the run ends, so the end reason survives
    // only in result.End.
    EXPECT_FALSE(status.Running || status.Halted || status.Overflow || status.StepLimitHit) << c.name;
    EXPECT_FALSE(algorithm.Run.NoRuleApplicable) << c.name;
    EXPECT_EQ(status.StepCount, 0) << c.name;
  }
}

// 49 a's with one a replaced by 40 is 49 + 39 = 88 characters, so the 500th step trips both the
// step limit and the length limit at once.
TEST(RunToEnd, StepLimitTakesPrecedenceOverWordLengthAtStep500) {
  // The 500th step makes the word 88 characters long.
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "a", O, Repeat('a', 40)}}, Repeat('a', 49));
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(algorithm, status));
  // Starting the count at 499 makes the single ApplyRule below the 500th step without running 499
  // real ones.
  status.StepCount = 499;
  // ApplyRule works on the rule and match that the search leaves in Run, so the search has to come
  // first.
  FindApplicableRule(algorithm);
  ApplyRule(algorithm, status);
  EXPECT_TRUE(status.StepLimitHit);
  EXPECT_TRUE(status.Overflow);
  EXPECT_EQ(algorithm.Run.CurrentWord, Repeat('a', 88));
  // StepLimit is checked before Overflow in EndReason's order, so the step limit is what gets
  // reported.
  EXPECT_EQ(EndReason(algorithm, status), TMarkovEnd::StepLimit);
}

// The log records the slot number, not the rule's position in the program, so compacting slots 7
// and 20 into 1 and 2 changes the entries.
TEST(RunToEnd, CompactingRenumbersTheRulesInTheLog) {
  TMarkovAlgorithm algorithm = MakeAlgorithm({{7, "a", O, "b"}, {20, "b", T, "c"}}, "a");
  TRunStatus status;
  TMarkovResult result;
  ASSERT_TRUE(RunToEnd(algorithm, status, result));
  EXPECT_EQ(result.Log, "a (1,7)-> b (2,20)-> c");
  CompactRules(algorithm.Program);
  // The first run left "c" as the current word, and a run starts from the current word, so it is
  // set back to "a" by hand.
  algorithm.Run.CurrentWord = "a";
  ASSERT_TRUE(RunToEnd(algorithm, status, result));
  EXPECT_EQ(result.Log, "a (1,1)-> b (2,2)-> c");
}

// The first run grows the word to 88 characters; that word is then refused as the start of the
// next run.
TEST(BeginExecution, RefusesAWordOf88Characters) {
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "", O, "a"}}, "");
  TRunStatus status;
  TMarkovResult result;
  ASSERT_TRUE(RunToEnd(algorithm, status, result));
  ASSERT_EQ(result.End, TMarkovEnd::Overflow);
  const std::string log = algorithm.Run.TransformationLog;

  // StopNoAsk and TopRow are set beforehand to show what the refusal touches: it clears StopNoAsk
  // but leaves the scroll position.
  status.StopNoAsk = true;
  status.TopRow = 5;
  EXPECT_FALSE(BeginExecution(algorithm, status)) << "the next run is refused until the word is restored";
  EXPECT_FALSE(status.Running);
  EXPECT_FALSE(status.StopNoAsk);
  EXPECT_FALSE(status.Overflow) << "outside test mode the refusal sets no end flag";
  EXPECT_EQ(status.TopRow, 5);
  EXPECT_EQ(algorithm.Run.CurrentWord, Repeat('a', 88));
  EXPECT_EQ(algorithm.Run.TransformationLog, log);
  // RunToEnd goes through the same start, so it reports the refusal as false.
  EXPECT_FALSE(RunToEnd(algorithm, status, result));

  // 87 characters is the longest word a run may start from.
  algorithm.Run.CurrentWord = Repeat('a', 87);
  EXPECT_TRUE(BeginExecution(algorithm, status)) << "87 characters may start a run";
}

// Every field is set to a stale value first, so each check below shows BeginExecution resetting
// it.
TEST(BeginExecution, StartsFromTheCurrentWordWithEverythingCleared) {
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "a", O, "b"}}, "aaa");
  algorithm.Run.CurrentWord = "ba";
  algorithm.Run.TransformationLog = "old";
  algorithm.Run.StopRequested = true;
  algorithm.Run.NoRuleApplicable = true;
  algorithm.Run.PreviousRule = 3;
  algorithm.Run.CurrentRule = 4;
  algorithm.Run.StepMode = true;
  TRunStatus status;
  status.Halted = status.Overflow = status.StepLimitHit = status.StopNoAsk = true;
  status.StepCount = 12;
  status.TopRow = 9;

  ASSERT_TRUE(BeginExecution(algorithm, status));
  EXPECT_TRUE(status.Running);
  EXPECT_FALSE(status.Halted || status.Overflow || status.StepLimitHit || status.StopNoAsk);
  EXPECT_EQ(status.StepCount, 0);
  EXPECT_EQ(status.TopRow, 1);
  // The log starts with the current word "ba", not the initial word "aaa".
  EXPECT_EQ(algorithm.Run.TransformationLog, "ba");
  EXPECT_FALSE(algorithm.Run.StopRequested || algorithm.Run.NoRuleApplicable);
  EXPECT_EQ(algorithm.Run.PreviousRule, 0);
  EXPECT_EQ(algorithm.Run.CurrentRule, 0);
  EXPECT_TRUE(algorithm.Run.StepMode) << "the step mode is the caller's";
}

// EndReason checks Halted, then NoRuleApplicable, then StepLimitHit, then Overflow; each row
// clears one more flag, so the first set flag in that order decides.
TEST(EndReason, TheFirstFlagInOrderWins) {
  struct Row {
    bool halted, noRule, stepLimit, overflow, stop;
    TMarkovEnd end;
    bool ended;
  };
  const Row rows[] = {
      {true, true, true, true, false, TMarkovEnd::Halted, true},
      {false, true, true, true, false, TMarkovEnd::NoRuleApplicable, true},
      {false, false, true, true, false, TMarkovEnd::StepLimit, true},
      {false, false, false, true, false, TMarkovEnd::Overflow, true},
      {false, false, false, false, true, TMarkovEnd::None, true},  // the user stopped: no message
      {false, false, false, false, false, TMarkovEnd::None, false},
  };
  for (const Row& row : rows) {
    TMarkovAlgorithm algorithm;
    TRunStatus status;
    status.Halted = row.halted;
    algorithm.Run.NoRuleApplicable = row.noRule;
    status.StepLimitHit = row.stepLimit;
    status.Overflow = row.overflow;
    algorithm.Run.StopRequested = row.stop;
    EXPECT_EQ(EndReason(algorithm, status), row.end);
    EXPECT_EQ(RunEnded(algorithm, status), row.ended);
  }
}

// The window's continuous run with the pieces the core gives it; the stop
// command sets StopRequested from the event processing between steps.
TEST(RunLoop, StopRequestEndsTheRunAfterTheCurrentStepWithoutAReason) {
  // Slot 30 with a view of 20 rows makes FollowRule scroll to top row 11, where the slot is the
  // last visible row (11 to 30).
  TMarkovAlgorithm algorithm = MakeAlgorithm({{30, "a", O, "aa"}}, "a");
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(algorithm, status));
  int draws = 0;
  do {
    FindApplicableRule(algorithm);
    // Only the first call scrolls; once slot 30 is in view, later calls return false.
    if (FollowRule(algorithm, status, 20)) {
      EXPECT_EQ(status.TopRow, 11);
    }
    ++draws;
    // The rule is applied only when one was found, which is the window's guard for the no-rule
    // case.
    if (algorithm.Run.CurrentRule != 0) ApplyRule(algorithm, status);
    // The stop is requested after the third step; RunEnded then ends the loop before a fourth
    // step, so there are three passes and the word is "aaaa".
    if (status.StepCount == 3) algorithm.Run.StopRequested = true;
  } while (!RunEnded(algorithm, status));
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(algorithm.Run.CurrentWord, "aaaa");
  EXPECT_EQ(EndReason(algorithm, status), TMarkovEnd::None);
  // EndExecution clears Running and scrolls back to row 1 but keeps the log.
  EndExecution(algorithm, status);
  EXPECT_FALSE(status.Running);
  EXPECT_EQ(status.TopRow, 1);
  EXPECT_EQ(algorithm.Run.TransformationLog, "a (1,30)-> aa (2,30)-> aaa (3,30)-> aaaa");
}

// The run loop asks first whether the run has ended: called again after a
// terminal rule or a stop request, it applies nothing more.
TEST(RunLoop, ARunThatHasEndedAppliesNothingMore) {
  // Terminal slot 1 turns the leftmost a of "aa" into b and halts, even though slot 2 could still
  // act on "ba".
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "a", T, "b"}, {2, "b", O, "c"}}, "aa");
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(algorithm, status));
  int found = 0;
  RunUntilEnd(algorithm, status, [&](int) { ++found; }, [] {});
  ASSERT_EQ(algorithm.Run.CurrentWord, "ba");
  ASSERT_EQ(EndReason(algorithm, status), TMarkovEnd::Halted);
  // found counts calls of the first callback; it stays at 1 and the step count at 1, so the second
  // call does no work.
  RunUntilEnd(algorithm, status, [&](int) { ++found; }, [] {});
  EXPECT_EQ(algorithm.Run.CurrentWord, "ba");
  EXPECT_EQ(found, 1);
  EXPECT_EQ(status.StepCount, 1);

  // The same status is reused, since BeginExecution clears what the earlier run left in it.
  TMarkovAlgorithm stopped = MakeAlgorithm({{1, "a", O, "aa"}}, "a");
  ASSERT_TRUE(BeginExecution(stopped, status));
  stopped.Run.StopRequested = true;
  // The stop is requested before the first pass, so not even one rule is applied.
  RunUntilEnd(stopped, status, [&](int) { ++found; }, [] {});
  EXPECT_EQ(stopped.Run.CurrentWord, "a");
}

TEST(FollowRule, ScrollsOnlyWhenTheRuleLeavesTheView) {
  struct Row {
    int top;
    int rule;
    bool changed;
    int newTop;
  };
  // The view holds top to top + 19. Rule 21 from top 1 scrolls to 2 so it becomes the bottom row,
  // rule 50 scrolls to 31, rule 9 above top 10 becomes the top row, and rule 0 never scrolls.
  const Row rows[] = {{1, 0, false, 1},   {1, 20, false, 1},  {1, 21, true, 2},
                      {1, 50, true, 31},  {10, 9, true, 9},   {10, 10, false, 10}};
  for (const Row& row : rows) {
    TMarkovAlgorithm algorithm;
    algorithm.Run.CurrentRule = row.rule;
    TRunStatus status;
    status.TopRow = row.top;
    EXPECT_EQ(FollowRule(algorithm, status, 20), row.changed) << row.top << " " << row.rule;
    EXPECT_EQ(status.TopRow, row.newTop) << row.top << " " << row.rule;
  }
}

// The step command: the first one starts the run and finds the rule, each later one is DoStep.
struct StepRun {
  TMarkovAlgorithm algorithm;
  TRunStatus status;

  // StepMode is set before BeginExecution, which leaves that flag as the caller set it.
  StepRun(const std::vector<RuleText>& rules, const std::string& word) : algorithm(MakeAlgorithm(rules, word)) {
    algorithm.Run.StepMode = true;
    EXPECT_TRUE(BeginExecution(algorithm, status));
    // The search runs once here, so the first step command only highlights the rule and changes no
    // word.
    FindApplicableRule(algorithm);
  }
};

TEST(StepByStep, TheFirstStepOnlyHighlights) {
  StepRun run({{1, "x", O, ""}, {2, "bc", O, "X"}}, "abcbc");
  EXPECT_EQ(run.algorithm.Run.CurrentWord, "abcbc");
  EXPECT_EQ(run.status.StepCount, 0);
  EXPECT_EQ(run.algorithm.Run.CurrentRule, 2);
  EXPECT_EQ(run.algorithm.Run.MatchStart, 1);
  EXPECT_EQ(run.algorithm.Run.MatchEnd, 4);
  EXPECT_EQ(EndReason(run.algorithm, run.status), TMarkovEnd::None);

  // DoStep applies the highlighted rule and searches again: "abcbc" becomes "aXbc", and the next
  // "bc" is found at 2.
  DoStep(run.algorithm, run.status);
  EXPECT_EQ(run.algorithm.Run.CurrentWord, "aXbc");
  EXPECT_EQ(run.algorithm.Run.PreviousRule, 2);
  EXPECT_EQ(run.algorithm.Run.CurrentRule, 2);
  EXPECT_EQ(run.algorithm.Run.MatchStart, 2);

  // With no rule applicable, the run ends at the first command, with no step counted.
  StepRun none({{1, "x", O, ""}}, "ab");
  EXPECT_EQ(EndReason(none.algorithm, none.status), TMarkovEnd::NoRuleApplicable)
      << "a word no rule applies to ends the run at the first step";
  EXPECT_EQ(none.status.StepCount, 0);
}

// After the terminal rule no new search is made, so slot 1 stays current even though slot 2
// matches the new word "b".
TEST(StepByStep, NoSearchAfterATerminalRule) {
  StepRun run({{1, "a", T, "b"}, {2, "b", O, "c"}}, "a");
  DoStep(run.algorithm, run.status);
  EXPECT_EQ(EndReason(run.algorithm, run.status), TMarkovEnd::Halted);
  EXPECT_EQ(run.algorithm.Run.CurrentRule, 1) << "the applied rule stays highlighted";
  EXPECT_FALSE(run.algorithm.Run.NoRuleApplicable);
}

TEST(StepBack, RestoresTheWordsInReverseOrder) {
  // Steps on "abb": slot 1 gives "bbb", then slot 25 gives "cbb", then slot 25 again gives "ccb".
  StepRun run({{1, "a", O, "b"}, {25, "b", O, "c"}}, "abb");
  for (int i = 0; i < 3; ++i) DoStep(run.algorithm, run.status);
  ASSERT_EQ(run.algorithm.Run.CurrentWord, "ccb");

  struct Back {
    std::string word;
    std::string log;
    int rule;      // the rule found again: the one undone
    int previous;  // the rule highlighted before
    bool scrolled;
    int top;
  };
  // Each step back removes the last log entry and searches the restored word again. Slot 25 with
  // 20 rows scrolls to top 6, and the last back finds slot 1, which scrolls to top 1, while
  // PreviousRule keeps 25.
  const Back backs[] = {
      {"cbb", "abb (1,1)-> bbb (2,25)-> cbb", 25, 25, true, 6},
      {"bbb", "abb (1,1)-> bbb", 25, 25, false, 6},
      {"abb", "abb", 1, 25, true, 1},
  };
  int steps = 3;
  for (const Back& back : backs) {
    EXPECT_EQ(StepBack(run.algorithm, run.status, 20), back.scrolled) << back.word;
    EXPECT_EQ(run.status.StepCount, --steps);
    EXPECT_EQ(run.algorithm.Run.CurrentWord, back.word);
    EXPECT_EQ(run.algorithm.Run.TransformationLog, back.log);
    EXPECT_EQ(run.algorithm.Run.CurrentRule, back.rule) << back.word;
    EXPECT_EQ(run.algorithm.Run.PreviousRule, back.previous) << back.word;
    EXPECT_EQ(run.status.TopRow, back.top) << back.word;
    EXPECT_TRUE(run.status.Running);
  }
  // A step back at step 0 ends the run instead of restoring anything; the word stays "abb" and the
  // rule highlight is cleared.
  EXPECT_FALSE(StepBack(run.algorithm, run.status, 20));
  EXPECT_FALSE(run.status.Running) << "one more step back ends the run";
  EXPECT_EQ(run.algorithm.Run.CurrentWord, "abb");
  EXPECT_EQ(run.algorithm.Run.CurrentRule, 0);
  EXPECT_TRUE(run.algorithm.Run.StepMode);

  // After the run has ended, StepBack changes nothing and returns false.
  run.algorithm.Run.CurrentWord = "bb";
  EXPECT_FALSE(StepBack(run.algorithm, run.status, 20));
  EXPECT_EQ(run.algorithm.Run.CurrentWord, "bb") << "no step back outside a run";
}

TEST(StepBack, EmptyWordsComeBack) {
  struct Row {
    std::string name;
    std::vector<RuleText> rules;
    std::string start;
    // The words come back from the log, so the empty words here check that empty log entries are
    // restored too.
    std::vector<std::string> words;  // after each step; stepping back shows them again in reverse
  };
  const std::vector<Row> rows = {
      {"an empty word between two steps", {{1, "a", O, ""}, {2, "", O, "b"}}, "a", {"", "b", "bb"}},
      {"the run started from the empty word", {{1, "", O, "a"}}, "", {"a", "aa"}},
      {"every word empty", {{1, "", O, ""}}, "", {"", "", ""}},
  };
  for (const Row& row : rows) {
    StepRun run(row.rules, row.start);
    for (const std::string& word : row.words) {
      DoStep(run.algorithm, run.status);
      ASSERT_EQ(run.algorithm.Run.CurrentWord, word) << row.name;
    }
    // The index counts down to -1, where the word shown must be the start word.
    for (int i = static_cast<int>(row.words.size()) - 2; i >= -1; --i) {
      StepBack(run.algorithm, run.status, 20);
      EXPECT_EQ(run.algorithm.Run.CurrentWord, i >= 0 ? row.words[i] : row.start) << row.name << " " << i;
    }
    // After every step is undone the log holds only the start word.
    EXPECT_EQ(run.algorithm.Run.TransformationLog, row.start) << row.name;
    EXPECT_EQ(run.status.StepCount, 0) << row.name;
    // The next step after undoing everything gives the first word again.
    DoStep(run.algorithm, run.status);
    EXPECT_EQ(run.algorithm.Run.CurrentWord, row.words[0]) << row.name << ": the run goes on from there";
  }
}

// A continuous run is not undone: without StepMode, StepBack returns false and keeps the word and
// the count.
TEST(StepBack, OnlyInStepMode) {
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "a", O, "b"}}, "aa");
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(algorithm, status));
  FindApplicableRule(algorithm);
  ApplyRule(algorithm, status);
  EXPECT_FALSE(StepBack(algorithm, status, 20));
  EXPECT_EQ(algorithm.Run.CurrentWord, "ba") << "a continuous run is not stepped back";
  EXPECT_EQ(status.StepCount, 1);
}

// RunToEnd carries on from the step already taken, so its total and log include that step.
TEST(RunToEnd, ContinuesAStepByStepRun) {
  StepRun run({{1, "a", O, "b"}, {2, "b", O, "c"}}, "ab");
  DoStep(run.algorithm, run.status);
  TMarkovResult result;
  ASSERT_TRUE(RunToEnd(run.algorithm, run.status, result));
  EXPECT_EQ(result.Total, 3);
  EXPECT_EQ(result.Log, "ab (1,1)-> bb (2,2)-> cb (3,2)-> cc");
}

// Each row checks the obtained word and whether the end was abnormal.
TEST(RunTestWord, SilentRunsOfTaskTests) {
  struct Row {
    std::string name;
    std::vector<RuleText> rules;
    std::string word;
    std::string obtained;
    bool abnormal;
  };
  // Inserting "ab" at the front of "b" adds 2 characters a step: 87 after 43 steps and 89 at step
  // 44, where the run is cut off.
  const std::vector<Row> rows = {
      {"<> is the empty word", {{1, "", T, "x"}}, "<>", "x", false},
      {"a normal end by no rule", {{1, "a", O, "b"}}, "aab", "bbb", false},
      {"a loop is caught by the step limit", {{1, "a", O, "a"}}, "a", "a", true},
      {"a growing word is cut off", {{1, "", O, "ab"}}, "b", RepeatText("ab", 44) + "b", true},
      {"87 characters run", {{1, "a", T, "b"}}, Repeat('a', 87), "b" + Repeat('a', 86), false},
      {"88 characters do not run", {{1, "a", T, "b"}}, Repeat('a', 88), Repeat('a', 88), true},
  };
  for (const Row& row : rows) {
    // The program's initial word is "kept" so the test can show that a silent run leaves it
    // unchanged.
    TMarkovAlgorithm algorithm = MakeAlgorithm(row.rules, "kept");
    TRunStatus status;
    const TTestRunResult result = RunTestWord(algorithm, status, row.word);
    EXPECT_EQ(result.Obtained, row.obtained) << row.name;
    EXPECT_EQ(result.Abnormal, row.abnormal) << row.name;
    EXPECT_FALSE(status.Testing) << row.name;
    // A silent run clears Testing and every end flag before returning.
    EXPECT_FALSE(status.Running || status.Overflow || status.StepLimitHit || status.Halted) << row.name;
    EXPECT_EQ(algorithm.Program.InitialWord, "kept") << row.name;
  }

  // The refused word is not run at all.
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "a", T, "b"}}, "");
  TRunStatus status;
  status.Testing = true;
  RunTestWord(algorithm, status, Repeat('a', 88));
  EXPECT_EQ(algorithm.Run.TransformationLog, "") << "no run started";
  EXPECT_TRUE(status.Testing) << "test mode stays as the caller had it";
}

}  // namespace
}  // namespace emu
