// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task testing as both emulator windows run it: the task list, the refusals,
// the click that loads a task, the test command with its reruns, the silent
// run of the tests into the results table, the way back to the program, and
// from a results row to that test's run.

// A window owns the controls and passes them in with its texts and with calls
// back into itself for what only it knows (its program, its layout, one run).
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "common/flow_switches.h"
#include "common/session.h"
#include "desktop/shared/ui_mode_table.h"
#include "exercises/task_file.h"

class QLabel;
class QListWidget;

namespace emu {

class PictureBox;

// What differs between the emulators in words and sizes; texts are UTF-8.
struct TTaskTestingSetup {
  std::string Extension;               // of the task files: ".trt" or ".mrt"
  // A reference example refused by the choice of a task, and by the test
  // command, taken from the core's tables when shown.
  std::function<std::string()> ChooseReferenceRefusal;
  std::function<std::string()> TestReferenceRefusal;
  double ListFontScale = 1.1;          // the list's type: the base size times this
  // The window's switches (kTuringFlows or kMarkovFlows); testing reads
  // ChoiceForgetsTask and UnreadableTaskEndsTesting.
  TFlowSwitches Flows{};
};

// The window's controls that testing shows and hides. The list is placed by
// the working screen, its base font size and the width of the area it is in.
struct TTaskTestingControls {
  QListWidget* List = nullptr;  // the task list
  QLabel* ListTitle = nullptr;  // "Выберите задачу" above it
  QLabel* TaskText = nullptr;   // the task text above the results
  PictureBox* Results = nullptr;  // the results table
};

// Calls back into the window.
struct TTaskTestingHooks {
  std::function<bool()> ProgramEmpty;
  // Ends a step-by-step run and cancels an open input before the list or the
  // tests; false when testing cannot begin now (the command then does nothing).
  std::function<bool()> LeaveForTesting;
  std::function<void(WindowMode)> SetMode;
  // Clears the program view from under the task list.
  std::function<void()> HideProgram;
  // A refusal found once the task is read (the Turing alphabet), shown as
  // information after testing is left; nothing when the tests may run.
  std::function<std::optional<std::string>(const TTaskSuite&)> CheckTask;
  // Keeps what the runs change (and prepares the program for them).
  std::function<void()> BeginTests;
  // Shows the task text and the results picture, cleared for the table.
  std::function<void(const TTaskSuite&)> LayOutForTests;
  // One test, silently: "<>" is the empty word.
  std::function<TTestRunResult(const std::string& initialWord)> RunTest;
  // Puts back what BeginTests kept.
  std::function<void()> EndTests;
  std::function<void()> RedrawAll;
  // The results picture cleared for the table, with its font, as LayOutForTests leaves it.
  std::function<void(Canvas&)> PrepareResults;
  // A results row taken to the emulator (the session's LoadTestRow).
  std::function<TRowLoad(int row)> LoadRow;
};

class TaskTesting : public QObject {
  Q_OBJECT
 public:
  TaskTesting(TTaskTestingSetup setup, TTaskTestingControls controls, TTaskTestingHooks hooks,
              QObject* parent = nullptr);

  // "Выбор задачи": shows the task list after the refusals.
  void OnChooseTask();
  // A click on a line of the list: loads that task and starts its tests.
  void OnTaskChosen();
  // "Тестирование - F7": reads the chosen task again and runs its tests, or
  // asks for a task first.
  void OnTest();
  // The run command while testing: every test of the loaded task into the table.
  void RunTests();
  // "Возврат к программе" and Esc: the program view again, no task chosen.
  void OnBackToProgram();

  // The list's title and the results table in the language chosen now (the
  // table when no test is running: a run goes on in the language it began in).
  void Retranslate();

  // The task list or the results are on screen (or the tests are running).
  bool IsShown() const;
  // The window's keys while testing: Esc leaves the list or the results, F7
  // (when nothing runs) tests again, the arrows choose a results row and
  // Enter takes it to the emulator, every other key is swallowed. False when
  // neither is shown: the window dispatches the key itself.
  bool TakeKey(int key);

  // The draws of alternatives and order come from this generator when set,
  // from the clock otherwise.
  void SetRandom(std::mt19937* random) { random_ = random; }

 private:
  bool Refuse(const std::string& referenceRefusal) const;
  bool ResultsUp() const;
  // A click at y on the results picture, or Enter on the chosen row: the row's
  // word goes to the emulator, which leaves testing as Esc does and shows the
  // row's hint; a word the emulator refuses gets its message, nothing changed.
  void ResultsClick(int y);
  void LoadRow(int row);
  // The whole table again, with the chosen row's frame.
  void RedrawResults();
  bool LoadChosenTask();
  void PlaceList();

  TTaskTestingSetup setup_;
  TTaskTestingControls controls_;
  TTaskTestingHooks hooks_;
  std::mt19937* random_ = nullptr;
  int selected_ = 0;
};

}  // namespace emu
