// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's language: --lang, else the locale variables, else Russian;
// what follows it (lint's sentences, the report, the windows' messages) and
// what never does (codes, fields, output of the other commands, its own
// English refusals).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

const std::string kRussianLint =
    "shadowed-rule\t2\tПравило 2 никогда не применяется: левая часть правила 1 входит в его левую часть.\n"
    "unused-by-tests\t2\tНи один тест не применяет правило 2.\n"
    "test-fails\tshadow.mrt:4\tТест «bb» не пройден: получено «cc», ожидалось «c».\n";
const std::string kEnglishLint =
    "shadowed-rule\t2\tRule 2 is never applied: the left part of rule 1 occurs in its left part.\n"
    "unused-by-tests\t2\tNo test applies rule 2.\n"
    "test-fails\tshadow.mrt:4\tTest \"bb\" failed: obtained \"cc\", expected \"c\".\n";

class CheckerLanguageTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    // Rule 2 can never apply, and the task's second test fails.
    dir_.Write("shadow.mar", Lines({"ab", "b --> c ", "ab --> d ", "  ", W("Заметка")}));
    dir_.Write("shadow.mrt", Lines({W("Заменить b на c"), "-", "ab ac", "bb c"}));
    dir_.Write("passed.mrt", Lines({"t", "-", "ab ac", "b c"}));
    // Walks right for ever; the task's second test fails.
    dir_.Write("walk.trn", Lines({"^a", "a", "^R1 aR1 ", "cm0"}));
    dir_.Write("walk.trt", Lines({"t", "{a}", "a <l>", "<> a"}));
    dir_.Write("empty.mar", Lines({"ab", "  "}));
  }
};

TEST_F(CheckerLanguageTest, LintSpeaksTheLanguageOfTheOptionElseOfTheLocale) {
  struct TCase {
    const char* What;
    std::vector<std::string> Environment;
    std::vector<std::string> Before, After;  // options before and after the command
    bool English;
  };
  const std::vector<TCase> cases = {
      {"no locale", {}, {}, {}, false},
      {"LANG", {"LANG=en_US.UTF-8"}, {}, {}, true},
      {"an unknown language", {"LANG=de_DE.UTF-8"}, {}, {}, false},
      {"the C locale", {"LANG=C.UTF-8"}, {}, {}, false},
      {"LC_MESSAGES over LANG", {"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, {}, {}, true},
      {"LC_ALL over LANG", {"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}, {}, {}, false},
      {"LC_ALL over LC_MESSAGES", {"LC_MESSAGES=ru_RU.UTF-8", "LC_ALL=en_US.UTF-8"}, {}, {}, true},
      {"LC_ALL even when it is C", {"LANG=en_US.UTF-8", "LC_ALL=C"}, {}, {}, false},
      {"an empty LC_ALL decides nothing", {"LC_ALL=", "LANG=en_US.UTF-8"}, {}, {}, true},
      {"--lang before the command", {"LANG=en_US.UTF-8"}, {"--lang", "ru"}, {}, false},
      {"--lang after the command", {}, {}, {"--lang", "en"}, true},
      {"--lang over LC_ALL", {"LC_ALL=ru_RU.UTF-8"}, {"--lang=en"}, {}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<std::string> args = c.Before;
    for (const char* arg : {"lint", "shadow.mar", "shadow.mrt"}) args.push_back(arg);
    args.insert(args.end(), c.After.begin(), c.After.end());
    EXPECT_EQ(Check(args, c.Environment), 1);
    EXPECT_EQ(out_, c.English ? kEnglishLint : kRussianLint);
    EXPECT_EQ(err_, "");
  }
}

TEST_F(CheckerLanguageTest, AnUnknownLanguageIsBadUsage) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--lang", "de", "lint", "shadow.mar"}, {"lint", "shadow.mar", "--lang", "EN"}, {"--lang", "", "lint", "shadow.mar"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    EXPECT_EQ(Check(args), 2);
    EXPECT_EQ(out_, "");
    EXPECT_NE(err_.find("--lang"), std::string::npos) << err_;
  }
  EXPECT_EQ(Check({"--help"}), 0);
  EXPECT_NE(out_.find("--lang"), std::string::npos);
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) EXPECT_NE(out_.find(variable), std::string::npos);
}

// The report is the window's, in the interface language; the Russian one is
// the same bytes whatever the locale when --lang asks for it.
TEST_F(CheckerLanguageTest, TheReportIsWrittenInTheLanguage) {
  ASSERT_EQ(Check({"report", "shadow.mar"}), 0);
  const std::string russian = out_;
  ASSERT_NE(russian.find(W(" Файл ")), std::string::npos) << russian;
  ASSERT_EQ(Check({"report", "shadow.mar", "--lang", "ru"}, {"LC_ALL=en_US.UTF-8"}), 0);
  EXPECT_EQ(out_, russian);
  ASSERT_EQ(Check({"report", "shadow.mar"}, {"LANG=en_US.UTF-8"}), 0);
  const std::string english = out_;
  EXPECT_NE(english.find(" File "), std::string::npos) << english;
  EXPECT_EQ(english.find(W(" Файл ")), std::string::npos) << english;
  EXPECT_NE(english.find("ab   -->  d \r\n"), std::string::npos) << "the program as the Russian report has it";
  EXPECT_NE(english.find(W("Заметка") + "\r\n"), std::string::npos) << "the notes as they are";
}

// Codes, fields and the other commands' output are the same in both
// languages, and so are the checker's English refusals; a refusal in the
// windows' words follows the language.
TEST_F(CheckerLanguageTest, WhatNeverChangesWithTheLanguage) {
  const std::vector<std::vector<std::string>> commands = {
      {"run", "shadow.mar", "--word", "abb"},
      {"run", "walk.trn", "--log"},
      {"test", "shadow.mar", "shadow.mrt", "--seed", "4"},
      {"test", "walk.trn", "walk.trt", "--seed", "4", "--trace"},
      {"grade", "shadow.mrt", "shadow.mar", "absent.mar", "--seed", "4", "--csv"},
      {"task", "walk.trt"},
      {"mutants", "shadow.mar", "passed.mrt", "--length", "3"},
      {"similar", "shadow.mar", "shadow.mar", "--csv"},
      {"lint", "absent.mar"},
      {"test", "shadow.mar", "walk.trt"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(testing::PrintToString(args));
    const int status = Check(args);
    const std::string out = out_, err = err_;
    EXPECT_EQ(Check(args, {"LANG=en_US.UTF-8"}), status);
    EXPECT_EQ(out_, out);
    EXPECT_EQ(err_, err);
  }
  ExpectRefusals({{{"test", "empty.mar", "shadow.mrt"}, "Нет программы. Тестирование невозможно.\n"}});
  EXPECT_EQ(Check({"test", "empty.mar", "shadow.mrt", "--lang", "en"}), 2);
  EXPECT_EQ(err_, "There is no program. Testing is impossible.\n");
}

}  // namespace
}  // namespace emu
