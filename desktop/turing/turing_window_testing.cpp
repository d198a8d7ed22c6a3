// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's side of task testing: its texts, the alphabet
// comparison, and the machine's part of the silent test runs.
#include <QLabel>

#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "platform/cp1251.h"
#include "desktop/turing/turing_window.h"
#include "turing/drawing.h"
#include "turing/texts.h"

namespace emu {

TaskTesting* TuringWindow::CreateTaskTesting() {
  TTaskTestingSetup setup;
  setup.Extension = ".trt";
  setup.ChooseReferenceRefusal = [] { return std::string(Utf8Text(TTuringText::NoChoosingReference)); };
  setup.TestReferenceRefusal = [] { return std::string(Utf8Text(TTuringText::NoTestingReference)); };
  setup.ListFontScale = 1.1;
  setup.Flows = kTuringFlows;

  TTaskTestingHooks hooks;
  hooks.ProgramEmpty = [this] { return session_.IsEmpty(); };
  hooks.LeaveForTesting = [this] { return LeaveForTesting(); };
  hooks.SetMode = [this](WindowMode mode) { SetMode(mode); };
  hooks.HideProgram = [this] { HideMachine(); };
  hooks.CheckTask = [this](const TTaskSuite& task) -> std::optional<std::string> {
    const std::optional<std::string> refusal = session_.AlphabetMismatch(task.TaskAlphabet);
    if (!refusal) return std::nullopt;
    return Cp1251ToUtf8(*refusal);
  };
  hooks.BeginTests = [this] { session_.BeginTaskRuns(); };
  hooks.LayOutForTests = [this](const TTaskSuite& task) { LayoutForTests(task.TaskText, task.TestCount); };
  hooks.RunTest = [this](const std::string& word) { return session_.RunTaskWord(word); };
  hooks.EndTests = [this] { session_.EndTaskRuns(); };
  hooks.RedrawAll = [this] { RedrawAll(); };
  hooks.PrepareResults = [this](Canvas& canvas) { PrepareResultsPicture(canvas, metrics_.FontSize); };
  hooks.LoadRow = [this](int row) { return session_.LoadTestRow(row); };

  return new TaskTesting(std::move(setup), {taskList_, taskListLabel_, taskTextLabel_, programPicture_},

                         std::move(hooks), this);
}

bool TuringWindow::LeaveForTesting() {
  // The testing menu stays available during step-by-step execution: the
  // execution ends first, as a stop would end it, so that the window's
  // execution-mode commands and buttons come back in their usual state.
  if (session_.Running()) LeaveExecution();
  // An input still open would stay on screen over the task list or the
  // results, its "Отказ" able to bring the machine back in the middle of
  // testing: it is cancelled first, as the exit command cancels it.
  if (IsInputOpen()) OnCancel();
  return true;
}

}  // namespace emu
