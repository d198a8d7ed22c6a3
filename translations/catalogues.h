// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues of translations/*.po, compiled into the desktop program and
// the checker (the page fetches its own).
#pragma once

namespace emu {

// Adds every compiled catalogue to the core's languages (common/language.h).
void AddCompiledCatalogues();

}  // namespace emu
