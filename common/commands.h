// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modes of an emulator and which of its switches (menus, the commands
// switched one by one, the five tool buttons) each mode turns on: one table
// per emulator, which the window and the page both apply.
#pragma once

#include <array>
#include <bitset>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace emu {

// The modes of an emulator window.
enum class WindowMode {
  Idle,       // the program and the tape (or word) are shown and can be edited
  Executing,  // a run or step-by-step execution: the same commands
  Input,      // an in-place input is open ("Ввод" / "Отказ")
  TaskList,   // the list of tasks to choose from
  TestRun,    // a task's tests are running into the results table
  Results,    // the results table is shown
};
inline constexpr int kModeCount = 6;

// What a mode turns on or off. A menu's other items follow their menu.
enum class TSwitch {
  FileMenu,
  EditMenu,
  RunMenu,
  TestingMenu,
  Help,
  RestoreWord,
  StepBack,
  Stop,
  BackToProgram,
  WordButton,
  ProgramButton,
  RunButton,
  StepButton,
  RestoreButton,
};
inline constexpr int kSwitchCount = 14;

// The menus' items of both emulators, by the names the page knows them by.
enum class TCommand {
  New, Open, Save, SaveAs, Report, Exit,
  Word, Alphabet, Program, Notes, RemoveEmptyRows,
  Run, Step, StepBack, Stop, Sequence, RestoreWord, Diagram,
  ChooseTask, Test, BackToProgram,
  Help,
  Share,  // the page's alone: a link that holds the program
  Language,  // the interface's other language, on the bar after help
};
inline constexpr int kCommandCount = 24;

// The input and file commands, and testing again: a results row's hint goes
// at each of them (not at a run or a step, which look at the row's run).
bool EndsRowHint(TCommand command);

// The page's name of a command ("new", "saveAs", "back", …) and back;
// nothing (false) for a name that is none.
std::string_view CommandName(TCommand command);
bool CommandOfName(std::string_view name, TCommand& command);
// The page's name of a mode it has: "idle", "exec", "input", "results".
bool ModeOfName(std::string_view name, WindowMode& mode);

class TModeTable {
 public:
  using TRow = std::pair<WindowMode, std::initializer_list<TSwitch>>;
  // Each mode with the switches it turns on; a mode not named turns all off.
  TModeTable(std::initializer_list<TRow> rows);

  void TurnOn(WindowMode mode, TSwitch s);
  bool IsOn(WindowMode mode, TSwitch s) const;
  // A menu item is on when its menu is, and, for a command switched by
  // itself, when it is on too.
  bool IsEnabled(WindowMode mode, TCommand command) const;

 private:
  std::array<std::bitset<kSwitchCount>, kModeCount> on_{};
};

// The table both emulators' windows follow; they differ only in whether help
// stays on while the task list is up.
TModeTable EmulatorModeTable(bool helpWithTaskList);

}  // namespace emu
