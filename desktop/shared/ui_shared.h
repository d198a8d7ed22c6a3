// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one instance of the shared state that the windows use.
#pragma once

#include "common/shared_state.h"

namespace emu {

TSharedState& Shared();

}  // namespace emu
