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
#include "turing/texts.h"

namespace emu {

void TuringWindow::CreateMenus() {
  ConnectItem(TCommand::Alphabet, alphabetAction_, &TuringWindow::OnEditAlphabet);
  ConnectItem(TCommand::RemoveEmptyRows, removeEmptyRowsAction_, &TuringWindow::OnRemoveEmptyRows);
  ConnectItem(TCommand::Diagram, diagramAction_, &TuringWindow::OnStateDiagram);
}

void TuringWindow::OnHelp() { OpenHelp(1); }

void TuringWindow::OnStateDiagram() {
  if (diagram_ != nullptr) diagram_->OpenFollower();
}

void TuringWindow::OnEditAlphabet() {
  if (RefuseReferenceExample(Utf8Text(TTuringText::NoEditingAlphabetReference))) return;
  if (!files_.AskToSave(Utf8Text(TTuringText::AlphabetQuestion))) return;
  BeginInput(TInputKind::Alphabet);
}

void TuringWindow::OnEditWord() { BeginInput(TInputKind::Word); }

void TuringWindow::OnEditProgram() {
  if (RefuseReferenceExample(Utf8Text(TTuringText::NoEditingReference))) return;
  MakeLaterWindows();
  if (TheTuringEditor != nullptr) TheTuringEditor->SetMachine(&Machine());
  if (EditModally(TheTuringEditor)) RedrawAll();
}

void TuringWindow::OnEditNotes() {
  if (RefuseReferenceExample(Utf8Text(TTuringText::NoEditingReference))) return;
  BeginInput(TInputKind::Notes);
}

void TuringWindow::OnRemoveEmptyRows() {
  session_.RemoveEmptyRows();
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
