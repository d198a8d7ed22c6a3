// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the texts a user reads are kept: each table (common/texts.h below,
// turing/texts.h, markov/texts.h) lists its texts once, as X(Name, "text"),
// and from the list come an enum of the names, the text of a name (UTF-8 as
// written, or Windows-1251 for the core's messages) and the table of names and
// texts the page reads. A name is stable: a translation replaces the texts of
// a table, never the names.
#pragma once

#include <span>
#include <string>

#include "platform/cp1251.h"

#define EMU_TEXT_ENUM(name, text) name,
#define EMU_TEXT_ROW(name, text) {#name, text},

namespace emu {

struct TNamedText {
  const char* Name;
  const char* Utf8;
};

// A table's texts in its enum's order: Id's text, as UTF-8 and as Windows-1251.
template <class Id>
const char* Utf8Text(std::span<const TNamedText> table, Id id) {
  return table[static_cast<size_t>(id)].Utf8;
}

// The texts both emulators share: their menus, file commands, editors, the
// start screen and the dialogs. (Each is X(Name, "text"); see above.)
#define EMU_COMMON_TEXTS(X) \
  X(Accept, "Ввод")         \
  X(Cancel, "Отказ")

enum class TCommonText { EMU_COMMON_TEXTS(EMU_TEXT_ENUM) };

std::span<const TNamedText> CommonTexts();
inline const char* Utf8Text(TCommonText id) { return Utf8Text(CommonTexts(), id); }
inline std::string Text(TCommonText id) { return Win(Utf8Text(id)); }

}  // namespace emu
