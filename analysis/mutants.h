// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task strength: the one-change versions (mutants) of a model solution, run
// against the tests of its task; for every mutant that the tests let through,
// a short input word on which it and the model differ, written as a test line
// the teacher can add. Nothing here reads files or prints; the checker's
// mutants command does that.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/lint.h"
#include "markov/model.h"
#include "turing/model.h"

namespace emu {

inline constexpr int DefaultMutantWordLength = 6;
// Words searched for one mutant, at most: the first ones in short-lex order.
inline constexpr int MaxMutantWords = 20000;

enum class TMutationKind {
  Cell,       // a Turing cell changed: Before and After in the short cell notation ("bR4", "aN!")
  Emptied,    // a Turing cell emptied: Before
  Deleted,    // a Markov rule deleted
  Swapped,    // a Markov rule swapped with rule Other, the next one
  Terminal,   // an ordinary Markov rule made terminal
  Ordinary,   // a terminal Markov rule made ordinary
  LeftPart,   // a Markov left part changed: Before and After
  RightPart,  // a Markov right part changed: Before and After
};

// One change (Windows-1251).
struct TMutation {
  TMutationKind Kind = TMutationKind::Cell;
  std::string Before;
  std::string After;
  int Other = 0;
};

// A mutant no test of the task kills: where it changes the program ("q3:a",
// the blank written "^", or a rule number), how, and the test line that kills
// it ("<word> <model's result>", as a task file writes it).
struct TMutantSurvivor {
  std::string Where;
  TMutation Change;
  std::string TestLine;
};

// A test line to add and how many survivors it is the one to kill.
struct TMutantAddition {
  std::string TestLine;
  int Kills = 0;
};

struct TMutantReport {
  int Mutants = 0;
  int Killed = 0;      // by a test of the task that the model passes
  int Equivalent = 0;  // no searched word tells them from the model
  // Left in question when the work budget ran out: neither killed nor told
  // apart yet, nor searched to the end.
  int Undecided = 0;
  // The task's test lines (an alternative line counts once): with the
  // additions, more than a task file holds means the teacher must choose.
  int TaskTests = 0;
  // Few lines that kill every survivor (a greedy cover, the line that kills
  // most first); each survivor names the line of its group.
  std::vector<TMutantAddition> Additions;
  std::vector<TMutantSurvivor> Survivors;  // in program order
};

// An OutOfBudget for TMutantSearch: true once `seconds` (0 to 10^6) have
// passed since the call.
std::function<bool()> BudgetOfSeconds(double seconds);

// How far an assessment has come, for a progress line.
struct TMutantProgress {
  int Mutants = 0;
  int Decided = 0;  // killed or told apart so far
  int Words = 0;    // searched words run so far
};

// What bounds an assessment besides the word length, and whom it tells how far
// it has come. OutOfBudget is asked between runs of mutants; once it answers
// true the assessment stops and every mutant still in question is undecided.
// Progress is told after every test and every searched word. Either may be
// empty: no bound, nobody told.
struct TMutantSearch {
  int Length = DefaultMutantWordLength;
  std::function<bool()> OutOfBudget;
  std::function<void(const TMutantProgress&)> Progress;
};

// The mutants of a Turing model: for every non-empty cell, each other symbol
// of the alphabet written (the blank included), each other move, each other
// next state among 1..the highest state in use and the stop, and the cell
// emptied; none that the cell editor cannot hold (a cell writing "!", one that
// would stay put in its own state on its own symbol) or that leaves no
// program. Words are searched over the alphabet without the blank, lengths
// 0..length.
TMutantReport TuringMutants(const TTuringProgram& model, const std::vector<TLintTest>& tests,
                            const TMutantSearch& search);

// The mutants of a Markov model, its rules compacted as for a test run: for
// every rule, the rule deleted (unless it is the only one), swapped with the
// next one, made terminal or ordinary, and each character of either part
// deleted or replaced by each other character in use (in the rules or the
// tests' initial words). Words are searched over the characters of the tests'
// initial words and of the left parts, the characters the rules act on, so a
// task whose words never hold them still gets its mutants told apart; lengths
// 0..length. The mutants are made as they run, from a few numbers
// each, so a long program with long parts does not hold them all at once.
TMutantReport MarkovMutants(const TMarkovProgram& model, const std::vector<TLintTest>& tests,
                            const TMutantSearch& search);

// The same without a budget, searching words up to length.
TMutantReport TuringMutants(const TTuringProgram& model, const std::vector<TLintTest>& tests, int length);
TMutantReport MarkovMutants(const TMarkovProgram& model, const std::vector<TLintTest>& tests, int length);

// What a task file must hold beyond its tests to kill every survivor: true
// when its test lines and the lines to add are more than a task file holds.
bool TooManyTestLines(const TMutantReport& report);

// The task is strong: no mutant survived and none was left undecided.
inline bool NothingSurvives(const TMutantReport& report) {
  return report.Survivors.empty() && report.Undecided == 0;
}

}  // namespace emu
