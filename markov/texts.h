// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator's own texts: its messages, captions and hints, each once,
// as X(Name, "text") (common/texts.h tells how the list is used).
#pragma once

#include "common/texts.h"

#define EMU_MARKOV_TEXTS(X) \
  X(WordLabel, "Слово:")

namespace emu {

enum class TMarkovText { EMU_MARKOV_TEXTS(EMU_TEXT_ENUM) };

std::span<const TNamedText> MarkovTexts();
inline const char* Utf8Text(TMarkovText id) { return Utf8Text(MarkovTexts(), id); }
inline std::string Text(TMarkovText id) { return Win(Utf8Text(id)); }

}  // namespace emu
