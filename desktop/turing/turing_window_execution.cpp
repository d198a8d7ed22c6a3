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
#include "turing/execution.h"
#include "desktop/turing/turing_window.h"

namespace emu {

bool TuringWindow::EnterExecution() {
  TRunStatus& status = Shared().Status;
  if (!BeginExecution(machine_, status)) {
    status.StopNoAsk = false;
    status.TopRow = 1;
    RedrawProgramView();
    ShowError("Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.");
    return false;
  }
  if (!status.Testing) RedrawProgramView();
  SetMode(WindowMode::Executing);
  restoreButton_->setToolTip(QString::fromUtf8("Шаг назад"));
  return true;
}

void TuringWindow::LeaveExecution() {
  TRunStatus& status = Shared().Status;
  EndExecution(machine_, status);
  if (status.Testing) return;
  RedrawProgramView();
  RedrawTape();
  SetMode(WindowMode::Idle);
  restoreButton_->setToolTip(QString::fromUtf8("Восстановление исходного состояния ленты"));
}

// The whole view is redrawn when it scrolls; the partial redraw that follows
// adds the highlight.
void TuringWindow::FollowAndRedraw() {
  TRunStatus& status = Shared().Status;
  if (FollowState(machine_, status, visibleRows_) && !status.Testing) RedrawProgramView();
}

void TuringWindow::AfterStep() {
  FollowAndRedraw();
  RedrawCells();
  RedrawTape();
}

void TuringWindow::ReportStop() {
  const TRunStatus& status = Shared().Status;
  if (status.Overflow) {
    ShowInformation("Выход за край ленты. Выполнение прервано.");
  } else if (status.StepLimitHit) {
    ShowInformation("Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.");
  } else if (status.Halted) {
    statusLabel_->setText(QString::fromUtf8("Всего шагов - ") + QString::number(status.StepCount + 1));
    ShowInformation("Выполнение программы завершено.");
  }
}

void TuringWindow::OnRun() {
  TRunStatus& status = Shared().Status;
  if (status.Testing) {
    testing_->RunTests();
    return;
  }
  if (!status.Running) {
    if (!EnterExecution()) return;
    status.Running = false;
    RedrawAll();
    status.Running = true;
  }
  RunUntilEnd(machine_, status, [](int, char) {}, [this] { AfterStep(); });
  ReportStop();
  LeaveExecution();
  status.Running = false;
}

void TuringWindow::OnStep() {
  TRunStatus& status = Shared().Status;
  if (!status.Running) {
    if (!EnterExecution()) return;
    status.Running = true;
    RedrawCells();
    RedrawTape();
    return;
  }
  DoStep(machine_, status);
  AfterStep();
  if (!Ended(status)) return;
  ReportStop();
  LeaveExecution();
  status.Running = false;
}

void TuringWindow::OnStepBack() {
  TRunStatus& status = Shared().Status;
  if (!status.Running) return;
  if (status.StepCount == 0) {
    LeaveExecution();
    return;
  }
  if (StepBack(machine_, status, visibleRows_)) RedrawProgramView();
  RedrawCells();
  RedrawTape();
}

void TuringWindow::OnStop() {
  TRunStatus& status = Shared().Status;
  if (!status.Running) return;
  if (status.StopNoAsk || Confirm("Остановить выполнение программы?"))
    LeaveExecution();
  status.StopNoAsk = false;
}

void TuringWindow::OnRestoreWord() {
  if (Shared().Status.Running) return;
  PlaceWord(machine_.Tape, machine_.Tape.InitialWord);
  RedrawTape();
}

}  // namespace emu
