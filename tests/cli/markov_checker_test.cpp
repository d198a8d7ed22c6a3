// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's run and report commands on Markov programs.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp1251.h"
#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

// Turns a CP1251 string into UTF-8, the encoding that the err_ comparisons below expect.
std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

// SetUp writes every program into dir_ before each test, so each test sees the same fresh files,
// whatever an earlier test wrote.
class MarkovCheckerTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    // The first line is the start word and the lines after it are rules. The run below ends after
    // one step with "terminal" on the "|->" rule. The report test shows "Swaps b." as the
    // program's text and "note" as the rule's comment.
    dir_.Write("swap.mar", Lines({"abc", "b |-> x note", "  ", "Swaps b."}));
    // Rule 1 never applies, so rule 2 does every step.
    dir_.Write("erase.mar", Lines({"aab", "x --> y ", "a --> b "}));
    // The rule rewrites a to a, so the word never changes and the run stops only at the step limit
    // of 500.
    dir_.Write("loop.mar", Lines({"a", "a --> a "}));
    // The start word and the rule's left side are empty, so each step puts one more a in front.
    // The run ends at 88 characters with "too-long" and exit 1.
    dir_.Write("grow.mar", Lines({"", " --> a "}));
    // The word and the rule are written through W, but run prints them as UTF-8 ("бя").
    dir_.Write("cyr.mar", Lines({W("ая"), W("а |-> б ")}));
    // The rule line has no arrow, so both run and report refuse the file as damaged.
    dir_.Write("broken.mar", Lines({"ab", "no separator here"}));
    // twice.mar.mar is refused as a bad file name. For Test.MAR the tests below only check that
    // the error names the file.
    dir_.Write("twice.mar.mar", Lines({"ab", "a --> b "}));
    dir_.Write("Test.MAR", Lines({"ab", "a --> b "}));
  }
};

// Each row runs the checker and compares its exit code and stdout, with stderr empty. A terminal
// or no-rule end gives exit 0, and a step-limit or too-long end gives exit 1. Worked example for
// erase.mar: aab becomes bab by rule 2 at its first a, then bbb. No rule fits after that, so the
// result is 2 steps, end no-rule.
TEST_F(MarkovCheckerTest, RunPrintsWordStepsAndEnd) {
  struct Row {
    std::vector<std::string> args;
    int exit;
    std::string out;
  };
  // In the log, "(n,r)" reads as step n by rule r, e.g. "(1,2)" for erase.mar's first step by its
  // second rule. " a  ca " loses its spaces and becomes "aca", which is run to "bcb".
  const std::vector<Row> rows = {
      {{"run", "swap.mar"}, 0, "word: axc\nsteps: 1\nend: terminal\n"},
      {{"run", "erase.mar"}, 0, "word: bbb\nsteps: 2\nend: no-rule\n"},
      {{"run", "loop.mar"}, 1, "word: a\nsteps: 500\nend: step-limit\n"},
      {{"run", "grow.mar"}, 1, "word: " + std::string(88, 'a') + "\nsteps: 88\nend: too-long\n"},
      {{"run", "cyr.mar"}, 0, "word: бя\nsteps: 1\nend: terminal\n"},
      // --word: spaces removed, then up to 44 characters.
      {{"run", "erase.mar", "--word", " a  ca "}, 0, "word: bcb\nsteps: 2\nend: no-rule\n"},
      {{"run", "erase.mar", "--word", ""}, 0, "word: \nsteps: 0\nend: no-rule\n"},
      {{"run", "erase.mar", "--word", std::string(44, 'a')}, 0,
       "word: " + std::string(44, 'b') + "\nsteps: 44\nend: no-rule\n"},
      {{"run", "cyr.mar", "--word", "яа"}, 0, "word: яб\nsteps: 1\nend: terminal\n"},
      // --log adds the transformation sequence as the window shows it.
      {{"run", "erase.mar", "--log"}, 0, "word: bbb\nsteps: 2\nend: no-rule\nlog: aab (1,2)-> bab (2,2)-> bbb\n"},
      {{"run", "cyr.mar", "--log"}, 0, "word: бя\nsteps: 1\nend: terminal\nlog: ая (1,1)-> бя\n"},
      {{"run", "erase.mar", "--log", "--word", ""}, 0, "word: \nsteps: 0\nend: no-rule\nlog: \n"},
  };
  for (const Row& row : rows) {
    // Failures are tagged with the row's arguments, since the rows share one assertion site.
    SCOPED_TRACE(testing::PrintToString(row.args));
    EXPECT_EQ(Check(row.args), row.exit);
    EXPECT_EQ(out_, row.out);
    EXPECT_EQ(err_, "");
  }
  // The 500-step log is too long to spell out, so only its start and its last 13 characters are
  // compared.
  EXPECT_EQ(Check({"run", "loop.mar", "--log"}), 1);
  EXPECT_NE(out_.find("\nlog: a (1,1)-> a (2,1)-> a "), std::string::npos) << out_;
  EXPECT_EQ(out_.substr(out_.size() - 13), " (500,1)-> a\n") << "every step is logged";
}

// A refused word gives exit 2 and nothing on stdout. 45 characters is one more than the 44
// allowed.
TEST_F(MarkovCheckerTest, RunRefusesAWordAsTheWindowDoes) {
  EXPECT_EQ(Check({"run", "erase.mar", "--word", std::string(45, 'a')}), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, Utf8(W("Ошибка: длина словa не может превышать ") + "44" + W(" символов.")) + "\n");

  // A character no program file can hold is named as typed, as the word input does.
  // U+0098 stands only for the byte 0x98, which has no character.
  const std::vector<std::pair<std::string, std::string>> foreign = {
      {"a 中b", "中"}, {"a\xFF", "\\xFF"}, {"ab\xC2\x98" "c", "\xC2\x98"}};
  // Each word holds one character the check names: a CJK ideograph, a lone 0xFF byte shown as
  // "\xFF", and U+0098.
  for (const auto& [word, named] : foreign) {
    EXPECT_EQ(Check({"run", "erase.mar", "--word", word}), 2) << word;
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "Ошибка: символ '" + named + "' нельзя использовать в слове.\n") << word;
  }
}

// Both commands refuse each file with exit 2. For the missing file and Test.MAR, only the name's
// presence in the message is checked.
TEST_F(MarkovCheckerTest, RefusesFilesItCannotUse) {
  for (const char* command : {"run", "report"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(Check({command, "broken.mar"}), 2);
    EXPECT_EQ(err_, Utf8(W("Файл ") + "broken.mar" + W(" поврежден.")) + "\n");
    EXPECT_EQ(out_, "");

    EXPECT_EQ(Check({command, "twice.mar.mar"}), 2);
    EXPECT_EQ(err_, Utf8(W("Неверное имя файла.")) + "\n");

    EXPECT_EQ(Check({command, "absent.mar"}), 2);
    EXPECT_NE(err_.find("absent.mar"), std::string::npos) << err_;

    EXPECT_EQ(Check({command, "Test.MAR"}), 2);
    EXPECT_NE(err_.find("Test.MAR"), std::string::npos) << err_;
  }
}

TEST_F(MarkovCheckerTest, ReportToStandardOutputAndToAFile) {
  // The report header holds the program's full path, so the expected text is built from the
  // normalized path of the file in dir_.
  const std::string path = (dir_.Path() / "swap.mar").lexically_normal().string();
  const std::string expected = Lines({" ", W(" Файл ") + path, " ", "Swaps b.", " ", "  1)  b   |->  x   | note", " "});
  EXPECT_EQ(Check({"report", "swap.mar"}), 0);
  EXPECT_EQ(out_, expected);

  // Longer old content shows that -o replaces the file: leftover bytes would make the read differ.
  dir_.Write("report.txt", "old text that is longer than nothing");
  EXPECT_EQ(Check({"report", "swap.mar", "-o", "report.txt"}), 0);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(dir_.Read("report.txt"), expected) << "the file is replaced";
}

// Our own example programs read, run to a normal end and give their report.
TEST_F(MarkovCheckerTest, BundledExamplesRunToANormalEnd) {
  // Every .mar file in the source tree's data directory is both run and reported. Each must exit
  // 0.
  const std::filesystem::path data = std::filesystem::path(TM_SOURCE_DIR) / "data";
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().extension() != ".mar") continue;
    ++examples;
    const std::string path = entry.path().string();
    EXPECT_EQ(Check({"run", path}), 0) << path << "\n" << out_ << err_;
    EXPECT_EQ(Check({"report", path}), 0) << path << "\n" << err_;
  }
  // Without this check, an empty or moved data directory would let the test pass having checked
  // nothing.
  EXPECT_GT(examples, 0) << "no examples found in " << data;
}

}  // namespace
}  // namespace emu
