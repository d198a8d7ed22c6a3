// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of the text tables and the catalogue template written from it.
#include "analysis/text_tables.h"

#include "analysis/texts.h"
#include "common/help_texts.h"
#include "markov/texts.h"
#include "turing/texts.h"

namespace emu {

namespace {

constexpr TTextTable kTables[] = {
    {"Common", &CommonSourceTexts, &CommonTexts},
    {"Turing", &TuringSourceTexts, &TuringTexts},
    {"Markov", &MarkovSourceTexts, &MarkovTexts},
    {"Analysis", &AnalysisSourceTexts, &AnalysisTexts},
    {"Help", &HelpSourceTexts, &HelpTextTable},
};

// A C string as a .po file quotes it.
std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* c = text; *c; ++c) {
    switch (*c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += *c;
    }
  }
  return out + "\"";
}

}  // namespace

std::span<const TTextTable> TextTables() { return kTables; }

std::string CatalogueTemplate() {
  std::string pot =
      // (the tags split, so that this source's own licence scan does not read them)
      "# SPDX-" "FileCopyrightText: 2026 The turing-markov developers\n"
      "# SPDX-" "License-Identifier: GPL-3.0-or-later\n"
      "#\n"
      "# The texts of the turing-markov emulator's interface, its page and its checker.\n"
      "# Written by the build's texts-pot from the program's text tables: do not edit.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: turing-markov\\n\"\n"
      "\"Language: \\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const TTextTable& table : kTables) {
    for (const TNamedText& text : table.Source()) {
      pot += "\nmsgctxt " + Quoted((std::string(table.Name) + "." + text.Name).c_str()) + "\n";
      pot += "msgid " + Quoted(text.Utf8) + "\n";
      pot += "msgstr \"\"\n";
    }
  }
  return pot;
}

}  // namespace emu
