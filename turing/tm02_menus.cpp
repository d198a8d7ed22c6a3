// The Turing window's commands: the menu with its captions, the keys, the tool
// buttons and the enabled state of each command.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/text_utils.h"
#include "common/tm06.h"
#include "common/ui_shared.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/picture_box.h"
#include "turing/tm02.h"
#include "turing/tm05.h"

namespace emu {

// Each top-level menu and item is stored in its named member, and each item is wired to its
// handler through a member pointer.
void TForm2::CreateMenus() {
  MainMenu1 = new QMenuBar(this);
  // The stored action is the menu's own action, so SetCommandStates can enable or disable a whole
  // menu at once.
  auto menu = [this](const char* caption, const char* name, QAction*& action) {
    QMenu* m = MainMenu1->addMenu(QString::fromUtf8(caption));
    action = m->menuAction();
    action->setObjectName(name);
    return m;
  };
  auto item = [this](QMenu* m, const char* caption, const char* name, QAction*& action, void (TForm2::*handler)()) {
    action = m->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };

  QMenu* file = menu("Файл", "MenuItem1", MenuItem1);
  item(file, "Новая программа", "MenuItem5", MenuItem5, &TForm2::MenuItem5Click);
  item(file, "Прочитать - Ctrl+O", "MenuItem6", MenuItem6, &TForm2::MenuItem6Click);
  item(file, "Записать - Ctrl+S", "MenuItem7", MenuItem7, &TForm2::MenuItem7Click);
  item(file, "Записать как", "MenuItem8", MenuItem8, &TForm2::MenuItem8Click);
  item(file, "Записать в текстовый файл", "MenuItem15", MenuItem15, &TForm2::MenuItem15Click);
  item(file, "Конец", "MenuItem20", MenuItem20, &TForm2::MenuItem20Click);

  QMenu* edit = menu("Редактирование", "MenuItem2", MenuItem2);
  item(edit, "Алфавит", "MenuItem9", MenuItem9, &TForm2::MenuItem9Click);
  item(edit, "Исходное слово - F4", "MenuItem10", MenuItem10, &TForm2::MenuItem10Click);
  item(edit, "Программа - F5", "MenuItem12", MenuItem12, &TForm2::MenuItem12Click);
  item(edit, "Примечания", "MenuItem18", MenuItem18, &TForm2::MenuItem18Click);
  item(edit, "Удаление пустых cтрок", "MenuItem19", MenuItem19, &TForm2::MenuItem19Click);

  QMenu* run = menu("Выполнение", "MenuItem3", MenuItem3);
  item(run, "Выполнение - F9", "MenuItem13", MenuItem13, &TForm2::MenuItem13Click);
  item(run, "По шагам - F8", "MenuItem14", MenuItem14, &TForm2::MenuItem14Click);
  item(run, "Шаг назад - Backspace", "MenuItem16", MenuItem16, &TForm2::MenuItem16Click);
  item(run, "Остановка - Esc", "MenuItem17", MenuItem17, &TForm2::MenuItem17Click);
  item(run, "Восстановление исходного слова - Backspace", "MenuItem11", MenuItem11, &TForm2::MenuItem11Click);

  QMenu* tests = menu("Тестирование", "MenuItem21", MenuItem21);
  item(tests, "Выбор задачи", "MenuItem22", MenuItem22, &TForm2::MenuItem22Click);
  item(tests, "Тестирование - F7", "MenuItem23", MenuItem23, &TForm2::MenuItem23Click);
  item(tests, "Возвpaт к программe", "MenuItem24", MenuItem24, &TForm2::MenuItem24Click);

  // Help is a plain action on the menu bar rather than a menu, so it fires directly.
  MenuItem4 = MainMenu1->addAction(QString::fromUtf8("Cправка"));
  MenuItem4->setObjectName("MenuItem4");
  connect(MenuItem4, &QAction::triggered, this, [this] { MenuItem4Click(); });

  // These start disabled; MenuItem24 is enabled at the end of RunTests.
  MenuItem16->setEnabled(false);
  MenuItem17->setEnabled(false);
  MenuItem24->setEnabled(false);
}

// Only the file, edit and run menus are switched; testing and help keep their own state.
void TForm2::SetCommandStates(bool file, bool edit, bool run) {
  MenuItem1->setEnabled(file);
  MenuItem2->setEnabled(edit);
  MenuItem3->setEnabled(run);
}

// The third flag covers SpeedButton3 through SpeedButton5 together.
void TForm2::SetToolButtonsEnabled(bool first, bool second, bool rest) {
  SpeedButton1->setEnabled(first);
  SpeedButton2->setEnabled(second);
  SpeedButton3->setEnabled(rest);
  SpeedButton4->setEnabled(rest);
  SpeedButton5->setEnabled(rest);
}

// Button1 is shown by BeginInput and hidden by EndInput, so its visibility marks an open input.
bool TForm2::IsInputOpen() const { return !Button1->isHidden(); }

// Returns true after showing the message when the current program file is a reference example;
// callers stop on true.
bool TForm2::RefuseReferenceExample(const std::string& utf8Message) {
  if (!IsReferenceExample(Shared().ProgramFileName)) return false;
  CurrentDialogs().Message(utf8Message, TMsgKind::Error, TButtons::Ok);
  return true;
}

// The help window is told the menu opened it with mode 1; F1 uses 3 or 5.
void TForm2::MenuItem4Click() {
  Shared().HelpMode = 1;
  if (Form6 != nullptr) ShowModal(*Form6);
}

void TForm2::MenuItem9Click() {
  if (RefuseReferenceExample(
          "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите ее на "
          "диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'."))
    return;
  // The alphabet input opens only when AskToSave returns true.
  if (!AskToSave("Изменение алфавита символов приведет к соответствующему изменению шаблона программы для машины "
                 "Тьюринга. Записать текущую программу на диск?"))
    return;
  BeginInput(1);
}

void TForm2::MenuItem10Click() { BeginInput(2); }

void TForm2::MenuItem11Click() { RestoreWordCommand(); }

namespace {
const char* const kNoEditingReference =
    "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите еe на диск "
    "под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";
}  // namespace

// Accepted is cleared first and set by the editor's "Ввод", so the window is redrawn only after an
// accepted edit.
void TForm2::MenuItem12Click() {
  if (RefuseReferenceExample(kNoEditingReference)) return;
  TRunStatus& status = Shared().Status;
  status.Accepted = false;
  if (Form5 != nullptr) {
    Form5->SetMachine(&machine_);
    ShowModal(*Form5);
  }
  if (status.Accepted) RedrawAll();
}

void TForm2::MenuItem13Click() { RunCommand(); }
void TForm2::MenuItem14Click() { StepCommand(); }
void TForm2::MenuItem16Click() { StepBackCommand(); }
void TForm2::MenuItem17Click() { StopCommand(); }

void TForm2::MenuItem18Click() {
  if (RefuseReferenceExample(kNoEditingReference)) return;
  BeginInput(4);
}

void TForm2::MenuItem19Click() {
  RemoveEmptyRows(machine_);
  RedrawAll();
}

// Leaves the testing view. TestCount is reset to 0, so the next testing command opens the task
// list instead of rerunning a task.
void TForm2::MenuItem24Click() {
  Shared().Status.Testing = false;
  Label1->hide();
  MenuItem24->setEnabled(false);
  MenuItem21->setEnabled(true);
  SetCommandStates(true, true, true);
  MenuItem4->setEnabled(true);
  Label6->hide();
  Label5->hide();
  Image3->hide();
  ListBox1->hide();
  RedrawAll();
  Shared().Task.TestCount = 0;
}

// The order matters. Esc closes any visible testing widget first. F7 is handled next, unless a run
// is in progress. Keys are then dropped while the task list is shown, during testing, or for Ctrl
// itself. F1 still works with an input open, but every other key is ignored then.
void TForm2::FormKeyDown(int key) {
  TRunStatus& status = Shared().Status;
  if (key == VK_ESCAPE && (!ListBox1->isHidden() || !Label5->isHidden() || !Label6->isHidden())) {
    MenuItem24Click();
    return;
  }
  if (key == VK_F7) {
    if (!status.Running) MenuItem23Click();
    return;
  }
  if (!ListBox1->isHidden() || status.Testing || key == VK_CONTROL) return;
  if (key == VK_F1) {
    // Help mode is 3 when stopped and 5 during execution.
    Shared().HelpMode = 3 + 2 * (status.Running ? 1 : 0);
    if (Form6 != nullptr) ShowModal(*Form6);
    return;
  }
  if (IsInputOpen()) return;
  switch (key) {
    case VK_ESCAPE:
      if (status.Running) {
        status.StopNoAsk = true;
        StopCommand();
      }
      break;
    case CHAR_CTRL_S:
      if (!status.Running) MenuItem7Click();
      break;
    case CHAR_CTRL_O:
      if (!status.Running) MenuItem6Click();
      break;
    case VK_F4:
      if (!status.Running) MenuItem10Click();
      break;
    case VK_F5:
      if (!status.Running) MenuItem12Click();
      break;
    case VK_F8: StepCommand(); break;
    case VK_F9: RunCommand(); break;
    // Backspace steps back during execution and otherwise restores the initial word, as the menu
    // items bound to it say.
    case VK_BACK:
      if (status.Running)
        StepBackCommand();
      else
        RestoreWordCommand();
      break;
    default: break;
  }
}

// Only the control characters reach the key handler: a letter typed while the
// window has the focus must not act like the function key sharing its code
// ("x" is 120, the code of F9).
void TForm2::FormKeyPress(int ch) {
  if (Shared().Status.Testing || !ListBox1->isHidden()) return;
  // Backspace is left to the key-down handler.
  if (ch == VK_BACK) return;
  if (ch == CHAR_CTRL_O || ch == CHAR_CTRL_S || ch == VK_ESCAPE) FormKeyDown(ch);
}

// The button is released at once. Each tool button acts only when the menu it mirrors is enabled:
// buttons 1 and 2 follow the edit menu, and button 5 and any other index follow the run menu.
void TForm2::SpeedButtonClick(int index) {
  SpeedButton(index)->setDown(false);
  switch (index) {
    case 1:
      if (MenuItem2->isEnabled()) MenuItem10Click();
      break;
    case 2:
      if (MenuItem2->isEnabled()) MenuItem12Click();
      break;
    case 3:
      if (MenuItem3->isEnabled()) RunCommand();
      break;
    case 4:
      if (MenuItem3->isEnabled()) StepCommand();
      break;
    default:
      if (!MenuItem3->isEnabled()) break;
      if (Shared().Status.Running)
        StepBackCommand();
      else
        RestoreWordCommand();
      break;
  }
}

}  // namespace emu
