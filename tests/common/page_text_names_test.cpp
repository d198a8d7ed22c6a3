// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page reads the core's texts by the names its type declarations list: a
// name listed there that the core's table lacks would compile and show
// "undefined" on the page.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/texts.h"
#include "markov/texts.h"
#include "turing/texts.h"

namespace emu {
namespace {

std::set<std::string> NamesOf(std::span<const TNamedText> table) {
  std::set<std::string> names;
  for (const TNamedText& text : table) names.insert(text.Name);
  return names;
}

// The names a union type `export type <type> = | 'A' | 'B';` of the page's declarations lists.
std::set<std::string> DeclaredNames(const std::string& declarations, const std::string& type) {
  const std::size_t start = declarations.find("export type " + type + " =");
  if (start == std::string::npos) return {};
  const std::string body = declarations.substr(start, declarations.find(';', start) - start);
  std::set<std::string> names;
  const std::regex quoted("'([A-Za-z0-9]+)'");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), quoted); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

TEST(PageTextNames, EveryNameThePageDeclaresIsInTheCoresTable) {
  std::ifstream file(std::string(TM_SOURCE_DIR) + "/web/src/core.d.ts");
  ASSERT_TRUE(file) << "web/src/core.d.ts";
  std::stringstream text;
  text << file.rdbuf();
  const struct {
    const char* Type;
    std::set<std::string> Core;
  } tables[] = {
      {"CommonTextName", NamesOf(CommonTexts())},
      {"TuringTextName", NamesOf(TuringTexts())},
      {"MarkovTextName", NamesOf(MarkovTexts())},
  };
  for (const auto& table : tables) {
    const std::set<std::string> declared = DeclaredNames(text.str(), table.Type);
    EXPECT_FALSE(declared.empty()) << table.Type;
    for (const std::string& name : declared) EXPECT_TRUE(table.Core.contains(name)) << table.Type << ": " << name;
  }
}

}  // namespace
}  // namespace emu
