// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window driven headless: keys, menus, tool buttons, the inputs and
// the execution commands with their messages.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "desktop/shared/help_window.h"
#include "common/text_utils.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"
#include "platform/recording_canvas.h"
#include "support/test_support.h"
#include "support/turing_window_fixture.h"
#include "desktop/turing/turing_editor.h"
#include "desktop/turing/turing_window.h"

namespace emu {
namespace {

using test::W;

// Builds a QString from a UTF-8 literal; the Cyrillic captions in these tests are written as UTF-8
// source text.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test gets a freshly opened window from the fixture, and every message shown is paired in
// dialogs_.Seen with the status label text captured by the Watch below.
class TuringWindowTest : public test::TuringWindowFixture {
 protected:
  // The status line is noted at each message: the total of a finished run
  // shows there only while its message is up.
  TuringWindowTest() {
    // An empty string is returned once no window exists, so a message shown without one never
    // dereferences a null pointer.
    dialogs_.Watch = [] { return TheTuringWindow != nullptr ? TheTuringWindow->statusLabel_->text() : QString(); };
    // The watch is set before OpenWindow, so it is already active for anything shown while the
    // window opens.
    OpenWindow();
  }

  // Types into the input line: Latin through keyClicks, every other character
  // as its own key event.
  void Type(const QString& text) {
    for (QChar c : text) {
      // Codes below 128 go through keyClicks. Any other character is sent with Key_unknown and
      // carries itself as the event text, so the line edit still inserts it.
      if (c.unicode() < 128)
        QTest::keyClicks(Form().inputEdit_, QString(c));
      else
        QTest::sendKeyEvent(QTest::Click, Form().inputEdit_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  // Compares the tape by its written symbols only: after placing "aab" this is "aab", and an empty
  // tape gives "".
  std::string TapeText() { return SqueezeTape(Machine().Tape); }
};

// The placement is derived from the 1024 x 768 working screen: a 922 x 692 window at left 51, with
// its top written as 38 - 7.
TEST_F(TuringWindowTest, WindowIsPlacedFromTheWorkingScreen) {
  EXPECT_EQ(Form().size(), QSize(922, 692));
  EXPECT_EQ(Form().PinnedLeft(), 51);
  EXPECT_EQ(Form().PinnedTop(), 38 - 7);
  EXPECT_EQ(Form().windowTitle(), Q("Машины Тьюринга"));
  EXPECT_EQ(Form().alphabetLabel_->pos(), QPoint(60, 6));
  EXPECT_EQ(Form().alphabetLabel_->height(), 27);
  // The caption's right edge must end before its strip begins.
  EXPECT_LT(Form().alphabetLabel_->x() + Form().alphabetLabel_->width(), Form().alphabetPicture_->x())
      << "the caption never covers its strip";
  for (QLabel* caption : {Form().alphabetLabel_, Form().tapeLabel_})
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
        << "the whole caption shows: " << caption->text().toStdString();
  // The alphabet strip starts at 60 + 170 + 40 = 270 and is sized exactly like the canvas in the
  // drawing tests: eight 22-pixel cells plus 2, 29 high.
  EXPECT_EQ(Form().alphabetPicture_->geometry(), QRect(60 + 170 + 40, 5, 8 * 22 + 2, 29));
  EXPECT_EQ(Form().tapePicture_->geometry().size(), QSize(30 * 22 + 2, 29));
  EXPECT_EQ(Form().wordButton_->geometry(), QRect(778, 0, 25, 25));
  // Tool buttons are 25 pixels square and set 2 pixels apart, so the second starts at 805.
  EXPECT_EQ(Form().programButton_->x(), 778 + 25 + 2);
  EXPECT_EQ(Form().restoreButton_->toolTip(), Q("Восстановление исходного слова"));
  // The first activation shows the empty program with the default alphabet.
  EXPECT_TRUE(Form().Initialized);
  EXPECT_FALSE(Form().alphabetLabel_->isHidden());
  EXPECT_FALSE(Form().programPicture_->isHidden());
  EXPECT_TRUE(Form().notesMemo_->isHidden());
  EXPECT_EQ(Form().VisibleRows(), 15);
  EXPECT_EQ(Form().statusLabel_->text(), Q("П р о г р а м м а"));
  EXPECT_EQ(Machine().Program.Alphabet, "^a");
}

TEST_F(TuringWindowTest, MenusCarryTheirCaptions) {
  const std::pair<const char*, const char*> items[] = {
      {"fileMenu", "Файл"},
      {"newAction", "Новая программа"},
      {"openAction", "Прочитать - Ctrl+O"},
      {"saveAction", "Записать - Ctrl+S"},
      {"saveAsAction", "Записать как"},
      {"reportAction", "Записать в текстовый файл"},
      {"exitAction", "Конец"},
      {"editMenu", "Редактирование"},
      {"alphabetAction", "Алфавит"},
      {"wordAction", "Исходное слово - F4"},
      {"programAction", "Программа - F5"},
      {"notesAction", "Примечания"},
      {"removeEmptyRowsAction", "Удаление пустых cтрок"},
      {"runMenu", "Выполнение"},
      {"runAction", "Выполнение - F9"},
      {"stepAction", "По шагам - F8"},
      {"stepBackAction", "Шаг назад - Backspace"},
      {"stopAction", "Остановка - Esc"},
      {"restoreWordAction", "Восстановление исходного слова - Backspace"},
      {"testingMenu", "Тестирование"},
      {"chooseTaskAction", "Выбор задачи"},
      {"testAction", "Тестирование - F7"},
      {"backToProgramAction", "Возвpaт к программe"},
      {"helpAction", "Cправка"},
  };
  // Actions are found by object name, so renaming an objectName fails this loop even when the
  // caption is unchanged; the ASSERT stops the test at the first missing action.
  for (const auto& [name, caption] : items) {
    auto* action = Form().findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->text(), Q(caption)) << name;
  }
  // Help is a plain menu-bar action with no submenu, while the Testing action carries a menu.
  EXPECT_EQ(Form().helpAction_->menu(), nullptr) << "help is a top-level item";
  EXPECT_NE(Form().testingMenu_->menu(), nullptr);
}

TEST_F(TuringWindowTest, WordTypedStepsAndRunToTheEnd) {
  // LoadRewriter takes the initial word; "" leaves the tape empty. The later checks show that the
  // loaded program writes b over each a while moving right, and stops on the blank after the word.
  LoadRewriter("");
  Key(Qt::Key_F4);
  ASSERT_TRUE(InputOpen());
  // The tape picture is hidden while the word input is open.
  EXPECT_TRUE(Form().tapePicture_->isHidden());
  Type("aab");
  Accept();
  EXPECT_FALSE(InputOpen());
  EXPECT_EQ(Machine().Tape.InitialWord, "aab");
  EXPECT_EQ(TapeText(), "aab");

  Key(Qt::Key_F8);  // enters execution mode, no step yet
  EXPECT_TRUE(Status().Running);
  EXPECT_EQ(Form().statusLabel_->text(), Q("Выполнение программы - шаг 1"));
  EXPECT_EQ(Machine().Tape.HeadPos, 118);
  // The first real step writes b on cell 118 and moves the head to 119.
  Key(Qt::Key_F8);
  EXPECT_EQ(Form().statusLabel_->text(), Q("Выполнение программы - шаг 2"));
  EXPECT_EQ(Machine().Tape.HeadPos, 119);
  EXPECT_EQ(TapeText(), "bab");

  Key(Qt::Key_F9);  // continues to the stop on the blank after the word
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Выполнение программы завершено.");
  EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Information);
  // Seen[0] is the status text captured while the message was up: three rewrites plus the stop on
  // the blank make 4.
  EXPECT_EQ(dialogs_.Seen[0], Q("Всего шагов - 4"));
  EXPECT_FALSE(Status().Running);
  // The end of a run resets the counter and returns the status line to the program caption.
  EXPECT_EQ(Status().StepCount, 0);
  EXPECT_EQ(TapeText(), "bbb");
  EXPECT_EQ(Form().statusLabel_->text(), Q("П р о г р а м м а"));
}

// The Cyrillic letter goes through the non-Latin path of Type. The refusal quotes it back, the
// input stays open, and the initial word stays empty.
TEST_F(TuringWindowTest, CyrillicTypedIntoTheWordIsNamedInTheRefusal) {
  LoadRewriter("");
  Key(Qt::Key_F4);
  Type(Q("aж"));
  EXPECT_EQ(Form().inputEdit_->text(), Q("aж"));
  Accept();
  EXPECT_EQ(LastMessage(), "Ошибка: символа 'ж' нет в алфавите.");
  EXPECT_EQ(dialogs_.Messages.back().Kind, TMsgKind::Error);
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(Machine().Tape.InitialWord, "");
}

// Each row sets the blank-column entries of states 1 and 2 and runs with F9. An empty program ends
// normally after one step, moving left from the start runs off the tape, and two states handing
// over to each other forever reach the step limit. All three end as Information messages, leave
// execution mode and re-enable the menus.
TEST_F(TuringWindowTest, EveryEndOfARunHasItsMessage) {
  struct Row {
    const char* name;
    std::vector<std::pair<int, TTuringCell>> q1q2;  // (state, cell of the blank column)
    const char* message;
    const char* status;
  };
  const Row rows[] = {
      {"empty program", {}, "Выполнение программы завершено.", "Всего шагов - 1"},
      {"walks left off the tape",
       {{1, {'^', 'L', 1}}},
       "Выход за край ленты. Выполнение прервано.",
       nullptr},
      {"two states for ever",
       {{1, {'^', 'N', 2}}, {2, {'^', 'N', 1}}},
       "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.",
       nullptr},
  };
  for (const Row& r : rows) {
    dialogs_.Reset();
    dialogs_.Seen.clear();
    // Both entries are cleared first, so the cells of one row never carry over into the next.
    for (int s = 1; s <= 2; ++s) Machine().Program.Cell(s, 1) = kEmptyCell;
    for (const auto& [state, cell] : r.q1q2) Machine().Program.Cell(state, 1) = cell;
    Key(Qt::Key_F9);
    ASSERT_EQ(dialogs_.Messages.size(), 1u) << r.name;
    EXPECT_EQ(LastMessage(), r.message) << r.name;
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Information);
    // Only the normal end has a step total to compare.
    if (r.status != nullptr) {
      EXPECT_EQ(dialogs_.Seen[0], Q(r.status)) << r.name;
    }
    EXPECT_FALSE(Status().Running) << r.name;
    EXPECT_TRUE(Form().fileMenu_->isEnabled()) << r.name;
    EXPECT_FALSE(Form().stopAction_->isEnabled()) << r.name;
    // After a run the restore button's tooltip speaks of the tape's initial state rather than the
    // initial word.
    EXPECT_EQ(Form().restoreButton_->toolTip(), Q("Восстановление исходного состояния ленты"));
    Key(Qt::Key_Backspace);  // the next row starts from the initial (empty) word
  }
}

TEST_F(TuringWindowTest, TapeLongerThanThirtySymbolsIsRefused) {
  LoadRewriter("");
  // Cells 100 through 130 hold 31 symbols, one over the limit of 30.
  for (int cell = 100; cell <= 130; ++cell) Machine().Tape.At(cell) = 'a';
  // The refusal comes as an Error before execution starts, so editing stays enabled.
  Key(Qt::Key_F9);
  EXPECT_EQ(LastMessage(), "Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.");
  EXPECT_EQ(dialogs_.Messages.back().Kind, TMsgKind::Error);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(Form().editMenu_->isEnabled());
}

// During execution F4 neither opens the input nor hides the tape, and the next F8 still takes the
// first step.
TEST_F(TuringWindowTest, F4DuringExecutionDoesNothingWhileF8GoesOn) {
  LoadRewriter("aa");
  Key(Qt::Key_F8);
  Key(Qt::Key_F4);
  EXPECT_FALSE(InputOpen());
  EXPECT_FALSE(Form().tapePicture_->isHidden());
  Key(Qt::Key_F8);
  EXPECT_EQ(Status().StepCount, 1);
}

// Esc stops at once without a message. The Stop menu item asks a Yes/No confirmation first.
TEST_F(TuringWindowTest, EscStopsAtOnceWhileTheMenuItemAsksFirst) {
  LoadRewriter("aa");
  Key(Qt::Key_F8);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_TRUE(Form().isVisible()) << "Esc must not close the window";
  // EndCode staying -1 shows Esc did not end the window's modal run, as closing it does with 0 in
  // the last test.
  EXPECT_EQ(modal_.EndCode(), -1);

  Key(Qt::Key_F8);
  Form().stopAction_->trigger();  // no answer prepared: the box is closed, which is No
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Остановить выполнение программы?");
  EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Confirmation);
  EXPECT_EQ(dialogs_.Messages[0].Buttons, TButtons::YesNo);
  EXPECT_TRUE(Status().Running);
  // Once a Yes is queued, the second trigger stops the run.
  dialogs_.Answers.push_back(TAnswer::Yes);
  Form().stopAction_->trigger();
  EXPECT_FALSE(Status().Running);
  EXPECT_FALSE(Status().StopNoAsk);
}

// A menu opened with the mouse and closed with Esc leaves the keyboard focus
// on the menu bar; Esc and the other keys still reach the window.
TEST_F(TuringWindowTest, KeysActAfterAMenuWasClosedWithEsc) {
  LoadRewriter("aa");
  // The ASSERT keeps the key checks from running when the menu could not be opened and closed.
  ASSERT_TRUE(OpenMenuAndCloseWithEsc());
  UserKey(Qt::Key_F8);
  UserKey(Qt::Key_F8);
  EXPECT_EQ(Status().StepCount, 1);
  UserKey(Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_TRUE(Form().isVisible());
}

// Outside execution Backspace restores the initial word and puts the head back on 118. In
// execution it undoes one step at a time.
TEST_F(TuringWindowTest, BackspaceRestoresTheWordOrStepsBack) {
  LoadRewriter("aaa");
  Key(Qt::Key_F9);
  EXPECT_EQ(TapeText(), "bbb");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(TapeText(), "aaa");
  EXPECT_EQ(Machine().Tape.HeadPos, 118);

  // The first F8 only enters execution; the next two rewrite cells 118 and 119, giving "bba".
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  EXPECT_EQ(TapeText(), "bba");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Status().StepCount, 1);
  EXPECT_EQ(TapeText(), "baa");
  EXPECT_EQ(Machine().Tape.HeadPos, 119);
  // The status line follows the undo: StepCount 1 shows step 2.
  EXPECT_EQ(Form().statusLabel_->text(), Q("Выполнение программы - шаг 2"));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(TapeText(), "aaa");
  EXPECT_TRUE(Status().Running);
  Key(Qt::Key_Backspace);  // from the start configuration: execution mode ends
  EXPECT_FALSE(Status().Running);
  // The only message is the end of the F9 run at the start.
  EXPECT_TRUE(dialogs_.Messages.size() == 1u) << "only the message of the first run";
}

// The buttons are checked in the order word, program, run, step, restore. In input mode every
// button and the File, Edit and Run menus are off. In execution the run, step and restore buttons
// stay on, Step back and Stop are enabled, and Restore word is disabled.
TEST_F(TuringWindowTest, EnabledCommandsFollowTheMode) {
  struct Expect {
    const char* mode;
    bool file, edit, run, tests, help, stepBack, stop, restore, back;
    bool buttons[5];
  };
  auto check = [this](const Expect& e) {
    EXPECT_EQ(Form().fileMenu_->isEnabled(), e.file) << e.mode;
    EXPECT_EQ(Form().editMenu_->isEnabled(), e.edit) << e.mode;
    EXPECT_EQ(Form().runMenu_->isEnabled(), e.run) << e.mode;
    EXPECT_EQ(Form().testingMenu_->isEnabled(), e.tests) << e.mode;
    EXPECT_EQ(Form().helpAction_->isEnabled(), e.help) << e.mode;
    EXPECT_EQ(Form().stepBackAction_->isEnabled(), e.stepBack) << e.mode;
    EXPECT_EQ(Form().stopAction_->isEnabled(), e.stop) << e.mode;
    EXPECT_EQ(Form().restoreWordAction_->isEnabled(), e.restore) << e.mode;
    EXPECT_EQ(Form().backToProgramAction_->isEnabled(), e.back) << e.mode;
    QToolButton* b[] = {Form().wordButton_, Form().programButton_, Form().runButton_, Form().stepButton_,
                        Form().restoreButton_};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b[i]->isEnabled(), e.buttons[i]) << e.mode << " button " << i + 1;
  };
  LoadRewriter("ab");
  const Expect normal{"normal", true, true, true, true, true, false, false, true, false, {1, 1, 1, 1, 1}};
  check(normal);
  Key(Qt::Key_F4);
  check({"input", false, false, false, true, true, false, false, true, false, {0, 0, 0, 0, 0}});
  // Cancelling the input returns exactly to the normal state.
  Form().cancelButton_->click();
  check(normal);
  Key(Qt::Key_F8);
  check({"execution", false, false, true, true, true, true, true, false, false, {0, 0, 1, 1, 1}});
  Key(Qt::Key_Escape);
  check(normal);
}

// The restore button steps back during execution and restores the word outside it, and the run
// button carries a stepped run on to its end.
TEST_F(TuringWindowTest, ToolButtonsRunStepAndStepBack) {
  LoadRewriter("aa");
  // The first click enters execution and the second takes one step.
  Form().stepButton_->click();
  Form().stepButton_->click();
  EXPECT_EQ(Status().StepCount, 1);
  Form().restoreButton_->click();  // steps back during execution
  EXPECT_EQ(Status().StepCount, 0);
  EXPECT_TRUE(Status().Running);
  Form().runButton_->click();  // runs on to the end
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(TapeText(), "bb");
  Form().restoreButton_->click();  // restores outside execution
  EXPECT_EQ(TapeText(), "aa");
  Form().wordButton_->click();
  EXPECT_TRUE(InputOpen());
  // The word input opens holding the current initial word.
  EXPECT_EQ(Form().inputEdit_->text(), Q("aa"));
}

TEST_F(TuringWindowTest, DoubleClickOnAToolButtonActsOnlyOnce) {
  LoadRewriter("aa");
  QToolButton* step = Form().stepButton_;
  const QPoint at(5, 5);
  // What a widget receives for a double click: press, release, double click, release.
  QTest::mouseClick(step, Qt::LeftButton, {}, at);
  // The double-click event is sent directly between the first click and the final release, the
  // sequence a widget receives. Only the first click may act, entering execution with StepCount 0,
  // and the button must not be left pressed.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), step->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(step, &dbl);
  QTest::mouseRelease(step, Qt::LeftButton, {}, at);
  EXPECT_TRUE(Status().Running);
  EXPECT_EQ(Status().StepCount, 0) << "the second click must not step";
  EXPECT_FALSE(step->isDown());
}

TEST_F(TuringWindowTest, TypedLettersDoNothing) {
  LoadRewriter("aa");
  // p s t v w x share their codes with F1 F4 F5 F7 F8 F9.
  for (char c : std::string("pstvwx")) QTest::keyClick(form_.get(), c);
  // The letters are typed into the window itself; none may start a run, open the input, show a
  // message or a modal window, or change the tape.
  EXPECT_FALSE(Status().Running);
  EXPECT_FALSE(InputOpen());
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_EQ(modal_.ShownCount(), 0);
  EXPECT_EQ(TapeText(), "aa");
}

TEST_F(TuringWindowTest, ReadOnlyCommentMemoPassesItsKeysToTheWindow) {
  LoadRewriter("aa");
  // After Accept the memo is read-only, and in that state it hands F8 and Esc on to the window, so
  // a run starts and stops without the text changing.
  Form().notesAction_->trigger();
  Form().notesMemo_->setPlainText(Q("note"));
  Accept();
  QTest::keyClick(Form().notesMemo_, Qt::Key_F8);
  EXPECT_TRUE(Status().Running);
  QTest::keyClick(Form().notesMemo_, Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(Form().notesMemo_->toPlainText(), Q("note"));

  // While editable the memo keeps F8 for itself and typed text lands in it.
  Form().notesAction_->trigger();  // editable now: the keys are the memo's own
  QTest::keyClick(Form().notesMemo_, Qt::Key_F8);
  EXPECT_FALSE(Status().Running);
  QTest::keyClicks(Form().notesMemo_, "x");
  EXPECT_TRUE(Form().notesMemo_->toPlainText().contains(QChar('x')));
}

// Enter and keypad Enter accept the word and alphabet lines as "Ввод" does,
// exactly once: a refusal is shown once and a second acceptance never follows.
// Esc neither accepts nor closes; in the notes memo Enter starts a new line.
TEST_F(TuringWindowTest, EnterAcceptsTheInputLineOnce) {
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter);
    LoadRewriter("");
    dialogs_.Reset();
    Key(Qt::Key_F4);
    Type("ac");
    // 'c' is outside the default alphabet, so this Enter is refused with one message.
    QTest::keyClick(Form().inputEdit_, enter);
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "Ошибка: символа 'c' нет в алфавите.");
    EXPECT_TRUE(InputOpen());
    // Backspace removes the 'c'; Esc then leaves the input open and the modal run going.
    QTest::keyClick(Form().inputEdit_, Qt::Key_Backspace);
    QTest::keyClick(Form().inputEdit_, Qt::Key_Escape);
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(modal_.EndCode(), -1);
    QTest::keyClick(Form().inputEdit_, enter);
    // The message count staying at 1 shows the acceptance raised no second refusal.
    EXPECT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(Machine().Tape.InitialWord, "a");

    Machine().Modified = false;
    Form().alphabetAction_->trigger();
    Form().inputEdit_->setText("ab1");
    QTest::keyClick(Form().inputEdit_, enter);
    EXPECT_FALSE(InputOpen());
    // The accepted alphabet is stored with the blank marker '^' in front.
    EXPECT_EQ(Machine().Program.Alphabet, "^ab1");
    EXPECT_EQ(dialogs_.Messages.size(), 1u);

    Form().notesAction_->trigger();
    ASSERT_TRUE(InputOpen());
    QTest::keyClicks(Form().notesMemo_, "x");
    // In the notes memo Enter inserts a line break instead of accepting, so the input stays open.
    QTest::keyClick(Form().notesMemo_, enter);
    QTest::keyClicks(Form().notesMemo_, "y");
    EXPECT_TRUE(InputOpen());
    EXPECT_TRUE(Form().notesMemo_->toPlainText().contains("x\ny"));
    Cancel();
    EXPECT_TRUE(Form().isVisible());
  }
}

// Each row types an alphabet, then checks the text shown back, and either the acceptance, stored
// with '^' in front, or one Error with the input left open. Spaces are dropped. Nine symbols
// exceed the limit of 8, 'I' lies outside A to H, a repeat is named, and '^' itself is refused.
// Only spaces give the empty-set error and leave the line empty.
TEST_F(TuringWindowTest, AlphabetInputChecks) {
  struct Row {
    const char* typed;
    const char* message;  // nullptr: accepted
    const char* shownBack;
  };
  const char* latinOnly =
      "Ошибка: допустимы только заглавные и строчные буквы латинского алфавита от A до H, цифры и специальные "
      "символы (звездочка, решетка, запятая и т.д.)";
  const Row rows[] = {
      {"a b c", nullptr, "abc"},
      {"abcdefgh", nullptr, "abcdefgh"},
      {"abcdefgh1", "Ошибка: допустимo не более 8 символов.", "abcdefgh1"},
      {"aIb", latinOnly, "aIb"},
      {"aab", "Ошибка: повтор символа a", "aab"},
      {"^", latinOnly, "^"},
      {"  ", "Ошибка: пустое множество символов.", ""},
  };
  for (const Row& r : rows) {
    dialogs_.Reset();
    Form().alphabetAction_->trigger();
    ASSERT_TRUE(InputOpen()) << r.typed;
    Form().inputEdit_->setText(Q(r.typed));
    Accept();
    EXPECT_EQ(Form().inputEdit_->text(), Q(r.shownBack)) << r.typed;
    if (r.message == nullptr) {
      EXPECT_TRUE(dialogs_.Messages.empty()) << r.typed;
      EXPECT_FALSE(InputOpen());
      EXPECT_EQ(Machine().Program.Alphabet, "^" + std::string(r.shownBack));
    } else {
      ASSERT_EQ(dialogs_.Messages.size(), 1u) << r.typed;
      EXPECT_EQ(LastMessage(), r.message);
      EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
      EXPECT_TRUE(InputOpen());
      // Cancelling after each refusal lets the next row open a fresh input.
      Form().cancelButton_->click();
    }
  }
}

// A character Windows-1251 lacks fails the input's own check and is named as
// typed, also when "?" is a symbol of the alphabet; the input keeps it.
TEST_F(TuringWindowTest, CharactersTheFilesCannotHoldAreRefusedAsTyped) {
  struct Row {
    const char* alphabet;
    bool alphabetInput;  // else the word input
    const char* typed;
    const char* message;
    const char* shownBack;
  };
  const char* latinOnly =
      "Ошибка: допустимы только заглавные и строчные буквы латинского алфавита от A до H, цифры и специальные "
      "символы (звездочка, решетка, запятая и т.д.)";
  // In the alphabet input such a character gets the Latin-only error even with '?' in the
  // alphabet. In the word input the first such character is named: 'é' comes before '中'. The shown
  // text loses its spaces.
  const Row rows[] = {
      {"^1?", true, "1 中", latinOnly, "1中"},
      {"^1?", true, "?中", latinOnly, "?中"},
      {"^1?", false, "1→1", "Ошибка: символа '→' нет в алфавите.", "1→1"},
      {"^1?", false, "1 ? é 中", "Ошибка: символа 'é' нет в алфавите.", "1?é中"},
  };
  for (const Row& r : rows) {
    // The second argument sets the alphabet; the initial word is "1", and every row checks that
    // both stay unchanged.
    LoadRewriter("1", r.alphabet);
    dialogs_.Reset();
    if (r.alphabetInput)
      Form().alphabetAction_->trigger();
    else
      Key(Qt::Key_F4);
    ASSERT_TRUE(InputOpen()) << r.typed;
    Form().inputEdit_->clear();
    Type(Q(r.typed));
    Accept();
    ASSERT_EQ(dialogs_.Messages.size(), 1u) << r.typed;
    EXPECT_EQ(LastMessage(), r.message) << r.typed;
    EXPECT_EQ(Form().inputEdit_->text(), Q(r.shownBack)) << r.typed;
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(Machine().Program.Alphabet, r.alphabet);
    EXPECT_EQ(Machine().Tape.InitialWord, "1");
    Form().cancelButton_->click();
  }
}

// Accepting the alphabet unchanged keeps table entry (1,2), but it clears the initial word and the
// tape, puts the head on cell 120, and marks the machine modified.
TEST_F(TuringWindowTest, UnchangedAlphabetKeepsTheTableButClearsTheWord) {
  LoadRewriter("ab");
  Form().alphabetAction_->trigger();
  EXPECT_EQ(Form().inputEdit_->text(), Q("ab"));
  Accept();
  EXPECT_EQ(Machine().Tape.InitialWord, "");
  EXPECT_EQ(TapeText(), "");
  EXPECT_EQ(Machine().Tape.HeadPos, 120);
  EXPECT_EQ(Machine().Program.Cell(1, 2), (TTuringCell{'b', 'R', 1}));
  EXPECT_TRUE(Machine().Modified);
}

TEST_F(TuringWindowTest, AlphabetOfAReferenceExampleIsRefused) {
  // With this program file name the alphabet input is refused with an Error. The notes action and
  // F5 then refuse with the same text, which asks for the program to be written to disk.
  Shared().ProgramFileName = "/data/001_inc.trn";
  Form().alphabetAction_->trigger();
  EXPECT_FALSE(InputOpen());
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
  Form().notesAction_->trigger();
  Key(Qt::Key_F5);
  ASSERT_EQ(dialogs_.Messages.size(), 3u);
  EXPECT_EQ(dialogs_.Messages[2].Text, dialogs_.Messages[1].Text);
  EXPECT_NE(dialogs_.Messages[1].Text.find("запишите еe на диск"), std::string::npos);
  EXPECT_FALSE(InputOpen());
}

// 31 symbols exceed the limit of 30. A symbol outside the alphabet, or the blank marker itself, is
// named. Spaces are removed, and exactly 30 symbols or an empty word are accepted. Refused rows
// are cancelled.
TEST_F(TuringWindowTest, WordInputChecks) {
  struct Row {
    std::string typed;
    const char* message;
    std::string placed;
  };
  const Row rows[] = {
      {std::string(31, 'a'), "Ошибка: допустимo не более 30 символов.", ""},
      {"abca", "Ошибка: символа 'c' нет в алфавите.", ""},
      {"a^", "Ошибка: символа '^' нет в алфавите.", ""},
      {"a b", nullptr, "ab"},
      {std::string(30, 'b'), nullptr, std::string(30, 'b')},
      {"", nullptr, ""},
  };
  for (const Row& r : rows) {
    LoadRewriter("");
    dialogs_.Reset();
    Key(Qt::Key_F4);
    Form().inputEdit_->setText(QString::fromStdString(r.typed));
    Accept();
    if (r.message != nullptr) {
      EXPECT_EQ(LastMessage(), r.message) << r.typed;
      EXPECT_TRUE(InputOpen());
      Form().cancelButton_->click();
    } else {
      EXPECT_TRUE(dialogs_.Messages.empty()) << r.typed;
      EXPECT_EQ(Machine().Tape.InitialWord, r.placed);
      EXPECT_EQ(TapeText(), r.placed);
    }
  }
  // The last row placed the empty word, so this checks the head after it.
  EXPECT_EQ(Machine().Tape.HeadPos, 120) << "the empty word leaves the head on cell 120";
}

// Cancel leaves the memo read-only, hidden and empty, and touches neither the stored comments nor
// Modified.
TEST_F(TuringWindowTest, CommentInputCancelRestoresAndAcceptShrinksTheProgramView) {
  EXPECT_EQ(Form().VisibleRows(), 15);
  Form().notesAction_->trigger();
  ASSERT_TRUE(InputOpen());
  EXPECT_FALSE(Form().notesMemo_->isReadOnly());
  EXPECT_FALSE(Form().notesMemo_->isHidden());
  Form().notesMemo_->setPlainText(Q("first"));
  Form().cancelButton_->click();
  EXPECT_TRUE(Form().notesMemo_->isReadOnly());
  EXPECT_EQ(Form().notesMemo_->toPlainText(), "");
  EXPECT_TRUE(Form().notesMemo_->isHidden());
  EXPECT_EQ(CommentLineCount(Shared().CommentLines), 0);
  EXPECT_FALSE(Machine().Modified);

  Form().notesAction_->trigger();
  // Runs of spaces collapse to one, even at the line ends, and a line of only spaces is dropped. "
  // two   spaces  " becomes " two spaces ", stored from index 1 of CommentLines.
  Form().notesMemo_->setPlainText(Q("  two   spaces  \n   \nsecond"));
  Accept();
  EXPECT_EQ(CommentLineCount(Shared().CommentLines), 2);
  EXPECT_EQ(Shared().CommentLines[1], " two spaces ");
  EXPECT_EQ(Form().notesMemo_->toPlainText(), Q(" two spaces \nsecond"));
  EXPECT_TRUE(Form().notesMemo_->isReadOnly());
  EXPECT_FALSE(Form().notesLabel_->isHidden());
  // Accepted comment lines shrink the program view to 11 rows and 384 pixels.
  EXPECT_EQ(Form().VisibleRows(), 11);
  EXPECT_EQ(Form().programPicture_->height(), 384);
  EXPECT_TRUE(Machine().Modified);

  Form().notesAction_->trigger();
  Form().notesMemo_->setPlainText(Q("replaced"));
  Form().cancelButton_->click();
  // A later cancel brings back the last accepted text.
  EXPECT_EQ(Form().notesMemo_->toPlainText(), Q(" two spaces \nsecond"));
  EXPECT_EQ(Shared().CommentLines[1], " two spaces ");
}

// With "ab" placed the window starts at tape cell 106. A click on the first cell scrolls it to 105
// and moves the head onto that new first cell. A click on the last cell scrolls it back to 106 and
// moves the head to 106 + 29 = 135.
TEST_F(TuringWindowTest, ClicksOnTheEndCellsScrollTheTapeAndTheHead) {
  LoadRewriter("ab");
  const int c = Form().Metrics().CellWidth;
  QTest::mouseClick(Form().tapePicture_, Qt::LeftButton, {}, QPoint(c / 2, 5));
  EXPECT_EQ(Machine().Tape.WindowLeft, 105);
  EXPECT_EQ(Machine().Tape.HeadPos, 105);
  QTest::mouseClick(Form().tapePicture_, Qt::LeftButton, {}, QPoint(10 * c + 3, 5));
  EXPECT_EQ(Machine().Tape.WindowLeft, 105) << "inner cells do nothing";
  QTest::mouseClick(Form().tapePicture_, Qt::LeftButton, {}, QPoint(29 * c + 3, 5));
  EXPECT_EQ(Machine().Tape.WindowLeft, 106);
  EXPECT_EQ(Machine().Tape.HeadPos, 135);

  Key(Qt::Key_F8);
  QTest::mouseClick(Form().tapePicture_, Qt::LeftButton, {}, QPoint(c / 2, 5));
  // In execution mode end-cell clicks change nothing.
  EXPECT_EQ(Machine().Tape.WindowLeft, 106) << "no scrolling in execution mode";
}

TEST_F(TuringWindowTest, ClicksOnTheProgramViewScrollItsRows) {
  const int h = Form().programPicture_->height();
  // A click 3 pixels above the bottom scrolls down one row. A click at h * 3 / 2 / 15 (53 for a
  // height of 538) scrolls up one row, but never above TopRow 1.
  QTest::mouseClick(Form().programPicture_, Qt::LeftButton, {}, QPoint(10, h - 3));
  EXPECT_EQ(Status().TopRow, 2);
  QTest::mouseClick(Form().programPicture_, Qt::LeftButton, {}, QPoint(10, h * 3 / 2 / 15));
  EXPECT_EQ(Status().TopRow, 1);
  QTest::mouseClick(Form().programPicture_, Qt::LeftButton, {}, QPoint(10, h * 3 / 2 / 15));
  EXPECT_EQ(Status().TopRow, 1);
  for (int i = 0; i < 40; ++i) QTest::mouseClick(Form().programPicture_, Qt::LeftButton, {}, QPoint(10, h - 3));
  // Forty clicks down stop at TopRow 36, where state 50 sits on the last of 15 rows.
  EXPECT_EQ(Status().TopRow, 50 - 15 + 1) << "the last state stays on the last row";
}

TEST_F(TuringWindowTest, HelpKeyChoosesTheTextByMode) {
  HelpWindow help;
  // The local help window is cleared again at the end, so no later test sees a pointer to it after
  // it is destroyed.
  TheHelpWindow = &help;
  Key(Qt::Key_F1);
  // F1 gives mode 3 normally and mode 5 in execution, and the help menu item gives mode 1; each of
  // the three shows the help window modally.
  EXPECT_EQ(Shared().HelpMode, 3);
  Key(Qt::Key_F8);
  Key(Qt::Key_F1);
  EXPECT_EQ(Shared().HelpMode, 5);
  Form().helpAction_->trigger();
  EXPECT_EQ(Shared().HelpMode, 1);
  EXPECT_EQ(modal_.ShownCount(), 3);
  TheHelpWindow = nullptr;
}

TEST_F(TuringWindowTest, ProgramEditorWorksOnTheWindowsMachineAndAcceptedChangesAreDrawn) {
  TuringEditor editor;
  TheTuringEditor = &editor;
  RecordingCanvas view;
  // The recorder catches the program picture's drawing and is detached before the view goes out of
  // scope.
  Form().programPicture_->SetRecorder(&view);
  for (bool accept : {false, true}) {
    view.Clear();
    // The hook runs while the editor is shown. It checks that the editor works on this window's
    // machine, edits entry (1,2) and sets Accepted; the redraw shows "aRq" only when accepted.
    modal_.SetHook([&](QDialog&) {
      EXPECT_EQ(&editor.Machine(), &Machine());
      Machine().Program.Cell(1, 2) = {'a', 'R', 2};
      Shared().Status.Accepted = accept;
    });
    Key(Qt::Key_F5);
    EXPECT_EQ(view.TextsEqual("aRq").size(), accept ? 1u : 0u) << accept;
  }
  EXPECT_EQ(modal_.ShownCount(), 2);
  Form().programPicture_->SetRecorder(nullptr);
  TheTuringEditor = nullptr;
}

TEST_F(TuringWindowTest, ResultsLayoutAndReturnToTheProgram) {
  // The results layout shows the task text without its final period, at x 1024 / 15 = 68, and
  // hides the alphabet, tape and memo.
  Form().LayoutForTests(W("Удвоить слово."), 2);
  EXPECT_FALSE(Form().taskTextLabel_->isHidden());
  EXPECT_EQ(Form().taskTextLabel_->text(), Q("Удвоить слово"));
  EXPECT_EQ(Form().taskTextLabel_->x(), 1024 / 15);
  for (QWidget* w : {static_cast<QWidget*>(Form().alphabetLabel_), static_cast<QWidget*>(Form().alphabetPicture_),
                     static_cast<QWidget*>(Form().tapePicture_), static_cast<QWidget*>(Form().notesMemo_)})
    EXPECT_TRUE(w->isHidden());
  // left 68 - 1024 div 24 = 26, moved to 0.9 of it; height (0.55 - 0.03 * 8) * 768.
  EXPECT_EQ(Form().programPicture_->geometry(), QRect(23, Form().taskTextLabel_->y() + 64, 922 - 52, 238));
  // The resized view is painted white at a point inside it.
  EXPECT_EQ(Form().programPicture_->Pixmap().toImage().pixelColor(400, 100), QColor(Qt::white));

  // Esc returns to the program layout with the tape shown and the full 538-pixel view.
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Form().taskTextLabel_->isHidden());
  EXPECT_FALSE(Form().tapePicture_->isHidden());
  EXPECT_EQ(Form().programPicture_->height(), 538);
}

TEST_F(TuringWindowTest, ClosingTheWindowEndsTheApplication) {
  // Closing is confirmed and ends the modal run with code 0.
  Form().close();
  EXPECT_TRUE(Form().CloseConfirmed);
  EXPECT_EQ(modal_.EndCode(), 0);
}

}  // namespace
}  // namespace emu
