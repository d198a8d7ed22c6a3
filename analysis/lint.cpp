// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The findings of the checker's lint command on Turing and Markov programs and
// on the test runs of their tasks.
#include "analysis/lint.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/texts.h"
#include "markov/execution.h"
#include "platform/cp1251.h"
#include "turing/execution.h"

namespace emu {

namespace {

// The codes in the order findings at one place are listed.
enum TCodeRank { UnreachableState, EmptyTarget, NeverStops, ShadowedRule, UnusedByTests, TestFails };

// Returns the kebab-case name that a finding carries for its code. The empty string after the
// switch is reached only for a value outside the enum.
const char* CodeName(TCodeRank code) {
  switch (code) {
    case UnreachableState:
      return "unreachable-state";
    case EmptyTarget:
      return "empty-target";
    case NeverStops:
      return "never-stops";
    case ShadowedRule:
      return "shadowed-rule";
    case UnusedByTests:
      return "unused-by-tests";
    case TestFails:
      return "test-fails";
  }
  return "";
}

// Program places come before test places.
enum TSection { ProgramPlace, TestPlace };

// The order key holds the section, the place, the sub-place and the code's rank, in that sequence,
// and SortFindings compares keys with <. So a finding's place is set both by its section and by
// the code rank given here.
TLintFinding Finding(TCodeRank code, std::string where, std::string text, TSection section, int place,
                     int subPlace = 0) {
  return TLintFinding{CodeName(code), std::move(where), std::move(text), {section, place, subPlace, code}};
}

// For example, state 3 gives "q3".
std::string StateName(int state) { return "q" + std::to_string(state); }

// "q3:a"; the blank is the alphabet's first symbol, '^'.
std::string CellName(const TTuringProgram& program, int state, int column) {
  // Columns are numbered from 1 as in Cell, so column 1 reads Alphabet[0]. For example, state 3
  // and column 2 of alphabet "^ab" give "q3:a". The column must lie in 1..SymbolCount.
  return StateName(state) + ":" + program.Alphabet[column - 1];
}

}  // namespace

// Only the first SymbolCount columns are looked at. A state whose cells are all empty there counts
// as having no entries.
bool HasEntries(const TTuringProgram& program, int state) {
  for (int column = 1; column <= program.SymbolCount; ++column)
    if (!program.Cell(state, column).IsEmpty()) return true;
  return false;
}

// Walks depth-first from state 1 with an explicit stack, marking each state when it is pushed so
// that none is pushed twice. Index 0 stays false, and state 1 is reached even when it has no
// entries.
std::array<bool, StateCount + 1> ReachableStates(const TTuringProgram& program) {
  std::array<bool, StateCount + 1> reached{};
  std::vector<int> pending{1};
  reached[1] = true;
  while (!pending.empty()) {
    const int state = pending.back();
    pending.pop_back();
    for (int column = 1; column <= program.SymbolCount; ++column) {
      const TTuringCell& cell = program.Cell(state, column);
      // A Next of 0 is a stop, not a jump. A Next above StateCount is skipped so it never indexes
      // past the array.
      if (cell.IsEmpty() || cell.Next == 0 || cell.Next > StateCount || reached[cell.Next]) continue;
      reached[cell.Next] = true;
      pending.push_back(cell.Next);
    }
  }
  return reached;
}

namespace {

// The machine stops on a cell that says so or on an empty cell. When no cell
// of a reachable state does either, it never stops: only the step limit or the
// tape's end can end its runs (a stop in a state it never reaches is no help).
bool TuringCanStop(const TTuringProgram& program, const std::array<bool, StateCount + 1>& reached) {
  for (int state = 1; state <= StateCount; ++state) {
    if (!reached[state]) continue;
    for (int column = 1; column <= program.SymbolCount; ++column) {
      const TTuringCell& cell = program.Cell(state, column);
      // One stopping cell in any reached state is enough, so the scan ends at the first one.
      if (cell.IsEmpty() || cell.Next == 0) return true;
    }
  }
  return false;
}

// Runs every test with run(initial word) and gives a finding for each one the
// program fails.
template <typename Run>
std::vector<TLintFinding> FailedTests(const std::vector<TLintTest>& tests, const std::string& taskName, Run&& run) {
  // Each failing test yields a test-fails finding placed at "task:line". Its sub-place is the
  // test's pair, so the two words of one task line sort as pair 1, then pair 2.
  std::vector<TLintFinding> findings;
  for (const TLintTest& test : tests) {
    const TTestRunResult result = run(test.InitialWord);
    if (PassesTest(test, result)) continue;
    findings.push_back(Finding(TestFails, taskName + ":" + std::to_string(test.Line),
                               Text(TAnalysisText::TestFailedWord) + test.InitialWord +
                                   Text(TAnalysisText::TestFailedObtained) + ShownObtained(result) +
                                   Text(TAnalysisText::TestFailedExpected) + test.Expected +
                                   Text(TAnalysisText::TestFailedEnd),
                               TestPlace, test.Line, test.Pair));
  }
  return findings;
}

}  // namespace

std::vector<TLintFinding> LintTuringProgram(const TTuringProgram& program) {
  std::vector<TLintFinding> findings;
  const auto reached = ReachableStates(program);
  // These are filled for every state before the main loop because an empty-target check may look
  // at any state, including one later in the numbering.
  std::array<bool, StateCount + 1> hasEntries{};
  for (int state = 1; state <= StateCount; ++state) hasEntries[state] = HasEntries(program, state);
  for (int state = 1; state <= StateCount; ++state) {
    // A state with no entries that is also unreachable gives no finding; only written states are
    // reported.
    if (hasEntries[state] && !reached[state])
      findings.push_back(Finding(UnreachableState, StateName(state),
                                 FillName(Text(TAnalysisText::UnreachableState), StateName(state)),
                                 ProgramPlace, state));
    for (int column = 1; column <= program.SymbolCount; ++column) {
      const TTuringCell& cell = program.Cell(state, column);
      // Only jumps into a state with no entries at all are reported. Stops, empty cells and
      // targets above StateCount are passed over.
      if (cell.IsEmpty() || cell.Next == 0 || cell.Next > StateCount || hasEntries[cell.Next]) continue;
      findings.push_back(Finding(EmptyTarget, Cp1251ToUtf8(CellName(program, state, column)),
                                 FillName(Text(TAnalysisText::EmptyTarget), StateName(cell.Next)),
                                 ProgramPlace, state, column));
    }
  }
  // Reported at most once, at state 1, since it concerns the whole program.
  if (!TuringCanStop(program, reached))
    findings.push_back(Finding(NeverStops, StateName(1),
                               Text(TAnalysisText::TuringNeverStops),
                               ProgramPlace, 1));
  SortFindings(findings);
  return findings;
}

std::vector<TLintFinding> LintMarkovProgram(const TMarkovProgram& program) {
  std::vector<TLintFinding> findings;
  bool terminalSeen = false;
  bool neverStopsFound = false;
  for (int j = 1; j <= MaxRules; ++j) {
    const TMarkovRule& rule = program.Rule(j);
    if (!IsOccupied(rule)) continue;
    // Rule j is chosen only where no earlier rule applies, and an earlier left
    // part inside its own applies wherever it does.
    for (int i = 1; i < j; ++i) {
      const TMarkovRule& earlier = program.Rule(i);
      // find returns 0 for an empty earlier left part, so a rule with an empty left part shadows
      // every later occupied rule. For example, earlier "ab" shadows a rule whose left part is
      // "xaby".
      if (!IsOccupied(earlier) || rule.LeftPart.find(earlier.LeftPart) == std::string::npos) continue;
      const std::string earlierNumber = std::to_string(i);
      const std::string reason =
          earlier.LeftPart.empty()
              ? FillName(Text(TAnalysisText::ShadowedByEmptyRule), earlierNumber)
              : FillName(Text(TAnalysisText::ShadowedByLeftPart), earlierNumber);
      findings.push_back(Finding(ShadowedRule, std::to_string(j),
                                 FillName(Text(TAnalysisText::ShadowedRule), std::to_string(j)) + reason,
                                 ProgramPlace, j));
      // Only the lowest-numbered shadowing rule is named for each rule.
      break;
    }
    // An ordinary rule with an empty left part applies to every word; with no
    // terminal rule before it, some ordinary rule always applies.
    if (!terminalSeen && !neverStopsFound && !IsTerminal(rule) && rule.LeftPart.empty()) {
      neverStopsFound = true;
      findings.push_back(Finding(NeverStops, std::to_string(j),
                                 FillName(Text(TAnalysisText::MarkovNeverStops), std::to_string(j)),
                                 ProgramPlace, j));
    }
    // This is set after the check, so a terminal rule affects only the rules after it.
    if (IsTerminal(rule)) terminalSeen = true;
  }
  SortFindings(findings);
  return findings;
}

std::string ShownObtained(const TTestRunResult& result) {
  // An abnormal run shows the looping pattern whatever word it obtained. An empty obtained word is
  // shown by its pattern so that it stays visible in the text.
  if (result.Abnormal) return kLoopingPattern;
  return result.Obtained.empty() ? kEmptyWordPattern : result.Obtained;
}

bool PassesTest(const TLintTest& test, const TTestRunResult& result) {
  // Wraps the single test as test 1 of a one-test suite, so it is judged by the same EvaluateTest
  // and TestPassed used for suites.
  TTaskSuite suite;
  suite.Tests[1].InitialWord = test.InitialWord;
  suite.Tests[1].Expected = test.Expected;
  suite.TestCount = 1;
  EvaluateTest(suite, result.Obtained, 1, result.Abnormal);
  return TestPassed(suite, 1);
}

std::vector<TLintTest> LintTestsOf(const std::vector<TTaskLine>& lines) {
  std::vector<TLintTest> tests;
  for (const TTaskLine& line : lines) {
    // Every task line gives a pair-1 test, and a line with an alternative adds a pair-2 test under
    // the same line number.
    tests.push_back(TLintTest{line.Line, 1, line.InitialWord, line.Expected});
    if (line.Alternative) tests.push_back(TLintTest{line.Line, 2, line.InitialWord2, line.Expected2});
  }
  return tests;
}

std::vector<TLintFinding> LintTuringTests(TTuringMachine& machine, TRunStatus& status,
                                          const std::vector<TLintTest>& tests, const std::string& taskName) {
  const TTuringProgram& program = machine.Program;
  // Indexed by state and 1-based column, matching Cell. Marks accumulate over all tests, so a cell
  // reached by any test, whether passing or failing, counts as used.
  std::array<std::array<bool, 10>, StateCount + 1> used{};
  const auto beforeStep = [&](int state, char symbol) {
    const size_t at = program.Alphabet.find(symbol);
    // The column is the symbol's alphabet position plus one. Symbols missing from the alphabet, or
    // beyond its first SymbolCount characters, are ignored rather than marked.
    if (at != std::string::npos && static_cast<int>(at) < program.SymbolCount) used[state][at + 1] = true;
  };
  std::vector<TLintFinding> findings = FailedTests(
      tests, taskName, [&](const std::string& word) { return RunTestWord(machine, status, word, beforeStep); });
  // The scan runs after all tests have run, so that the used marks are complete.
  for (int state = 1; state <= StateCount; ++state)
    for (int column = 1; column <= program.SymbolCount; ++column) {
      if (program.Cell(state, column).IsEmpty() || used[state][column]) continue;
      const std::string cell = CellName(program, state, column);
      findings.push_back(Finding(UnusedByTests, Cp1251ToUtf8(cell),
                                 FillName(Text(TAnalysisText::UnusedCell), cell), ProgramPlace, state,
                                 column));
    }
  SortFindings(findings);
  return findings;
}

std::vector<TLintFinding> LintMarkovTests(TMarkovAlgorithm& algorithm, TRunStatus& status,
                                          const std::vector<TLintTest>& tests, const std::string& taskName) {
  std::array<bool, MaxRules + 1> used{};
  // Marks the rule that the run reports as applied; rule numbers index used directly, from 1 to
  // MaxRules.
  const auto applied = [&](int rule) { used[rule] = true; };
  std::vector<TLintFinding> findings = FailedTests(
      tests, taskName, [&](const std::string& word) { return RunTestWord(algorithm, status, word, applied); });
  for (int rule = 1; rule <= MaxRules; ++rule) {
    // Only occupied rules that no test applied are reported.
    if (!IsOccupied(algorithm.Program.Rule(rule)) || used[rule]) continue;
    findings.push_back(Finding(UnusedByTests, std::to_string(rule),
                               FillName(Text(TAnalysisText::UnusedRule), std::to_string(rule)), ProgramPlace,
                               rule));
  }
  SortFindings(findings);
  return findings;
}

void SortFindings(std::vector<TLintFinding>& findings) {
  // A stable sort keeps findings with equal keys in the order they were added. For example, two
  // empty-target findings on the same cell stay as pushed.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const TLintFinding& a, const TLintFinding& b) { return a.Order < b.Order; });
}

}  // namespace emu
