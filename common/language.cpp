// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues of the languages and the tables translated by them.
#include "common/language.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>

#include "common/texts.h"

namespace emu {

namespace {

// A handful of tables, each translated once: plain searches are enough, and
// they keep the page's module small.
struct TLanguageData {
  // The language's code as given to AddCatalogue; AddCatalogue refuses an empty code and kRussian,
  // so neither is ever stored here.
  std::string Code;
  // Translated searches these linearly by Key and hands out pointers into their Text strings, so
  // the vector must not change once the catalogue is added.
  std::vector<TCatalogueText> Texts;
  // Each table translated, by its Russian rows' address.
  std::vector<std::pair<const TNamedText*, std::vector<TNamedText>>> Tables;
};

// Process-wide state reached through State(): Lock guards Added, CurrentCode and each language's
// Tables, and Current is the one field also read without it.
struct TLanguages {
  std::mutex Lock;
  // Each entry is held by unique_ptr so that push_back reallocating the vector does not move a
  // language's data, which Current may point at.
  std::vector<std::unique_ptr<TLanguageData>> Added;  // each language's data never moves
  // Read without the lock: Russian, the usual case, needs nothing else.
  std::atomic<TLanguageData*> Current = nullptr;
  // Kept beside Current because Current is null for Russian and so cannot give its code.
  std::string CurrentCode = kRussian;
};

// A function-local static, built on first use, so every function below shares one state.
TLanguages& State() {
  static TLanguages state;
  return state;
}

// Linear search, run under the caller's lock; it gives nullptr for a code never added, including
// kRussian, which never enters Added.
TLanguageData* Find(TLanguages& state, const std::string& code) {
  for (const auto& data : state.Added)
    if (data->Code == code) return data.get();
  return nullptr;
}

}  // namespace

bool AddCatalogue(const std::string& language, std::vector<TCatalogueText> texts) {
  TLanguages& state = State();
  std::lock_guard guard(state.Lock);
  // Russian lives in the tables themselves and cannot be added. A duplicate is refused rather than
  // replaced, because texts handed out by Translated point into the existing catalogue's strings.
  if (language.empty() || language == kRussian || Find(state, language)) return false;
  state.Added.push_back(std::make_unique<TLanguageData>(TLanguageData{language, std::move(texts), {}}));
  return true;
}

std::span<const TCatalogueText> Catalogue(const std::string& language) {
  TLanguages& state = State();
  std::lock_guard guard(state.Lock);
  const TLanguageData* data = Find(state, language);
  if (!data) return {};
  // The span points into the catalogue's vector, which stays for the program's life.
  return data->Texts;
}

std::vector<std::string> Languages() {
  TLanguages& state = State();
  std::lock_guard guard(state.Lock);
  // Russian always comes first, though it has no entry in Added.
  std::vector<std::string> codes{kRussian};
  for (const auto& data : state.Added) codes.push_back(data->Code);
  return codes;
}

const std::string& Language() {
  TLanguages& state = State();
  std::lock_guard guard(state.Lock);
  return state.CurrentCode;
}

bool SetLanguage(const std::string& language) {
  TLanguages& state = State();
  std::lock_guard guard(state.Lock);
  if (language == kRussian) {
    // A null Current makes Translated give every table its Russian rows unchanged.
    state.Current = nullptr;
  } else {
    TLanguageData* data = Find(state, language);
    // An unknown language leaves both Current and CurrentCode as they were.
    if (!data) return false;
    state.Current = data;
  }
  state.CurrentCode = language;
  return true;
}

std::string LanguageOfLocale(std::string_view locale) {
  // Example: "e" is shorter than two characters and gives Russian.
  if (locale.size() < 2) return kRussian;
  std::string code;
  // Example: "EN_us" gives "en".
  for (size_t i = 0; i < 2; ++i) code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
  // A third letter means a longer code, as in "eng", which is not taken for "en"; "en_US.UTF-8"
  // and "en-GB" pass because '_' and '-' are not letters.
  if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) return kRussian;
  TLanguages& state = State();
  std::lock_guard guard(state.Lock);
  return Find(state, code) ? code : std::string(kRussian);
}

std::span<const TNamedText> Translated(std::span<const TNamedText> source, const char* table) {
  TLanguages& state = State();
  // Fast path without the lock: while Russian is current nothing is translated.
  if (!state.Current.load()) return source;
  std::lock_guard guard(state.Lock);
  // Loaded again under the lock, since SetLanguage may have switched to Russian between the first
  // load and taking the lock.
  TLanguageData* current = state.Current.load();
  if (!current) return source;
  TLanguageData& data = *current;
  // Each table is translated once per language and then served from this cache, keyed by the
  // address of its Russian rows.
  for (const auto& [rows, translated] : data.Tables)
    if (rows == source.data()) return translated;
  std::vector<TNamedText> translated;
  const std::string prefix = std::string(table) + ".";
  for (const TNamedText& row : source) {
    // Example: table "Common" and row name "MenuFile" give the key "Common.MenuFile".
    const std::string key = prefix + row.Name;
    const auto found = std::find_if(data.Texts.begin(), data.Texts.end(),
                                    [&key](const TCatalogueText& text) { return text.Key == key; });
    // A row the catalogue lacks keeps its Russian text; a found translation points into the
    // catalogue's string.
    translated.push_back({row.Name, found == data.Texts.end() ? row.Utf8 : found->Text.c_str()});
  }
  // The span points into the cached inner vector; if emplace_back reallocates Tables, moving a
  // pair moves that vector's buffer, so spans given out earlier stay valid.
  return data.Tables.emplace_back(source.data(), std::move(translated)).second;
}

}  // namespace emu
