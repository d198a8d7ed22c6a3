// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's commands: the menu with its captions, the keys, the tool
// buttons and the enabled state of each command.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "platform/keys.h"
#include "desktop/turing/turing_editor.h"
#include "desktop/turing/turing_window.h"

namespace emu {

void TuringWindow::CreateMenus() {
  ConnectItem(TCommand::Alphabet, alphabetAction_, &TuringWindow::OnEditAlphabet);
  ConnectItem(TCommand::RemoveEmptyRows, removeEmptyRowsAction_, &TuringWindow::OnRemoveEmptyRows);
  ConnectItem(TCommand::Diagram, diagramAction_, &TuringWindow::OnStateDiagram);
}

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

void TuringWindow::OnHelp() { OpenHelp(1); }

void TuringWindow::OnStateDiagram() {
  if (diagram_ != nullptr) diagram_->OpenFollower();
}

void TuringWindow::OnEditAlphabet() {
  if (RefuseReferenceExample(kNoEditingAlphabetReference)) return;
  if (!files_.AskToSave("Изменение алфавита символов приведет к соответствующему изменению шаблона программы для "
                        "машины Тьюринга. Записать текущую программу на диск?"))
    return;
  BeginInput(TInputKind::Alphabet);
}

void TuringWindow::OnEditWord() { BeginInput(TInputKind::Word); }

void TuringWindow::OnEditProgram() {
  if (RefuseReferenceExample(kNoEditingReference)) return;
  MakeLaterWindows();
  if (TheTuringEditor != nullptr) TheTuringEditor->SetMachine(&machine_);
  if (EditModally(TheTuringEditor)) RedrawAll();
}

void TuringWindow::OnEditNotes() {
  if (RefuseReferenceExample(kNoEditingReference)) return;
  BeginInput(TInputKind::Notes);
}

void TuringWindow::OnRemoveEmptyRows() {
  RemoveEmptyRows(machine_);
  RedrawAll();
}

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
    OpenHelp(3 + 2 * (status.Running ? 1 : 0));
    return;
  }
  if (IsInputOpen()) return;
  // F11 acts where its menu, "Выполнение", is on.
  if (key == VK_F11) {
    if (runMenu_->isEnabled()) OnStateDiagram();
    return;
  }
  if (key != VK_BACK) {
    DispatchCommandKey(key);
  } else if (status.Running) {
    OnStepBack();
  } else {
    OnRestoreWord();
  }
}

}  // namespace emu
