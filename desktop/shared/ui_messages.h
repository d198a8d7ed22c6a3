// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message boxes the emulator windows show most: an error, a piece of
// information and a yes/no question, all through the current Dialogs.
#pragma once

#include <string>

namespace emu {

void ShowError(const std::string& utf8Text);
void ShowInformation(const std::string& utf8Text);
// A confirmation with Yes and No; true for Yes (closing the box is No).
bool Confirm(const std::string& utf8Question);

}  // namespace emu
