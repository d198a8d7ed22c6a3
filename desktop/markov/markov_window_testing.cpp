// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's side of task testing: its texts, and the session's
// part of the tests (the rules compacted first, the silent test runs).
#include <QLabel>

#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "markov/execution.h"
#include "desktop/markov/markov_window.h"

namespace emu {

TaskTesting* MarkovWindow::CreateTaskTesting() {
  TTaskTestingSetup setup;
  setup.Extension = ".mrt";
  setup.ChooseReferenceRefusal = [] { return std::string(Utf8Text(TMarkovText::NoTestReference)); };
  setup.TestReferenceRefusal = [] { return std::string(Utf8Text(TMarkovText::NoTestReference)); };
  setup.ListFontScale = 1.4;
  setup.Flows = kMarkovFlows;

  TTaskTestingHooks hooks;
  hooks.ProgramEmpty = [this] { return session_.IsEmpty(); };
  hooks.LeaveForTesting = [this] { return LeaveForTesting(); };
  hooks.SetMode = [this](WindowMode mode) { SetMode(mode); };
  hooks.HideProgram = [this] { ClearMainView(); };
  hooks.CheckTask = [](const TTaskSuite&) { return std::optional<std::string>(); };
  // The tests run on the rules without their free slots, and the program
  // keeps them so: back from testing, rules 3 and 7 show as rules 1 and 2.
  // The user's word comes back after the tests.
  hooks.BeginTests = [this] { session_.BeginTests(); };
  hooks.LayOutForTests = [this](const TTaskSuite& task) {
    ruleList_.Rows = LayoutForTests(task.TaskText, task.TestCount);
  };
  hooks.RunTest = [this](const std::string& word) { return session_.RunTest(word); };
  hooks.EndTests = [this] { session_.EndTests(); };
  hooks.RedrawAll = [this] { RedrawAll(); };
  hooks.PrepareResults = [this](Canvas& canvas) {
    PrepareResultsView(canvas, {0, 0, canvas.Width(), canvas.Height()}, metrics_);
  };
  hooks.LoadRow = [this](int row) { return session_.LoadTestRow(row); };

  return new TaskTesting(
std::move(setup), {taskList_, taskListLabel_, taskTextLabel_, resultsPicture_},
                         std::move(hooks), this);
}

// A continuous run lets the menus through between its steps: testing waits
// until it has ended. A step-by-step run ends first, as a stop would end it,
// and an open input is cancelled, so that neither outlives the tests.
bool MarkovWindow::LeaveForTesting() {
  if (session_.Running()) {
    if (session_.Busy()) return false;
    LeaveExecution();
  }
  if (IsInputOpen()) OnCancel();
  return true;
}

}  // namespace emu
