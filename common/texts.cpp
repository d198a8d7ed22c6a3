// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the texts both emulators share.
#include "common/texts.h"

#include "common/language.h"

namespace emu {

namespace {
// Expanding the same list as the enum makes row k the text of enumerator k.
constexpr TNamedText kTexts[] = {EMU_COMMON_TEXTS(EMU_TEXT_ROW)};
}  // namespace

std::span<const TNamedText> CommonSourceTexts() { return kTexts; }
// The untranslated rows are passed to Translated under the table name "Common". CommonSourceTexts
// keeps the Russian original reachable.
std::span<const TNamedText> CommonTexts() { return Translated(kTexts, "Common"); }

std::string FillName(const std::string& text, const std::string& name) {
  // Only the first "%1" is replaced: "%1 and %1" with "x" gives "x and %1".
  const size_t at = text.find("%1");
  if (at == std::string::npos) return text;
  return text.substr(0, at) + name + text.substr(at + 2);
}

std::string FillName(const std::string& text, const std::string& name, const std::string& second) {
  // %1 is filled first, so a "%2" inside name would itself be replaced. "Тест %1: ожидается %2"
  // with "3" and "abc" gives "Тест 3: ожидается abc".
  const std::string first = FillName(text, name);
  const size_t at = first.find("%2");
  if (at == std::string::npos) return first;
  return first.substr(0, at) + second + first.substr(at + 2);
}

}  // namespace emu
