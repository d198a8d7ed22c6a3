// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language, in both modules (the page's core and the teacher's
// tools): a catalogue as the page fetched it, the switch, the language now.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "common/language.h"

namespace emu::web {

namespace {

using emscripten::val;

// A language's catalogue as the page fetched it, [{key, source, text}, …];
// false when that language is already there (or is Russian).
bool AddCatalogueJs(const std::string& language, const val& texts) {
  std::vector<TCatalogueText> catalogue;
  const auto count = texts["length"].as<unsigned>();
  catalogue.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const val text = texts[i];
    catalogue.push_back({text["key"].as<std::string>(), text["source"].as<std::string>(), text["text"].as<std::string>()});
  }
  return AddCatalogue(language, std::move(catalogue));
}

bool SetLanguageJs(const std::string& language) { return SetLanguage(language); }

std::string LanguageJs() { return Language(); }

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_language) {
  using namespace emu::web;
  emscripten::function("addCatalogue", &AddCatalogueJs);
  emscripten::function("setLanguage", &SetLanguageJs);
  emscripten::function("language", &LanguageJs);
}
