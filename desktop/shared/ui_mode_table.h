// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An emulator's mode table (the core's) applied to a window's menus, actions
// and tool buttons in one go.
#pragma once

#include <array>

#include "common/commands.h"

class QAction;
class QWidget;

namespace emu {

// A command (menu action) or a tool button the table switches.
class ModeSwitch {
 public:
  ModeSwitch() = default;
  ModeSwitch(QAction* action) : action_(action) {}
  ModeSwitch(QWidget* widget) : widget_(widget) {}
  void SetEnabled(bool enabled) const;

 private:
  QAction* action_ = nullptr;
  QWidget* widget_ = nullptr;
};

class ModeTable {
 public:
  ModeTable() = default;
  // The core's table, and the window's switch for each of its TSwitch values, in their order.
  ModeTable(const TModeTable& table, std::array<ModeSwitch, kSwitchCount> switches)
      : table_(&table), switches_(switches) {}

  void Apply(WindowMode mode) const;

 private:
  const TModeTable* table_ = nullptr;
  std::array<ModeSwitch, kSwitchCount> switches_{};
};

}  // namespace emu
