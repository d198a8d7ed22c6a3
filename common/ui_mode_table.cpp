// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mode table of an emulator window.
#include "common/ui_mode_table.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

namespace emu {

void ModeSwitch::SetEnabled(bool enabled) const {
  // Each constructor sets only one of the two pointers, so only that one is switched.
  if (action_ != nullptr) action_->setEnabled(enabled);
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void ModeTable::Enable(WindowMode mode, std::initializer_list<ModeSwitch> enabled) {
  // When a mode is given twice, Apply finds the first row, so later rows for that mode have no
  // effect.
  rows_.push_back({mode, enabled});
}

void ModeTable::Apply(WindowMode mode) const {
  // A mode with no row disables every governed switch.
  const auto row = std::find_if(rows_.begin(), rows_.end(), [mode](const Row& r) { return r.Mode == mode; });
  for (const ModeSwitch& s : governed_) {
    // Only governed switches are touched, and a switch named by a row but missing from governed_
    // is never changed.
    const bool on = row != rows_.end() && std::find(row->Enabled.begin(), row->Enabled.end(), s) != row->Enabled.end();
    s.SetEnabled(on);
  }
}

}  // namespace emu
