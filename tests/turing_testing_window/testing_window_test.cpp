// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task testing in the Turing window driven headless: the task list, the
// refusals, the alphabet comparison, the results table, the way back, and
// from a results row to its run.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "desktop/shared/ui_shared.h"
#include "desktop/qt/picture_box.h"
#include "platform/recording_canvas.h"
#include "support/test_support.h"
#include "support/task_testing_fixture.h"
#include "support/turing_window_fixture.h"
#include "turing/program_file.h"
#include "desktop/turing/turing_window.h"

namespace emu {
namespace {

using test::W;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kNoProgram = "Нет программы. Тестирование невозможно.";
const char* const kChooseReference = 
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную пpoграмму, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";
const char* const kTestReference = 
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную программу, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";

// Notes, at every message, whether the window was still testing and whether
// the results were still shown, so a test can tell in which order things happened.
class SpyDialogs : public ScriptedDialogs {
 public:
  TAnswer Message(const std::string& text, TMsgKind kind, TButtons buttons) override {
    const TuringWindow* window = TheTuringWindow;
    const bool resultsOrList =
        window != nullptr && (!window->taskTextLabel_->isHidden() || !window->taskList_->isHidden());
    TestingAtMessage.push_back(Shared().Status.Testing || resultsOrList);
    return ScriptedDialogs::Message(text, kind, buttons);
  }
  std::vector<bool> TestingAtMessage;
};

using test::MenuStates;

class TestingWindowTest : public test::TaskTestingFixture<test::TuringWindowFixture> {
 protected:
  TestingWindowTest() {
    SetCurrentDialogs(&dialogs_);
    OpenWindow();
    form_->SetTaskRandom(&random_);
    form_->programPicture_->SetRecorder(&table_);
    table_.Window = form_.get();
  }
  ~TestingWindowTest() override {
    CloseWindow();
    SetCurrentDialogs(nullptr);
  }

  // Alphabet ^ab; q1 stays on an a for ever and runs right over anything else
  // until the head leaves the tape.
  void LoadLooper() {
    TTuringProgram& p = Machine().Program;
    p.Alphabet = "^ab";
    p.SymbolCount = 3;
    p.Cell(1, 1) = {'^', 'R', 1};
    p.Cell(1, 2) = {'a', 'N', 1};
    p.Cell(1, 3) = {'b', 'R', 1};
    SetWord("ab");
  }

  bool InResultsView() { return !Form().taskTextLabel_->isHidden() && !Form().programPicture_->isHidden(); }

  SpyDialogs dialogs_;
};

TEST_F(TestingWindowTest, ListShowsThePresentTasksAndAClickRunsTheChosenOne) {
  LoadRewriter("ab");
  WriteTask("002.trt", "Сложить числа.", "{a,b}", {"a a", "b b"});
  WriteTask("010.trt", "Заменить a на b.", "{a,b}", {"aab bbb", "ab ba"});

  Form().chooseTaskAction_->trigger();
  QListWidget* list = Form().taskList_;
  ASSERT_FALSE(list->isHidden());
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), Q("  1.Сложить числа."));
  EXPECT_EQ(list->item(1)->text(), Q("  2.Заменить a на b."));
  EXPECT_EQ(Shared().TaskNumbers[2], 10);
  // left 922 div 14, width Round(1024 / 1.4), top Round(768 * 0.1), height Round(768 / 1.4).
  EXPECT_EQ(list->geometry(), QRect(65, 77, 731, 549));
  EXPECT_EQ(Form().taskListLabel_->text(), Q("Выберите задачу"));
  EXPECT_FALSE(Form().taskListLabel_->font().bold());
  EXPECT_EQ(Form().taskListLabel_->x(), 1024 / 7);
  EXPECT_EQ(Form().taskListLabel_->y(), 77 - Form().taskListLabel_->height() - 768 / 55);
  EXPECT_TRUE(Form().tapePicture_->isHidden());
  EXPECT_EQ(Menus(), (MenuStates{false, false, false, false, true}));

  // The list takes no machine keys.
  Key(Qt::Key_F9);
  EXPECT_TRUE(dialogs_.Messages.empty());

  ClickListLine(1);
  EXPECT_TRUE(list->isHidden());
  EXPECT_TRUE(Form().taskListLabel_->isHidden());
  EXPECT_EQ(Shared().TaskBaseName, "010");
  EXPECT_EQ(Task().TaskText, W("Заменить a на b."));
  EXPECT_TRUE(Status().Testing);
  EXPECT_TRUE(InResultsView());
  EXPECT_EQ(Form().taskTextLabel_->text(), Q("Заменить a на b"));
  EXPECT_TRUE(dialogs_.Messages.empty());

  // Everything known before the run, then each test's result and mark.
  for (const char* text : {"aab", "bbb", "ab", "ba", "bb", "1.", "2."})
    EXPECT_FALSE(table_.TextsEqual(text).empty()) << text;
  const int good = TestNumberOf("aab"), bad = TestNumberOf("ab");
  ASSERT_NE(good, 0);
  ASSERT_NE(bad, 0);
  EXPECT_TRUE(TestPassed(Task(), good));
  EXPECT_FALSE(TestPassed(Task(), bad));
  EXPECT_EQ(Task().Tests[bad].ObtainedWord, "bb");
  EXPECT_EQ(table_.LinesIn(kGreen), 2) << "one tick";
  EXPECT_EQ(table_.LinesIn(kRed), 2) << "one cross";

  // While the tests ran only the help was available; the results view gives
  // back the testing menu and the way back.
  ASSERT_FALSE(table_.Menus.empty());
  for (const MenuStates& m : table_.Menus) EXPECT_EQ(m, (MenuStates{false, false, false, false, true}));
  EXPECT_EQ(Menus(), (MenuStates{false, false, false, true, true}));
  EXPECT_TRUE(Form().backToProgramAction_->isEnabled());
}

TEST_F(TestingWindowTest, NoTaskFileLeavesAnEmptyListThatEscCloses) {
  LoadRewriter("ab");
  Key(Qt::Key_F7);
  EXPECT_FALSE(Form().taskList_->isHidden());
  EXPECT_EQ(Form().taskList_->count(), 0);
  // The list passes the window's keys on when it has the focus.
  QTest::keyClick(Form().taskList_, Qt::Key_Escape);
  EXPECT_TRUE(Form().taskList_->isHidden());
  EXPECT_FALSE(Form().tapePicture_->isHidden());
  EXPECT_EQ(Menus(), (MenuStates{true, true, true, true, true}));
}

// A task of a single test cannot be read: the click silently brings the list back.
TEST_F(TestingWindowTest, UnreadableTaskShowsTheListAgain) {
  LoadRewriter("ab");
  WriteTask("004.trt", "Задача.", "{a,b}", {"a b"});
  ChooseFirstTask();
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_EQ(Task().TestCount, 0);
  EXPECT_FALSE(Status().Testing);
  EXPECT_FALSE(Form().taskList_->isHidden());
  EXPECT_EQ(Form().taskList_->count(), 1);
  EXPECT_TRUE(table_.TextsEqual("N%").empty());
}

TEST_F(TestingWindowTest, AlphabetMismatchIsReportedAfterLeavingTesting) {
  LoadRewriter("ab", "^ba");
  WriteTask("003.trt", "Задача.", "{a,b}", {"ab ba", "a b"});
  ChooseFirstTask();

  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  const TRecordedMessage& m = dialogs_.Messages[0];
  EXPECT_EQ(m.Kind, TMsgKind::Information);
  EXPECT_EQ(m.Buttons, TButtons::Ok);
  EXPECT_EQ(m.Text.rfind("Алфавит символов теста (ab) ", 0), 0u) << m.Text;
  EXPECT_NE(m.Text.find(" (ba). "), std::string::npos) << m.Text;
  EXPECT_FALSE(dialogs_.TestingAtMessage[0]);
  EXPECT_EQ(Task().TestCount, 0);
  EXPECT_FALSE(Status().Testing);
  EXPECT_FALSE(InResultsView());
  EXPECT_FALSE(Form().tapePicture_->isHidden());
  EXPECT_EQ(Menus(), (MenuStates{true, true, true, true, true}));
  EXPECT_FALSE(Form().backToProgramAction_->isEnabled());
}

// Reading a program forgets the task, so F7 asks for one again.
TEST_F(TestingWindowTest, F7AfterReadingAProgramShowsTheList) {
  LoadRewriter("ab");
  dir_.Write("rewrite.trn", BuildTuringFile(Machine(), Shared().CommentLines));
  WriteTask("001.trt", "Задача.", "{a,b}", {"a b", "b b"});
  Task().TestCount = 2;
  Shared().TaskBaseName = "001";
  dialogs_.Files.push_back((dir_.Path() / "rewrite.trn").string());
  QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Shared().ProgramFileName, (dir_.Path() / "rewrite.trn").string());

  Key(Qt::Key_F7);
  EXPECT_FALSE(Form().taskList_->isHidden());
  EXPECT_EQ(Form().taskList_->count(), 1);
  EXPECT_FALSE(Status().Testing);
  EXPECT_TRUE(table_.TextsEqual("N%").empty()) << "no test ran";
}

TEST_F(TestingWindowTest, EmptyAndReferenceProgramsAreRefusedByBothCommands) {
  WriteTask("001.trt", "Задача.", "{a}", {"a a", "b b"});
  ExpectRefusals(dialogs_,
                 {
                     {true, "", &TuringWindow::chooseTaskAction_, kNoProgram},
                     {true, "", &TuringWindow::testAction_, kNoProgram},
                     {true, "/tmp/004_sum.trn", &TuringWindow::testAction_, kNoProgram},
                     {false, "/tmp/004_sum.trn", &TuringWindow::chooseTaskAction_, kChooseReference},
                     {false, "/tmp/004_sum.trn", &TuringWindow::testAction_, kTestReference},
                 },
                 [this](bool empty) {
                   Machine().Program = TTuringProgram{};
                   if (!empty) LoadRewriter("ab", "^a");
                 });
}

TEST_F(TestingWindowTest, ReturningRestoresTheTapeAndTheInitialWord) {
  for (bool byEsc : {false, true}) {
    LoadRewriter("ab");
    SetWord("ba");
    Machine().Tape.At(125) = 'a';  // the user's tape differs from the initial word
    const std::string cells = Machine().Tape.Cells;
    WriteTask("005.trt", "Задача.", "{a,b}", {"aaaa bbbb", "<> <>", "b b"});
    ChooseFirstTask();
    ASSERT_TRUE(InResultsView());
    ASSERT_EQ(Task().TestCount, 3);
    EXPECT_EQ(Machine().Tape.Cells, cells) << "restored as soon as the tests end";

    if (byEsc)
      Key(Qt::Key_Escape);
    else
      Form().backToProgramAction_->trigger();
    EXPECT_EQ(Machine().Tape.Cells, cells) << byEsc;
    EXPECT_EQ(Machine().Tape.InitialWord, "ba");
    EXPECT_FALSE(Status().Testing);
    EXPECT_EQ(Task().TestCount, 0);
    EXPECT_FALSE(InResultsView());
    EXPECT_FALSE(Form().tapePicture_->isHidden());
    EXPECT_EQ(Menus(), (MenuStates{true, true, true, true, true}));
    EXPECT_FALSE(Form().backToProgramAction_->isEnabled());
  }
}

// Each F7 on the results view reads the task again, so an alternative line
// shows either of its pairs; the machine's keys stay off meanwhile.
TEST_F(TestingWindowTest, F7RerunsTheTaskWhileMachineKeysDoNothing) {
  LoadRewriter("ab");
  WriteTask("006.trt", "Задача.", "{a,b}", {"aa bb a b", "b b"});
  ChooseFirstTask();
  ExpectEachRerunToDrawAgain();

  const std::string cells = Machine().Tape.Cells;
  const size_t drawn = table_.Ops.size();
  for (Qt::Key key : {Qt::Key_F8, Qt::Key_F9, Qt::Key_F4, Qt::Key_F5, Qt::Key_Backspace}) Key(key);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(Form().acceptButton_->isHidden()) << "no input opened";
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_EQ(modal_.ShownCount(), 0);
  EXPECT_EQ(Machine().Tape.Cells, cells);
  EXPECT_EQ(table_.Ops.size(), drawn);
  EXPECT_TRUE(InResultsView());
}

// The testing menu stays available in step-by-step execution; choosing it ends
// the execution first, so the execution-only commands do not outlive it.
TEST_F(TestingWindowTest, TestingFromStepByStepExecutionEndsTheExecutionFirst) {
  LoadRewriter("ab");
  WriteTask("008.trt", "Задача.", "{a,b}", {"a b", "b b"});
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  ASSERT_TRUE(Status().Running);
  ASSERT_TRUE(Form().testingMenu_->isEnabled());
  Form().testAction_->trigger();
  EXPECT_FALSE(Status().Running);
  ClickListLine(0);
  ASSERT_TRUE(InResultsView());
  EXPECT_TRUE(TestPassed(Task(), 1) && TestPassed(Task(), 2));

  Key(Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(Menus(), (MenuStates{true, true, true, true, true}));
  EXPECT_FALSE(Form().stepBackAction_->isEnabled());
  EXPECT_FALSE(Form().stopAction_->isEnabled());
  EXPECT_TRUE(Form().restoreWordAction_->isEnabled());
  EXPECT_TRUE(Form().wordButton_->isEnabled());
  EXPECT_TRUE(Form().programButton_->isEnabled());
}

TEST_F(TestingWindowTest, LoopingPassesTheLoopPatternAndAStopFailsIt) {
  LoadLooper();
  // "a" reaches the step limit, "b" and the empty word run off the tape; a
  // word longer than the tape ends at once; "c" is not in the alphabet and
  // stops the machine.
  WriteTask("007.trt", "Зациклиться.", "{a,b}",
            {"a <l>", "b <l>", std::string(241, 'a') + " <l>", "c <l>", "<> <>"});
  ChooseFirstTask();
  ASSERT_EQ(Task().TestCount, 5);
  for (const char* word : {"a", "b", "c", "<>"}) ASSERT_NE(TestNumberOf(word), 0) << word;
  const int huge = TestNumberOf(std::string(241, 'a'));
  for (int i : {TestNumberOf("a"), TestNumberOf("b"), huge}) {
    EXPECT_TRUE(TestPassed(Task(), i)) << Task().Tests[i].InitialWord;
    EXPECT_EQ(Task().Tests[i].ObtainedWord, "   ");
  }
  EXPECT_FALSE(TestPassed(Task(), TestNumberOf("c")));
  EXPECT_EQ(Task().Tests[TestNumberOf("c")].ObtainedWord, "c");
  EXPECT_FALSE(TestPassed(Task(), TestNumberOf("<>")));
  EXPECT_EQ(table_.LinesIn(kGreen), 3 * 2);
  EXPECT_EQ(table_.LinesIn(kRed), 2 * 2);
  // Expected for the four loop tests, obtained for the four runs that did not stop.
  EXPECT_EQ(table_.TextsEqual("Зацикливание").size(), 4u + 4u);
  EXPECT_EQ(Machine().Tape.InitialWord, "ab");
}

TEST_F(TestingWindowTest, AnOpenInputIsCancelledBeforeTheListOrTheTests) {
  LoadRewriter("ab");
  WriteTask("001.trt", "Заменить a на b.", "{a,b}", {"aab bbb", "ab bb"});

  Key(Qt::Key_F4);  // the initial-word input opens
  ASSERT_FALSE(Form().cancelButton_->isHidden());
  Key(Qt::Key_F7);  // F7 still works during an input
  EXPECT_TRUE(Form().acceptButton_->isHidden());
  EXPECT_TRUE(Form().cancelButton_->isHidden());
  EXPECT_TRUE(Form().inputEdit_->isHidden());
  ASSERT_FALSE(Form().taskList_->isHidden());

  ClickListLine(0);
  EXPECT_TRUE(InResultsView());
  EXPECT_TRUE(Form().cancelButton_->isHidden());
  EXPECT_EQ(Machine().Tape.InitialWord, "ab");

  // Choosing another task from the results view shows the list alone.
  Form().chooseTaskAction_->trigger();
  EXPECT_TRUE(Form().taskTextLabel_->isHidden());
  EXPECT_FALSE(Form().taskList_->isHidden());
}

// A click on a results row, or the arrows and Enter, take its word to the
// tape with the hint of what it expects; F8 then steps that run.
class ResultsRowTest : public TestingWindowTest {
 protected:
  // The rewriter on "b", and a task whose test "ab ba" fails and "aab bbb" passes.
  void ShowResults() {
    LoadRewriter("b");
    WriteTask("010.trt", "Заменить a на b.", "{a,b}", {"aab bbb", "ab ba"});
    ChooseFirstTask();
    ASSERT_TRUE(InResultsView());
  }
  void ClickRow(int row) {
    PictureBox* table = Form().programPicture_;
    const int H = table->Pixmap().height() - 1, N = Task().TestCount + 1;
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(table->width() / 2, (2 * row + 1) * H / (2 * N)));
  }
  std::string Status() { return Form().statusLabel_->text().toStdString(); }
  // The hint beside the status line, empty when hidden.
  std::string ShownHint() {
    return Form().rowHintLabel_->isHidden() ? "" : Form().rowHintLabel_->text().toStdString();
  }
  std::string Hint(int row, const char* expected) { return "Тест " + std::to_string(row) + ": ожидается " + expected; }
};

TEST_F(ResultsRowTest, AClickedRowLoadsItsWordAndHintAndF8StepsItsRun) {
  const struct {
    const char* word;
    const char* expected;
  } rows[] = {{"ab", "ba"}, {"aab", "bbb"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.word);
    ShowResults();
    const int row = TestNumberOf(r.word);
    ClickRow(row);
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_FALSE(Shared().Status.Testing);
    EXPECT_FALSE(InResultsView());
    EXPECT_FALSE(Form().tapePicture_->isHidden());
    EXPECT_EQ(Machine().Tape.InitialWord, r.word);
    EXPECT_EQ(Status(), "П р о г р а м м а");
    EXPECT_EQ(ShownHint(), Hint(row, r.expected));
    EXPECT_EQ(Form().rowHintLabel_->y(), Form().statusLabel_->y());
    EXPECT_LE(Form().rowHintLabel_->geometry().right(), Form().statusLabel_->x());
    EXPECT_EQ(Menus(), (MenuStates{true, true, true, true, true}));

    Key(Qt::Key_F8);
    Key(Qt::Key_F8);
    ASSERT_TRUE(Shared().Status.Running);
    const TTuringTape& tape = Machine().Tape;
    EXPECT_EQ(tape.At(tape.HeadPos - 1), 'b') << "the first a rewritten";
    EXPECT_EQ(tape.At(tape.HeadPos), r.word[1]);
    EXPECT_EQ(Status(), "Выполнение программы - шаг 2");
    EXPECT_EQ(ShownHint(), Hint(row, r.expected)) << "the hint stays while the run is stepped";
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Shared().Status.Running);
  }
}

// The task list is chosen from with the keyboard and then hidden: the keys the
// user presses next go to the window, not to the hidden list.
TEST_F(ResultsRowTest, TheArrowsReachTheResultsOnceTheListIsGone) {
  ShowResults();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
  UserKey(Qt::Key_Down);
  UserKey(Qt::Key_Return);
  EXPECT_FALSE(InResultsView());
  EXPECT_EQ(ShownHint().rfind("Тест 1: ожидается ", 0), 0u) << ShownHint();
}

TEST_F(ResultsRowTest, ArrowsChooseARowWithAFrameAndEnterLoadsIt) {
  ShowResults();
  const size_t before = table_.Ops.size();
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);  // stays on the last row
  Key(Qt::Key_Up);
  EXPECT_EQ(table_.LinesIn(kBlue), 4 * 4) << "one frame at each move";
  EXPECT_GT(table_.Ops.size(), before);
  EXPECT_TRUE(InResultsView()) << "the arrows only choose";
  const std::string first = Task().Tests[1].InitialWord;
  Key(Qt::Key_Return);
  EXPECT_EQ(Machine().Tape.InitialWord, first);
  EXPECT_FALSE(InResultsView());
  EXPECT_EQ(ShownHint().rfind("Тест 1: ожидается ", 0), 0u) << ShownHint();

  // The next input command puts the hint away; a run does not, nor does
  // testing again until its tests run.
  Key(Qt::Key_F9);
  EXPECT_EQ(ShownHint().rfind("Тест 1: ожидается ", 0), 0u) << ShownHint();
  Key(Qt::Key_F4);
  EXPECT_EQ(ShownHint(), "");
}

TEST_F(ResultsRowTest, ARefusedWordGetsTheInputsMessageAndChangesNothing) {
  const std::string longWord(31, 'a');
  const struct {
    std::string word;
    const char* message;
  } rows[] = {{"c", "Ошибка: символа 'c' нет в алфавите."}, {longWord, "Ошибка: допустимo не более 30 символов."}};
  LoadRewriter("b");
  WriteTask("011.trt", "Задача.", "{a,b}", {"c c", longWord + " <l>", "a b"});
  ChooseFirstTask();
  ASSERT_TRUE(InResultsView());
  for (const auto& r : rows) {
    dialogs_.Reset();
    const std::string cells = Machine().Tape.Cells;
    const size_t drawn = table_.Ops.size();
    ClickRow(TestNumberOf(r.word));
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(dialogs_.Messages[0].Text, r.message);
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
    EXPECT_TRUE(InResultsView());
    EXPECT_TRUE(Shared().Status.Testing);
    EXPECT_EQ(Task().TestCount, 3);
    EXPECT_EQ(Machine().Tape.Cells, cells);
    EXPECT_EQ(Machine().Tape.InitialWord, "b");
    EXPECT_EQ(table_.Ops.size(), drawn);
  }
}

}  // namespace
}  // namespace emu
