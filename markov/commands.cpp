// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator's mode table: help is off while the task list is up.
// The picture buttons, never shown, keep the state their commands would have.
#include "markov/commands.h"

namespace emu {

const TModeTable& MarkovModes() {
  static const TModeTable table = EmulatorModeTable(false);
  return table;
}

}  // namespace emu
