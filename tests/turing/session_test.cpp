// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing session as the window and the page drive it: a run's ending and
// its message, stepping back out of execution, the refused tape, the program
// view's click bands, the inputs with the text they leave shown, the task's
// alphabet check, a session working on the state it is given, and a results
// row taken to the machine with its hint.
#include <gtest/gtest.h>

#include <functional>

#include "common/language.h"
#include "platform/cp1251.h"
#include "tests/turing/machine_builder.h"
#include "translations/catalogues.h"
#include "turing/session.h"

namespace emu {
namespace {

using test::MakeMachine;

struct EndingCase {
  std::string name;
  TTuringMachine machine;
  TTuringText message;
  bool showsTotal;
  int steps;  // the step count the run ends with
};

TEST(TuringSession, ARunEndsWithItsMessageAndTheTotalOnlyWhenItHalted) {
  std::vector<EndingCase> cases;
  cases.push_back({"halted after four steps", MakeMachine("^1", {{1, '1', "1R"}, {1, '^', "1N!"}}, "111"),
                   TTuringText::Finished, true, 3});
  cases.push_back({"off the tape", MakeMachine("^a", {{1, 'a', "aL"}, {1, '^', "aL"}}, "a"), TTuringText::OffTape,
                   false, 118});
  cases.push_back({"at the step limit", MakeMachine("^a", {{1, 'a', "aNq2"}, {2, 'a', "aNq1"}}, "a"),
                   TTuringText::StepLimit, false, 500});
  for (EndingCase& c : cases) {
    TuringSession session;
    session.Machine() = c.machine;
    ASSERT_EQ(session.Begin(), std::nullopt) << c.name;
    int steps = 0;
    bool endedEarly = false;
    session.Run(5, [&](const TTuringStep& step) {
      ++steps;
      endedEarly = endedEarly || (step.Ended && !session.Ended());
    });
    EXPECT_FALSE(endedEarly) << c.name;
    EXPECT_EQ(session.StepCount(), c.steps) << c.name;
    const TTuringEnding ending = session.Ending();
    EXPECT_EQ(ending.Message, c.message) << c.name;
    EXPECT_EQ(ending.ShowsTotal, c.showsTotal) << c.name;
    if (c.showsTotal) {
      EXPECT_EQ(session.TotalStepsLine(), Text(TCommonText::TotalSteps) + std::to_string(c.steps + 1)) << c.name;
    }
    session.Leave();
    EXPECT_FALSE(session.Running()) << c.name;
    EXPECT_EQ(session.StatusLine(), Text(TTuringText::StatusTitle)) << c.name;
  }
}

TEST(TuringSession, StepBackUndoesStepsThenLeavesExecutionAtStepZero) {
  TuringSession session;
  EXPECT_EQ(session.StepBack(5), TStepBack::NotRunning);
  session.Machine() = MakeMachine("^a", {{1, 'a', "aRq2"}, {2, 'a', "aRq3"}, {3, 'a', "aR"}}, "aaa");
  ASSERT_EQ(session.Begin(), std::nullopt);
  EXPECT_EQ(session.StatusLine(), Text(TTuringText::StatusStep) + "1");
  const TTuringStep first = session.Step(2);
  EXPECT_FALSE(first.Ended);
  EXPECT_FALSE(first.Scrolled) << "q2 is on the first two rows";
  EXPECT_TRUE(session.Step(2).Scrolled) << "q3 brings the view down";
  EXPECT_EQ(session.TopRow(), 2);
  EXPECT_EQ(session.StepBack(2), TStepBack::Stepped) << "back in q2, on the rows shown";
  EXPECT_EQ(session.StepBack(2), TStepBack::Scrolled) << "back in q1, above them";
  EXPECT_EQ(session.StepBack(2), TStepBack::Left);
  EXPECT_FALSE(session.Running());
}

TEST(TuringSession, ATapeOverThirtySymbolsIsRefusedByName) {
  TuringSession session;
  session.Machine() = MakeMachine("^a", {}, std::string(31, 'a'));
  EXPECT_EQ(session.Begin(), TTuringText::TapeTooLong);
  EXPECT_FALSE(session.Running());
}

TEST(TuringSession, StopAsksUnlessEscAskedItAndRestoresOnlyOutsideExecution) {
  TuringSession session;
  session.Machine() = MakeMachine("^a", {{1, 'a', "aR"}}, "a");
  ASSERT_EQ(session.Begin(), std::nullopt);
  EXPECT_FALSE(session.RestoreWord());
  EXPECT_TRUE(session.StopAsks());
  session.Stop(false);
  EXPECT_TRUE(session.Running()) << "the question was answered no";
  session.Stop(true);
  EXPECT_FALSE(session.Running());
  EXPECT_TRUE(session.RestoreWord());
}

TEST(TuringSession, ProgramClicksScrollInTheirBandsOnlyWithinTheTable) {
  // A view 200 high with 10 rows: the header band is rows 0..19, the first
  // row band 20..39, the bottom band 180..199.
  struct ClickCase {
    int y;
    int topBefore;
    bool scrolls;
    int topAfter;
  };
  const std::vector<ClickCase> cases = {
      {190, 1, true, 2}, {190, StateCount - 9, false, StateCount - 9}, {30, 5, true, 4},
      {30, 1, false, 1}, {10, 5, false, 5},                              {100, 5, false, 5},
  };
  for (const ClickCase& c : cases) {
    TuringSession session;
    if (c.topBefore > 1) {
      ASSERT_TRUE(session.ProgramScroll(c.topBefore - 1, 10));
    }
    EXPECT_EQ(session.ProgramClick(c.y, 200, 10), c.scrolls) << c.y << " from " << c.topBefore;
    EXPECT_EQ(session.TopRow(), c.topAfter) << c.y << " from " << c.topBefore;
  }
}

TEST(TuringSession, InputsShowTheCheckedTextAndANewProgramKeepsOnlyTheAlphabet) {
  TuringSession session;
  session.Machine() = MakeMachine("^ab", {{1, 'a', "bR"}}, "ab");
  ASSERT_EQ(session.SetNotes({"note"}), std::nullopt);
  std::string shown;
  EXPECT_EQ(session.SetWord("a b", &shown), std::nullopt);
  EXPECT_EQ(shown, "ab");
  EXPECT_TRUE(session.Status().Accepted);
  EXPECT_NE(session.SetWord("ac", &shown), std::nullopt) << "c is not in the alphabet";
  EXPECT_EQ(shown, "ac");

  session.MarkSaved();
  ASSERT_EQ(session.NewProgram("1 0", &shown), std::nullopt);
  EXPECT_EQ(shown, "10");
  EXPECT_EQ(session.Machine().Program.Alphabet, "^10");
  EXPECT_TRUE(session.IsEmpty());
  EXPECT_TRUE(session.Notes().empty());
  EXPECT_EQ(session.InitialWord(), "");
  EXPECT_TRUE(session.Modified());
}

TEST(TuringSession, ATaskOfAnotherAlphabetIsRefusedNamingBoth) {
  TuringSession session;
  session.Machine() = MakeMachine("^ab", {});
  EXPECT_EQ(session.AlphabetMismatch("ab"), std::nullopt);
  EXPECT_EQ(session.AlphabetMismatch("01"), Text(TTuringText::AlphabetMismatchTask) + "01" +
                                                Text(TTuringText::AlphabetMismatchProgram) + "ab" +
                                                Text(TTuringText::AlphabetMismatchEnd));
}

// The window's session works on the state the other windows share.
TEST(TuringSession, ASessionGivenItsPlacesWorksOnThem) {
  TRunStatus status;
  TCommentLines comments;
  std::string fileName = "old.trn";
  TTaskSuite task;
  task.TestCount = 3;
  TuringSession session({status, comments, fileName, task});
  session.Reset();
  EXPECT_TRUE(fileName.empty());
  EXPECT_EQ(comments[1], kCommentTerminator);
  session.Machine() = MakeMachine("^a", {{1, 'a', "aR"}}, "a");
  ASSERT_EQ(session.Begin(), std::nullopt);
  EXPECT_TRUE(status.Running);
  session.Step(5);
  EXPECT_EQ(status.StepCount, 1);
  session.Leave();
  ASSERT_TRUE(session.Open(session.FileBytes(), "new.trn"));
  EXPECT_EQ(fileName, "new.trn");
  EXPECT_EQ(task.TestCount, 0) << "an opened program has no task";
}

// What a screen reader is told follows the head along the written part of the
// tape window, a blank said as "^", with the state and step only in a run.
TEST(TuringSession, SpokenTapeFollowsTheHeadWithTheStateAndStepDuringARun) {
  TuringSession session;
  session.Machine() = MakeMachine("^1", {{1, '1', "1R"}, {1, '^', "1Nq2"}, {2, '1', "1N!"}}, "111");
  const std::string idle = Win("Лента: 1 1 1. Головка на позиции 1, под ней символ 1.");
  EXPECT_EQ(session.Spoken(), idle);
  ASSERT_EQ(session.Begin(), std::nullopt);
  const std::string said[] = {
      "Лента: 1 1 1. Головка на позиции 1, под ней символ 1. Состояние q1. Выполнение программы - шаг 1",
      "Лента: 1 1 1. Головка на позиции 2, под ней символ 1. Состояние q1. Выполнение программы - шаг 2",
      "Лента: 1 1 1. Головка на позиции 3, под ней символ 1. Состояние q1. Выполнение программы - шаг 3",
      "Лента: 1 1 1 ^. Головка на позиции 4, под ней символ ^. Состояние q1. Выполнение программы - шаг 4",
      "Лента: 1 1 1 1. Головка на позиции 4, под ней символ 1. Состояние q2. Выполнение программы - шаг 5",
  };
  for (const std::string& text : said) {
    EXPECT_EQ(Cp1251ToUtf8(session.Spoken()), text);
    session.Step(5);
  }
  session.Leave();
  EXPECT_EQ(Cp1251ToUtf8(session.Spoken()), "Лента: 1 1 1 1. Головка на позиции 4, под ней символ 1.");

  TuringSession empty;
  EXPECT_EQ(Cp1251ToUtf8(empty.Spoken()), "Лента: ^. Головка на позиции 1, под ней символ ^.");
}

// q1 turns every a into b moving right and stops on a blank; a task on {a,b}
// whose first test it passes and whose others it fails, a word of 31 symbols
// and one outside the alphabet among them.
struct RowsFixture {
  RowsFixture() {
    session.Machine() = MakeMachine("^ab", {{1, 'a', "bR"}, {1, 'b', "bR"}, {1, '^', "^N!"}}, "b");
    const std::string task = Win("Заменить a на b.") + "\r\n{a,b}\r\nab bb\r\nab ba\r\n<> <l>\r\nc c\r\n" +
                             std::string(31, 'a') + " <l>\r\n";
    EXPECT_EQ(session.Test(task, "001.trt", 5), std::nullopt);
  }
  // The row of the test with this initial word and expected result, as the table shows them.
  int RowOf(const std::string& initial, const std::string& expected) const {
    const std::vector<TTestRow>& rows = session.LastTest().Rows;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Initial == initial && rows[i].Expected == expected) return static_cast<int>(i) + 1;
    return 0;
  }
  std::string Hint(int row, const char* expected) const {
    return Win("Тест ") + std::to_string(row) + Win(": ожидается ") + Win(expected);
  }
  TuringSession session;
};

TEST(TuringSessionRows, ARowLoadsItsWordWithItsHintOrGetsTheWordInputsRefusal) {
  struct Case {
    const char* initial;
    const char* expected;   // in the task
    TRowLoadKind kind;
    const char* word;       // on the tape afterwards
    const char* shown;      // the expected result in the hint, or the refusal (UTF-8)
  };
  const std::string longWord(31, 'a');
  const Case cases[] = {
      {"ab", "ba", TRowLoadKind::Loaded, "ab", "ba"},
      {"ab", "bb", TRowLoadKind::Loaded, "ab", "bb"},
      {"<>", "<l>", TRowLoadKind::Loaded, "", "Зацикливание"},
      {"c", "c", TRowLoadKind::Refused, "b", "Ошибка: символа 'c' нет в алфавите."},
      {longWord.c_str(), "<l>", TRowLoadKind::Refused, "b", "Ошибка: допустимo не более 30 символов."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initial);
    RowsFixture f;
    const int row = f.RowOf(c.initial, c.expected);
    ASSERT_NE(row, 0);
    const TRowLoad load = f.session.LoadTestRow(row);
    EXPECT_EQ(load.Kind, c.kind);
    EXPECT_EQ(f.session.InitialWord(), c.word);
    EXPECT_EQ(f.session.Machine().Tape.Cells, [&] {
      TTuringTape tape;
      PlaceWord(tape, c.word);
      return tape.Cells;
    }());
    if (c.kind == TRowLoadKind::Loaded) {
      EXPECT_EQ(f.session.Hint(), f.Hint(row, c.shown));
    } else {
      EXPECT_EQ(load.Message, c.shown);
      EXPECT_EQ(f.session.Hint(), "");
    }
  }
  RowsFixture f;
  for (int row : {0, 6, -1}) EXPECT_EQ(f.session.LoadTestRow(row).Kind, TRowLoadKind::None) << row;
  EXPECT_EQ(f.session.InitialWord(), "b");
}

// For an alternative line the hint names the pair drawn for this run.
TEST(TuringSessionRows, TheHintOfAnAlternativeLineNamesThePairDrawn) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    TuringSession session;
    session.Machine() = MakeMachine("^ab", {{1, 'a', "bR"}}, "");
    ASSERT_EQ(session.Test("t\r\n{a,b}\r\naa bb a b\r\nb b\r\n", "002.trt", seed), std::nullopt);
    const std::vector<TTestRow>& rows = session.LastTest().Rows;
    const int row = rows[0].Initial == "b" ? 2 : 1;
    const std::string& initial = rows[row - 1].Initial;
    ASSERT_EQ(session.LoadTestRow(row).Kind, TRowLoadKind::Loaded);
    EXPECT_EQ(session.InitialWord(), initial);
    EXPECT_EQ(session.Hint(), Win("Тест ") + std::to_string(row) + Win(": ожидается ") + (initial == "aa" ? "bb" : "b"));
  }
}

// A shown hint speaks the language of the moment: a switch while it is up
// rewrites it, a pattern's name included.
TEST(TuringSessionRows, TheHintFollowsALanguageSwitch) {
  AddCompiledCatalogues();
  TuringSession session;
  session.Machine() = MakeMachine("^ab", {{1, 'a', "bR"}}, "");
  ASSERT_EQ(session.Test("t\r\n{a,b}\r\nab <l>\r\nb b\r\n", "002.trt", 1), std::nullopt);
  const int row = session.LastTest().Rows[0].Initial == "ab" ? 1 : 2;
  ASSERT_EQ(session.LoadTestRow(row).Kind, TRowLoadKind::Loaded);
  const std::string russian = session.Hint();
  EXPECT_EQ(russian, Win("Тест ") + std::to_string(row) + Win(": ожидается Зацикливание"));
  ASSERT_TRUE(SetLanguage("en"));
  EXPECT_EQ(session.Hint(), "Test " + std::to_string(row) + ": expected Does not halt");
  ASSERT_TRUE(SetLanguage(kRussian));
  EXPECT_EQ(session.Hint(), russian);
}

// The hint stays while the row's run is stepped through and goes at the next
// input or file command.
TEST(TuringSessionRows, TheHintGoesAtAnInputOrFileCommandNotAtARun) {
  const std::vector<std::pair<const char*, std::function<void(TuringSession&)>>> ends = {
      {"word", [](TuringSession& s) { s.SetWord("a"); }},
      {"alphabet", [](TuringSession& s) { s.SetAlphabet("ab"); }},
      {"new program", [](TuringSession& s) { s.NewProgram("ab"); }},
      {"notes", [](TuringSession& s) { s.SetNotes({"x"}); }},
      {"program", [](TuringSession& s) { s.AcceptEditor(s.EditorCells()); }},
      {"empty rows", [](TuringSession& s) { s.RemoveEmptyRows(); }},
      {"open", [](TuringSession& s) { s.Open(s.FileBytes(), "x.trn"); }},
      {"save", [](TuringSession& s) { s.MarkSaved(); }},
      {"save as", [](TuringSession& s) { s.SetFileName("y.trn"); }},
  };
  for (const auto& [name, command] : ends) {
    SCOPED_TRACE(name);
    RowsFixture f;
    ASSERT_EQ(f.session.LoadTestRow(f.RowOf("ab", "ba")).Kind, TRowLoadKind::Loaded);
    ASSERT_EQ(f.session.Begin(), std::nullopt);
    f.session.Step(5);
    f.session.StepBack(5);
    f.session.Step(5);
    f.session.Leave();
    EXPECT_EQ(f.session.Hint(), f.Hint(f.RowOf("ab", "ba"), "ba")) << "a run keeps it";
    command(f.session);
    EXPECT_EQ(f.session.Hint(), "");
  }
}

}  // namespace
}  // namespace emu
