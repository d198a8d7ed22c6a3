// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task testing in the Markov window driven headless: the task list, the
// refusals, the compacted rules, the silent test runs with their abnormal
// ends, the results table, the reruns, the way back, and from a results row
// to its run.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "markov/program_file.h"
#include "desktop/qt/picture_box.h"
#include "platform/recording_canvas.h"
#include "support/markov_window_fixture.h"
#include "support/task_testing_fixture.h"

namespace emu {
namespace {

using test::W;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kNoProgram = "Нет программы. Тестирование невозможно.";
const char* const kReference =
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данный Нормальный алгоритм Маркова, запишите его на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";

// Runs a function from the event queue, so that it happens between two steps
// of a continuous run.
void BetweenSteps(std::function<void()> action) {
  QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

using test::MenuStates;
const MenuStates kAllMenus{true, true, true, true, true};

class MarkovTestingTest : public test::TaskTestingFixture<test::MarkovWindowFixture> {
 protected:
  MarkovTestingTest() {
    OpenWindow();
    Form().SetTaskRandom(&random_);
    Form().resultsPicture_->SetRecorder(&table_);
    table_.Window = form_.get();
  }

  // A Markov task does not read its second line.
  void WriteTask(const std::string& name, const char* text, const std::vector<std::string>& tests) {
    TaskTestingFixture::WriteTask(name, text, "-", tests);
  }

  bool InResultsView() { return !Form().taskTextLabel_->isHidden() && !Form().resultsPicture_->isHidden(); }
  bool InProgramView() { return !Form().rulesPicture_->isHidden() && !Form().wordPicture_->isHidden(); }
};

TEST_F(MarkovTestingTest, ListShowsThePresentTasksAndAClickRunsTheChosenOne) {
  LoadRewriter("ab");
  WriteTask("002.mrt", "Сложить числа.", {"a c", "b c"});
  WriteTask("010.mrt", "Заменить буквы на c.", {"ab cc", "bb bc"});

  Form().chooseTaskAction_->trigger();
  QListWidget* list = Form().taskList_;
  ASSERT_FALSE(list->isHidden());
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), Q("  1.Сложить числа."));
  EXPECT_EQ(list->item(1)->text(), Q("  2.Заменить буквы на c."));
  EXPECT_EQ(Shared().TaskNumbers[2], 10);
  // left 922 div 14, width Round(1024 / 1.4), top Round(768 * 0.1), height
  // Round(768 / 1.4); the type Round(14 * 1.4).
  EXPECT_EQ(list->geometry(), QRect(65, 77, 731, 549));
  EXPECT_EQ(list->font().pointSize(), 20);
  EXPECT_EQ(Form().taskListLabel_->text(), Q("Выберите задачу"));
  EXPECT_FALSE(Form().taskListLabel_->isHidden());
  EXPECT_FALSE(Form().taskListLabel_->font().bold());
  EXPECT_EQ(Form().taskListLabel_->x(), 1024 / 7);
  EXPECT_EQ(Form().taskListLabel_->y(), 77 - Form().taskListLabel_->height() - 768 / 55);
  EXPECT_FALSE(InProgramView());
  EXPECT_EQ(Menus(), (MenuStates{false, false, false, false, false}));

  // The list takes no program keys.
  Key(Qt::Key_F9);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());

  ClickListLine(1);
  EXPECT_TRUE(list->isHidden());
  EXPECT_TRUE(Form().taskListLabel_->isHidden());
  EXPECT_EQ(Shared().TaskBaseName, "010");
  EXPECT_EQ(Task().TaskText, W("Заменить буквы на c."));
  EXPECT_TRUE(Status().Testing);
  EXPECT_TRUE(InResultsView());
  EXPECT_EQ(Form().taskTextLabel_->text(), Q("Заменить буквы на c"));
  EXPECT_TRUE(dialogs_.Messages.empty());

  for (const char* text : {"ab", "cc", "bb", "bc", "1.", "2."}) EXPECT_FALSE(table_.TextsEqual(text).empty()) << text;
  const int good = TestNumberOf("ab"), bad = TestNumberOf("bb");
  ASSERT_NE(good, 0);
  ASSERT_NE(bad, 0);
  EXPECT_TRUE(TestPassed(Task(), good));
  EXPECT_FALSE(TestPassed(Task(), bad));
  EXPECT_EQ(Task().Tests[bad].ObtainedWord, "cc");
  EXPECT_EQ(table_.LinesIn(kGreen), 2) << "one tick";
  EXPECT_EQ(table_.LinesIn(kRed), 2) << "one cross";
  EXPECT_EQ(Run().CurrentWord, "ab") << "the user's word is back";

  // While the tests ran only the help was on; the results give back the
  // testing menu and the way back.
  ASSERT_FALSE(table_.Menus.empty());
  for (const MenuStates& m : table_.Menus) EXPECT_EQ(m, (MenuStates{false, false, false, false, true}));
  EXPECT_EQ(Menus(), (MenuStates{false, false, false, true, true}));
  EXPECT_TRUE(Form().backToProgramAction_->isEnabled());
}

TEST_F(MarkovTestingTest, ATaskWithAnEmptyFirstLineIsListedByItsNumberAlone) {
  LoadRewriter("ab");
  dir_.Write("005.mrt", "\r\n-\r\na c\r\nb c\r\n");
  Form().chooseTaskAction_->trigger();
  ASSERT_EQ(Form().taskList_->count(), 1);
  EXPECT_EQ(Form().taskList_->item(0)->text(), Q("  1."));
}

TEST_F(MarkovTestingTest, TheEmptyWordTestRunsOnTheEmptyWord) {
  SetRule(1, "", "x", true);
  SetWord("a");
  WriteTask("001.mrt", "Приписать x.", {"<> x", "a xa"});
  ChooseFirstTask();
  ASSERT_EQ(Task().TestCount, 2);
  const int empty = TestNumberOf("<>");
  ASSERT_NE(empty, 0);
  EXPECT_EQ(Task().Tests[empty].ObtainedWord, "x");
  EXPECT_TRUE(TestPassed(Task(), 1) && TestPassed(Task(), 2));
  EXPECT_FALSE(table_.TextsEqual("Пустое слово").empty()) << "the initial word column";
}

// The rules are compacted before the tests and stay so.
TEST_F(MarkovTestingTest, RulesInFreeSlotsAreTestedAndKeptAsTheFirstRules) {
  SetRule(3, "a", "b");
  SetRule(7, "b", "c", true);
  SetWord("a");
  WriteTask("001.mrt", "Задача.", {"a c", "ab cb"});
  ChooseFirstTask();
  ASSERT_TRUE(InResultsView());
  EXPECT_TRUE(TestPassed(Task(), 1) && TestPassed(Task(), 2));
  const TMarkovProgram& program = Algorithm().Program;
  EXPECT_EQ(program.Rule(1), (TMarkovRule{"a", kOrdinaryMarker, "b", ""}));
  EXPECT_EQ(program.Rule(2), (TMarkovRule{"b", kTerminalMarker, "c", ""}));
  for (int slot = 3; slot <= MaxRules; ++slot) EXPECT_TRUE(IsEmptySlot(program.Rule(slot))) << slot;

  // Back in the program the rule list shows them as rules 1 and 2.
  RecordingCanvas rules;
  Form().rulesPicture_->SetRecorder(&rules);
  Key(Qt::Key_Escape);
  Form().rulesPicture_->SetRecorder(nullptr);
  EXPECT_TRUE(InProgramView());
  const auto a = rules.TextsEqual("a"), c = rules.TextsEqual("c");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_LT(a[0].Y1, c[0].Y1) << "rule 1 above rule 2";
  EXPECT_EQ(Run().CurrentWord, "a");
}

TEST_F(MarkovTestingTest, EmptyAndReferenceProgramsAreRefusedByBothCommands) {
  WriteTask("001.mrt", "Задача.", {"a b", "b b"});
  ExpectRefusals(dialogs_,
                 {
                     {true, "", &EmulatorWindow::chooseTaskAction_, kNoProgram},
                     {true, "", &EmulatorWindow::testAction_, kNoProgram},
                     {true, "/tmp/004_sum.mar", &EmulatorWindow::testAction_, kNoProgram},
                     // An unchanged reference example is refused as well.
                     {false, "/tmp/004_sum.mar", &EmulatorWindow::chooseTaskAction_, kReference},
                     {false, "/tmp/004_sum.mar", &EmulatorWindow::testAction_, kReference},
                 },
                 [this](bool empty) {
                   Algorithm().Program = TMarkovProgram{};
                   if (!empty) LoadRewriter("ab");
                   Algorithm().Modified = false;
                 });
  EXPECT_TRUE(InProgramView());
}

// Reading a program forgets the task, and so does leaving the results: F7
// asks for a task again instead of running the last one.
TEST_F(MarkovTestingTest, F7AfterReadingAProgramOrLeavingTheResultsShowsTheList) {
  LoadRewriter("ab");
  dir_.Write("rewrite.mar", BuildMarkovFile(Algorithm().Program, Shared().CommentLines));
  WriteTask("001.mrt", "Задача.", {"a c", "b c"});
  Task().TestCount = 2;  // a task chosen before
  Shared().TaskBaseName = "001";
  dialogs_.Files.push_back((dir_.Path() / "rewrite.mar").string());
  QTest::keyClick(&Form(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Shared().ProgramFileName, (dir_.Path() / "rewrite.mar").string());

  for (bool afterOpen : {true, false}) {
    if (!afterOpen) {
      ChooseFirstTask();
      ASSERT_TRUE(InResultsView());
      Key(Qt::Key_Escape);
    }
    const size_t tables = table_.TextsEqual("N%").size();
    Key(Qt::Key_F7);
    EXPECT_FALSE(Form().taskList_->isHidden()) << afterOpen;
    EXPECT_EQ(Form().taskList_->count(), 1);
    EXPECT_FALSE(Status().Testing);
    EXPECT_EQ(table_.TextsEqual("N%").size(), tables) << "no test ran";
    // Esc leaves the list as it leaves the results.
    QTest::keyClick(Form().taskList_, Qt::Key_Escape);
    EXPECT_TRUE(Form().taskList_->isHidden());
    EXPECT_TRUE(InProgramView());
    EXPECT_EQ(Menus(), kAllMenus);
  }
}

// "Выбоp задачи" forgets the chosen task at once: F7 on the list asks for a
// task again instead of running the last one.
TEST_F(MarkovTestingTest, ChoosingATaskForgetsTheLastOneAtOnce) {
  LoadRewriter("ab");
  WriteTask("001.mrt", "Задача.", {"ab cc", "b c"});
  ChooseFirstTask();
  ASSERT_TRUE(InResultsView());
  Form().chooseTaskAction_->trigger();
  ASSERT_FALSE(Form().taskList_->isHidden());
  EXPECT_EQ(Task().TestCount, 0);
  const size_t tables = table_.TextsEqual("N%").size();
  Key(Qt::Key_F7);
  EXPECT_FALSE(Form().taskList_->isHidden());
  EXPECT_FALSE(Status().Testing);
  EXPECT_FALSE(InResultsView());
  EXPECT_EQ(table_.TextsEqual("N%").size(), tables) << "no test ran";
}

// A loop is caught by the step limit, a word of 88 symbols cannot start a run:
// both end abnormally, silently, and the next test runs.
TEST_F(MarkovTestingTest, LoopsAndOverlongWordsEndAbnormallyWithoutAMessage) {
  SetRule(1, "a", "a");
  SetWord("a");
  const std::string b87(87, 'b'), b88(88, 'b');
  WriteTask("007.mrt", "Зациклиться.", {"a <l>", "aa a", "b b", b88 + " <l>", b87 + " " + b87});
  ChooseFirstTask();
  ASSERT_EQ(Task().TestCount, 5);
  EXPECT_TRUE(dialogs_.Messages.empty());
  for (const std::string& word : {std::string("a"), std::string("aa"), b88}) {
    const int i = TestNumberOf(word);
    ASSERT_NE(i, 0) << word;
    EXPECT_EQ(Task().Tests[i].ObtainedWord, "   ") << word;
  }
  EXPECT_FALSE(TestPassed(Task(), TestNumberOf("aa")));
  for (const std::string& word : {std::string("a"), std::string("b"), b88, b87})
    EXPECT_TRUE(TestPassed(Task(), TestNumberOf(word))) << word;
  EXPECT_EQ(Task().Tests[TestNumberOf(b87)].ObtainedWord, b87);
  EXPECT_EQ(table_.LinesIn(kGreen), 4 * 2);
  EXPECT_EQ(table_.LinesIn(kRed), 1 * 2);
  // Expected for the two loop tests, obtained for the three runs that did not end normally.
  EXPECT_EQ(table_.TextsEqual("Зацикливание").size(), 2u + 3u);
}

// Each F7 on the results reads the task again, so an alternative line shows
// either of its pairs; the program's keys stay off meanwhile.
// What the table cannot show whole is whole in its cell's tooltip: an expected
// word too long for its cell and an obtained word shown by its beginning.
TEST_F(MarkovTestingTest, TextsCutShortAreWholeInTheirCellsTooltips) {
  const std::string obtained(20, 'W'), expected(200, 'W');
  SetRule(1, "a", std::string(10, 'W'));
  SetWord("aa");
  // Ten tests: rows low enough that the expected word cannot show whole.
  std::vector<std::string> lines(9, "a b");
  lines.push_back("aa " + expected);
  WriteTask("001.mrt", "Long words.", lines);
  Form().chooseTaskAction_->trigger();
  ClickListLine(0);
  ASSERT_TRUE(InResultsView());
  const PictureBox& picture = *Form().resultsPicture_;
  std::vector<std::string> tips;
  for (const TTextTip& tip : picture.Tips()) {
    tips.push_back(tip.Text);
    EXPECT_EQ(picture.TipAt((tip.Box.Left + tip.Box.Right) / 2, (tip.Box.Top + tip.Box.Bottom) / 2), tip.Text);
  }
  std::sort(tips.begin(), tips.end());
  EXPECT_EQ(tips, (std::vector<std::string>{obtained, expected}));
  EXPECT_EQ(picture.TipAt(1, 1), "");
}

TEST_F(MarkovTestingTest, F7RerunsTheTaskWhileProgramKeysDoNothing) {
  LoadRewriter("ab");
  WriteTask("006.mrt", "Задача.", {"aa cc a c", "b c"});
  ChooseFirstTask();
  ExpectEachRerunToDrawAgain();

  const size_t drawn = table_.Ops.size();
  for (Qt::Key key : {Qt::Key_F8, Qt::Key_F9, Qt::Key_F4, Qt::Key_F5, Qt::Key_F1, Qt::Key_Backspace}) Key(key);
  QTest::keyClicks(&Form(), "x");
  EXPECT_FALSE(Status().Running);
  EXPECT_FALSE(InputOpen());
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_EQ(modal_.ShownCount(), 0);
  EXPECT_EQ(Run().CurrentWord, "ab");
  EXPECT_EQ(table_.Ops.size(), drawn);
  EXPECT_TRUE(InResultsView());

  Form().backToProgramAction_->trigger();
  EXPECT_FALSE(Status().Testing);
  EXPECT_TRUE(InProgramView());
  EXPECT_EQ(Menus(), kAllMenus);
  EXPECT_FALSE(Form().backToProgramAction_->isEnabled());
}

// A task that cannot be read when clicked brings the list back; one that can
// no longer be read when the tests run again leads back to the program.
TEST_F(MarkovTestingTest, AnUnreadableTaskRunsNothingAndSaysNothing) {
  LoadRewriter("ab");
  WriteTask("004.mrt", "Задача.", {"a c"});
  ChooseFirstTask();
  EXPECT_EQ(Task().TestCount, 0);
  EXPECT_FALSE(Status().Testing);
  EXPECT_FALSE(Form().taskList_->isHidden());
  EXPECT_EQ(Form().taskList_->count(), 1);

  WriteTask("004.mrt", "Задача.", {"a c", "b c"});
  ClickListLine(0);
  ASSERT_TRUE(InResultsView());
  WriteTask("004.mrt", "Задача.", {"a c", "b", "ab cc"});
  Key(Qt::Key_F7);
  EXPECT_EQ(Task().TestCount, 0);
  EXPECT_FALSE(Status().Testing);
  EXPECT_FALSE(InResultsView());
  EXPECT_TRUE(InProgramView());
  EXPECT_EQ(Menus(), kAllMenus);
  EXPECT_TRUE(dialogs_.Messages.empty());
}

// The testing menu is on during runs and inputs: a step-by-step run ends and
// an input is cancelled first; a continuous run is not broken into.
TEST_F(MarkovTestingTest, TestingWaitsForAContinuousRunAndEndsAStepByStepOne) {
  LoadRewriter("ab");
  WriteTask("001.mrt", "Задача.", {"ab cc", "b c"});
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  ASSERT_TRUE(Status().Running);
  Form().testAction_->trigger();
  EXPECT_FALSE(Status().Running);
  ASSERT_FALSE(Form().taskList_->isHidden());
  ClickListLine(0);
  ASSERT_TRUE(InResultsView());
  EXPECT_EQ(Run().CurrentWord, "bb") << "the word the step left";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Form().stepBackAction_->isEnabled());
  EXPECT_FALSE(Form().stopAction_->isEnabled());

  Form().wordAction_->trigger();
  ASSERT_TRUE(InputOpen());
  Form().chooseTaskAction_->trigger();
  EXPECT_FALSE(InputOpen());
  EXPECT_FALSE(Form().taskList_->isHidden());
  Key(Qt::Key_Escape);

  SetRule(1, "a", "a");
  SetWord("a");
  dialogs_.Reset();
  BetweenSteps([this] {
    Form().chooseTaskAction_->trigger();
    Form().testAction_->trigger();
  });
  Key(Qt::Key_F9);
  EXPECT_TRUE(Form().taskList_->isHidden());
  EXPECT_FALSE(Status().Testing);
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(dialogs_.Messages[0].Text,
            "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.");
  EXPECT_EQ(Menus(), kAllMenus);
}

// A results row, clicked or chosen with the arrows and Enter, becomes the
// word with the hint of what it expects; F8 then steps that run.
class MarkovResultsRowTest : public MarkovTestingTest {
 protected:
  void ClickRow(int row) {
    PictureBox* table = Form().resultsPicture_;
    const int H = table->Pixmap().height() - 1, N = Task().TestCount + 1;
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(table->width() / 2, (2 * row + 1) * H / (2 * N)));
  }
  std::string Title() { return Form().titleLabel_->text().toStdString(); }
  // The hint beside the title, empty when hidden.
  std::string ShownHint() {
    return Form().rowHintLabel_->isHidden() ? "" : Form().rowHintLabel_->text().toStdString();
  }
};

TEST_F(MarkovResultsRowTest, ARowLoadsItsWordAndHintAndF8StepsItsRun) {
  const std::string longWord(45, 'a');
  WriteTask("010.mrt", "Заменить буквы на c.", {"ab cc", "bb bc", longWord + " <l>"});
  for (const char* word : {"bb", "ab"}) {
    SCOPED_TRACE(word);
    LoadRewriter("a");
    ChooseFirstTask();
    ASSERT_TRUE(InResultsView());
    const int row = TestNumberOf(word);
    const std::string hint = "Тест " + std::to_string(row) + ": ожидается " + (word[0] == 'b' ? "bc" : "cc");
    ClickRow(row);
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_FALSE(Status().Testing);
    EXPECT_TRUE(InProgramView());
    EXPECT_EQ(Algorithm().Program.InitialWord, word);
    EXPECT_EQ(Algorithm().Run.CurrentWord, word);
    EXPECT_EQ(Title(), "П р о г р а м м а:");
    EXPECT_EQ(ShownHint(), hint);
    EXPECT_LE(Form().rowHintLabel_->geometry().right(), Form().titleLabel_->x());
    EXPECT_EQ(Menus(), kAllMenus);

    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    EXPECT_TRUE(Status().Running);
    EXPECT_NE(Algorithm().Run.CurrentWord, word) << "a rule applied";
    EXPECT_EQ(ShownHint(), hint) << "the hint stays while the run is stepped";
    Key(Qt::Key_Escape);
  }

  // The refused word: the word input's message, the results as they were.
  LoadRewriter("a");
  ChooseFirstTask();
  dialogs_.Reset();
  ClickRow(TestNumberOf(longWord));
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(dialogs_.Messages[0].Text, "Ошибка: длина словa не может превышать 44 символов.");
  EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(InResultsView());
  EXPECT_TRUE(Status().Testing);
  EXPECT_EQ(Algorithm().Program.InitialWord, "a");
}

TEST_F(MarkovResultsRowTest, ArrowsAndEnterLoadTheChosenRowAndAnInputPutsTheHintAway) {
  LoadRewriter("a");
  WriteTask("010.mrt", "Заменить буквы на c.", {"ab cc", "bb bc"});
  ChooseFirstTask();
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(table_.LinesIn(kBlue), 2 * 4);
  EXPECT_TRUE(InResultsView());
  const std::string second = Task().Tests[2].InitialWord;
  Key(Qt::Key_Return);
  EXPECT_EQ(Algorithm().Program.InitialWord, second);
  EXPECT_EQ(ShownHint().rfind("Тест 2: ожидается ", 0), 0u) << ShownHint();
  Key(Qt::Key_F4);
  EXPECT_EQ(ShownHint(), "");
}

}  // namespace
}  // namespace emu
