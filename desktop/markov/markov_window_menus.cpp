// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's commands: the menu with its captions, the enabled state
// of each command in each mode, the keys, help, the sequence display and the
// editing commands.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "desktop/shared/ui_shared.h"
#include "common/texts.h"
#include "desktop/shared/ui_task_testing.h"
#include "desktop/markov/markov_editor.h"
#include "desktop/markov/markov_window.h"
#include "desktop/qt/qt_text.h"
#include "platform/keys.h"

namespace emu {

void MarkovWindow::CreateMenus() {
  ConnectItem(TCommand::Sequence, sequenceAction_, &MarkovWindow::OnToggleSequence);
}

void MarkovWindow::FormKeyDown(int key) {
  TRunStatus& status = Shared().Status;
  if (testing_->TakeKey(key)) return;
  if (key == VK_CONTROL) return;
  if (key == VK_F1) {
    OpenHelp(4 + (status.Running ? 1 : 0) + (status.Testing ? 2 : 0));
    return;
  }
  if (IsInputOpen()) return;
  if (key == VK_BACK) {
    if (status.Running) OnStepBack();
    // A step back at the start of a step-by-step run ends it: the initial word comes back as well.
    if (!status.Running) OnRestoreWord();
  } else if (key == VK_F7) {
    if (!status.Running) OnTest();
  } else {
    DispatchCommandKey(key);
  }
}

void MarkovWindow::OnHelp() { OpenHelp(2); }

bool MarkovWindow::RefuseEditingReference() { return RefuseReferenceExample(Utf8Text(TMarkovText::NoEditReference)); }

void MarkovWindow::OnEditProgram() {
  if (RefuseEditingReference()) return;
  MakeLaterWindows();
  if (TheMarkovEditor != nullptr) TheMarkovEditor->SetAlgorithm(&session_.Algorithm());
  if (EditModally(TheMarkovEditor)) RedrawAll();
}

void MarkovWindow::OnToggleSequence() {
  const bool show = session_.ToggleSequence();
  sequenceAction_->setText(QText(session_.SequenceItem()));
  if (!session_.Running()) return;
  if (show)
    ShowSequenceInMemo();
  else
    ShowNotesInMemo();
  RedrawRuleList();
  RedrawWord();
}

}  // namespace emu
