// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's execution commands: run, step, step back, stop and
// restore, with their messages, menu changes and the redraws of each step.
#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "desktop/qt/qt_text.h"
#include "turing/texts.h"
#include "desktop/turing/turing_window.h"

namespace emu {

bool TuringWindow::EnterExecution() {
  if (const std::optional<TTuringText> refusal = session_.Begin()) {
    RedrawProgramView();
    ShowError(Utf8Text(*refusal));
    return false;
  }
  if (!Shared().Status.Testing) RedrawProgramView();
  SetMode(WindowMode::Executing);
  SetToolHint(5, TextFor(TCommonText::StepBackHint));
  return true;
}

void TuringWindow::LeaveExecution() {
  session_.Leave();
  ShowIdle();
}

void TuringWindow::ShowIdle() {
  if (Shared().Status.Testing) return;
  RedrawProgramView();
  RedrawTape();
  SetMode(WindowMode::Idle);
  SetToolHint(5, TextFor(TTuringText::RestoreTapeHint));
}

// The whole view is redrawn when it scrolled; the partial redraw that follows
// adds the highlight.
void TuringWindow::AfterStep(const TTuringStep& step) {
  if (step.Scrolled && !Shared().Status.Testing) RedrawProgramView();
  RedrawCells();
  RedrawTape();
}

void TuringWindow::ReportStop() {
  const TTuringEnding ending = session_.Ending();
  if (ending.ShowsTotal) statusLabel_->setText(ToQ(session_.TotalStepsLine()));
  ShowInformation(Utf8Text(ending.Message));
}

void TuringWindow::OnRun() {
  TRunStatus& status = Shared().Status;
  if (status.Testing) {
    testing_->RunTests();
    return;
  }
  if (!session_.Running()) {
    if (!EnterExecution()) return;
    // Everything is drawn once as it stands before the first step.
    status.Running = false;
    RedrawAll();
    status.Running = true;
  }
  session_.Run(visibleRows_, [this](const TTuringStep& step) { AfterStep(step); });
  ReportStop();
  LeaveExecution();
}

void TuringWindow::OnStep() {
  if (!session_.Running()) {
    if (!EnterExecution()) return;
    RedrawCells();
    RedrawTape();
    return;
  }
  const TTuringStep step = session_.Step(visibleRows_);
  AfterStep(step);
  if (!step.Ended) return;
  ReportStop();
  LeaveExecution();
}

void TuringWindow::OnStepBack() {
  switch (session_.StepBack(visibleRows_)) {
    case TStepBack::NotRunning: return;
    case TStepBack::Left: ShowIdle(); return;
    case TStepBack::Scrolled: RedrawProgramView(); break;
    case TStepBack::Stepped: break;
  }
  RedrawCells();
  RedrawTape();
}

void TuringWindow::OnStop() {
  if (!session_.Running()) return;
  const bool leave = !session_.StopAsks() || Confirm(Utf8Text(TCommonText::StopQuestion));
  session_.Stop(leave);
  if (leave) ShowIdle();
}

void TuringWindow::OnRestoreWord() {
  if (session_.RestoreWord()) RedrawTape();
}

}  // namespace emu
