// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each mode of an emulator window enables: one table from mode to the
// commands and tool buttons that are on, applied in one go.
#pragma once

#include <initializer_list>
#include <vector>

class QAction;
class QWidget;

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

// A command (menu action) or a tool button the table switches.
class ModeSwitch {
 public:
  ModeSwitch(QAction* action) : action_(action) {}
  ModeSwitch(QWidget* widget) : widget_(widget) {}
  void SetEnabled(bool enabled) const;
  bool operator==(const ModeSwitch& other) const = default;

 private:
  QAction* action_ = nullptr;
  QWidget* widget_ = nullptr;
};

class ModeTable {
 public:
  // Every switch the table governs: whatever a mode does not name is disabled.
  explicit ModeTable(std::initializer_list<ModeSwitch> governed = {}) : governed_(governed) {}

  // The switches enabled in mode.
  void Enable(WindowMode mode, std::initializer_list<ModeSwitch> enabled);

  void Apply(WindowMode mode) const;

 private:
  struct Row {
    WindowMode Mode;
    std::vector<ModeSwitch> Enabled;
  };
  std::vector<ModeSwitch> governed_;
  std::vector<Row> rows_;
};

}  // namespace emu
