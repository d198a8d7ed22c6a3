// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the Turing emulator's texts.
#include "turing/texts.h"

#include "common/language.h"

namespace emu {

namespace {
constexpr TNamedText kTexts[] = {EMU_TURING_TEXTS(EMU_TEXT_ROW)};
}  // namespace

std::span<const TNamedText> TuringSourceTexts() { return kTexts; }
std::span<const TNamedText> TuringTexts() { return Translated(kTexts, "Turing"); }

}  // namespace emu
