// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mode table of an emulator window.
#include "desktop/shared/ui_mode_table.h"

#include <QAction>
#include <QWidget>

namespace emu {

void ModeSwitch::SetEnabled(bool enabled) const {
  if (action_ != nullptr) action_->setEnabled(enabled);
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void ModeTable::Apply(WindowMode mode) const {
  if (table_ == nullptr) return;
  for (int i = 0; i < kSwitchCount; ++i) switches_[i].SetEnabled(table_->IsOn(mode, static_cast<TSwitch>(i)));
}

}  // namespace emu
