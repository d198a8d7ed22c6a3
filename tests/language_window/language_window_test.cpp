// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both emulator windows in English (menus, a run to its end, a refused word,
// the program editor, task checking), and the bar's language item: the switch
// reaches every open window at once, leaves a run where it was, and the
// choice outlives the window.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/language.h"
#include "common/menus.h"
#include "common/text_utils.h"
#include "desktop/markov/markov_editor.h"
#include "desktop/markov/markov_window.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"
#include "desktop/shared/overwrite_dialog.h"
#include "desktop/shared/ui_language.h"
#include "desktop/start_screen.h"
#include "desktop/turing/turing_editor.h"
#include "desktop/turing/turing_window.h"
#include "markov/texts.h"
#include "platform/cp1251.h"
#include "platform/recording_canvas.h"
#include "support/english_fixture.h"
#include "support/markov_window_fixture.h"
#include "support/task_testing_fixture.h"
#include "support/test_support.h"
#include "support/turing_window_fixture.h"
#include "turing/texts.h"

namespace emu {
namespace {

using test::W;

// Builds a QString from a UTF-8 literal, so expected texts holding Cyrillic or other non-ASCII
// characters compare correctly with widget texts.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// True as soon as one UTF-16 unit lies in U+0400..U+04FF, the basic Cyrillic block. For example,
// "Язык" is caught on its first character and "File" gives false, as does an empty text.
bool HasCyrillic(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x400 && c.unicode() <= 0x4FF) return true;
  return false;
}

// The window's bar against the core's menus: every title and item in order
// with its caption in the language chosen now (the page's own items left out).
void ExpectMenusOf(const EmulatorWindow& window, std::span<const TMenu> menus) {
  // The count check is an ASSERT, so a bar with an extra or missing title returns before bar[i]
  // could index past the end.
  const QList<QAction*> bar = window.menuBar_->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
  for (size_t i = 0; i < menus.size(); ++i) {
    // Titles are matched by position, and the index is streamed so a failure names the menu.
    EXPECT_EQ(bar[i]->text(), QText(menus[i].Title)) << i;
    std::vector<QString> expected;
    // Items flagged PageOnly are left out of the expectation, since the bar does not show them.
    for (const TMenuItem& item : menus[i].Items)
      if (!item.PageOnly) expected.push_back(QText(item.Caption));
    std::vector<QString> shown;
    // A title without a submenu gives an empty shown list, so it passes only when all of that
    // menu's items are PageOnly.
    if (bar[i]->menu() != nullptr)
      for (QAction* action : bar[i]->menu()->actions())
        if (!action->isSeparator()) shown.push_back(action->text());
    EXPECT_EQ(shown, expected) << bar[i]->text().toStdString();
  }
}

// Every caption of the bar, titles and items, without Cyrillic but the
// language item's name of the other language.
void ExpectNoRussianOnTheBar(const EmulatorWindow& window) {
  for (QAction* top : window.menuBar_->actions()) {
    // The language item is skipped because its caption names the other language, which in English
    // is "Language: Русский".
    if (top == window.languageAction_) continue;
    EXPECT_FALSE(HasCyrillic(top->text())) << top->text().toStdString();
    // A title without a submenu has only its own caption checked.
    if (top->menu() == nullptr) continue;
    for (QAction* action : top->menu()->actions()) {
      EXPECT_FALSE(HasCyrillic(action->text())) << action->text().toStdString();
    }
  }
}

// The Turing window fixture, switched to English, with the task-testing helpers (WriteTask,
// ClickListLine, Task) layered on top.
class TuringInEnglish : public test::TaskTestingFixture<test::InEnglish<test::TuringWindowFixture>> {
 protected:
  void SetUp() override {
    TaskTestingFixture::SetUp();
    // Watch gives the status line's text, or an empty string when no Turing window exists.
    // ARunEndsWithItsEnglishMessage reads what it gave in dialogs_.Seen to check the status line
    // while the halt message is up.
    dialogs_.Watch = [] { return TheTuringWindow != nullptr ? TheTuringWindow->statusLabel_->text() : QString(); };
    // The window is opened only after the base SetUp, so it is built with English already chosen.
    OpenWindow();
  }
  // Each character is sent as its own click with Key_unknown and the character as text, so the
  // edit takes it as typed text rather than as a named key. This lets 'ж' arrive as though typed.
  void Type(const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, Form().inputEdit_, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
};

TEST_F(TuringInEnglish, TheBarTheCaptionsAndTheTitleAreEnglish) {
  ExpectMenusOf(Form(), TuringMenus());
  ExpectNoRussianOnTheBar(Form());
  EXPECT_EQ(Form().fileMenu_->text(), Q("File"));
  EXPECT_EQ(Form().runAction_->text(), Q("Run - F9"));
  EXPECT_EQ(Form().languageAction_->text(), Q("Language: Русский"));
  EXPECT_EQ(Form().windowTitle(), Q("Turing machines"));
  EXPECT_EQ(Form().alphabetLabel_->text(), Q("Alphabet:"));
  EXPECT_EQ(Form().tapeLabel_->text(), Q("Tape:"));
  EXPECT_EQ(Form().statusLabel_->text(), Q("P r o g r a m"));
  // The tooltip is compared with the text table's entry and also checked for Cyrillic on its own,
  // because matching the entry alone would still pass if the entry itself held Russian.
  EXPECT_EQ(Form().runButton_->toolTip(), QText(TCommonText::ToolRun));
  EXPECT_FALSE(HasCyrillic(Form().runButton_->toolTip()));
}

TEST_F(TuringInEnglish, ARunEndsWithItsEnglishMessage) {
  LoadRewriter("aab");
  // One F8 enters the step-by-step run: the status line counts step 1, and the restore button's
  // hint becomes the step-back hint.
  Key(Qt::Key_F8);
  EXPECT_EQ(Form().statusLabel_->text(), Q("Running the program - step 1"));
  EXPECT_EQ(Form().restoreButton_->toolTip(), QText(TCommonText::StepBackHint));
  // F9 runs to the end, which must give exactly one message, an Information one.
  Key(Qt::Key_F9);
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "The program has halted.");
  EXPECT_EQ(dialogs_.Messages[0].Kind, TMsgKind::Information);
  // While the halt message was up, the status line showed the step total, here 4 for the word
  // "aab".
  EXPECT_EQ(dialogs_.Seen[0], Q("Total steps - 4"));
  // After the message, both the status line and the restore hint go back to their idle texts.
  EXPECT_EQ(Form().statusLabel_->text(), Q("P r o g r a m"));
  EXPECT_EQ(Form().restoreButton_->toolTip(), QText(TTuringText::RestoreTapeHint));
}

TEST_F(TuringInEnglish, ASymbolOutsideTheAlphabetIsRefusedInEnglish) {
  LoadRewriter("");
  // F4 opens the word input. 'ж' is not in the alphabet, so Accept is refused with an English
  // message and the input stays open for correction.
  Key(Qt::Key_F4);
  Type(Q("aж"));
  Accept();
  EXPECT_EQ(LastMessage(), "Error: the symbol 'ж' is not in the alphabet.");
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(Form().acceptButton_->text(), Q("Enter"));
  EXPECT_EQ(Form().cancelButton_->text(), QText(TCommonText::Cancel));
}

TEST_F(TuringInEnglish, TheProgramEditorOpensInEnglish) {
  TuringEditor editor;
  // F5 reaches the editor through TheTuringEditor. The global is cleared at the end because the
  // editor lives on the stack and must not be left pointed to after the test.
  TheTuringEditor = &editor;
  LoadRewriter("a");
  // The hook runs while the editor is shown modally, so its captions are checked in that state.
  // ShownCount of 1 proves the hook ran once.
  modal_.SetHook([&](QDialog&) {
    EXPECT_EQ(editor.windowTitle(), Q("Entering and changing the program"));
    EXPECT_EQ(editor.titleLabel_->text(), Q("Program"));
    EXPECT_EQ(editor.acceptButton_->text(), Q("Enter"));
    EXPECT_EQ(editor.cancelButton_->text(), QText(TCommonText::EditorCancel));
    EXPECT_EQ(editor.helpMemo_->toPlainText().isEmpty(), false);
  });
  Key(Qt::Key_F5);
  EXPECT_EQ(modal_.ShownCount(), 1);
  TheTuringEditor = nullptr;
}

TEST_F(TuringInEnglish, TheTaskListAndTheResultsTableAreEnglish) {
  RecordingCanvas table;
  // Texts drawn into the program picture are recorded in table. The recorder is detached at the
  // end, before table goes out of scope.
  Form().programPicture_->SetRecorder(&table);
  // The task has two tests, so after the single list line is clicked TestCount must be 2.
  WriteTask("001.trt", "Replace every a with b.", "{a,b}", {"aab bbb", "<> a"});
  LoadRewriter("a");
  Form().chooseTaskAction_->trigger();
  EXPECT_EQ(Form().taskListLabel_->text(), Q("Choose a task"));
  ClickListLine(0);
  ASSERT_EQ(Task().TestCount, 2);
  // Each heading of the results table, and the empty-word mark, must appear among the recorded
  // texts in the form Utf8Text gives.
  for (TCommonText text : {TCommonText::ResultsInitialWord, TCommonText::ResultsExpected, TCommonText::ResultsObtained,
                           TCommonText::EmptyWord})
    EXPECT_FALSE(table.TextsEqual(Utf8Text(text)).empty()) << Utf8Text(text);
  EXPECT_FALSE(table.TextsEqual("Expected result").empty());
  Form().programPicture_->SetRecorder(nullptr);
}

class MarkovInEnglish : public test::TaskTestingFixture<test::InEnglish<test::MarkovWindowFixture>> {
 protected:
  void SetUp() override {
    TaskTestingFixture::SetUp();
    OpenWindow();
  }
  // In the Markov window the title label also serves as the status line; during a run it shows the
  // step count.
  QString Title() { return Form().titleLabel_->text(); }
};

TEST_F(MarkovInEnglish, TheBarTheCaptionsAndTheTitleAreEnglish) {
  ExpectMenusOf(Form(), MarkovMenus());
  ExpectNoRussianOnTheBar(Form());
  EXPECT_EQ(Form().fileMenu_->text(), Q("File"));
  EXPECT_EQ(Form().runAction_->text(), Q("Run - F9"));
  EXPECT_EQ(Form().windowTitle(), Q("Normal Markov algorithms"));
  EXPECT_EQ(Form().wordLabel_->text(), Q("Word:"));
  EXPECT_EQ(Title(), Q("P r o g r a m:"));
  EXPECT_EQ(Form().sequenceAction_->text(), QText(TCommonText::MenuShowSequence));
}

TEST_F(MarkovInEnglish, ARunEndsWithItsEnglishMessage) {
  LoadRewriter();
  Key(Qt::Key_F8);
  EXPECT_EQ(Title(), Q("Running the program - step 1"));
  Key(Qt::Key_F9);
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  // The comparison is exact, including the message's trailing space.
  EXPECT_EQ(LastMessage(), "No rule applies. The program has halted. ");
  EXPECT_EQ(dialogs_.Seen[0], Q("Total steps - 3"));
  EXPECT_EQ(Title(), Q("P r o g r a m:"));
}

TEST_F(MarkovInEnglish, ACharacterTheFilesCannotHoldIsRefusedInEnglish) {
  SetWord("x");
  Key(Qt::Key_F4);
  // The word is set directly rather than typed. '中' is a character the files cannot hold, so
  // Accept gives one refusal and leaves the input open.
  Form().wordEdit_->setText(Q("a中b"));
  Accept();
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Error: the symbol '中' cannot be used in the word.");
  EXPECT_TRUE(InputOpen());
}

TEST_F(MarkovInEnglish, TheProgramEditorOpensInEnglish) {
  MarkovEditor editor;
  // This is the same pattern as the Turing editor test: a stack editor is reached through the
  // global, checked from the modal hook, and the global is cleared before the editor is destroyed.
  TheMarkovEditor = &editor;
  modal_.SetHook([&](QDialog&) {
    EXPECT_EQ(editor.windowTitle(), Q("Entering and changing the program"));
    EXPECT_EQ(editor.titleLabel_->text(), Q("Program"));
    EXPECT_EQ(editor.acceptButton_->text(), Q("Enter"));
  });
  Key(Qt::Key_F5);
  EXPECT_EQ(modal_.ShownCount(), 1);
  TheMarkovEditor = nullptr;
}

TEST_F(MarkovInEnglish, TheTaskListAndTheResultsTableAreEnglish) {
  RecordingCanvas table;
  // The Markov window draws its results table in resultsPicture_, not in the program picture as
  // the Turing window does.
  Form().resultsPicture_->SetRecorder(&table);
  WriteTask("001.mrt", "Turn ab into cc.", "{a,b,c}", {"ab cc", "<> <>"});
  LoadRewriter();
  Form().chooseTaskAction_->trigger();
  EXPECT_EQ(Form().taskListLabel_->text(), Q("Choose a task"));
  ClickListLine(0);
  ASSERT_EQ(Task().TestCount, 2);
  for (TCommonText text : {TCommonText::ResultsInitialWord, TCommonText::ResultsExpected, TCommonText::ResultsObtained,
                           TCommonText::EmptyWord})
    EXPECT_FALSE(table.TextsEqual(Utf8Text(text)).empty()) << Utf8Text(text);
  EXPECT_FALSE(table.TextsEqual("Obtained result").empty());
  Form().resultsPicture_->SetRecorder(nullptr);
}

// The language item, from a window that starts in Russian; a Markov window
// is open beside the Turing one.
class LanguageItem : public test::TuringWindowFixture {
 protected:
  void SetUp() override {
    TuringWindowFixture::SetUp();
    // The compiled catalogues are added before the window opens, so the window starts in Russian
    // and can switch to English.
    AddCompiledCatalogues();
    OpenWindow();
  }
  void TearDown() override {
    // The Markov window is destroyed and unregistered before the Turing window closes. Setting
    // Russian again makes every test start in Russian, whatever the test switched to.
    markov_.reset();
    TheMarkovWindow = nullptr;
    CloseWindow();
    SetLanguage(kRussian);
    TuringWindowFixture::TearDown();
  }
  MarkovWindow& OpenMarkov() {
    // The window is owned by markov_ and registered in TheMarkovWindow, which puts it within reach
    // of a language switch made from the Turing window.
    markov_ = std::make_unique<MarkovWindow>();
    TheMarkovWindow = markov_.get();
    markov_->show();
    return *markov_;
  }
  std::unique_ptr<MarkovWindow> markov_;
};

TEST_F(LanguageItem, SwitchesEveryOpenWindowAndBack) {
  MarkovWindow& markov = OpenMarkov();
  ASSERT_EQ(Form().languageAction_->text(), Q("Язык: English"));
  ASSERT_TRUE(Form().languageAction_->isEnabled());

  // Triggering the Turing window's item must switch both windows. The later trigger from the
  // Markov window's item switches both back, so either item reaches every open window.
  Form().languageAction_->trigger();
  EXPECT_EQ(Language(), "en");
  for (const EmulatorWindow* window : std::initializer_list<const EmulatorWindow*>{&Form(), &markov}) {
    EXPECT_EQ(window->fileMenu_->text(), Q("File"));
    EXPECT_EQ(window->languageAction_->text(), Q("Language: Русский"));
    EXPECT_EQ(window->acceptButton_->text(), Q("Enter"));
    EXPECT_EQ(window->runButton_->toolTip(), QText(TCommonText::ToolRun));
    ExpectNoRussianOnTheBar(*window);
  }
  ExpectMenusOf(Form(), TuringMenus());
  ExpectMenusOf(markov, MarkovMenus());
  EXPECT_EQ(Form().windowTitle(), Q("Turing machines"));
  EXPECT_EQ(Form().alphabetLabel_->text(), Q("Alphabet:"));
  EXPECT_EQ(Form().statusLabel_->text(), Q("P r o g r a m"));
  EXPECT_EQ(Form().wordButton_->toolTip(), QText(TCommonText::ToolEditWord));
  EXPECT_EQ(markov.windowTitle(), Q("Normal Markov algorithms"));
  EXPECT_EQ(markov.titleLabel_->text(), Q("P r o g r a m:"));
  EXPECT_EQ(markov.wordLabel_->text(), Q("Word:"));
  // The choice is written to kLanguageFile in the test directory at each switch: "en" here, "ru"
  // after switching back.
  EXPECT_EQ(dir_.Read(kLanguageFile), "en");

  markov.languageAction_->trigger();
  EXPECT_EQ(Language(), kRussian);
  EXPECT_EQ(Form().fileMenu_->text(), Q("Файл"));
  EXPECT_EQ(markov.fileMenu_->text(), Q("Файл"));
  EXPECT_EQ(Form().windowTitle(), Q("Машины Тьюринга"));
  EXPECT_EQ(markov.windowTitle(), Q("Hopмальные алгоритмы Маркова"));
  EXPECT_EQ(Form().statusLabel_->text(), Q("П р о г р а м м а"));
  EXPECT_EQ(Form().wordButton_->toolTip(), Q("Редактирование исходного слова"));
  EXPECT_EQ(dir_.Read(kLanguageFile), "ru");
}

// A step-by-step run goes on where it was, its status line in the new
// language; the title keeps the program's path.
TEST_F(LanguageItem, ARunGoesOnAcrossTheSwitch) {
  const std::string path = (dir_.Path() / "swap.trn").string();
  LoadRewriter("aab");
  // The program file name is set and the window redrawn, so the title carries the path that must
  // survive the switch.
  Shared().ProgramFileName = path;
  Form().RedrawAll();
  // The first F8 starts the run and the second makes one step. The status line shows the next step
  // number, so StepCount 1 reads "step 2", and after one more F8 StepCount 2 reads "step 3".
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  ASSERT_EQ(Status().StepCount, 1);
  // The head position is kept to prove that the switch leaves the tape where it was.
  const int head = Machine().Tape.HeadPos;

  Form().languageAction_->trigger();
  EXPECT_TRUE(Status().Running);
  EXPECT_EQ(Form().Mode(), WindowMode::Executing);
  EXPECT_EQ(Status().StepCount, 1);
  EXPECT_EQ(Machine().Tape.HeadPos, head);
  EXPECT_EQ(Form().statusLabel_->text(), Q("Running the program - step 2"));
  EXPECT_EQ(Form().restoreButton_->toolTip(), QText(TCommonText::StepBackHint));
  EXPECT_EQ(Form().windowTitle(), Q("Turing machines - ") + QString::fromStdString(path));

  Key(Qt::Key_F8);
  EXPECT_EQ(Status().StepCount, 2);
  EXPECT_EQ(Form().statusLabel_->text(), Q("Running the program - step 3"));
  Key(Qt::Key_F9);
  EXPECT_EQ(LastMessage(), "The program has halted.");
}

// The results stay up, their table drawn again in the new language.
TEST_F(LanguageItem, TheResultsAreDrawnAgainInTheNewLanguage) {
  RecordingCanvas table;
  Form().programPicture_->SetRecorder(&table);
  // The task file is written in raw form with CRLF line ends: a title, the alphabet, and two
  // tests.
  std::string task = W("Заменить a на b.") + "\r\n{a,b}\r\naab bbb\r\nb b\r\n";
  dir_.Write("001.trt", task);
  LoadRewriter("a");
  Form().chooseTaskAction_->trigger();
  QListWidget* list = Form().taskList_;
  ASSERT_EQ(list->count(), 1);
  // Pending events are processed so the list is laid out before visualItemRect is read; otherwise
  // the click could miss the item.
  QCoreApplication::processEvents();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  ASSERT_EQ(Form().Mode(), WindowMode::Results);
  // The canvas is cleared so that only texts drawn after the switch are checked.
  table.Clear();

  Form().languageAction_->trigger();
  EXPECT_EQ(Form().Mode(), WindowMode::Results);
  EXPECT_FALSE(Form().taskTextLabel_->isHidden());
  EXPECT_FALSE(table.TextsEqual("Expected result").empty());
  // The Russian heading is searched for in the encoding Utf8ToCp1251 gives, the form in which the
  // canvas recorded drawn texts. It must be absent after the redraw.
  EXPECT_TRUE(table.TextsEqual(Utf8ToCp1251("Начальное слово")).empty());
  Form().programPicture_->SetRecorder(nullptr);
}

// An editor or the overwrite question made in one language takes the other
// at its next showing.
TEST_F(LanguageItem, AHiddenEditorTakesTheNewLanguageWhenShown) {
  // Both dialogs are built while the language is Russian; the editor's Russian title is asserted
  // first. After the switch, the overwrite dialog is checked on FormActivate and the editor when
  // F5 shows it.
  TuringEditor editor;
  TheTuringEditor = &editor;
  OverwriteDialog overwrite;
  ASSERT_EQ(editor.windowTitle(), Q("Ввод и изменение программы"));
  Form().languageAction_->trigger();
  overwrite.FormActivate();
  EXPECT_EQ(overwrite.windowTitle(), QText(TCommonText::OverwriteTitle));
  EXPECT_EQ(overwrite.appendButton_->text(), QText(TCommonText::OverwriteAppend));
  EXPECT_FALSE(HasCyrillic(overwrite.appendButton_->text()));
  modal_.SetHook([&](QDialog&) {
    EXPECT_EQ(editor.windowTitle(), Q("Entering and changing the program"));
    EXPECT_EQ(editor.cancelButton_->text(), QText(TCommonText::EditorCancel));
  });
  Key(Qt::Key_F5);
  EXPECT_EQ(modal_.ShownCount(), 1);
  TheTuringEditor = nullptr;
}

// The start screen, though hidden for good once an emulator is chosen, and
// Qt's own texts of the standard dialogs follow the switch.
TEST_F(LanguageItem, TheStartScreenAndQtsOwnTextsFollow) {
  StartScreen start;
  // Qt's own translation of "Cancel" in the platform theme context, read anew at each call.
  const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  ASSERT_TRUE(SwitchLanguage(kRussian));
  EXPECT_EQ(qtCancel(), Q("Отмена"));
  EXPECT_EQ(start.turingLink_->text(), Q("1. Машины Тьюринга"));

  ASSERT_TRUE(SwitchLanguage("en"));
  EXPECT_EQ(qtCancel(), Q("Cancel"));
  EXPECT_EQ(start.windowTitle(), QText(TCommonText::StartTitle));
  EXPECT_EQ(start.turingLink_->text(), Q("1. Turing machines"));
  EXPECT_EQ(start.markovLink_->text(), QText(TCommonText::StartMarkov));
  // The link's width must reach its size hint, so the English caption, longer than before, is not
  // cut off.
  EXPECT_GE(start.markovLink_->width(), start.markovLink_->sizeHint().width()) << "the label follows its text";
  // An unknown language is refused with false and leaves the current one unchanged.
  EXPECT_FALSE(SwitchLanguage("de"));
  EXPECT_EQ(Language(), "en");

  ASSERT_TRUE(SwitchLanguage(kRussian));
  EXPECT_EQ(qtCancel(), Q("Отмена"));
  EXPECT_EQ(start.turingLink_->text(), Q("1. Машины Тьюринга"));
}

// The choice outlives the window: a new start takes it from the file beside
// the state files, before the locale; without a usable file the locale decides.
TEST_F(LanguageItem, TheChoiceIsRememberedAcrossARestart) {
  // Switching to English writes the file. The window is then closed and the in-memory language
  // reset to Russian, so only the file can bring English back. StartLanguage("ru_RU") must still
  // give English, because the file beats the locale.
  Form().languageAction_->trigger();
  CloseWindow();
  SetLanguage(kRussian);
  ASSERT_TRUE(SetLanguage(StartLanguage("ru_RU")));
  OpenWindow();
  EXPECT_EQ(Form().fileMenu_->text(), Q("File"));
  EXPECT_FALSE(dir_.Exists("turing.res")) << "the state file is not where the language goes";

  struct Row {
    const char* file;  // nullptr: no file
    const char* locale;
    const char* language;
  };
  // A file holding "ru" or "en" (a trailing CRLF is allowed) decides. Otherwise the locale
  // decides: en_* gives en, and anything else gives ru. An unusable file such as "xx" or "" falls
  // back to the locale, so "xx" with en_US gives en.
  const Row rows[] = {
      {nullptr, "en_US", "en"}, {nullptr, "en_GB.UTF-8", "en"}, {nullptr, "ru_RU", "ru"},
      {nullptr, "de_DE", "ru"}, {nullptr, "C", "ru"},           {"ru", "en_US", "ru"},
      {"en", "ru_RU", "en"},    {"en\r\n", "de_DE", "en"},      {"xx", "en_US", "en"},
      {"", "ru_RU", "ru"},
  };
  for (const Row& row : rows) {
    // The file is removed before each row so the previous row's file cannot leak in. Removing a
    // file that is absent is not an error.
    std::filesystem::remove(dir_.Path() / kLanguageFile);
    if (row.file != nullptr) dir_.Write(kLanguageFile, row.file);
    EXPECT_EQ(StartLanguage(row.locale), row.language) << (row.file ? row.file : "(none)") << " " << row.locale;
  }
}

}  // namespace
}  // namespace emu
