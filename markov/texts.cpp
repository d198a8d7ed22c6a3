// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the Markov emulator's texts.
#include "markov/texts.h"

#include "common/language.h"

namespace emu {

namespace {
constexpr TNamedText kTexts[] = {EMU_MARKOV_TEXTS(EMU_TEXT_ROW)};
}  // namespace

std::span<const TNamedText> MarkovSourceTexts() { return kTexts; }
std::span<const TNamedText> MarkovTexts() { return Translated(kTexts, "Markov"); }

}  // namespace emu
