// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator's mode table: help stays on while the task list is up.
#include "turing/commands.h"

namespace emu {

const TModeTable& TuringModes() {
  static const TModeTable table = EmulatorModeTable(true);
  return table;
}

}  // namespace emu
