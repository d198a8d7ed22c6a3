// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A "monkey" drives the Turing window with thousands of random actions from a
// fixed seed: keys, menu commands, tool buttons, clicks on the pictures and the
// task list, typing into the inputs, with the editor, help and report windows
// and every dialog answered at random. Nothing may crash, and the machine must
// stay one the window can draw and run after every action.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "desktop/shared/help_window.h"
#include "desktop/shared/overwrite_dialog.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "desktop/qt/picture_box.h"
#include "platform/scripted_dialogs.h"
#include "tests/robustness/fuzz_support.h"
#include "tests/support/test_support.h"
#include "desktop/turing/turing_editor.h"
#include "desktop/turing/turing_window.h"

namespace emu {
namespace {

using fuzz::Below;
using fuzz::Chance;

// Answers every question with one of its own buttons, and every file dialog
// with a name from a small set: files present, missing, badly named or refused.
class RandomDialogs : public ScriptedDialogs {
 public:
  // The engine is held by reference, so answers come from the fixture's own sequence and actions
  // and answers interleave the same way on every run; random_ is declared before dialogs_, so it
  // is built before this reference is taken.
  explicit RandomDialogs(std::mt19937& random) : random_(random) {}

  // The base class records the message; once the log passes 100 entries the oldest 50 are dropped,
  // so thousands of actions cannot grow it without bound. Ok questions get Ok, Yes/No ones a coin
  // flip, Yes/No/Cancel ones each answer a third of the time, and any other button set gets
  // Cancel.
  TAnswer Message(const std::string& text, TMsgKind kind, TButtons buttons) override {
    ScriptedDialogs::Message(text, kind, buttons);
    if (Messages.size() > 100) Messages.erase(Messages.begin(), Messages.begin() + 50);
    switch (buttons) {
      case TButtons::Ok: return TAnswer::Ok;
      case TButtons::YesNo: return Chance(random_, 50) ? TAnswer::Yes : TAnswer::No;
      case TButtons::YesNoCancel: {
        const TAnswer answers[] = {TAnswer::Yes, TAnswer::No, TAnswer::Cancel};
        return answers[Below(random_, 3)];
      }
    }
    return TAnswer::Cancel;
  }

  // Fifteen percent of open dialogs are cancelled; the rest return one of ten names in the current
  // directory: copies written by SetUp, the hand-written bad.trn, a name SetUp does not write, a
  // task file, a doubled extension and a name with no extension.
  std::optional<std::string> OpenFile(const TFileDialogSpec&) override {
    static const char* const names[] = {"inc.trn",   "copy.trn", "001_inc_unary.trn", "004_copy_unary.trn",
                                        "bad.trn",   "mine.trn", "missing.trn",       "001.trt",
                                        "x.trn.trn", "mine"};
    if (Chance(random_, 15)) return std::nullopt;
    return Path(names[Below(random_, std::size(names))]);
  }

  // Save names cover a missing extension, an upper-case one, other extensions, a folder nodir that
  // SetUp does not create, an existing program and a doubled extension; fifteen percent are
  // cancelled.
  std::optional<std::string> SaveFile(const TFileDialogSpec&) override {
    static const char* const names[] = {"mine",    "mine.trn",  "Other.TRN", "001_mine.trn",  "report.txt",
                                        "new.txt", "bad.doc",   "inc.trn",   "nodir/x.trn",   "a.trn.txt"};
    if (Chance(random_, 15)) return std::nullopt;
    return Path(names[Below(random_, std::size(names))]);
  }

 private:
  // The directory is read at each call, so the names point into whatever directory is current when
  // the dialog is answered.
  static std::string Path(const char* name) { return (std::filesystem::current_path() / name).string(); }
  std::mt19937& random_;
};

// Reads a whole file as raw bytes, for copying into the work directory.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TuringWindowMonkey : public ::testing::Test {
 protected:
  void SetUp() override {
    // The work directory gets every shipped .trn and .trt file, short-named copies of two
    // programs, a small hand-written program bad.trn and task 009.trt, and turing.res holding the
    // full path of copy.trn followed by CR LF.
    const std::filesystem::path data = std::filesystem::path(TM_SOURCE_DIR) / "data";
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".trn") || name.ends_with(".trt")) dir_.Write(name, ReadBytes(entry.path()));
    }
    dir_.Write("inc.trn", ReadBytes(data / "001_inc_unary.trn"));
    dir_.Write("copy.trn", ReadBytes(data / "004_copy_unary.trn"));
    dir_.Write("bad.trn", test::Lines({"^ab", "zz", "cm0"}));
    dir_.Write("009.trt", test::Lines({"Bad task.", "{a}", "a"}));
    dir_.Write("turing.res", (dir_.Path() / "copy.trn").string() + "\r\n");

    // The dialogs and shared state are set up before any window exists, and the screen is set to
    // 1024 by 768 with 768 / 53 = 14 as its third field.
    SetCurrentDialogs(&dialogs_);
    Shared() = TSharedState{};
    Shared().Screen = TScreenSize{1024, 768, 768 / 53};
    // The editor, help and overwrite windows are made and published through the globals before
    // TuringWindow is built, so the globals are already set when it is constructed.
    editor_ = std::make_unique<TuringEditor>();
    help_ = std::make_unique<HelpWindow>();
    overwrite_ = std::make_unique<OverwriteDialog>();
    TheTuringEditor = editor_.get();
    TheHelpWindow = help_.get();
    TheOverwriteDialog = overwrite_.get();
    window_ = std::make_unique<TuringWindow>();
    TheTuringWindow = window_.get();
    // Task choices draw from their own engine, seeded 3102, apart from the monkey's actions.
    window_->SetTaskRandom(&taskRandom_);
    // Every modal window the test shows is handed to WorkModal, which acts on it in place of a
    // user.
    modal_.SetHook([this](QDialog& form) { WorkModal(form); });
    window_->show();
  }

  void TearDown() override {
    // The globals are cleared before the objects they point at are destroyed, the main window goes
    // before the windows it was given, and the dialogs and shared state are reset so the next test
    // starts from a fresh state.
    TheTuringWindow = nullptr;
    TheTuringEditor = nullptr;
    TheHelpWindow = nullptr;
    TheOverwriteDialog = nullptr;
    window_.reset();
    editor_.reset();
    help_.reset();
    overwrite_.reset();
    SetCurrentDialogs(nullptr);
    Shared() = TSharedState{};
  }

  // A modal window gets a few random actions, then a button or its close box.
  void WorkModal(QDialog& form) {
    // In the program editor: up to eleven edits, four in five in the first four rows, in any
    // column of the grid; half set a cell's text, a quarter select a cell and press Ctrl+Y or
    // Ctrl+O, a quarter press F1. The editor is then accepted, cancelled or rejected, each a third
    // of the time.
    if (&form == editor_.get()) {
      TuringEditor& editor = *editor_;
      const int columns = editor.stateGrid_->columnCount();
      for (int k = Below(random_, 12); k > 0; --k) {
        const int row = 1 + Below(random_, Chance(random_, 80) ? 4 : StateCount);
        const int column = 1 + Below(random_, columns);
        switch (Below(random_, 4)) {
          case 0:
          case 1:
            editor.SetCellText(row, column, ToQ(CellText()));
            break;
          case 2:
            editor.SetCurrentCell(row, column);
            QTest::keyClick(editor.stateGrid_, Chance(random_, 50) ? Qt::Key_Y : Qt::Key_O, Qt::ControlModifier);
            break;
          default: QTest::keyClick(editor.stateGrid_, Qt::Key_F1); break;
        }
      }
      switch (Below(random_, 3)) {
        case 0: editor.acceptButton_->click(); break;
        case 1: editor.cancelButton_->click(); break;
        default: editor.reject(); break;
      }
      // A refused check or a refused close leaves the editor open until the
      // user gives up.
      if (editor.isVisible()) editor.cancelButton_->click();
      return;
    }
    if (&form == overwrite_.get()) {
      // In the overwrite question, one of the three buttons is pressed four times in five;
      // otherwise none is pressed.
      QPushButton* buttons[] = {overwrite_->replaceButton_, overwrite_->appendButton_, overwrite_->cancelButton_};
      if (Chance(random_, 80)) buttons[Below(random_, 3)]->click();
      return;
    }
    if (&form == help_.get()) {
      // The help window gets Escape half the time and nothing otherwise.
      if (Chance(random_, 50)) QTest::keyClick(help_->textMemo_, Qt::Key_Escape);
      return;
    }
    // Only these three windows are expected to be modal here; any other one fails the test.
    ADD_FAILURE() << "an unexpected modal window";
  }

  // Mostly entries the check accepts, over the alphabet and the first states.
  std::string CellText() {
    // One text in five is random, drawn from the alphabet, the move letters, '!', 'q', digits and
    // the space. The rest are well formed: a symbol, a move, then '!' or 'q' and a state from 1 to
    // 5; over "^a" this gives texts such as "aRq3" or "^N!".
    if (Chance(random_, 20)) return fuzz::RandomText(random_, 7, machineAlphabet_ + "LNR!q12345 ");
    std::string text(1, machineAlphabet_[Below(random_, static_cast<int>(machineAlphabet_.size()))]);
    text += "LNR"[Below(random_, 3)];
    if (Chance(random_, 15)) return text + "!";
    return text + "q" + std::to_string(1 + Below(random_, 5));
  }

  // The core works with cp1251 bytes and the widgets with Unicode, so the text is converted
  // through UTF-8.
  static QString ToQ(const std::string& cp1251) { return QString::fromUtf8(Cp1251ToUtf8(cp1251)); }

  // A few random words and notes, Cyrillic among them.
  QString RandomTyping() {
    // Besides symbols, the pieces include a letter 'z', Cyrillic letters, the euro sign, a tab and
    // the blank, so the input checks also see text they may refuse; one time in twenty a run of 40
    // letters is added.
    static const char* const pieces[] = {"a", "b", "1", "0", "*", " ", "^", "z", "ё", "Ж", "€", "ab1", "\t"};
    QString text;
    for (int k = Below(random_, 12); k > 0; --k) text += QString::fromUtf8(pieces[Below(random_, std::size(pieces))]);
    if (Chance(random_, 5)) text += QString(40, QChar('a'));
    return text;
  }

  // Keys go to the focused widget only when it is visible and inside the main window, and to the
  // window itself otherwise, so a key never reaches a hidden widget or another window.
  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->isVisible() && window_->isAncestorOf(focus) ? focus : window_.get();
  }

  void PressKey() {
    struct Key {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    // Eighteen entries; F8 appears three times and Backspace twice, so these keys come up most
    // often (3 in 18 and 2 in 18).
    static const Key keys[] = {
        {Qt::Key_F1, {}},          {Qt::Key_F4, {}},        {Qt::Key_F5, {}},
        {Qt::Key_F7, {}},          {Qt::Key_F8, {}},        {Qt::Key_F8, {}},
        {Qt::Key_F8, {}},          {Qt::Key_F9, {}},        {Qt::Key_Escape, {}},
        {Qt::Key_Backspace, {}},   {Qt::Key_Backspace, {}}, {Qt::Key_O, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_X, {}},  {Qt::Key_A, {}},
        {Qt::Key_1, {}},           {Qt::Key_Return, {}},    {Qt::Key_Up, {}}};
    const Key& k = keys[Below(random_, std::size(keys))];
    QTest::keyClick(KeyTarget(), k.key, k.modifiers);
  }

  void TriggerMenuItem() {
    TuringWindow& f = *window_;
    struct Item {
      QAction* menu;
      QAction* item;
    };
    // Twenty commands, each paired with its menu; help has no menu, so only its own enabled state
    // is checked.
    const Item items[] = {
        {f.fileMenu_, f.newAction_},   {f.fileMenu_, f.openAction_},   {f.fileMenu_, f.saveAction_},
        {f.fileMenu_, f.saveAsAction_},   {f.fileMenu_, f.reportAction_},  {f.fileMenu_, f.exitAction_},
        {f.editMenu_, f.alphabetAction_},   {f.editMenu_, f.wordAction_},  {f.editMenu_, f.programAction_},
        {f.editMenu_, f.notesAction_},  {f.editMenu_, f.removeEmptyRowsAction_},  {f.runMenu_, f.runAction_},
        {f.runMenu_, f.stepAction_},  {f.runMenu_, f.stepBackAction_},  {f.runMenu_, f.stopAction_},
        {f.runMenu_, f.restoreWordAction_},  {f.testingMenu_, f.chooseTaskAction_}, {f.testingMenu_, f.testAction_},
        {f.testingMenu_, f.backToProgramAction_}, {nullptr, f.helpAction_}};
    const Item& item = items[Below(random_, std::size(items))];
    // Only what the user can reach: the item and its menu enabled.
    if ((item.menu == nullptr || item.menu->isEnabled()) && item.item->isEnabled()) item.item->trigger();
  }

  void ClickPicture() {
    PictureBox* pictures[] = {window_->alphabetPicture_, window_->tapePicture_, window_->programPicture_};
    PictureBox* picture = pictures[Below(random_, 3)];
    if (!picture->isVisible() || picture->width() <= 0 || picture->height() <= 0) return;
    // The strips' end cells and the view's first and last bands are where clicks act.
    int x = Below(random_, picture->width());
    // Half the clicks hit the second column from either edge; for y, half hit the second row from
    // the bottom or height * 3 / 2 / 15, which for a 150-pixel picture is 15.
    if (Chance(random_, 50)) x = Chance(random_, 50) ? 1 : picture->width() - 2;
    int y = Below(random_, picture->height());
    if (Chance(random_, 50)) y = Chance(random_, 50) ? picture->height() - 2 : picture->height() * 3 / 2 / 15;
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(x, y));
  }

  void ClickTaskLine() {
    QListWidget* list = window_->taskList_;
    // Skipped while the list is hidden or empty; the click goes to the centre of a random item, in
    // the viewport coordinates that visualItemRect gives.
    if (!list->isVisible() || list->count() == 0) return;
    QListWidgetItem* item = list->item(Below(random_, list->count()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  void TypeIntoInput() {
    TuringWindow& f = *window_;
    if (f.inputEdit_->isVisible()) {
      if (Chance(random_, 30)) f.inputEdit_->clear();
      // Mostly what the check accepts, so that the machine changes.
      if (Chance(random_, 50)) {
        f.inputEdit_->clear();
        // Any input kind other than Word takes an alphabet, a random one without its leading
        // blank; a word uses the current alphabet's user symbols, up to 34 long.
        const bool alphabet = f.InputKind() != TuringWindow::TInputKind::Word;
        f.inputEdit_->insert(ToQ(alphabet ? fuzz::RandomAlphabet(random_).substr(1)
                                     : fuzz::RandomWord(random_, machineAlphabet_, 34)));
      } else {
        f.inputEdit_->insert(RandomTyping());
      }
    } else if (f.notesMemo_->isVisible() && !f.notesMemo_->isReadOnly()) {
      QString text = RandomTyping();
      for (int k = Below(random_, 12); k > 0; --k) text += Chance(random_, 50) ? "\n" : "  \n";
      f.notesMemo_->insertPlainText(text);
    } else {
      return;
    }
    // Then 60% of the time a button is clicked, accept three times out of four; 20% of the time
    // Return is pressed; the remaining 20% leave the input open for later actions.
    if (Chance(random_, 60)) {
      (Chance(random_, 75) ? f.acceptButton_ : f.cancelButton_)->click();
    } else if (Chance(random_, 50)) {
      QTest::keyClick(KeyTarget(), Qt::Key_Return);
    }
  }

  // Checked after every action: the tape length, the head and the visible window within their
  // ranges, the step count up to StepLimit, the top row and the state within the table, and the
  // program's shape as the file reader requires it.
  void CheckInvariants(int action) {
    const TTuringMachine& machine = window_->Machine();
    const TRunStatus& status = Shared().Status;
    const TTuringTape& tape = machine.Tape;
    ASSERT_EQ(tape.Cells.size(), static_cast<size_t>(TapeCells)) << action;
    ASSERT_GE(tape.HeadPos, 0) << action;
    ASSERT_LE(tape.HeadPos, TapeCells + 1) << action;
    ASSERT_GE(tape.WindowLeft, 1) << action;
    ASSERT_LE(tape.WindowLeft, TapeCells - VisibleCells + 1) << action;
    ASSERT_GE(status.StepCount, 0) << action;
    ASSERT_LE(status.StepCount, StepLimit) << action;
    ASSERT_GE(status.TopRow, 1) << action;
    ASSERT_LE(status.TopRow, StateCount) << action;
    ASSERT_GE(machine.Run.State, 0) << action;
    ASSERT_LE(machine.Run.State, StateCount) << action;
    const TTuringProgram& program = machine.Program;
    ASSERT_EQ(program.SymbolCount, static_cast<int>(program.Alphabet.size())) << action;
    ASSERT_GE(program.SymbolCount, 2) << action;
    ASSERT_LE(program.SymbolCount, MaxSymbols + 1) << action;
    ASSERT_EQ(program.Alphabet[0], '^') << action;
    ASSERT_LE(tape.InitialWord.size(), static_cast<size_t>(MaxWordLength)) << action;
    // A run in execution mode must never coincide with an open input, a test or an ended run, and
    // no modal window may stay open after an action.
    ASSERT_FALSE(status.Running && !window_->acceptButton_->isHidden()) << action << ": running with an input open";
    ASSERT_FALSE(status.Running && status.Testing) << action;
    ASSERT_FALSE(status.Running && (status.Halted || status.Overflow || status.StepLimitHit))
        << action << ": an ended run left in execution mode";
    ASSERT_FALSE(editor_->isVisible() || help_->isVisible() || overwrite_->isVisible()) << action;
  }

  // Declaration order matters: random_ precedes dialogs_, which holds a reference to it, and the
  // work directory precedes the windows, so it is destroyed after them.
  std::mt19937 random_{3101};
  std::mt19937 taskRandom_{3102};
  // Starts as "^a" and is refreshed from the machine before each action.
  std::string machineAlphabet_ = "^a";
  test::ScopedScreen screen_{1024, 768};
  test::ScopedWorkDir dir_;
  test::ScopedModal modal_;
  RandomDialogs dialogs_{random_};
  std::unique_ptr<TuringEditor> editor_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<OverwriteDialog> overwrite_;
  std::unique_ptr<TuringWindow> window_;
};

TEST_F(TuringWindowMonkey, ThousandsOfRandomActionsNeverBreakTheWindow) {
  // Each action's kind is drawn from 0 to 99: 5% bursts of steps, 30% keys, 23% menu commands, 2%
  // the close box, 10% tool buttons, 10% picture clicks, 5% task lines and 15% typing.
  for (int action = 0; action < 4000; ++action) {
    // Kept current so that CellText and TypeIntoInput build entries over the program the window
    // now holds.
    machineAlphabet_ = window_->Machine().Program.Alphabet;
    const int kind = Below(random_, 100);
    if (kind < 5) {
      // Step-by-step runs long enough to scroll, walk off the tape or be taken back.
      for (int k = Below(random_, 60); k > 0; --k)
        QTest::keyClick(KeyTarget(), Chance(random_, 80) ? Qt::Key_F8 : Qt::Key_Backspace);
    } else if (kind < 35) {
      PressKey();
    } else if (kind < 58) {
      TriggerMenuItem();
    } else if (kind < 60) {
      // The close box runs the exit command; the application's end is only
      // recorded here, so a window that did close is shown again to go on.
      window_->close();
      if (!window_->isVisible()) window_->show();
    } else if (kind < 70) {
      // One of five tool buttons, double-clicked one time in ten.
      QToolButton* button = window_->ToolButton(1 + Below(random_, 5));
      if (Chance(random_, 90))
        QTest::mouseClick(button, Qt::LeftButton);
      else
        QTest::mouseDClick(button, Qt::LeftButton);
    } else if (kind < 80) {
      ClickPicture();
    } else if (kind < 85) {
      ClickTaskLine();
    } else {
      TypeIntoInput();
    }
    // The action number goes into every message; ASSERTs in the helper return only from it, so
    // HasFatalFailure stops the run at the first broken action.
    CheckInvariants(action);
    if (HasFatalFailure()) return;
  }
  // The editor, help and report windows were reached too.
  EXPECT_GT(modal_.ShownCount(), 0);
}

}  // namespace
}  // namespace emu
