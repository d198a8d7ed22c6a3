// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed dialogs.
#include "platform/dialogs.h"

#include <cstdlib>

namespace emu {

namespace {
Dialogs* g_dialogs = nullptr;
}

Dialogs& CurrentDialogs() {
  if (g_dialogs == nullptr) std::abort();  // a window was used before start-up installed the dialogs
  return *g_dialogs;
}

void SetCurrentDialogs(Dialogs* dialogs) { g_dialogs = dialogs; }

}  // namespace emu
