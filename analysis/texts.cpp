// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the checker's texts.
#include "analysis/texts.h"

#include "common/language.h"

namespace emu {

namespace {
constexpr TNamedText kTexts[] = {EMU_ANALYSIS_TEXTS(EMU_TEXT_ROW)};
}  // namespace

std::span<const TNamedText> AnalysisSourceTexts() { return kTexts; }
std::span<const TNamedText> AnalysisTexts() { return Translated(kTexts, "Analysis"); }

}  // namespace emu
