// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface language. Russian is the texts' own language: the tables hold
// it. Another language is a catalogue of translations, each by its table and
// name ("Common.MenuFile"), given to the core at start-up (compiled in on the
// desktop and in the checker, fetched by the page). Once a language is chosen,
// every table's accessor gives its texts, a text the catalogue lacks staying
// Russian.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

struct TNamedText;

inline constexpr char kRussian[] = "ru";

// One translation: the table's text it translates (the catalogue's msgid,
// UTF-8) and the translation (UTF-8).
struct TCatalogueText {
  std::string Key;  // "Table.Name"
  std::string Source;
  std::string Text;
};

// Adds the catalogue of a language ("en"); false, and nothing changes, when
// that language is already there or is Russian. A catalogue stays for the
// program's life, so the texts given out never go away.
bool AddCatalogue(const std::string& language, std::vector<TCatalogueText> texts);
// The catalogue of a language, empty for Russian or one not added.
std::span<const TCatalogueText> Catalogue(const std::string& language);

// Russian first, then the added languages in their order.
std::vector<std::string> Languages();
const std::string& Language();
// Switches every table to language; false, and nothing changes, for a
// language with no catalogue.
bool SetLanguage(const std::string& language);

// The language a locale name asks for ("en_US.UTF-8", "en-GB", "en"): its
// first two letters when a catalogue of that language is there, else Russian.
std::string LanguageOfLocale(std::string_view locale);

// The texts of table (its Russian rows, source) in the current language.
std::span<const TNamedText> Translated(std::span<const TNamedText> source, const char* table);

}  // namespace emu
