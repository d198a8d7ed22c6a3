// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov session's answers to the front ends: how a run ended and its
// message, what a step back and a stop did, the typed word as the line shows
// it, a session on state it is given, and a results row taken to the word
// with its hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/shared_state.h"
#include "markov/session.h"
#include "platform/cp1251.h"

namespace emu {
namespace {

// Writes one rule into the session's program at the given 1-based slot, choosing the terminal
// marker when terminal is set and the ordinary one otherwise, always with an empty comment.
void Rule(MarkovSession& session, int slot, const std::string& left, const std::string& right, bool terminal = false) {
  StoreRule(session.Algorithm().Program, slot, left, terminal ? kTerminalMarker : kOrdinaryMarker, right, "");
}

// Sets both the program's initial word and the run's current word, so a run begun next and a later
// RestoreWord start from the same word.
void SetWordOf(MarkovSession& session, const std::string& word) {
  session.Algorithm().Program.InitialWord = word;
  session.Algorithm().Run.CurrentWord = word;
}

// A continuous run as the front ends drive it.
void RunToItsEnd(MarkovSession& session) {
  // RunFind and RunApply are called in pairs, find before apply, and the loop checks RunEnded
  // before each pair, so it stops as soon as any end or stop is recorded.
  while (!session.RunEnded()) {
    session.RunFind(16);
    session.RunApply();
  }
}

// Each row ends one way: "a" to terminal "b" halts after one step (aa to ba); "a" to "b" without
// the marker runs aa, ba, bb and then finds no rule; "a" to "a" never changes the word until the
// step limit; "a" to "aa" grows the word until it is too long. Only the first two count as normal
// ends and put the total in the title.
TEST(MarkovSessionEnd, EachEndHasItsMessageAndTheTotalOnlyAfterANormalEnd) {
  struct Row {
    const char* name;
    std::vector<std::vector<std::string>> rules;  // left, right, "|" for a terminal rule
    std::string word;
    TMarkovEnd end;
    TMarkovText message;
    bool totalInTitle;
  };
  // rules lists each rule as left and right, and a third element marks the rule terminal whatever
  // it holds.
  const Row rows[] = {
      {"terminal rule", {{"a", "b", "|"}}, "aa", TMarkovEnd::Halted, TMarkovText::EndTerminal, true},
      {"no rule applies", {{"a", "b"}}, "aa", TMarkovEnd::NoRuleApplicable, TMarkovText::EndNoRule, true},
      {"step limit", {{"a", "a"}}, "a", TMarkovEnd::StepLimit, TMarkovText::EndStepLimit, false},
      {"word too long", {{"a", "aa"}}, "a", TMarkovEnd::Overflow, TMarkovText::EndTooLong, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MarkovSession session;
    // Rules go to slots 1, 2, ... in table order, so the first rule listed is tried first.
    for (size_t i = 0; i < row.rules.size(); ++i)
      Rule(session, static_cast<int>(i) + 1, row.rules[i][0], row.rules[i][1], row.rules[i].size() > 2);
    SetWordOf(session, row.word);
    // Begin(false) starts a continuous run; nullopt means it was accepted rather than refused with
    // a message.
    ASSERT_EQ(session.Begin(false), std::nullopt);
    EXPECT_EQ(session.End().End, TMarkovEnd::None) << "a run going on has no end yet";
    RunToItsEnd(session);
    const TRunEnd end = session.End();
    EXPECT_EQ(end.End, row.end);
    EXPECT_EQ(end.Message, row.message);
    EXPECT_EQ(end.TotalInTitle, row.totalInTitle);
  }
}

// A stop asked of a continuous run does not leave it: Running stays true while RunEnded already
// reports true, and End stays None, so no end message is shown.
TEST(MarkovSessionEnd, AStoppedRunHasNoMessage) {
  MarkovSession session;
  Rule(session, 1, "a", "a");
  SetWordOf(session, "a");
  ASSERT_EQ(session.Begin(false), std::nullopt);
  session.RunFind(16);
  session.RunApply();
  EXPECT_FALSE(session.Stop()) << "a continuous run is only asked to stop";
  EXPECT_TRUE(session.Running());
  EXPECT_TRUE(session.RunEnded());
  EXPECT_EQ(session.End().End, TMarkovEnd::None);
}

// Only the run's current word is set here, and its length alone decides: 88 characters are refused
// with the WordTooLong message and no run starts, while 87 are accepted.
TEST(MarkovSessionRun, AWordTooLongToRunIsRefusedByName) {
  MarkovSession session;
  Rule(session, 1, "a", "b");
  session.Algorithm().Run.CurrentWord = std::string(88, 'a');
  EXPECT_EQ(session.Begin(true), TMarkovText::WordTooLong);
  EXPECT_FALSE(session.Running());
  session.Algorithm().Run.CurrentWord = std::string(87, 'a');
  EXPECT_EQ(session.Begin(true), std::nullopt);
}

// a -> b, then b -> c: from ab the steps go bb, cb, cc.
class MarkovSessionSteps : public ::testing::Test {
 protected:
  // Slot 1 holds a -> b and slot 2 holds b -> c; the rules have no terminal marker, so from "ab"
  // the run ends when no rule applies to "cc".
  void SetUp() override {
    Rule(session_, 1, "a", "b");
    Rule(session_, 2, "b", "c");
    SetWordOf(session_, "ab");
  }
  MarkovSession session_;
};

// FindFirst only finds rule 1 on "ab" (step 0); each Step applies the found rule and finds the
// next, giving "bb" then "cb". Two StepBacks return to "bb" (count 1) and then "ab"; the third, at
// the start, reports Left and ends the run, and a fourth outside a run does nothing.
TEST_F(MarkovSessionSteps, AStepBackUndoesAStepAndAtTheStartLeavesTheRun) {
  ASSERT_EQ(session_.Begin(true), std::nullopt);
  session_.FindFirst(16);
  session_.Step(16);
  session_.Step(16);
  ASSERT_EQ(session_.CurrentWord(), "cb");
  EXPECT_EQ(session_.StepBack(16), TBackStep::Rows);
  EXPECT_EQ(session_.CurrentWord(), "bb");
  EXPECT_EQ(session_.StepCount(), 1);
  EXPECT_EQ(session_.StepBack(16), TBackStep::Rows);
  EXPECT_EQ(session_.StepBack(16), TBackStep::Left);
  EXPECT_FALSE(session_.Running());
  EXPECT_EQ(session_.StepBack(16), TBackStep::Nothing) << "outside a run";
}

// A continuous run is Busy; after one find and apply the word is "bb", and StepBack neither
// reports a step nor changes that word.
TEST_F(MarkovSessionSteps, AContinuousRunTakesNoStepBackAndKeepsRunAndStepOut) {
  ASSERT_EQ(session_.Begin(false), std::nullopt);
  EXPECT_TRUE(session_.Busy());
  session_.RunFind(16);
  session_.RunApply();
  EXPECT_EQ(session_.StepBack(16), TBackStep::Nothing);
  EXPECT_EQ(session_.CurrentWord(), "bb");
}

// A step-by-step run is not Busy, yet RestoreWord is refused while it lasts. Stop on it returns
// true and leaves the run, unlike the continuous case, keeping "bb"; only then does RestoreWord
// bring back the initial "ab".
TEST_F(MarkovSessionSteps, AStopLeavesAStepByStepRunAndTheWordComesBackOnlyOutsideARun) {
  ASSERT_EQ(session_.Begin(true), std::nullopt);
  session_.FindFirst(16);
  session_.Step(16);
  EXPECT_FALSE(session_.Busy());
  EXPECT_FALSE(session_.RestoreWord()) << "not during a run";
  EXPECT_EQ(session_.CurrentWord(), "bb");
  EXPECT_TRUE(session_.Stop());
  EXPECT_FALSE(session_.Running());
  EXPECT_EQ(session_.CurrentWord(), "bb") << "leaving keeps the word";
  EXPECT_TRUE(session_.RestoreWord());
  EXPECT_EQ(session_.CurrentWord(), "ab");
}

// After FindFirst the run switches to continuous and goes on through "bb", "cb" and "cc", where
// neither rule applies.
TEST_F(MarkovSessionSteps, AStepByStepRunGoesOnAsAContinuousOne) {
  ASSERT_EQ(session_.Begin(true), std::nullopt);
  session_.FindFirst(16);
  session_.ContinueAsRun();
  EXPECT_TRUE(session_.Busy());
  RunToItsEnd(session_);
  EXPECT_EQ(session_.CurrentWord(), "cc");
  EXPECT_EQ(session_.End().End, TMarkovEnd::NoRuleApplicable);
}

// A screen reader is told the word, and in a run the rule found and the steps
// made; the first step of a step-by-step run only finds the rule.
TEST_F(MarkovSessionSteps, SpokenWordFollowsTheRunWithTheRuleAndStep) {
  // Spoken returns Windows-1251 text, so each answer is converted to UTF-8 before it is compared.
  EXPECT_EQ(Cp1251ToUtf8(session_.Spoken()), "Слово: ab.");
  ASSERT_EQ(session_.Begin(true), std::nullopt);
  session_.FindFirst(16);
  EXPECT_EQ(Cp1251ToUtf8(session_.Spoken()), "Слово: ab. Правило 1: a --> b. Шаг 0.");
  session_.Step(16);
  EXPECT_EQ(Cp1251ToUtf8(session_.Spoken()), "Слово: bb. Правило 2: b --> c. Шаг 1.");
  EXPECT_TRUE(session_.Stop());
  EXPECT_EQ(Cp1251ToUtf8(session_.Spoken()), "Слово: bb.");
  MarkovSession empty;
  EXPECT_EQ(Cp1251ToUtf8(empty.Spoken()), "Слово пустое.");
}

// shown is filled even for a refused word, and a refusal leaves the initial word at the "x" set
// before. Spaces are dropped, Cyrillic is stored as Windows-1251, a character outside that code
// page is refused, and 45 characters are refused though shown in full.
TEST(MarkovSessionInputs, TheLineShowsTheWordAsTypedWithoutItsSpaces) {
  struct Row {
    std::string typed;  // UTF-8
    std::string shown;
    bool accepted;
    std::string word;  // Windows-1251, the initial word afterwards
  };
  const Row rows[] = {
      {"a b ", "ab", true, "ab"},
      {"с лово", "слово", true, Win("слово")},
      {"a ü", "aü", false, "x"},  // a character the files cannot hold
      {std::string(45, 'a'), std::string(45, 'a'), false, "x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    MarkovSession session;
    SetWordOf(session, "x");
    std::string shown;
    const std::optional<std::string> refusal = session.SetWord(row.typed, &shown);
    EXPECT_EQ(!refusal, row.accepted);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(session.InitialWord(), row.word);
    // Only the row with the unencodable character checks the refusal text, which must contain that
    // character in UTF-8 as typed.
    if (row.typed.find("ü") != std::string::npos) {
      ASSERT_TRUE(refusal);
      EXPECT_NE(refusal->find("ü"), std::string::npos) << "the refusal names the character as typed: " << *refusal;
    }
  }
}

TEST(MarkovSessionState, ASessionOnGivenStateLeavesItUntilItStartsItsOwnProgram) {
  TRunStatus status;
  TCommentLines comments;
  comments[1] = "the other window's note";
  comments[2] = kCommentTerminator;
  std::string fileName = "other.trn";
  MarkovSession session(status, comments, fileName);
  EXPECT_EQ(fileName, "other.trn");
  EXPECT_EQ(comments[1], "the other window's note");

  Rule(session, 1, "a", "b");
  SetWordOf(session, "a");
  ASSERT_EQ(session.Begin(true), std::nullopt);
  EXPECT_TRUE(status.Running) << "the run is on the status given";
  session.Leave();
  session.NewProgram();
  EXPECT_EQ(fileName, "");
  EXPECT_EQ(comments[1], kCommentTerminator);
  ASSERT_EQ(session.SetNotes({"note"}), std::nullopt);
  EXPECT_EQ(comments[1], "note");
  EXPECT_TRUE(session.Modified());
}

// a -> b on a task where "a b" passes, "a a" fails and a word over the
// input's 44 symbols is refused: the row's word goes in with its hint, which
// stays through the run and goes at the next input.
TEST(MarkovSessionRows, ARowBecomesTheWordWithItsHintOrGetsTheInputsRefusal) {
  // Starting the current word at "b" lets the refused row show that a refusal leaves both the word
  // and the empty hint untouched.
  MarkovSession session;
  Rule(session, 1, "a", "b");
  SetWordOf(session, "b");
  // Lines are separated by CRLF; after the first two, each line holds an initial word and an
  // expected word, here "a" expecting "b", "a" expecting "a", and 45 a's expecting "<l>".
  const std::string task = "t\r\n-\r\na b\r\na a\r\n" + std::string(45, 'a') + " <l>\r\n";
  ASSERT_EQ(session.Test(task, "001.mrt", 3), std::nullopt);
  const std::vector<TTestRow>& rows = session.LastTest().Rows;
  // Returns the 1-based number of the first row with the given initial and expected words, or 0
  // when none matches.
  auto rowOf = [&](const std::string& initial, const std::string& expected) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Initial == initial && rows[i].Expected == expected) return static_cast<int>(i) + 1;
    return 0;
  };
  const TRowLoad refused = session.LoadTestRow(rowOf(std::string(45, 'a'), "<l>"));
  EXPECT_EQ(refused.Kind, TRowLoadKind::Refused);
  EXPECT_EQ(refused.Message, "Ошибка: длина словa не может превышать 44 символов.");
  EXPECT_EQ(session.InitialWord(), "b");
  EXPECT_EQ(session.Hint(), "");

  const int failing = rowOf("a", "a");
  // Loading a row sets both the initial and the current word to the row's initial word and sets a
  // hint naming the row number and the expected word, in Windows-1251.
  ASSERT_EQ(session.LoadTestRow(failing).Kind, TRowLoadKind::Loaded);
  EXPECT_EQ(session.InitialWord(), "a");
  EXPECT_EQ(session.CurrentWord(), "a");
  const std::string hint = Utf8ToCp1251("Тест " + std::to_string(failing) + ": ожидается a");
  EXPECT_EQ(session.Hint(), hint);
  ASSERT_EQ(session.Begin(true), std::nullopt);
  session.FindFirst(10);
  session.Step(10);
  EXPECT_EQ(session.Hint(), hint) << "a step keeps it";
  session.Leave();
  // Once the run is left, the next typed word clears the hint; row number 0 loads nothing.
  session.SetWord("ab");
  EXPECT_EQ(session.Hint(), "");
  EXPECT_EQ(session.LoadTestRow(0).Kind, TRowLoadKind::None);
}

}  // namespace
}  // namespace emu
