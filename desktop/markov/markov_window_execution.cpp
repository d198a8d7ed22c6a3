// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's execution commands: the continuous run that lets the
// user's keys and menu through between its steps, the step, the step back,
// the stop and the restore of the initial word, with their messages.
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <utility>

#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "markov/execution.h"
#include "desktop/markov/markov_window.h"

namespace emu {

bool MarkovWindow::EnterExecution() {
  TRunStatus& status = Shared().Status;
  if (!BeginExecution(algorithm_, status)) {
    ShowError("Длина слова больше максимально допустимого. Восстановите исходное слово.");
    return false;
  }
  SetMode(WindowMode::Executing);
  restoreButton_->setToolTip(QString::fromUtf8("Шаг назад"));
  if (showSequence_) ShowSequenceInMemo();
  RedrawRuleList();
  return true;
}

void MarkovWindow::LeaveExecution() {
  if (sequenceShown_) ShowNotesInMemo();
  EndExecution(algorithm_, Shared().Status);
  RedrawRuleList();
  RedrawWord();
  SetMode(WindowMode::Idle);
  restoreButton_->setToolTip(QString::fromUtf8("Восстановление исходного слова"));
}

void MarkovWindow::FollowAndRedraw() {
  if (FollowRule(algorithm_, Shared().Status, ruleList_.Rows))
    RedrawRuleList();
  else
    RedrawRuleRows();
  RedrawWord();
}

namespace {

// The end messages, the first that holds chosen by EndReason; a run the user
// stopped has none.
const std::pair<TMarkovEnd, const char*> kEndMessages[] = {
    {TMarkovEnd::Halted, "Применено терминальное правило. Выполнение программы завершено. "},
    {TMarkovEnd::NoRuleApplicable, "Ни одно из правил неприменимо. Выполнение программы завершено. "},
    {TMarkovEnd::StepLimit, "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано."},
    {TMarkovEnd::Overflow, "Длина слова больше максимально допустимой величины. Выполнение прервано."},
};

}  // namespace

// The total stays in the title while its message is up; ending the run puts
// the usual title back.
void MarkovWindow::ReportEnd() {
  const TMarkovEnd end = EndReason(algorithm_, Shared().Status);
  if (end == TMarkovEnd::Halted || end == TMarkovEnd::NoRuleApplicable)
    titleLabel_->setText(QString::fromUtf8("Всего шагов - ") + QString::number(Shared().Status.StepCount));
  for (const auto& [reason, message] : kEndMessages)
    if (reason == end) ShowInformation(message);
}

// Between two steps the user's pending input is processed, so that Esc and the
// stop command can end the run; every handler reachable then keeps out of a
// continuous run or only asks it to stop.
void MarkovWindow::OnRun() {
  TRunStatus& status = Shared().Status;
  if (status.Testing) {
    testing_->RunTests();
    return;
  }
  TMarkovRun& run = algorithm_.Run;
  if (status.Running && !run.StepMode) return;
  run.StepMode = false;
  if (!status.Running && !EnterExecution()) return;
  RunUntilEnd(
      algorithm_, status, [this](int) { FollowAndRedraw(); }, [] { QCoreApplication::processEvents(); });
  RedrawWord();
  status.Running = false;
  ReportEnd();
  LeaveExecution();
}

// The first step only marks the rule found; every later one applies it.
void MarkovWindow::OnStep() {
  TRunStatus& status = Shared().Status;
  TMarkovRun& run = algorithm_.Run;
  if (status.Running && !run.StepMode) return;
  run.StepMode = true;
  if (status.Running) {
    DoStep(algorithm_, status);
  } else {
    if (!EnterExecution()) return;
    FindApplicableRule(algorithm_);
  }
  FollowAndRedraw();
  if (EndReason(algorithm_, status) == TMarkovEnd::None) return;
  ReportEnd();
  LeaveExecution();
}

void MarkovWindow::OnStepBack() {
  TRunStatus& status = Shared().Status;
  if (!status.Running || !algorithm_.Run.StepMode) return;
  if (status.StepCount == 0) {
    LeaveExecution();
    return;
  }
  if (StepBack(algorithm_, status, ruleList_.Rows))
    RedrawRuleList();
  else
    RedrawRuleRows();
  RedrawWord();
}

void MarkovWindow::OnStop() {
  TRunStatus& status = Shared().Status;
  if (!status.Running) return;
  if (status.StopNoAsk || Confirm("Остановить выполнение программы?")) {
    if (algorithm_.Run.StepMode)
      LeaveExecution();
    else
      algorithm_.Run.StopRequested = true;
  }
  status.StopNoAsk = false;
}

void MarkovWindow::OnRestoreWord() {
  if (Shared().Status.Running) return;
  algorithm_.Run.CurrentWord = algorithm_.Program.InitialWord;
  RedrawWord();
}

}  // namespace emu
