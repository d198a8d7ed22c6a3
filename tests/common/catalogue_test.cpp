// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation catalogues against the text tables: every text translated,
// nothing translated that the tables do not hold, the template up to date,
// and the core's switch between languages.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "analysis/text_tables.h"
#include "common/language.h"
#include "common/texts.h"
#include "translations/catalogues.h"

namespace emu {
namespace {

class Catalogues : public ::testing::Test {
 protected:
  // Catalogues are registered once for the suite. TearDown switches back to Russian so that a test
  // that changed language does not affect the next.
  static void SetUpTestSuite() { AddCompiledCatalogues(); }
  void TearDown() override { SetLanguage(kRussian); }
};

// The key is "Table.Name", as in "Common.MenuLanguage", and is matched against the catalogue's
// Key.
std::string Key(const TTextTable& table, const TNamedText& text) { return std::string(table.Name) + "." + text.Name; }

// The "%1" and "%2" a text holds: its translation must hold the same.
std::set<std::string> Places(const std::string& text) {
  // Only the presence of "%1" and "%2" is recorded, not how often each occurs.
  std::set<std::string> places;
  for (const char* place : {"%1", "%2"})
    if (text.find(place) != std::string::npos) places.insert(place);
  return places;
}

bool HasCyrillic(const std::string& utf8) {
  // In UTF-8, 0xD0 and 0xD1 lead the two-byte codes of U+0400–U+047F, which hold the basic
  // Cyrillic letters.
  for (unsigned char c : utf8)
    if (c == 0xD0 || c == 0xD1) return true;
  return false;
}

// The one English text that names the other language in that language's letters.
const std::set<std::string> kCyrillicOnPurpose = {"Common.MenuLanguage"};

// For each language but Russian, every table text needs a translation. Its recorded Source must
// equal the current Russian text, and it must hold the same placeholders. English must have no
// Cyrillic, and the catalogue may hold no key outside the tables.
TEST_F(Catalogues, EveryLanguageTranslatesEveryTextOfItsCurrentSource) {
  ASSERT_GE(Languages().size(), 2u);
  for (const std::string& language : Languages()) {
    if (language == kRussian) continue;
    std::map<std::string, const TCatalogueText*> byKey;
    for (const TCatalogueText& text : Catalogue(language)) byKey.emplace(text.Key, &text);
    std::set<std::string> keys;
    for (const TTextTable& table : TextTables()) {
      for (const TNamedText& row : table.Source()) {
        const std::string key = Key(table, row);
        keys.insert(key);
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
          ADD_FAILURE() << language << ": no translation of " << key << " \"" << row.Utf8 << "\"";
          continue;
        }
        // A changed Russian text leaves the old one in Source, which this comparison catches.
        EXPECT_EQ(found->second->Source, row.Utf8) << language << ": " << key << " translates an older text";
        EXPECT_EQ(Places(found->second->Text), Places(row.Utf8)) << language << ": " << key;
        if (language == "en" && !kCyrillicOnPurpose.contains(key)) {
          EXPECT_FALSE(HasCyrillic(found->second->Text)) << key << " is not English: " << found->second->Text;
        }
      }
    }
    for (const auto& [key, text] : byKey)
      EXPECT_TRUE(keys.contains(key)) << language << ": " << key << " is no text of the program";
  }
}

TEST_F(Catalogues, TheTemplateListsTheTablesAsTheyAre) {
  // The checked-in template must equal CatalogueTemplate() byte for byte.
  std::ifstream file(std::string(TM_SOURCE_DIR) + "/translations/turing-markov.pot", std::ios::binary);
  ASSERT_TRUE(file) << "translations/turing-markov.pot is missing";
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), CatalogueTemplate())
      << "the template is out of date: build texts-pot and run it into translations/turing-markov.pot";
}

TEST_F(Catalogues, TheTablesFollowTheLanguageAndRussianStaysTheTablesOwn) {
  // Switching to en changes MenuFile, and switching back restores each table's Current to its
  // Source row for row.
  const std::string russian = Utf8Text(TCommonText::MenuFile);
  ASSERT_TRUE(SetLanguage("en"));
  EXPECT_EQ(Language(), "en");
  EXPECT_STRNE(Utf8Text(TCommonText::MenuFile), russian.c_str());
  EXPECT_FALSE(HasCyrillic(Utf8Text(TCommonText::MenuFile)));
  ASSERT_TRUE(SetLanguage(kRussian));
  EXPECT_EQ(Utf8Text(TCommonText::MenuFile), russian);
  for (const TTextTable& table : TextTables()) {
    ASSERT_EQ(table.Current().size(), table.Source().size());
    for (size_t i = 0; i < table.Source().size(); ++i) EXPECT_EQ(table.Current()[i].Utf8, table.Source()[i].Utf8);
  }
  // An unknown language is refused and Russian stays set. AddCatalogue refuses both "en" and
  // Russian here.
  EXPECT_FALSE(SetLanguage("xx"));
  EXPECT_EQ(Language(), kRussian);
  EXPECT_FALSE(AddCatalogue("en", {}));
  EXPECT_FALSE(AddCatalogue(kRussian, {}));
}

TEST_F(Catalogues, ALocaleAsksForALanguageThatIsThere) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "en"}, {"en-GB", "en"}, {"en", "en"},       {"EN_us", "en"}, {"ru_RU.UTF-8", "ru"},
      {"de_DE.UTF-8", "ru"}, {"C", "ru"},     {"C.UTF-8", "ru"},  {"", "ru"},      {"eng", "ru"},
      {"POSIX", "ru"},
  };
  // The language code is matched case-insensitively up to "_", "-" or the end. "eng", "C",
  // "POSIX", empty and unknown locales fall back to "ru".
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace emu
