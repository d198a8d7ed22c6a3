// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the texts both emulators share.
#include "common/texts.h"

namespace emu {

namespace {
constexpr TNamedText kTexts[] = {EMU_COMMON_TEXTS(EMU_TEXT_ROW)};
}  // namespace

std::span<const TNamedText> CommonTexts() { return kTexts; }

}  // namespace emu
