// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lint findings on small programs: each finding's code and place, the
// programs that must give none, and the findings of a task's test runs.
#include "analysis/lint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/cp1251.h"

namespace emu {
namespace {

using TPlaces = std::vector<std::pair<std::string, std::string>>;  // code, where

// Only code and place are kept, in the order given, so the cases also check the order of findings.
TPlaces PlacesOf(const std::vector<TLintFinding>& findings) {
  TPlaces places;
  for (const TLintFinding& finding : findings) places.emplace_back(finding.Code, finding.Where);
  return places;
}

// A Turing program from its alphabet (blank first) and its rows, one cell per
// column written as symbol, move and next state ("aR2", "^N0"); "" is empty.
TTuringProgram Turing(const std::string& alphabet, const std::vector<std::vector<std::string>>& rows) {
  // SymbolCount comes from the alphabet's length.
  TTuringProgram program;
  program.Alphabet = alphabet;
  program.SymbolCount = static_cast<int>(alphabet.size());
  // Rows and columns of the table are 1-based, hence state + 1 and column + 1. For example,
  // rows[0][1] = "aR1" lands in Table[1][2] as {'a', 'R', 1}.
  for (size_t state = 0; state < rows.size(); ++state)
    for (size_t column = 0; column < rows[state].size(); ++column) {
      const std::string& text = rows[state][column];
      if (text.empty()) continue;
      // std::stoi reads the whole remainder, so multi-digit states such as "aL50" give 50.
      program.Table[state + 1][column + 1] =
          TTuringCell{text[0], text[1], static_cast<uint8_t>(std::stoi(text.substr(2)))};
    }
  return program;
}

struct TRule {
  std::string Left, Marker, Right;  // Marker "-->" or "|->"
};

// Rules take slots 1, 2, ... in list order. "|->" is terminal and any other marker is ordinary.
TMarkovProgram Markov(const std::vector<TRule>& rules) {
  TMarkovProgram program;
  int slot = 0;
  for (const TRule& rule : rules)
    StoreRule(program, ++slot, rule.Left, rule.Marker == "|->" ? kTerminalMarker : kOrdinaryMarker, rule.Right, "");
  return program;
}

struct TTuringCase {
  const char* Name;
  std::string Alphabet;
  std::vector<std::vector<std::string>> Rows;
  TPlaces Expected;
};

TEST(LintTest, TuringProgramFindings) {
  // Findings go by ascending state, each state's own finding before its cells. In the unreachable
  // case q1 reaches q2 and q3, while the chain q4→q5 and q7→q1 start where nothing leads. q6 is
  // empty and gives no finding.
  const std::vector<TTuringCase> cases = {
      {"stops on the blank", "^a", {{"^N0", "aR1"}}, {}},
      {"stops on an empty cell", "^a", {{"", "aR1"}}, {}},
      {"stops through a chain", "^a", {{"^R2", "aR1"}, {"aL3", "aR2"}, {"^N0", "aN0"}}, {}},
      {"empty program", "^a", {}, {}},
      {"unreachable, also through one another",
       "^a",
       {{"^N0", "aR2"}, {"", "aR3"}, {"^N0", ""}, {"aR5", ""}, {"^N0", ""}, {}, {"aR1", ""}},
       {{"unreachable-state", "q4"}, {"unreachable-state", "q5"}, {"unreachable-state", "q7"}}},
      {"a state that only reaches itself", "^a", {{"^N0", ""}, {"^R2", "aR2"}}, {{"unreachable-state", "q2"}}},
      {"moves into states with no entries, the blank written ^",
       "^ab",
       {{"^L9", "aN0", "bR3"}, {}, {"^N0", "aL50", ""}},
       {{"empty-target", "q1:^"}, {"empty-target", "q3:a"}}},
      {"a stop is not a move into q0", "^a", {{"^N0", "aN0"}}, {}},
      {"never stops", "^a", {{"^R1", "aR1"}}, {{"never-stops", "q1"}}},
      {"never stops: the only stop is in a state it cannot reach",
       "^a",
       {{"^R2", "aR1"}, {"^L1", "aL1"}, {"^N0", "aN0"}},
       {{"never-stops", "q1"}, {"unreachable-state", "q3"}}},
      {"a state before its cells, cells in alphabet order",
       "^ab",
       {{"^R1", "aR1", "bR1"}, {"^R9", "aR8", "bR2"}},
       {{"never-stops", "q1"}, {"unreachable-state", "q2"}, {"empty-target", "q2:^"}, {"empty-target", "q2:a"}}},
  };
  for (const TTuringCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PlacesOf(LintTuringProgram(Turing(c.Alphabet, c.Rows))), c.Expected);
  }
}

struct TMarkovCase {
  const char* Name;
  std::vector<TRule> Rules;
  TPlaces Expected;
};

TEST(LintTest, MarkovProgramFindings) {
  // A rule is shadowed when an earlier left part occurs contiguously in its own, so "ac" does not
  // shadow "abc". An empty left part shadows every later rule. never-stops falls on a rule with an
  // empty left part when no terminal rule comes before it.
  const std::vector<TMarkovCase> cases = {
      {"sorting", {{"ba", "-->", "ab"}}, {}},
      {"an empty left part last, after a terminal rule",
       {{"*a", "-->", "a*"}, {"*", "|->", ""}, {"", "-->", "*"}},
       {}},
      {"empty program", {}, {}},
      {"a left part inside a later one", {{"a", "-->", "b"}, {"ba", "-->", "c"}}, {{"shadowed-rule", "2"}}},
      {"the same left part", {{"ab", "-->", "x"}, {"ab", "|->", "y"}}, {{"shadowed-rule", "2"}}},
      {"letters in order but apart do not shadow", {{"ac", "-->", "x"}, {"abc", "-->", "y"}}, {}},
      {"a later rule does not shadow an earlier one", {{"abc", "-->", "x"}, {"b", "-->", "y"}}, {}},
      {"an empty left part shadows every later rule",
       {{"", "|->", "x"}, {"a", "-->", "b"}, {"", "-->", "c"}},
       {{"shadowed-rule", "2"}, {"shadowed-rule", "3"}}},
      {"never stops: no terminal rule", {{"a", "-->", "b"}, {"", "-->", "c"}}, {{"never-stops", "2"}}},
      {"never stops: every terminal rule after it",
       {{"", "-->", "c"}, {"b", "|->", ""}},
       {{"never-stops", "1"}, {"shadowed-rule", "2"}}},
      {"a terminal rule before it lets it stop", {{"a", "|->", "b"}, {"", "-->", "c"}}, {}},
  };
  for (const TMarkovCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PlacesOf(LintMarkovProgram(Markov(c.Rules))), c.Expected);
  }
}

TEST(LintTest, ShadowedRuleTextNamesTheEarlierRule) {
  const std::vector<std::pair<std::vector<TRule>, std::string>> cases = {
      {{{"x", "-->", ""}, {"b", "-->", "c"}, {"abc", "-->", "d"}},
       "Правило 3 никогда не применяется: левая часть правила 2 входит в его левую часть."},
      {{{"x", "-->", ""}, {"", "|->", ""}, {"abc", "-->", "d"}},
       "Правило 3 никогда не применяется: правило 2 с пустой левой частью применимо к любому слову."},
  };
  for (const auto& [rules, text] : cases) {
    const auto findings = LintMarkovProgram(Markov(rules));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Where, "3");
    // Finding texts are held in the encoding Cp1251ToUtf8 reads, so they are converted before
    // comparison.
    EXPECT_EQ(Cp1251ToUtf8(findings[0].Text), text);
  }
}

// One task line: its file line number, a word and the expected result.
TTaskLine Line(int line, std::string word, std::string expected) {
  TTaskLine test;
  test.Line = line;
  test.InitialWord = std::move(word);
  test.Expected = std::move(expected);
  return test;
}

TTaskLine Alternative(int line, std::string word, std::string expected, std::string word2,
                      std::string expected2) {
  // An alternative line carries a second word and result pair, and lint runs both pairs.
  TTaskLine test = Line(line, std::move(word), std::move(expected));
  test.Alternative = true;
  test.InitialWord2 = std::move(word2);
  test.Expected2 = std::move(expected2);
  return test;
}

// Appends 1 to a unary number; q2 (never reached) and the stop on '1' in q1
// are left for the tests to miss.
TTuringMachine UnaryIncrement() {
  TTuringMachine machine;
  // In q1 a blank becomes 1 and stops, while 1 moves right. Thus "1" gives "11" and "<>" gives
  // "1", and q2 is never entered.
  machine.Program = Turing("^1", {{"1N0", "1R1"}, {"1N0", ""}});
  return machine;
}

struct TTestsCase {
  const char* Name;
  std::vector<TTaskLine> Lines;
  TPlaces Expected;
};

// Each case's tests through lint(tests) on a fresh program.
template <typename Lint>
void ExpectTestFindings(const std::vector<TTestsCase>& cases, Lint&& lint) {
  // lint gets the tests as converted by LintTestsOf. Each call builds a fresh machine and status,
  // so no case inherits state from another.
  for (const TTestsCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PlacesOf(lint(LintTestsOf(c.Lines))), c.Expected);
  }
}

TEST(LintTest, TuringTestFindings) {
  const std::vector<TTestsCase> cases = {
      {"every pass, q2 never run", {Line(3, "1", "11"), Line(4, "<>", "1")}, {{"unused-by-tests", "q2:^"}}},
      {"only the empty word: the move right is never run",
       {Line(3, "<>", "1"), Line(4, "<>", "<!>")},
       {{"unused-by-tests", "q1:1"}, {"unused-by-tests", "q2:^"}}},
      {"the second pair of an alternative line is run too",
       {Alternative(3, "<>", "1", "11", "111"), Line(4, "<>", "1")},
       {{"unused-by-tests", "q2:^"}}},
      {"failures in line order, a pair at a time, after the program's places",
       {Alternative(3, "1", "1", "11", "1"), Line(4, "111", "1111"), Line(5, "<>", "<>")},
       {{"unused-by-tests", "q2:^"}, {"test-fails", "t.trt:3"}, {"test-fails", "t.trt:3"}, {"test-fails", "t.trt:5"}}},
  };
  ExpectTestFindings(cases, [](const std::vector<TLintTest>& tests) {
    TTuringMachine machine = UnaryIncrement();
    TRunStatus status;
    return LintTuringTests(machine, status, tests, "t.trt");
  });
}

TEST(LintTest, FailedTestTellsItsWordAndWhatItObtained) {
  struct TCase {
    std::vector<std::vector<std::string>> Rows;
    TTaskLine Test;
    std::string Text;
  };
  // "^R1 1R1" never stops, so its result is reported as "<l>". "^N0 ^R1" blanks every 1 and stops,
  // leaving "<>".
  const std::vector<TCase> cases = {
      {{{"1N0", "1R1"}}, Line(3, "11", "1"), "Тест «11» не пройден: получено «111», ожидалось «1»."},
      {{{"^N0", "^R1"}}, Line(3, "11", "<!>"), "Тест «11» не пройден: получено «<>», ожидалось «<!>»."},
      {{{"^R1", "1R1"}}, Line(3, "1", "1"), "Тест «1» не пройден: получено «<l>», ожидалось «1»."},
  };
  for (const TCase& c : cases) {
    TTuringMachine machine;
    machine.Program = Turing("^1", c.Rows);
    TRunStatus status;
    const auto findings = LintTuringTests(machine, status, LintTestsOf({c.Test}), "t.trt");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Code, "test-fails");
    EXPECT_EQ(Cp1251ToUtf8(findings[0].Text), c.Text);
  }
}

// A run that walks right for ever meets an expected "<l>" and passes, so both tests give no
// findings.
TEST(LintTest, RunsOffTheTapeMeetTheLoopingPattern) {
  TTuringMachine machine;
  machine.Program = Turing("^1", {{"^R1", "1R1"}});
  TRunStatus status;
  EXPECT_TRUE(LintTuringTests(machine, status, LintTestsOf({Line(3, "1", "<l>"), Line(4, "<>", "<l>")}), "t.trt")
                  .empty());
}

// Erases every a; a c, when there is one, becomes d and ends the run.
TMarkovAlgorithm EraseA() {
  TMarkovAlgorithm algorithm;
  // For example, "aab" loses its a's and becomes "b". "acc" becomes "cc", then rule 2 turns the
  // first c into d and stops with "dc". "ac" ends as "d", not "c".
  algorithm.Program = Markov({{"a", "-->", ""}, {"c", "|->", "d"}});
  return algorithm;
}

TEST(LintTest, MarkovTestFindings) {
  const std::vector<TTestsCase> cases = {
      {"rule 2 never applied", {Line(3, "aab", "b"), Line(4, "<>", "<>")}, {{"unused-by-tests", "2"}}},
      {"the second pair applies it",
       {Alternative(3, "aab", "b", "acc", "dc"), Line(4, "<>", "<>")},
       {}},
      {"a failed test", {Line(3, "aab", "b"), Line(4, "ac", "c")}, {{"test-fails", "t.mrt:4"}}},
  };
  ExpectTestFindings(cases, [](const std::vector<TLintTest>& tests) {
    TMarkovAlgorithm algorithm = EraseA();
    TRunStatus status;
    return LintMarkovTests(algorithm, status, tests, "t.mrt");
  });
}

TEST(LintTest, MarkovRunThatGrowsTooLongFailsAsLooping) {
  TMarkovAlgorithm algorithm;
  algorithm.Program = Markov({{"", "-->", "a"}});
  TRunStatus status;
  const auto findings = LintMarkovTests(algorithm, status, LintTestsOf({Line(3, "b", "b"), Line(4, "b", "<l>")}),
                                        "t.mrt");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].Where, "t.mrt:3");
  EXPECT_EQ(Cp1251ToUtf8(findings[0].Text), "Тест «b» не пройден: получено «<l>», ожидалось «b».");
}

}  // namespace
}  // namespace emu
