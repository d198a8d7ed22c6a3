// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's lint command: its output lines and exit status, and its
// refusals.
#include <gtest/gtest.h>

#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

// SetUp writes the program and task files into the test directory before each test, and the tests
// name them relative to it.
class LintCommandTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    // Swaps a and b with a marker that walks from the front to the end; its
    // task runs every rule.
    dir_.Write("swap.mar", Lines({"ab", "*a --> b* ", "*b --> a* ", "* |->  ", " --> * "}));
    dir_.Write("swap.mrt", Lines({W("Поменять a и b местами"), "-", "ab ba", "bb aa bab aba", "<> <>"}));
    // Rule 2 can never apply, and the task's second test fails.
    dir_.Write("shadow.mar", Lines({"ab", "b --> c ", "ab --> d "}));
    dir_.Write("shadow.mrt", Lines({"t", "-", "ab ac", "bb c"}));
    // Walks right for ever.
    dir_.Write("walk.trn", Lines({"^a", "a", "^R1 aR1 ", "cm0"}));
    dir_.Write("walk.trt", Lines({"t", "{a}", "a <l>", "<> <l>"}));
    // Its alphabet {b} differs from walk.trn's, which drives the alphabet-mismatch refusal.
    dir_.Write("other.trt", Lines({"t", "{b}", "b <l>", "<> <l>"}));
    // No rules, only a note. Alone it lints clean, but against a task it is refused.
    dir_.Write("empty.mar", Lines({"ab", "  ", "Only a note."}));
    dir_.Write("broken.mrt", Lines({"t", "-", "ab"}));
  }
};

// Each case checks the exit status (1 when there are findings, 0 when there are none), the exact
// tab-separated lines on stdout, and an empty stderr. A valid --seed is accepted and changes
// nothing.
TEST_F(LintCommandTest, PrintsFindingsByPlaceAndExitsOneWhenThereAreAny) {
  struct TCase {
    std::vector<std::string> Args;
    int Exit;
    std::string Out;
  };
  const std::vector<TCase> cases = {
      {{"lint", "swap.mar"}, 0, ""},
      {{"lint", "swap.mar", "swap.mrt"}, 0, ""},
      {{"lint", "swap.mar", "swap.mrt", "--seed", "7"}, 0, ""},
      {{"lint", "shadow.mar"},
       1,
       "shadowed-rule\t2\tПравило 2 никогда не применяется: левая часть правила 1 входит в его левую часть.\n"},
      {{"lint", "shadow.mar", "shadow.mrt"},
       1,
       "shadowed-rule\t2\tПравило 2 никогда не применяется: левая часть правила 1 входит в его левую часть.\n"
       "unused-by-tests\t2\tНи один тест не применяет правило 2.\n"
       "test-fails\tshadow.mrt:4\tТест «bb» не пройден: получено «cc», ожидалось «c».\n"},
      {{"lint", "walk.trn", "walk.trt"},
       1,
       "never-stops\tq1\tМашина никогда не остановится: ни одна команда её не останавливает, а в достижимых "
       "состояниях нет пустых ячеек.\n"},
      // Without a task an empty program has nothing to find.
      {{"lint", "empty.mar"}, 0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    EXPECT_EQ(Check(c.Args), c.Exit);
    EXPECT_EQ(out_, c.Out);
    EXPECT_EQ(err_, "");
  }
}

TEST_F(LintCommandTest, RefusesAsTheOtherCommandsDo) {
  ExpectRefusals({
      {{"lint", "absent.mar"}, "absent.mar: no such file\n"},
      {{"lint", "swap.txt"}, "swap.txt: not a program file (expected a .trn or .mar file)\n"},
      {{"lint", "swap.mar", "swap.txt"}, "swap.txt: not a task file (expected a .trt or .mrt file)\n"},
      {{"lint", "swap.mar", "walk.trt"}, "a Markov program cannot be tested against the Turing task", true},
      {{"lint", "swap.mar", "absent.mrt"}, "absent.mrt", true},
      {{"lint", "swap.mar", "broken.mrt"}, "broken.mrt: line 3: ", true},
      {{"lint", "empty.mar", "swap.mrt"}, "Нет программы. Тестирование невозможно.\n"},
      {{"lint", "walk.trn", "other.trt"}, "не совпадает с алфавитом символов текущей программы", true},
  });
  // A negative value, a fraction, 2^64 (one past the largest unsigned 64-bit value) and a
  // non-number are each refused with status 2. stderr names --seed and stdout stays empty.
  for (const char* seed : {"-1", "1.5", "18446744073709551616", "x"}) {
    EXPECT_EQ(Check({"lint", "swap.mar", "swap.mrt", "--seed", seed}), 2) << seed;
    EXPECT_NE(err_.find("--seed"), std::string::npos) << seed << ": " << err_;
    EXPECT_EQ(out_, "");
  }
  // Both a missing program and a third file are usage errors, giving status 2.
  EXPECT_EQ(Check({"lint"}), 2) << "a missing argument is bad usage";
  EXPECT_EQ(Check({"lint", "swap.mar", "swap.mrt", "extra.mrt"}), 2);
}

TEST_F(LintCommandTest, HelpDescribesLint) {
  EXPECT_EQ(Check({"--help"}), 0);
  EXPECT_NE(out_.find("lint"), std::string::npos) << out_;
  EXPECT_EQ(Check({"lint", "--help"}), 0);
  // lint's own help must name every finding code.
  for (const char* code :
       {"unreachable-state", "empty-target", "never-stops", "shadowed-rule", "unused-by-tests", "test-fails"})
    EXPECT_NE(out_.find(code), std::string::npos) << code;
}

}  // namespace
}  // namespace emu
