// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's side of task testing: its texts, the alphabet
// comparison, and the machine's part of the silent test runs.
#include <QLabel>

#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "platform/cp1251.h"
#include "turing/execution.h"
#include "desktop/turing/turing_window.h"

namespace emu {

namespace {

// The two commands word their refusal of a reference example slightly differently.
const char* const kChooseReference =
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную пpoграмму, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";
const char* const kTestReference =
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную программу, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";

// The program's alphabet as a task writes it: without the blank, at most 20 symbols.
std::string ProgramAlphabet(const TTuringProgram& program) {
  return program.Alphabet.size() > 1 ? program.Alphabet.substr(1, 20) : std::string();
}

}  // namespace

TaskTesting* TuringWindow::CreateTaskTesting() {
  TTaskTestingSetup setup;
  setup.Extension = ".trt";
  setup.ChooseReferenceRefusal = kChooseReference;
  setup.TestReferenceRefusal = kTestReference;
  setup.ListFontScale = 1.1;
  setup.Flows = kTuringFlows;

  TTaskTestingHooks hooks;
  hooks.ProgramEmpty = [this] { return IsProgramEmpty(machine_.Program); };
  hooks.LeaveForTesting = [this] { return LeaveForTesting(); };
  hooks.SetMode = [this](WindowMode mode) { SetMode(mode); };
  hooks.HideProgram = [this] { HideMachine(); };
  hooks.CheckTask = [this](const TTaskSuite& task) -> std::optional<std::string> {
    const std::string programAlphabet = ProgramAlphabet(machine_.Program);
    if (task.TaskAlphabet == programAlphabet) return std::nullopt;
    return "Алфавит символов теста (" + Cp1251ToUtf8(task.TaskAlphabet) +
           ") не совпадает с алфавитом символов текущей программы (" + Cp1251ToUtf8(programAlphabet) +
           "). Теcтиpoвание невозможнo.";
  };
  // Each test starts from its own word; the user's tape and initial word come
  // back afterwards, while the head and the tape window stay where the last
  // test left them.
  hooks.BeginTests = [this] { keptTape_ = machine_.Tape; };
  hooks.LayOutForTests = [this](const TTaskSuite& task) { LayoutForTests(task.TaskText, task.TestCount); };
  hooks.RunTest = [this](const std::string& word) { return RunTestWord(machine_, Shared().Status, word); };
  hooks.EndTests = [this] {
    machine_.Tape.Cells = keptTape_.Cells;
    machine_.Tape.InitialWord = keptTape_.InitialWord;
  };
  hooks.RedrawAll = [this] { RedrawAll(); };

  return new TaskTesting(std::move(setup), {taskList_, taskListLabel_, taskTextLabel_, programPicture_},
                         std::move(hooks), this);
}

bool TuringWindow::LeaveForTesting() {
  // The testing menu stays available during step-by-step execution: the
  // execution ends first, as a stop would end it, so that the window's
  // execution-mode commands and buttons come back in their usual state.
  if (Shared().Status.Running) {
    LeaveExecution();
    Shared().Status.Running = false;
  }
  // An input still open would stay on screen over the task list or the
  // results, its "Отказ" able to bring the machine back in the middle of
  // testing: it is cancelled first, as the exit command cancels it.
  if (IsInputOpen()) OnCancel();
  return true;
}

}  // namespace emu
