// The Turing window's execution commands: run, step, step back, stop and
// restore, with their messages, menu changes and the redraws of each step.
#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "common/ui_shared.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "turing/execution.h"
#include "turing/tm02.h"

namespace emu {

namespace {

// Used by ReportStop for each of its three end-of-run messages; it offers only an OK button.
void Inform(const char* text) { CurrentDialogs().Message(text, TMsgKind::Information, TButtons::Ok); }

// A run ends on a normal halt, on leaving the tape and on the step limit alike; RunCommand and
// StepCommand both stop on any of the three.
bool Ended(const TRunStatus& status) { return status.Halted || status.Overflow || status.StepLimitHit; }

}  // namespace

// On failure the menus and buttons are left as they were and only the view is reset to row 1. On
// success the file and edit commands and the first two tool buttons are disabled, the stop
// commands are enabled, and SpeedButton5 turns into step back; LeaveExecution undoes each of
// these.
bool TForm2::EnterExecution() {
  TRunStatus& status = Shared().Status;
  if (!BeginExecution(machine_, status)) {
    status.StopNoAsk = false;
    status.TopRow = 1;
    RedrawProgramView();
    CurrentDialogs().Message(
        "Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.",
        TMsgKind::Error, TButtons::Ok);
    return false;
  }
  // Outside testing the program view is drawn in its idle form first, and Running is left true
  // afterwards whatever BeginExecution set.
  if (!status.Testing) {
    status.Running = false;
    RedrawProgramView();
    status.Running = true;
  }
  MenuItem1->setEnabled(false);
  MenuItem2->setEnabled(false);
  MenuItem11->setEnabled(false);
  MenuItem17->setEnabled(true);
  MenuItem16->setEnabled(true);
  SpeedButton1->setEnabled(false);
  SpeedButton2->setEnabled(false);
  SpeedButton5->setToolTip(QString::fromUtf8("Шаг назад"));
  return true;
}

void TForm2::LeaveExecution() {
  TRunStatus& status = Shared().Status;
  EndExecution(machine_, status);
  // During testing nothing is redrawn and the commands stay as they are, so the results layout is
  // not painted over.
  if (status.Testing) return;
  RedrawProgramView();
  RedrawTape();
  MenuItem1->setEnabled(true);
  MenuItem2->setEnabled(true);
  MenuItem11->setEnabled(true);
  MenuItem17->setEnabled(false);
  MenuItem16->setEnabled(false);
  SpeedButton1->setEnabled(true);
  SpeedButton2->setEnabled(true);
  SpeedButton5->setToolTip(QString::fromUtf8("Восстановление исходного состояния ленты"));
}

// The whole view is redrawn without highlight when it scrolls; the partial
// redraw that follows adds the highlight.
void TForm2::FollowAndRedraw() {
  TRunStatus& status = Shared().Status;
  // FollowState reports whether the view had to scroll to the current state; only then is the
  // whole view redrawn.
  if (!FollowState(machine_, status, visibleRows_)) return;
  status.Running = false;
  if (!status.Testing) RedrawProgramView();
  status.Running = true;
}

void TForm2::AfterStep() {
  // The whole view is redrawn before the cells, because drawing it afterwards would erase the
  // highlight that RedrawCells adds.
  FollowAndRedraw();
  RedrawCells();
  RedrawTape();
}

void TForm2::ReportStop() {
  const TRunStatus& status = Shared().Status;
  // Overflow is checked before the step limit, and both before Halted, so only one message appears
  // even if several flags are set.
  if (status.Overflow) {
    Inform("Выход за край ленты. Выполнение прервано.");
  } else if (status.StepLimitHit) {
    Inform("Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.");
  } else if (status.Halted) {
    // StepCount 4, for example, shows 5. The total stays on Label3 while the message is open;
    // outside testing, LeaveExecution's RedrawCells then rewrites Label3.
    Label3->setText(QString::fromUtf8("Всего шагов - ") + QString::number(status.StepCount + 1));
    Inform("Выполнение программы завершено.");
  }
}

void TForm2::RunCommand() {
  TRunStatus& status = Shared().Status;
  if (status.Testing) {
    RunTests();
    return;
  }
  // When stepping is already under way, the run goes on from the current step instead of starting
  // again.
  if (!status.Running) {
    if (!EnterExecution()) return;
    status.Running = false;
    RedrawAll();
    status.Running = true;
  }
  // The loop makes at least one step before it checks for an end.
  do {
    DoStep(machine_, status);
    AfterStep();
  } while (!Ended(status));
  ReportStop();
  LeaveExecution();
  status.Running = false;
}

void TForm2::StepCommand() {
  TRunStatus& status = Shared().Status;
  // The first press only enters execution and shows the start highlighted; every later press makes
  // exactly one step.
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

void TForm2::StepBackCommand() {
  TRunStatus& status = Shared().Status;
  if (!status.Running) return;
  // Stepping back from step 0 leaves execution instead of stepping.
  if (status.StepCount == 0) {
    LeaveExecution();
    return;
  }
  // StepBack returns whether the view scrolled; only then is the whole view redrawn, in its idle
  // form.
  if (StepBack(machine_, status, visibleRows_)) {
    status.Running = false;
    RedrawProgramView();
    status.Running = true;
  }
  RedrawCells();
  RedrawTape();
}

void TForm2::StopCommand() {
  TRunStatus& status = Shared().Status;
  if (!status.Running) return;
  if (status.StopNoAsk || CurrentDialogs().Message("Остановить выполнение программы?", TMsgKind::Confirmation,
                                                   TButtons::YesNo) == TAnswer::Yes)
    LeaveExecution();
  // StopNoAsk skips the question for one stop only: it is cleared whether or not execution was
  // left.
  status.StopNoAsk = false;
}

void TForm2::RestoreWordCommand() {
  // While running, the tape belongs to the execution, so the command is ignored.
  if (Shared().Status.Running) return;
  PlaceWord(machine_.Tape, machine_.Tape.InitialWord);
  RedrawTape();
}

}  // namespace emu
