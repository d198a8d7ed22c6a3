// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second look at a program and its task: Turing states that cannot be
// reached, moves into states with no entries, rules that can never be chosen,
// programs that cannot stop, and what the tests of a task never run or fail.
// Nothing here reads files or prints; the checker's lint command does that.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "exercises/task_file.h"
#include "markov/model.h"
#include "turing/model.h"

namespace emu {

// One finding: its code ("unreachable-state", "empty-target", "never-stops",
// "shadowed-rule", "unused-by-tests", "test-fails"), where it is ("q3", "q3:a",
// "q3:^", "4" for a Markov rule, "<task file>:<line>" for a test) in UTF-8, as
// the task's file name is whatever characters it holds, and one sentence for
// the student (Windows-1251).
struct TLintFinding {
  std::string Code;
  std::string Where;
  std::string Text;
  // The place in the program: findings on the program first, in state or rule
  // order (a state before its cells, cells in alphabet order), then findings
  // on tests in task line order (the first pair of a line before the second);
  // at one place, in the order of the codes above.
  std::array<int, 4> Order{};
};

// Whether a state has any non-empty cell.
bool HasEntries(const TTuringProgram& program, int state);
// The states some chain of moves from q1 reaches, q1 itself included: a state
// with entries outside it is unreachable-state; a target without entries is
// empty-target.
std::array<bool, StateCount + 1> ReachableStates(const TTuringProgram& program);

// Findings on a Turing program alone: unreachable-state, empty-target,
// never-stops.
std::vector<TLintFinding> LintTuringProgram(const TTuringProgram& program);

// Findings on a Markov program alone: shadowed-rule, never-stops. Rules are
// numbered by their slots.
std::vector<TLintFinding> LintMarkovProgram(const TMarkovProgram& program);

// One test run of a task: a pair of a test line.
struct TLintTest {
  int Line = 0;  // line of the task file
  int Pair = 1;  // 1, or 2 for the second pair of an alternative line
  std::string InitialWord;
  std::string Expected;
};

// The verdict of one run of a test, as the windows judge it.
bool PassesTest(const TLintTest& test, const TTestRunResult& result);

// A run's result as a task file and the test command write it: the word, "<>"
// for the empty word, "<l>" for an abnormal end.
std::string ShownObtained(const TTestRunResult& result);

// Every pair of every test line, in file order.
std::vector<TLintTest> LintTestsOf(const std::vector<TTaskLine>& lines);

// Runs every test as the windows' test run does and finds the cells or rules
// no run used (unused-by-tests) and the tests the program fails (test-fails,
// placed at "<taskName>:<line>"). The machine and the algorithm are left as the
// runs leave them; the Markov rules must be compacted as for a test run.
std::vector<TLintFinding> LintTuringTests(TTuringMachine& machine, TRunStatus& status,
                                          const std::vector<TLintTest>& tests, const std::string& taskName);
std::vector<TLintFinding> LintMarkovTests(TMarkovAlgorithm& algorithm, TRunStatus& status,
                                          const std::vector<TLintTest>& tests, const std::string& taskName);

// Sorts findings by place (see TLintFinding::Order).
void SortFindings(std::vector<TLintFinding>& findings);

}  // namespace emu
