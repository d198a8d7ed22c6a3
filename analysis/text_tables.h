// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every table of the texts a user reads, by the name its catalogue keys use
// ("Common" in "Common.MenuFile"), and the catalogue template that lists them
// for translators.
#pragma once

#include <span>
#include <string>

#include "common/texts.h"

namespace emu {

struct TTextTable {
  const char* Name;
  std::span<const TNamedText> (*Source)();   // the Russian rows
  std::span<const TNamedText> (*Current)();  // in the current language
};

std::span<const TTextTable> TextTables();

// The GNU gettext template (.pot, UTF-8) of every table's texts: each text's
// msgctxt is its key, its msgid the Russian text.
std::string CatalogueTemplate();

}  // namespace emu
