// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which switches of the Markov emulator each mode turns on.
#pragma once

#include "common/commands.h"

namespace emu {

const TModeTable& MarkovModes();

}  // namespace emu
