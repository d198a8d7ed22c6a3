// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator's own texts: its messages, captions and hints, each once,
// as X(Name, "text") (common/texts.h tells how the list is used).
#pragma once

#include "common/texts.h"

#define EMU_TURING_TEXTS(X) \
  X(OffTape, "Выход за край ленты. Выполнение прервано.")

namespace emu {

enum class TTuringText { EMU_TURING_TEXTS(EMU_TEXT_ENUM) };

std::span<const TNamedText> TuringTexts();
inline const char* Utf8Text(TTuringText id) { return Utf8Text(TuringTexts(), id); }
inline std::string Text(TTuringText id) { return Win(Utf8Text(id)); }

}  // namespace emu
