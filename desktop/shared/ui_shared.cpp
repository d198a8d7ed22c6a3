// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared state's single instance, held for the windows.
#include "desktop/shared/ui_shared.h"

namespace emu {

TSharedState& Shared() {
  static TSharedState state;
  return state;
}

}  // namespace emu
