// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's execution commands: the continuous run that lets the
// user's keys and menu through between its steps, the step, the step back,
// the stop and the restore of the initial word, shown with their messages.
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include "desktop/markov/markov_window.h"
#include "desktop/qt/qt_text.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"

namespace emu {

bool MarkovWindow::EnterExecution(bool stepMode) {
  if (const std::optional<TMarkovText> refusal = session_.Begin(stepMode)) {
    ShowError(Utf8Text(*refusal));
    return false;
  }
  SetMode(WindowMode::Executing);
  SetToolHint(5, TextFor(TCommonText::StepBackHint));
  if (session_.ShowsSequence()) ShowSequenceInMemo();
  RedrawRuleList();
  return true;
}

void MarkovWindow::LeaveExecution() {
  if (sequenceShown_) ShowNotesInMemo();
  session_.Leave();
  RedrawRuleList();
  RedrawWord();
  SetMode(WindowMode::Idle);
  SetToolHint(5, TextFor(TCommonText::ToolRestoreWord));
}

void MarkovWindow::RedrawStep(bool scrolled) {
  if (scrolled)
    RedrawRuleList();
  else
    RedrawRuleRows();
  RedrawWord();
}

// The total stays in the title while its message is up; ending the run puts
// the usual title back. A run the user stopped has no message.
void MarkovWindow::ReportEnd() {
  const TRunEnd end = session_.End();
  if (end.TotalInTitle)
    titleLabel_->setText(QText(TCommonText::TotalSteps) + QString::number(session_.StepCount()));
  if (end.End != TMarkovEnd::None) ShowInformation(Utf8Text(end.Message));
}

// Between two steps the user's pending input is processed, so that Esc and the
// stop command can end the run; every handler reachable then keeps out of a
// continuous run or only asks it to stop.
void MarkovWindow::OnRun() {
  if (Shared().Status.Testing) {
    testing_->RunTests();
    return;
  }
  if (session_.Busy()) return;
  if (session_.Running())
    session_.ContinueAsRun();
  else if (!EnterExecution(false))
    return;
  while (!session_.RunEnded()) {
    RedrawStep(session_.RunFind(ruleList_.Rows));
    session_.RunApply();
    QCoreApplication::processEvents();
  }
  RedrawWord();
  session_.StopRunning();
  ReportEnd();
  LeaveExecution();
}

// The first step only marks the rule found; every later one applies it.
void MarkovWindow::OnStep() {
  if (session_.Busy()) return;
  bool scrolled = false;
  if (session_.Running()) {
    scrolled = session_.Step(ruleList_.Rows);
  } else {
    if (!EnterExecution(true)) return;
    scrolled = session_.FindFirst(ruleList_.Rows);
  }
  RedrawStep(scrolled);
  if (session_.End().End == TMarkovEnd::None) return;
  ReportEnd();
  LeaveExecution();
}

void MarkovWindow::OnStepBack() {
  switch (session_.StepBack(ruleList_.Rows)) {
    case TBackStep::Nothing:
      return;
    case TBackStep::Left:
      LeaveExecution();
      return;
    case TBackStep::Rows:
      RedrawStep(false);
      return;
    case TBackStep::List:
      RedrawStep(true);
      return;
  }
}

void MarkovWindow::OnStop() {
  TRunStatus& status = Shared().Status;
  if (!session_.Running()) return;
  if ((status.StopNoAsk || Confirm(Utf8Text(TCommonText::StopQuestion))) && session_.Stop()) LeaveExecution();
  status.StopNoAsk = false;
}

void MarkovWindow::OnRestoreWord() {
  if (session_.RestoreWord()) RedrawWord();
}

}  // namespace emu
