// The Turing window's commands: the menu with its captions, the keys, the tool
// buttons and the enabled state of each command.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/help_window.h"
#include "common/text_utils.h"
#include "common/ui_messages.h"
#include "common/ui_shared.h"
#include "common/ui_task_testing.h"
#include "platform/keys.h"
#include "turing/turing_editor.h"
#include "turing/turing_window.h"

namespace emu {

// Builds the menu bar and stores each menu's and item's action in a field. Both lambdas set an
// object name on the action they store. The key hints in the captions are only text: no shortcut
// is set on these actions, and the keys work through FormKeyDown.
void TuringWindow::CreateMenus() {
  menuBar_ = new QMenuBar(this);
  // The field receives the menu's own menuAction, so enabling or disabling that one action turns
  // the whole menu on or off in CreateModeTable.
  auto menu = [this](const char* caption, const char* name, QAction*& action) {
    QMenu* m = menuBar_->addMenu(QString::fromUtf8(caption));
    action = m->menuAction();
    action->setObjectName(name);
    return m;
  };
  // The handler is a pointer to a TuringWindow member taking no arguments, so every item command
  // is a plain On... method of this window.
  auto item = [this](QMenu* m, const char* caption, const char* name, QAction*& action,
                     void (TuringWindow::*handler)()) {
    action = m->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    // The lambda captures this and the member pointer by value and calls the pointer on this; the
    // checked flag that triggered carries is not used.
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };

  QMenu* file = menu("Файл", "fileMenu", fileMenu_);
  item(file, "Новая программа", "newAction", newAction_, &TuringWindow::OnNew);
  item(file, "Прочитать - Ctrl+O", "openAction", openAction_, &TuringWindow::OnOpen);
  item(file, "Записать - Ctrl+S", "saveAction", saveAction_, &TuringWindow::OnSave);
  item(file, "Записать как", "saveAsAction", saveAsAction_, &TuringWindow::OnSaveAs);
  item(file, "Записать в текстовый файл", "reportAction", reportAction_, &TuringWindow::OnSaveReport);
  item(file, "Конец", "exitAction", exitAction_, &TuringWindow::OnExit);

  QMenu* edit = menu("Редактирование", "editMenu", editMenu_);
  item(edit, "Алфавит", "alphabetAction", alphabetAction_, &TuringWindow::OnEditAlphabet);
  item(edit, "Исходное слово - F4", "wordAction", wordAction_, &TuringWindow::OnEditWord);
  item(edit, "Программа - F5", "programAction", programAction_, &TuringWindow::OnEditProgram);
  item(edit, "Примечания", "notesAction", notesAction_, &TuringWindow::OnEditNotes);
  item(edit, "Удаление пустых cтрок", "removeEmptyRowsAction", removeEmptyRowsAction_,
       &TuringWindow::OnRemoveEmptyRows);

  QMenu* run = menu("Выполнение", "runMenu", runMenu_);
  item(run, "Выполнение - F9", "runAction", runAction_, &TuringWindow::OnRun);
  item(run, "По шагам - F8", "stepAction", stepAction_, &TuringWindow::OnStep);
  // Two items list Backspace. The key steps back while an execution runs and restores the word
  // otherwise, as FormKeyDown and tool button 5 choose by status.Running.
  item(run, "Шаг назад - Backspace", "stepBackAction", stepBackAction_, &TuringWindow::OnStepBack);
  item(run, "Остановка - Esc", "stopAction", stopAction_, &TuringWindow::OnStop);
  item(run, "Восстановление исходного слова - Backspace", "restoreWordAction", restoreWordAction_,
       &TuringWindow::OnRestoreWord);

  QMenu* tests = menu("Тестирование", "testingMenu", testingMenu_);
  item(tests, "Выбор задачи", "chooseTaskAction", chooseTaskAction_, &TuringWindow::OnChooseTask);
  item(tests, "Тестирование - F7", "testAction", testAction_, &TuringWindow::OnTest);
  item(tests, "Возвpaт к программe", "backToProgramAction", backToProgramAction_, &TuringWindow::OnBackToProgram);

  // Help is a bare action on the menu bar rather than a menu, so clicking the caption runs OnHelp
  // directly.
  helpAction_ = menuBar_->addAction(QString::fromUtf8("Cправка"));
  helpAction_->setObjectName("helpAction");
  connect(helpAction_, &QAction::triggered, this, [this] { OnHelp(); });
}

// Help stays on in every mode. The tool buttons stay up in the testing modes,
// where they act only through the menus, which are off there.
void TuringWindow::CreateModeTable() {
  using enum WindowMode;
  // The table gets every control it switches: the four menus, the help action, four single actions
  // and five tool buttons. Items such as open or save are not in it and follow their menu's
  // action.
  modes_ = ModeTable{fileMenu_,          editMenu_,   runMenu_,      testingMenu_, helpAction_,   restoreWordAction_,
                     stepBackAction_,    stopAction_, backToProgramAction_,         wordButton_,  programButton_,
                     runButton_,         stepButton_, restoreButton_};
  // Each Enable call names the controls that are on in that mode. Idle has every menu, every
  // button and restore-word on, but not step back, stop or the return to the program.
  modes_.Enable(Idle, {fileMenu_, editMenu_, runMenu_, testingMenu_, helpAction_, restoreWordAction_, wordButton_,
                       programButton_, runButton_, stepButton_, restoreButton_});
  // While executing, the file and edit menus and the word and program buttons are left out. In
  // their place come step back and stop, which only make sense during a run.
  modes_.Enable(Executing, {runMenu_, testingMenu_, helpAction_, stepBackAction_, stopAction_, runButton_,
                            stepButton_, restoreButton_});
  // An open input keeps only the testing menu, help and restore-word; no tool button is listed.
  modes_.Enable(Input, {testingMenu_, helpAction_, restoreWordAction_});
  // In the task list and the test run all four menus are off. The listed buttons stay visible but
  // do nothing, because OnToolButton first checks whether their menu is enabled.
  modes_.Enable(TaskList, {helpAction_, restoreWordAction_, wordButton_, programButton_, runButton_, stepButton_,
                           restoreButton_});
  modes_.Enable(TestRun, {helpAction_, restoreWordAction_, wordButton_, programButton_, runButton_, stepButton_,
                          restoreButton_});
  // Results bring back the testing menu and the return to the program, so the user can choose
  // another task, test again or go back.
  modes_.Enable(Results, {testingMenu_, helpAction_, restoreWordAction_, backToProgramAction_, wordButton_,
                          programButton_, runButton_, stepButton_, restoreButton_});
}

// Stores the mode before applying it, so mode_ and the controls' enabled state change together.
void TuringWindow::SetMode(WindowMode mode) {
  mode_ = mode;
  modes_.Apply(mode);
}

// An input counts as open exactly while the accept button is visible. FormKeyDown and
// LeaveForTesting read it through this method.
bool TuringWindow::IsInputOpen() const { return !acceptButton_->isHidden(); }

namespace {

// The two refusals differ on purpose in one letter of "ее": the alphabet's is
// written in Cyrillic only, the program's and the notes' with a Latin "e".
const char* const kNoEditingAlphabetReference =
    "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите ее на "
    "диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";
const char* const kNoEditingReference =
    "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите еe на диск "
    "под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";

}  // namespace

// Returns true, after showing the message, only when the current program's file name is a
// reference example. Every caller returns at once on true.
bool TuringWindow::RefuseReferenceExample(const std::string& utf8Message) {
  if (!IsReferenceExample(Shared().ProgramFileName)) return false;
  ShowError(utf8Message);
  return true;
}

// Help mode 1 is the one the menu opens; F1 uses 3 or 5. The mode is set even when no help window
// exists.
void TuringWindow::OnHelp() {
  Shared().HelpMode = 1;
  if (TheHelpWindow != nullptr) ShowModal(*TheHelpWindow);
}

// The reference refusal comes before the save question, so a reference example never reaches it.
// When AskToSave returns false the input is not opened. Input 1 is the alphabet, 2 the word and 4
// the notes.
void TuringWindow::OnEditAlphabet() {
  if (RefuseReferenceExample(kNoEditingAlphabetReference)) return;
  if (!AskToSave("Изменение алфавита символов приведет к соответствующему изменению шаблона программы для машины "
                 "Тьюринга. Записать текущую программу на диск?"))
    return;
  BeginInput(1);
}

// Editing the word has no reference-example refusal, unlike the alphabet, the program and the
// notes.
void TuringWindow::OnEditWord() { BeginInput(2); }

// Accepted is cleared before the editor opens, so only an acceptance during this session leads to
// RedrawAll. Without an editor it stays false and nothing is redrawn.
void TuringWindow::OnEditProgram() {
  if (RefuseReferenceExample(kNoEditingReference)) return;
  TRunStatus& status = Shared().Status;
  status.Accepted = false;
  if (TheTuringEditor != nullptr) {
    TheTuringEditor->SetMachine(&machine_);
    ShowModal(*TheTuringEditor);
  }
  if (status.Accepted) RedrawAll();
}

void TuringWindow::OnEditNotes() {
  if (RefuseReferenceExample(kNoEditingReference)) return;
  BeginInput(4);
}

// Unlike the other edit commands, this asks no question and refuses no reference example, and it
// always redraws.
void TuringWindow::OnRemoveEmptyRows() {
  RemoveEmptyRows(machine_);
  RedrawAll();
}

// Keys pass through in a fixed order: the testing panel may take a key first, then F7, then
// Control, which is ignored, then F1. Only after those does an open input block the remaining
// keys.
void TuringWindow::FormKeyDown(int key) {
  TRunStatus& status = Shared().Status;
  if (testing_->TakeKey(key)) return;
  // F7 acts in every other mode too, an open input included.
  if (key == VK_F7) {
    if (!status.Running) OnTest();
    return;
  }
  if (key == VK_CONTROL) return;
  if (key == VK_F1) {
    // Idle gives help mode 3 + 2 * 0 = 3; during an execution it is 3 + 2 * 1 = 5.
    Shared().HelpMode = 3 + 2 * (status.Running ? 1 : 0);
    if (TheHelpWindow != nullptr) ShowModal(*TheHelpWindow);
    return;
  }
  // From here on no key acts on the machine while an input is open, so Esc, the file keys, F4, F5,
  // F8, F9 and Backspace are ignored then.
  if (IsInputOpen()) return;
  switch (key) {
    case VK_ESCAPE:
      // Esc does something only during an execution. StopNoAsk is set before OnStop is called.
      if (status.Running) {
        status.StopNoAsk = true;
        OnStop();
      }
      break;
    case CHAR_CTRL_S:
      if (!status.Running) OnSave();
      break;
    case CHAR_CTRL_O:
      if (!status.Running) OnOpen();
      break;
    case VK_F4:
      if (!status.Running) OnEditWord();
      break;
    case VK_F5:
      if (!status.Running) OnEditProgram();
      break;
    // F8 and F9 are not gated by Running, so they also act on an execution already under way.
    case VK_F8: OnStep(); break;
    case VK_F9: OnRun(); break;
    // One key for two commands, chosen by Running, matching the two Backspace captions in the run
    // menu.
    case VK_BACK:
      if (status.Running)
        OnStepBack();
      else
        OnRestoreWord();
      break;
    default: break;
  }
}

// Only the control characters reach the key handler: a letter typed while the
// window has the focus must not act like the function key sharing its code
// ("x" is 120, the code of F9).
void TuringWindow::FormKeyPress(int ch) {
  // Characters are ignored while the testing panel is shown. Backspace is dropped here, so it acts
  // only through FormKeyDown.
  if (testing_->IsShown()) return;
  if (ch == VK_BACK) return;
  if (ch == CHAR_CTRL_O || ch == CHAR_CTRL_S || ch == VK_ESCAPE) FormKeyDown(ch);
}

// The button is released first, so it never stays drawn pressed. Each case then runs its command
// only when the menu holding that command is enabled, so the buttons follow the mode table's
// menus.
void TuringWindow::OnToolButton(int index) {
  ToolButton(index)->setDown(false);
  switch (index) {
    case 1:
      if (editMenu_->isEnabled()) OnEditWord();
      break;
    case 2:
      if (editMenu_->isEnabled()) OnEditProgram();
      break;
    case 3:
      if (runMenu_->isEnabled()) OnRun();
      break;
    case 4:
      if (runMenu_->isEnabled()) OnStep();
      break;
    default:
      // Index 5, and any index not listed above, is the step back or restore button, gated on the
      // run menu.
      if (!runMenu_->isEnabled()) break;
      if (Shared().Status.Running)
        OnStepBack();
      else
        OnRestoreWord();
      break;
  }
}

}  // namespace emu
