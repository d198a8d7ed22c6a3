// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window driven headless: its place and captions, the word and
// notes inputs, the run commands with their messages and keys, the stop during
// a continuous run, the sequence display and the enabled commands of each mode.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "desktop/shared/help_window.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/markov/markov_editor.h"
#include "platform/cp1251.h"
#include "desktop/qt/picture_box.h"
#include "platform/recording_canvas.h"
#include "support/markov_window_fixture.h"

namespace emu {
namespace {

using test::W;

// Turns a UTF-8 literal into a QString, so that the Cyrillic expectations compare directly with
// the text of widgets and actions.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs a function from the event queue, so that it happens between two steps
// of a continuous run.
void BetweenSteps(std::function<void()> action) {
  // The queued call returns at once. The functor runs only when the application next handles its
  // events, not inside this call.
  QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// Every test here drives the fixture's window through keys, actions and clicks, then checks the
// widgets and the shared algorithm state.
class MarkovWindowTest : public test::MarkovWindowFixture {
 protected:
  // Each test starts on a freshly opened window. Tests that loop over cases call OpenWindow again,
  // so that one case leaves nothing behind for the next.
  MarkovWindowTest() { OpenWindow(); }

  // This is the caption label above the rule list, not the window title. It shows the step number
  // while a run goes on.
  QString Title() { return Form().titleLabel_->text(); }
};

TEST_F(MarkovWindowTest, WindowIsPlacedFromTheWorkingScreen) {
  // The size and the pinned corner are fixed pixel values for the working screen the fixture
  // provides.
  EXPECT_EQ(Form().size(), QSize(922, 692));
  EXPECT_EQ(QPoint(Form().PinnedLeft(), Form().PinnedTop()), QPoint(51, 31));
  // The first activation shows the empty program: no notes, short comments.
  EXPECT_TRUE(Form().Initialized);
  EXPECT_EQ(Form().windowTitle(), Q("Hopмальные алгоритмы Маркова"));
  EXPECT_EQ(Title(), Q("П р о г р а м м а:"));
  // Sixteen rows is the full rule list: no notes and only short comments. The rule-list test below
  // shows how notes and long comments take rows away.
  EXPECT_EQ(Form().VisibleRows(), 16);
  EXPECT_FALSE(Form().rulesPicture_->isHidden());
  EXPECT_FALSE(Form().wordPicture_->isHidden());
  EXPECT_EQ(Form().wordLabel_->text(), Q("Слово:"));
  EXPECT_TRUE(Form().notesMemo_->isHidden());
  EXPECT_TRUE(Form().notesLabel_->isHidden());
  EXPECT_TRUE(Form().wordEdit_->isHidden());
  // The picture buttons are never shown, but keep their hints.
  const char* hints[] = {"Изменение исходного слова", "Изменение программы", "Выполнение программы",
                         "Выполнение программы по шагам", "Восстановление исходного слова"};
  // The buttons are numbered from 1, while the hint array is indexed from 0, hence hints[i - 1].
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(Form().ToolButton(i)->isHidden()) << i;
    EXPECT_EQ(Form().ToolButton(i)->toolTip(), Q(hints[i - 1])) << i;
  }
}

TEST_F(MarkovWindowTest, TheCaptionFollowsCreationResetAndFileName) {
  // A window that was never opened through the fixture, so its caption is the one set at
  // construction, before any activation or reset.
  MarkovWindow fresh;
  EXPECT_EQ(fresh.windowTitle(), Q("Hoрмальные алгоритмы Маркова"));
  Form().ResetToEmptyProgram();
  EXPECT_EQ(Form().windowTitle(), Q("Нормальные алгоритмы Маркова"));
  Shared().ProgramFileName = "/tmp/x.mar";
  // Setting ProgramFileName alone does not touch the caption; RedrawAll is what appends " - " and
  // the file name.
  Form().RedrawAll();
  EXPECT_EQ(Form().windowTitle(), Q("Hopмальные алгоритмы Маркова - /tmp/x.mar"));
}

TEST_F(MarkovWindowTest, MenusCarryTheirCaptionsInOrder) {
  // Each pair is a top-level caption with its items in display order. Help and the language switch
  // have no submenu, so they expect no items.
  const std::vector<std::pair<const char*, std::vector<const char*>>> menus = {
      {"Файл", {"Новая программа", "Прочитать - Сtrl+O", "Записать - Ctrl+S", "Записать как", "Записать в текстовый файл", "Koнец"}},
      {"Редактирование", {"Исходное слово - F4", "Программа - F5", "Примечания"}},
      {"Выполнение",
       {"Выполнение - F9", "По шагам - F8", "Шаг назад - Backspace", "Ocтановка - esc", "Показывать последовательность преобразований слова при выполнении программы", "Восстановление исходного слова - Backspace"}},
      {"Тестирование", {"Выбоp задачи", "Тестирование - F7", "Вoзврат к программе"}},
      {"Cправка", {}},
      {"Язык: English", {}},
  };
  const QList<QAction*> top = Form().menuBar_->actions();
  // The size is asserted first, so that top[i] below cannot index past the real menu bar.
  ASSERT_EQ(top.size(), static_cast<qsizetype>(menus.size()));
  for (size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(top[i]->text(), Q(menus[i].first)) << i;
    // A top-level action without a menu yields an empty list, which matches the empty item vectors
    // of help and the language switch.
    const QList<QAction*> items = top[i]->menu() != nullptr ? top[i]->menu()->actions() : QList<QAction*>();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(menus[i].second.size())) << menus[i].first;
    for (qsizetype k = 0; k < items.size(); ++k) EXPECT_EQ(items[k]->text(), Q(menus[i].second[k]));
  }
  EXPECT_EQ(Form().helpAction_->menu(), nullptr) << "help is a top-level item";
}

// The rule list leaves room for the notes and for comments in two lines.
TEST_F(MarkovWindowTest, TheRuleListRowsFollowCommentsAndNotes) {
  // One case of comment length and presence of notes, with the number of rule rows expected to
  // remain visible.
  struct Row {
    std::string comment;
    bool notes;
    int rows;
  };
  // Worked numbers: a 22-character comment wraps onto two lines and costs one row (16 to 15),
  // notes cost five (16 to 11), and both together cost six (10).
  const Row rows[] = {{"short", false, 16}, {std::string(22, 'c'), false, 15}, {"short", true, 11},
                      {std::string(22, 'c'), true, 10}};
  for (const Row& r : rows) {
    // The window is reopened for each case, so that notes from an earlier case do not shrink the
    // list of the next.
    OpenWindow();
    SetRule(1, "a", "b", false, r.comment);
    // The notes go straight into the memo; only the RedrawAll below lays the window out again.
    if (r.notes) Form().notesMemo_->setPlainText(Q("note"));
    Form().RedrawAll();
    EXPECT_EQ(Form().VisibleRows(), r.rows) << r.comment.size() << " " << r.notes;
  }
}

TEST_F(MarkovWindowTest, AWordOfMoreThan44LettersTakesTwoRows) {
  // 44 letters still fit one row: the picture is 768 / 24 = 32 pixels high.
  SetWord(std::string(44, 'a'));
  const int oneRow = Form().wordPicture_->height();
  EXPECT_EQ(oneRow, 768 / 24);
  SetWord(std::string(45, 'a'));
  // At 45 letters the picture takes 768 / 14 = 54 pixels. Its top moves above the top of the
  // caption label.
  EXPECT_EQ(Form().wordPicture_->height(), 768 / 14);
  EXPECT_LT(Form().wordPicture_->y(), Form().wordLabel_->y());
}

// Letters typed while the window has the focus do nothing: "x" shares its
// code with F9 and "w" with F8.
TEST_F(MarkovWindowTest, TypedLettersDoNotActLikeFunctionKeys) {
  // The default rewriter starts from "ab". Its run, logged below, is ab, bb, cb, cc.
  LoadRewriter();
  for (Qt::Key key : {Qt::Key_X, Qt::Key_W, Qt::Key_S, Qt::Key_P}) Key(key);
  EXPECT_FALSE(Status().Running);
  EXPECT_FALSE(InputOpen());
  EXPECT_EQ(modal_.ShownCount(), 0);
  // The word is unchanged, which shows that no step ran.
  EXPECT_EQ(Run().CurrentWord, "ab");
}

TEST_F(MarkovWindowTest, F5OpensTheProgramEditorAndAnAcceptedEditIsShown) {
  MarkovEditor editor;
  // The editor is a local object, so the global pointer is cleared at the end, before the editor
  // is destroyed.
  TheMarkovEditor = &editor;
  for (bool accepted : {false, true}) {
    // The hook runs when the editor is shown. It changes rule 1 in both passes. Only Accepted
    // decides whether the window draws the new rule.
    modal_.SetHook([this, accepted](QDialog&) {
      SetRule(1, "x", "y");
      Status().Accepted = accepted;
    });
    // The recorder is attached only around F5, so only the drawing that F5 causes is counted.
    RecordingCanvas recorder;
    Form().rulesPicture_->SetRecorder(&recorder);
    Key(Qt::Key_F5);
    Form().rulesPicture_->SetRecorder(nullptr);
    EXPECT_EQ(recorder.TextsEqual("x").size(), accepted ? 1u : 0u) << accepted;
  }
  // The editor is shown once per pass, whatever the answer.
  EXPECT_EQ(modal_.ShownCount(), 2);
  TheMarkovEditor = nullptr;
}

TEST_F(MarkovWindowTest, TypedWordLosesItsSpaces) {
  Key(Qt::Key_F4);
  ASSERT_TRUE(InputOpen());
  // While the word is being typed, the edit line takes the place of the word picture.
  EXPECT_TRUE(Form().wordPicture_->isHidden());
  EXPECT_FALSE(Form().wordEdit_->isReadOnly());
  // keyClicks types the characters one by one. The spaces are removed only when the word is
  // accepted.
  QTest::keyClicks(Form().wordEdit_, "a b c");
  Accept();
  EXPECT_FALSE(InputOpen());
  EXPECT_EQ(Algorithm().Program.InitialWord, "abc");
  EXPECT_EQ(Run().CurrentWord, "abc");
  EXPECT_EQ(Form().wordEdit_->text(), Q("abc"));
  EXPECT_FALSE(Form().wordPicture_->isHidden());
  EXPECT_TRUE(Form().wordEdit_->isHidden());
  EXPECT_FALSE(Algorithm().Modified) << "a new initial word is no change of the program";
  EXPECT_TRUE(dialogs_.Messages.empty());
}

TEST_F(MarkovWindowTest, AWordOfMoreThan44LettersIsRefusedAndStaysInTheLine) {
  struct Row {
    std::string typed;
    bool accepted;
  };
  // Third case: 44 letters with a trailing space are accepted as the 44 letters. The spaces go
  // before the length is checked.
  const Row rows[] = {{std::string(44, 'a'), true}, {std::string(45, 'a'), false}, {std::string(44, 'a') + " ", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed.size());
    dialogs_.Reset();
    // Each case starts from "x", so a refused word must leave "x" as both the initial and the
    // current word.
    SetWord("x");
    Key(Qt::Key_F4);
    Form().wordEdit_->setText(QString::fromStdString(r.typed));
    Accept();
    EXPECT_EQ(InputOpen(), !r.accepted);
    EXPECT_EQ(Algorithm().Program.InitialWord, r.accepted ? std::string(44, 'a') : "x");
    if (r.accepted) {
      EXPECT_TRUE(dialogs_.Messages.empty());
      continue;
    }
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "Ошибка: длина словa не может превышать 44 символов.");
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
    // The refused line keeps all 45 letters for the user to shorten.
    EXPECT_EQ(Form().wordEdit_->text().size(), 45);
    // Cancel closes the input. The current word stays at the last accepted one.
    Cancel();
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(Run().CurrentWord, "x");
  }
}

// A character the files cannot hold is refused and named as typed, where it
// used to become "?"; the line keeps it, without the spaces.
TEST_F(MarkovWindowTest, ACharacterTheFilesCannotHoldIsRefusedAsTyped) {
  SetWord("x");
  Key(Qt::Key_F4);
  Form().wordEdit_->setText(Q("a ? 中 b→"));
  Accept();
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  // The message names '中' itself. '?' is an ordinary character, which the second accept shows.
  EXPECT_EQ(LastMessage(), "Ошибка: символ '中' нельзя использовать в слове.");
  // After the refusal the spaces are gone from the line but every other character stays.
  EXPECT_EQ(Form().wordEdit_->text(), Q("a?中b→"));
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(Algorithm().Program.InitialWord, "x");
  Form().wordEdit_->setText(Q("a?б"));
  Accept();
  EXPECT_FALSE(InputOpen());
  EXPECT_EQ(Algorithm().Program.InitialWord, W("a?б"));
}

// Enter and keypad Enter accept the word line as "Ввод" does, exactly once;
// the read-only word line and the notes memo keep Enter for themselves.
TEST_F(MarkovWindowTest, EnterAcceptsTheWordLineOnce) {
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter);
    dialogs_.Reset();
    SetWord("x");
    Key(Qt::Key_F4);
    // First an over-long word: Enter must bring up exactly one refusal and leave the input open.
    Form().wordEdit_->setText(QString(45, 'a'));
    QTest::keyClick(Form().wordEdit_, enter);
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_TRUE(InputOpen());
    Form().wordEdit_->setText("ab");
    QTest::keyClick(Form().wordEdit_, enter);
    // The count is still one, so the second Enter accepted the word without a further message.
    EXPECT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_FALSE(InputOpen());
    EXPECT_EQ(Algorithm().Program.InitialWord, "ab");

    // The notes input shows the word line read-only, so Enter there must not accept anything.
    Form().notesAction_->trigger();
    ASSERT_TRUE(InputOpen());
    QTest::keyClick(Form().wordEdit_, enter);
    EXPECT_TRUE(InputOpen()) << "the read-only word line";
    QTest::keyClicks(Form().notesMemo_, "x");
    QTest::keyClick(Form().notesMemo_, enter);
    EXPECT_TRUE(InputOpen()) << "Enter in the memo starts a new line";
    Cancel();
  }
}

TEST_F(MarkovWindowTest, StepsShowTheStepInTheTitleAndRunToTheEnd) {
  LoadRewriter();
  Key(Qt::Key_F8);  // only marks the rule found
  EXPECT_TRUE(Status().Running);
  // Step 1 in the title while the word is still "ab": the first F8 counts as a step shown in the
  // title before any rule is applied.
  EXPECT_EQ(Title(), Q("Выполнение программы - шаг 1"));
  EXPECT_EQ(Run().CurrentWord, "ab");
  EXPECT_EQ(Run().CurrentRule, 1);
  Key(Qt::Key_F8);
  EXPECT_EQ(Title(), Q("Выполнение программы - шаг 2"));
  EXPECT_EQ(Run().CurrentWord, "bb");
  EXPECT_EQ(Run().CurrentRule, 2);
  EXPECT_TRUE(dialogs_.Messages.empty());

  Key(Qt::Key_F9);  // goes on from the step-by-step run
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Ни одно из правил неприменимо. Выполнение программы завершено. ");
  EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Information);
  // The total counts all three steps, the two made with F8 as well as the one made by F9.
  EXPECT_EQ(dialogs_.Seen[0], Q("Всего шагов - 3"));
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(Run().CurrentWord, "cc");
  // Each arrow is preceded by a pair of step and rule numbers. For example, (3,2) is step three,
  // made by rule 2 on "cb".
  EXPECT_EQ(Run().TransformationLog, "ab (1,1)-> bb (2,2)-> cb (3,2)-> cc");
  EXPECT_EQ(Title(), Q("П р о г р а м м а:"));
}

TEST_F(MarkovWindowTest, EveryEndOfARunHasItsMessage) {
  struct Row {
    const char* name;
    std::string left, right;
    bool terminal;
    std::string word;
    const char* message;
    const char* title;  // the title while the message is up, when it shows the total
    int steps;
  };
  // The rule sits in slot 3, so runs find rules in any slot. The empty left side applies to the
  // empty word and adds one letter per step, so the 88-letter limit is reached after 88 steps. The
  // step limit stops the loop at 500.
  const Row rows[] = {
      {"no rule applies", "x", "y", false, "ab", "Ни одно из правил неприменимо. Выполнение программы завершено. ", "Всего шагов - 0", 0},
      {"terminal rule", "b", "", true, "ab", "Применено терминальное правило. Выполнение программы завершено. ", "Всего шагов - 1", 1},
      {"step limit", "a", "a", false, "a", "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.", nullptr, 500},
      {"word too long", "", "a", false, "", "Длина слова больше максимально допустимой величины. Выполнение прервано.", nullptr, 88},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each case reopens the window, so the rule, the word and the run of the last case are gone.
    OpenWindow();
    SetRule(3, r.left, r.right, r.terminal);
    SetWord(r.word);
    Key(Qt::Key_F9);
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage(), r.message);
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Information);
    // Normal ends show the total in the title while the message is up. Abnormal ends still show
    // the step in progress.
    if (r.title != nullptr)
      EXPECT_EQ(dialogs_.Seen[0], Q(r.title));
    else
      EXPECT_TRUE(dialogs_.Seen[0].startsWith(Q("Выполнение программы - шаг ")));
    // Each step adds one "->" to the log, so counting '>' counts the steps.
    EXPECT_EQ(std::count(Run().TransformationLog.begin(), Run().TransformationLog.end(), '>'), r.steps);
    EXPECT_FALSE(Status().Running);
    EXPECT_EQ(Form().Mode(), WindowMode::Idle);
    // Both the messages and the seen titles are cleared, so that index 0 refers to the next case's
    // own message.
    dialogs_.Reset();
    dialogs_.Seen.clear();
  }
}

TEST_F(MarkovWindowTest, AWordTooLongIsNotRunAgainUntilTheInitialWordComesBack) {
  SetRule(1, "", "a");
  SetWord("");
  Key(Qt::Key_F9);
  // The rule adds one letter per step from the empty word, so the run stopped at 88 letters.
  ASSERT_EQ(Run().CurrentWord.size(), 88u);
  dialogs_.Reset();
  // From an over-long current word, both F9 and F8 refuse with an error and stay idle.
  for (Qt::Key key : {Qt::Key_F9, Qt::Key_F8}) {
    Key(key);
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "Длина слова больше максимально допустимого. Восстановите исходное слово.");
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
    EXPECT_FALSE(Status().Running);
    EXPECT_EQ(Form().Mode(), WindowMode::Idle);
    dialogs_.Reset();
  }
  // Backspace when idle restores the initial word, here the empty one, and F8 can start again.
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Run().CurrentWord, "");
  Key(Qt::Key_F8);
  EXPECT_TRUE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());
}

TEST_F(MarkovWindowTest, BackspaceStepsBackAndAtTheStartRestoresTheInitialWord) {
  LoadRewriter();
  Run().CurrentWord = "aab";  // a run goes on from the word shown, not the initial word
  // The first F8 only marks the rule. The other three step aab to bab, to bbb, to cbb.
  for (int i = 0; i < 4; ++i) Key(Qt::Key_F8);
  EXPECT_EQ(Run().CurrentWord, "cbb");
  // Each Backspace undoes one step while the run stays on. After three of them the step count is 0
  // and the title is back at step 1.
  const std::vector<std::string> back = {"bbb", "bab", "aab"};
  for (const std::string& word : back) {
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(Status().Running);
    EXPECT_EQ(Run().CurrentWord, word);
  }
  EXPECT_EQ(Status().StepCount, 0);
  EXPECT_EQ(Title(), Q("Выполнение программы - шаг 1"));
  Key(Qt::Key_Backspace);  // ends the run, and the initial word comes back
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(Run().CurrentWord, "ab");
  EXPECT_TRUE(dialogs_.Messages.empty());
}

TEST_F(MarkovWindowTest, TheStepBackItemAtTheStartOnlyEndsTheRun) {
  LoadRewriter();
  Run().CurrentWord = "bb";
  Key(Qt::Key_F8);
  // Unlike Backspace, the menu item at the start only ends the run. The word stays "bb", the word
  // the run started from, not the initial "ab".
  Form().stepBackAction_->trigger();
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(Run().CurrentWord, "bb");
}

TEST_F(MarkovWindowTest, BackspaceWhenIdleRestoresTheInitialWord) {
  LoadRewriter();
  Key(Qt::Key_F9);
  // After a continuous run the current word is the last word of that run.
  EXPECT_EQ(Run().CurrentWord, "cc");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Run().CurrentWord, "ab");
}

TEST_F(MarkovWindowTest, EscStopsAContinuousRunWithoutQuestionOrMessage) {
  SetRule(1, "a", "a");
  SetWord("a");
  // The Esc is queued before F9 starts, so the run meets it when it handles events after its first
  // step.
  QApplication::postEvent(&Form(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  Key(Qt::Key_F9);
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_FALSE(Status().Running);
  // The flag is left cleared after the run has ended.
  EXPECT_FALSE(Status().StopNoAsk);
  EXPECT_EQ(Run().TransformationLog, "a (1,1)-> a") << "stopped after the step in progress";
  EXPECT_EQ(Form().Mode(), WindowMode::Idle);
  EXPECT_EQ(Title(), Q("П р о г р а м м а:"));
}

// A menu opened with the mouse and closed with Esc leaves the keyboard focus
// on the menu bar; Esc and the other keys still reach the window, in a
// step-by-step run and between the steps of a continuous one.
TEST_F(MarkovWindowTest, KeysActAfterAMenuWasClosedWithEsc) {
  LoadRewriter();
  ASSERT_TRUE(OpenMenuAndCloseWithEsc());
  UserKey(Qt::Key_F8);
  UserKey(Qt::Key_F8);
  EXPECT_EQ(Run().CurrentWord, "bb");
  UserKey(Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());

  SetRule(1, "a", "a");
  SetWord("a");
  ASSERT_TRUE(OpenMenuAndCloseWithEsc());
  // The Esc goes to the widget holding the focus after the menu closed, or to the form when
  // nothing has it.
  QWidget* focus = QApplication::focusWidget();
  QApplication::postEvent(focus != nullptr ? focus : &Form(),
                          new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  UserKey(Qt::Key_F9);
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(Run().TransformationLog, "a (1,1)-> a") << "stopped after the step in progress";
  EXPECT_TRUE(dialogs_.Messages.empty());
}

// F4 first puts the initial word back as the current word: after a run, F4
// and "Отказ" show the initial word, not the run's last one.
TEST_F(MarkovWindowTest, F4PutsTheInitialWordBackBeforeItsInput) {
  LoadRewriter("ab");
  Key(Qt::Key_F9);
  ASSERT_EQ(Run().CurrentWord, "cc");
  Key(Qt::Key_F4);
  EXPECT_EQ(Run().CurrentWord, "ab");
  EXPECT_EQ(Form().wordEdit_->text(), Q("ab"));
  Cancel();
  EXPECT_EQ(Run().CurrentWord, "ab");
  EXPECT_EQ(Algorithm().Program.InitialWord, "ab");
}

// The last word of a run that has ended is drawn unmarked: at the step limit
// the occurrence found before the last step no longer stands to be replaced.
TEST_F(MarkovWindowTest, TheLastWordOfAnEndedRunIsDrawnUnmarked) {
  // Scans every pixel of the word picture for pure yellow, the colour in which the found
  // occurrence is marked.
  const auto yellowShown = [this] {
    const QImage image = Form().wordPicture_->Pixmap().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, y)) == QColor(255, 255, 0)) return true;
    return false;
  };
  SetRule(1, "a", "a");
  SetWord("xa");
  // One F8 finds rule 1's "a" in "xa" and marks it.
  Key(Qt::Key_F8);
  EXPECT_TRUE(yellowShown()) << "the occurrence is marked while the run goes on";
  Key(Qt::Key_Escape);

  // It starts true, so the test also fails if the watcher never runs.
  bool yellowAtTheEnd = true;
  // The watcher samples the word picture while the message is up, that is, after the run has
  // ended.
  dialogs_.Watch = [&] {
    yellowAtTheEnd = yellowShown();
    return QString();
  };
  Key(Qt::Key_F9);
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.");
  EXPECT_FALSE(yellowAtTheEnd);
}

TEST_F(MarkovWindowTest, TheStopItemAsksAndAContinuousRunGoesOnWhenTheAnswerIsNo) {
  struct Row {
    TAnswer answer;
    size_t messages;  // the question, and the step limit's message when the run went on
    int steps;
  };
  // Yes stops after the one step in progress. No lets the loop go on to the 500-step limit, whose
  // message comes second.
  const Row rows[] = {{TAnswer::Yes, 1, 1}, {TAnswer::No, 2, 500}};
  for (const Row& r : rows) {
    OpenWindow();
    SetRule(1, "a", "a");
    SetWord("a");
    dialogs_.Answers = {r.answer};
    // The stop item is triggered between two steps of the continuous run, which makes it ask.
    BetweenSteps([this] { Form().stopAction_->trigger(); });
    Key(Qt::Key_F9);
    ASSERT_EQ(dialogs_.Messages.size(), r.messages);
    EXPECT_EQ(dialogs_.Messages[0].Text, "Остановить выполнение программы?");
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Confirmation);
    EXPECT_EQ(std::count(Run().TransformationLog.begin(), Run().TransformationLog.end(), '>'), r.steps);
    EXPECT_FALSE(Status().Running);
    dialogs_.Reset();
  }
}

TEST_F(MarkovWindowTest, StopInAStepByStepRunEndsItAtOnce) {
  LoadRewriter();
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  // In a step-by-step run Esc ends the run at once, without asking.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());
  EXPECT_EQ(Run().CurrentWord, "bb");

  Key(Qt::Key_F8);
  // The stop item asks even in a step-by-step run. No keeps it running, and Yes ends it.
  dialogs_.Answers = {TAnswer::No};
  Form().stopAction_->trigger();
  EXPECT_TRUE(Status().Running);
  dialogs_.Answers = {TAnswer::Yes};
  Form().stopAction_->trigger();
  EXPECT_FALSE(Status().Running);
  // The two messages are the two questions; ending a step-by-step run adds no message.
  ASSERT_EQ(dialogs_.Messages.size(), 2u);
  EXPECT_EQ(LastMessage(), "Остановить выполнение программы?");
}

// Keys and commands that reach the window between two steps of a continuous
// run leave it alone, except the stop.
TEST_F(MarkovWindowTest, KeysBetweenStepsOfAContinuousRunDoNoHarm) {
  SetRule(1, "a", "a");
  SetWord("a");
  // All these keys are queued before F9, so the run meets them between its steps.
  for (Qt::Key key : {Qt::Key_F9, Qt::Key_F8, Qt::Key_Backspace, Qt::Key_F4, Qt::Key_F5})
    QApplication::postEvent(&Form(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  // Ctrl+O carries its control character as text, as a real key press would.
  QApplication::postEvent(&Form(), new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, "\x0f"));
  // It starts at -1, so a count above 0 proves the functor ran during the run, after at least one
  // step.
  int stepsSeen = -1;
  BetweenSteps([&] {
    stepsSeen = Status().StepCount;
    Form().restoreWordAction_->trigger();
    // The handlers are called directly as well as through the action, so that both ways are proved
    // to leave the run alone.
    Form().OnRestoreWord();
    Form().OnToggleSequence();
  });
  Key(Qt::Key_F9);
  EXPECT_GT(stepsSeen, 0);
  EXPECT_FALSE(InputOpen());
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.");
  // The run still reaches the 500-step limit, so none of the queued commands broke in.
  EXPECT_EQ(std::count(Run().TransformationLog.begin(), Run().TransformationLog.end(), '>'), 500);
}

TEST_F(MarkovWindowTest, ClosingTheWindowDuringARunStopsItAndEndsTheApplication) {
  SetRule(1, "a", "a");
  SetWord("a");
  // The close comes between two steps of the continuous run.
  BetweenSteps([this] { Form().close(); });
  Key(Qt::Key_F9);
  EXPECT_EQ(modal_.EndCode(), 0);
  EXPECT_TRUE(Form().CloseConfirmed);
  EXPECT_FALSE(Status().Running);
  EXPECT_TRUE(dialogs_.Messages.empty());
  // "a (1,1)-> a" is 11 characters, and a second step would make it 21. Under 20 thus means the
  // run stopped after at most one step.
  EXPECT_LT(Run().TransformationLog.size(), 20u);
}

TEST_F(MarkovWindowTest, ExitEndsTheApplication) {
  Form().exitAction_->trigger();
  EXPECT_EQ(modal_.EndCode(), 0);
  // The exit item ends the application with code 0 and confirms the close, like closing the
  // window.
  EXPECT_TRUE(Form().CloseConfirmed);
}

TEST_F(MarkovWindowTest, NotesKeepTheirNonBlankLinesAndMarkTheProgramChanged) {
  Form().notesAction_->trigger();
  ASSERT_TRUE(InputOpen());
  EXPECT_FALSE(Form().notesMemo_->isReadOnly());
  EXPECT_FALSE(Form().notesMemo_->isHidden()) << "the memo is laid out for notes even when empty";
  // Blank and whitespace-only lines are dropped, and the double space inside the first line
  // becomes one.
  Form().notesMemo_->setPlainText(Q("first  note\n\n   \nsecond\n\n"));
  Accept();
  EXPECT_FALSE(InputOpen());
  EXPECT_TRUE(Form().notesMemo_->isReadOnly());
  EXPECT_EQ(Form().notesMemo_->toPlainText(), Q("first note\nsecond"));
  // The notes are stored from index 1 of CommentLines, and kCommentTerminator marks their end.
  EXPECT_EQ(Shared().CommentLines[1], "first note");
  EXPECT_EQ(Shared().CommentLines[2], "second");
  EXPECT_EQ(Shared().CommentLines[3], kCommentTerminator);
  // Unlike a new initial word, new notes mark the program as changed.
  EXPECT_TRUE(Algorithm().Modified);
  EXPECT_FALSE(Form().notesLabel_->isHidden());
  EXPECT_EQ(Form().VisibleRows(), 11) << "the rule list makes room for the notes";
  EXPECT_EQ(Form().notesMemo_->y(), 515);  // 0.67 of 768

  Form().notesAction_->trigger();
  Form().notesMemo_->setPlainText(Q("other"));
  // Cancel puts back the accepted notes and makes the memo read-only again.
  Cancel();
  EXPECT_EQ(Form().notesMemo_->toPlainText(), Q("first note\nsecond"));
  EXPECT_TRUE(Form().notesMemo_->isReadOnly());
}

TEST_F(MarkovWindowTest, AReferenceExampleRefusesEditingItsNotesAndRules) {
  // A file name beginning with three digits and '_' makes the program a reference example.
  Shared().ProgramFileName = "/tmp/001_example.mar";
  for (QAction* action : {Form().notesAction_, Form().programAction_}) {
    dialogs_.Reset();
    action->trigger();
    EXPECT_FALSE(InputOpen());
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данный Нормальный алгоритм Маркова, запишите его на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.");
    EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Error);
  }
  // Neither the notes input nor the rule editor opens for the reference example.
  EXPECT_EQ(modal_.ShownCount(), 0) << "the editor stays closed";
}

TEST_F(MarkovWindowTest, HelpModesFollowTheRun) {
  HelpWindow help;
  TheHelpWindow = &help;
  LoadRewriter();
  Key(Qt::Key_F1);
  // The help mode depends on where help is asked for: 4 from F1 when idle, 5 from F1 during a run,
  // 2 from the menu item.
  EXPECT_EQ(Shared().HelpMode, 4);
  Key(Qt::Key_F8);
  Key(Qt::Key_F1);
  EXPECT_EQ(Shared().HelpMode, 5);
  Key(Qt::Key_Escape);
  Form().helpAction_->trigger();
  EXPECT_EQ(Shared().HelpMode, 2);
  // Help was shown three times, once per request.
  EXPECT_EQ(modal_.ShownCount(), 3);
  TheHelpWindow = nullptr;
}

TEST_F(MarkovWindowTest, TheSequenceDisplayShowsTheLogDuringARunAndTheNotesAfter) {
  LoadRewriter();
  // The stored notes and the memo are set to the same note, so the memo has something to show
  // again when the log gives way.
  Shared().CommentLines[1] = "note";
  Shared().CommentLines[2] = kCommentTerminator;
  Form().notesMemo_->setPlainText(Q("note"));
  Form().RedrawAll();
  Form().sequenceAction_->trigger();
  EXPECT_TRUE(Form().ShowsSequence());
  EXPECT_EQ(Form().sequenceAction_->text(), Q("Показывать только текущее слово при выполнении программы"));

  Key(Qt::Key_F8);
  // The first F8 only marks a rule, so the log holds just the starting word.
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"ab"});
  // The notes caption is hidden while the memo shows the log.
  EXPECT_TRUE(Form().notesLabel_->isHidden());
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"ab (1,1)-> bb (2,2)-> cb"});
  Key(Qt::Key_Backspace);
  // A step back also takes the last step off the log.
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"ab (1,1)-> bb"});
  Key(Qt::Key_F8);
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"ab (1,1)-> bb (2,2)-> cb"});

  Form().sequenceAction_->trigger();  // off during the run: the notes come back at once
  EXPECT_EQ(Form().sequenceAction_->text(), Q("Показывать последовательность преобразований слова при выполнении программы"));
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"note"});
  Form().sequenceAction_->trigger();
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"ab (1,1)-> bb (2,2)-> cb"});

  Key(Qt::Key_F9);
  EXPECT_FALSE(Status().Running);
  // When the run ends, the notes come back in the memo and the memo returns to its place at 515.
  EXPECT_EQ(MemoLines(*Form().notesMemo_), std::vector<std::string>{"note"});
  EXPECT_FALSE(Form().notesLabel_->isHidden());
  EXPECT_EQ(Form().notesMemo_->y(), 515);
}

TEST_F(MarkovWindowTest, WithoutNotesTheSequenceStillGetsItsRoom) {
  LoadRewriter();
  EXPECT_EQ(Form().VisibleRows(), 16);
  Form().sequenceAction_->trigger();
  Key(Qt::Key_F8);
  // With the sequence on, the memo appears for the run even without notes, and the rule list gives
  // up five rows for it.
  EXPECT_EQ(Form().VisibleRows(), 11);
  EXPECT_FALSE(Form().notesMemo_->isHidden());
  Key(Qt::Key_Escape);
  EXPECT_EQ(Form().VisibleRows(), 16);
  EXPECT_TRUE(Form().notesMemo_->isHidden());
}

// While a run goes on only the rows of the rule found and of the rule applied
// before it are painted again.
TEST_F(MarkovWindowTest, AStepRepaintsTwoRows) {
  // Rule 3 never applies, so its row must not be painted during the steps.
  SetRule(3, "x", "y");
  LoadRewriter("aab");
  RecordingCanvas recorder;
  Form().rulesPicture_->SetRecorder(&recorder);
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);  // aab -> bab, rule 1 found again
  // The drawing of the first two presses is cleared; only the third step is counted.
  recorder.Clear();
  Key(Qt::Key_F8);  // bab -> bbb by rule 1, rule 2 found now
  Form().rulesPicture_->SetRecorder(nullptr);
  // A few lines may be drawn, but fewer than ten shows that the grid of the whole list is not
  // drawn again.
  EXPECT_TRUE(recorder.OfKind(TDrawKind::Line).size() < 10u) << "no grid is drawn";
  const auto rows = recorder.OfKind(TDrawKind::Rectangle);
  // Exactly two rows are painted: the rule just applied, in white, and the rule found next, in
  // yellow, in list order.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Brush, kWhite);   // rule 1, applied
  EXPECT_EQ(rows[1].Brush, kYellow);  // rule 2, found
  EXPECT_LT(rows[0].Y1, rows[1].Y1);
  EXPECT_EQ(recorder.TextsEqual("1").size(), 1u);
  EXPECT_EQ(recorder.TextsEqual("2").size(), 1u);
  EXPECT_TRUE(recorder.TextsEqual("3").empty());
}

TEST_F(MarkovWindowTest, AClickOnTheBottomOrTopRowScrollsTheRuleList) {
  PictureBox* rules = Form().rulesPicture_;
  const int h = rules->height();
  // A click three pixels above the bottom edge is on the last visible row and scrolls the list
  // down by one, from top row 1 to 2.
  QTest::mouseClick(rules, Qt::LeftButton, Qt::NoModifier, QPoint(10, h - 3));
  EXPECT_EQ(Status().TopRow, 2);
  // A click on a middle row does not scroll.
  QTest::mouseClick(rules, Qt::LeftButton, Qt::NoModifier, QPoint(10, h / 2));
  EXPECT_EQ(Status().TopRow, 2);
  QTest::mouseClick(rules, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
  // The first click on the top row goes back to row 1. The second leaves it there, since the list
  // cannot scroll above the first rule.
  QTest::mouseClick(rules, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
  EXPECT_EQ(Status().TopRow, 1);

  LoadRewriter();
  Key(Qt::Key_F8);
  QTest::mouseClick(rules, Qt::LeftButton, Qt::NoModifier, QPoint(10, h - 3));
  // During a run, clicks on the bottom row do not scroll.
  EXPECT_EQ(Status().TopRow, 1) << "not during a run";
}

TEST_F(MarkovWindowTest, ARuleBelowTheListIsBroughtIntoView) {
  SetRule(30, "a", "b");
  SetRule(2, "b", "c");
  SetWord("a");
  Key(Qt::Key_F8);
  // Rule 30 is found below the list, so the top row becomes 15 and rule 30 is the last of the 16
  // visible rows.
  EXPECT_EQ(Status().TopRow, 30 - 16 + 1);
  Key(Qt::Key_F8);  // b: rule 2, above the list
  // Rule 2 is above the list, so it becomes the top row.
  EXPECT_EQ(Status().TopRow, 2);
}

// What each mode enables: the menus, the three execution items that change with
// the mode, the way back from the results and the hidden picture buttons.
TEST_F(MarkovWindowTest, EachModeEnablesItsCommands) {
  // Collects the enabled flag of every command, keyed by its object name, so that the whole state
  // compares as one map.
  auto state = [this] {
    std::map<std::string, bool> on;
    for (QAction* a : {Form().fileMenu_, Form().editMenu_, Form().runMenu_, Form().testingMenu_, Form().helpAction_,
                       Form().stepBackAction_, Form().stopAction_, Form().restoreWordAction_,
                       Form().backToProgramAction_})
      on[a->objectName().toStdString()] = a->isEnabled();
    for (int i = 1; i <= 5; ++i) on[Form().ToolButton(i)->objectName().toStdString()] = Form().ToolButton(i)->isEnabled();
    return on;
  };
  // Starts every known name as off and turns on only the listed ones, so each comparison checks
  // every command both ways.
  auto expect = [](std::initializer_list<const char*> enabled) {
    std::map<std::string, bool> on;
    for (const char* name : {"fileMenu", "editMenu", "runMenu", "testingMenu", "helpAction", "stepBackAction",
                             "stopAction", "restoreWordAction", "backToProgramAction", "wordButton", "programButton",
                             "runButton", "stepButton", "restoreButton"})
      on[name] = false;
    for (const char* name : enabled) on[name] = true;
    return on;
  };
  const auto idle = expect({"fileMenu", "editMenu", "runMenu", "testingMenu", "helpAction", "restoreWordAction",
                            "wordButton", "programButton", "runButton", "stepButton", "restoreButton"});
  const auto running = expect({"runMenu", "testingMenu", "helpAction", "stepBackAction", "stopAction", "runButton",
                               "stepButton", "restoreButton"});
  // While an input is open, only testing, help and restoring the word stay on.
  const auto input = expect({"testingMenu", "helpAction", "restoreWordAction"});
  EXPECT_EQ(state(), idle);

  LoadRewriter();
  Key(Qt::Key_F8);
  EXPECT_EQ(state(), running) << "step by step";
  // During a run the restore button is the step back, and its tooltip changes to say so.
  EXPECT_EQ(Form().restoreButton_->toolTip(), Q("Шаг назад"));
  Key(Qt::Key_Escape);
  EXPECT_EQ(state(), idle);
  EXPECT_EQ(Form().restoreButton_->toolTip(), Q("Восстановление исходного слова"));

  SetRule(1, "a", "a");
  SetWord("a");
  std::map<std::string, bool> continuous;
  BetweenSteps([&] {
    continuous = state();
    // Esc ends the loop once the state is taken. Otherwise the run would go on to the step limit
    // and bring up its message.
    Key(Qt::Key_Escape);
  });
  // The continuous run must enable the same commands as the step-by-step one.
  Key(Qt::Key_F9);
  EXPECT_EQ(continuous, running) << "continuous run";
  EXPECT_EQ(state(), idle);

  for (QAction* action : {Form().wordAction_, Form().notesAction_}) {
    action->trigger();
    EXPECT_EQ(state(), input) << action->objectName().toStdString();
    Cancel();
    EXPECT_EQ(state(), idle);
  }
}

// The hidden picture buttons still carry out their commands when clicked.
TEST_F(MarkovWindowTest, ThePictureButtonsCarryOutTheirCommands) {
  LoadRewriter();
  // Button 4 steps, 5 steps back or, when idle, restores, 3 runs, and 1 opens the word input.
  Form().ToolButton(4)->click();  // step
  EXPECT_TRUE(Status().Running);
  Form().ToolButton(4)->click();
  EXPECT_EQ(Run().CurrentWord, "bb");
  Form().ToolButton(5)->click();  // step back
  EXPECT_EQ(Run().CurrentWord, "ab");
  // At the start of the run the step back ends it.
  Form().ToolButton(5)->click();  // ends the run at its start
  EXPECT_FALSE(Status().Running);
  Form().ToolButton(3)->click();  // run
  EXPECT_EQ(Run().CurrentWord, "cc");
  Form().ToolButton(5)->click();  // restore
  EXPECT_EQ(Run().CurrentWord, "ab");
  Form().ToolButton(1)->click();  // the word input
  EXPECT_TRUE(InputOpen());
  // The word button is off while its own input is open.
  EXPECT_FALSE(Form().ToolButton(1)->isEnabled());
}

// The task list and the results are entered by the testing commands; the
// table says what they enable.
class ModeProbe : public MarkovWindow {
 public:
  using EmulatorWindow::SetMode;
};

TEST_F(MarkovWindowTest, TheTaskListAndTheResultsEnableTheirCommands) {
  // A separate window whose protected SetMode is made public, so that both testing modes can be
  // entered without a task.
  ModeProbe probe;
  struct Row {
    WindowMode mode;
    std::vector<QAction*> on;
    std::vector<QAction*> off;
  };
  const Row rows[] = {
      {WindowMode::TaskList,
       {},
       {probe.fileMenu_, probe.editMenu_, probe.runMenu_, probe.testingMenu_, probe.helpAction_}},
      {WindowMode::Results,
       {probe.testingMenu_, probe.helpAction_, probe.backToProgramAction_},
       {probe.fileMenu_, probe.editMenu_, probe.runMenu_, probe.stepBackAction_, probe.stopAction_}},
  };
  for (const Row& r : rows) {
    // Only the listed actions are checked in each mode; the others are not compared.
    probe.SetMode(r.mode);
    for (QAction* a : r.on) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : r.off) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  }
}

TEST_F(MarkovWindowTest, LeavingTheResultsRedrawsTheProgram) {
  LoadRewriter();
  Status().Testing = true;
  Shared().Task.TestCount = 3;
  // Three tests give four rows, one per test plus the header row.
  EXPECT_EQ(Form().LayoutForTests("Double the word.", 3), 4);
  EXPECT_FALSE(Form().resultsPicture_->isHidden());
  EXPECT_FALSE(Form().taskTextLabel_->isHidden());
  // The task text is shown without its final period.
  EXPECT_EQ(Form().taskTextLabel_->text(), Q("Double the word"));
  EXPECT_TRUE(Form().rulesPicture_->isHidden());
  EXPECT_TRUE(Form().wordPicture_->isHidden());
  Key(Qt::Key_F8);
  // With the results up, the run keys do nothing.
  EXPECT_FALSE(Status().Running) << "only Esc and F7 are taken with the results up";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Status().Testing);
  // Leaving the results also forgets the task, so F7 will ask for one again.
  EXPECT_EQ(Shared().Task.TestCount, 0);
  EXPECT_TRUE(Form().resultsPicture_->isHidden());
  EXPECT_TRUE(Form().taskTextLabel_->isHidden());
  EXPECT_FALSE(Form().rulesPicture_->isHidden());
  EXPECT_FALSE(Form().wordPicture_->isHidden());
  EXPECT_FALSE(Form().wordLabel_->isHidden());
}

}  // namespace
}  // namespace emu
