// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a normal Markov algorithm: finding the applicable rule, one
// substitution with its piece of the transformation log, starting and ending a
// run, stepping back through the log, and the silent runs of the checker and of
// task tests. Nothing here draws or shows a message; the window's commands do
// that around these calls.
#pragma once

#include <functional>
#include <string>

#include "common/shared_state.h"
#include "markov/model.h"
#include "exercises/task_file.h"  // TTestRunResult, the result of a task test of either emulator

namespace emu {

// Looks for the first occupied slot (in slot order) whose LeftPart occurs in
// CurrentWord, at its leftmost occurrence; an empty LeftPart occurs at 0, also
// in the empty word. Sets CurrentRule (0 for none), MatchStart, MatchEnd (1-based,
// one past the occurrence) and NoRuleApplicable.
void FindApplicableRule(TMarkovAlgorithm& algorithm);

// Performs one substitution of CurrentRule (nothing when it is 0): counts the
// step (StepLimitHit at 500, the step is still made), Halted for a terminal
// rule, replaces the occurrence, PreviousRule := the rule, appends
// " (" step "," rule ")-> " word to the log, Overflow when the word reaches 88.
void ApplyRule(TMarkovAlgorithm& algorithm, TRunStatus& status);

// One step of a step-by-step run already started: applies CurrentRule and,
// unless that ended the run (terminal rule, step limit, word length), finds the
// rule for the new word.
void DoStep(TMarkovAlgorithm& algorithm, TRunStatus& status);

// Starts a run from CurrentWord: clears StopNoAsk; a word of 88 characters or
// more is refused (false, Running false; the window then shows its message). In
// test mode (status.Testing) a refused word also sets Overflow, so the test reads
// as ended abnormally without running. Otherwise TopRow 1, StepCount 0, the log
// := CurrentWord, the end flags and StopRequested cleared, no current or
// previous rule, Running true. StepMode is the caller's.
bool BeginExecution(TMarkovAlgorithm& algorithm, TRunStatus& status);

// Ends a run: Running and the end flags cleared, StepCount 0, TopRow 1, no
// current or previous rule. CurrentWord, the log and StepMode stay.
void EndExecution(TMarkovAlgorithm& algorithm, TRunStatus& status);

// Scrolls the rule list (TopRow) so that CurrentRule (when not 0) is among the
// visibleRows shown. Returns true when TopRow changed.
bool FollowRule(const TMarkovAlgorithm& algorithm, TRunStatus& status, int visibleRows);

// Undoes the last step of a step-by-step run (nothing outside one): the newest
// piece is cut from the log, CurrentWord becomes the word before it (an empty
// one too), StepCount goes down by one, PreviousRule := CurrentRule and the rule
// is found again and brought into view. At StepCount 0 it ends the run instead
// (Running becomes false; the window finishes its side of ending). Returns true
// when TopRow changed.
bool StepBack(TMarkovAlgorithm& algorithm, TRunStatus& status, int visibleRows);

// Why a run ended, as its end message tells it; the first that holds wins.
// None while the run goes on or when the user stopped it.
enum class TMarkovEnd { None, Halted, NoRuleApplicable, StepLimit, Overflow };
TMarkovEnd EndReason(const TMarkovAlgorithm& algorithm, const TRunStatus& status);
// The end's name in the checker's output and the page: "terminal", "no-rule",
// "step-limit", "too-long"; "" for None.
const char* EndKindName(TMarkovEnd end);

// The condition that ends the continuous run loop: a stop request or any end flag.
bool RunEnded(const TMarkovAlgorithm& algorithm, const TRunStatus& status);

// The loop of every continuous run, started already: while the run has not
// ended (so a run that has ended applies nothing more), the rule for the word
// is found and found(rule) told (0 when none applies), the rule applied, then
// stepped() told. The window draws in found and lets the user's keys through
// in stepped; the silent runs pass nothing that acts.
template <typename Found, typename Stepped>
void RunUntilEnd(TMarkovAlgorithm& algorithm, TRunStatus& status, Found&& found, Stepped&& stepped) {
  while (!RunEnded(algorithm, status)) {
    FindApplicableRule(algorithm);
    found(algorithm.Run.CurrentRule);
    if (algorithm.Run.CurrentRule != 0) ApplyRule(algorithm, status);
    stepped();
  }
}

struct TMarkovResult {
  TMarkovEnd End = TMarkovEnd::None;
  int Total = 0;     // substitutions performed
  std::string Word;  // CurrentWord at the end
  std::string Log;   // the whole transformation log
};

// A whole run as the window's run command does it, from CurrentWord (or on from
// a step-by-step run in progress; StepMode is cleared), then ended; false when
// the word is refused (88 characters or more).
bool RunToEnd(TMarkovAlgorithm& algorithm, TRunStatus& status, TMarkovResult& result);

// One task test in test mode: CurrentWord := the word ("<>" is the empty word),
// run silently and ended. Abnormal is true for the step limit and for the word
// length, and at once for a word of 88 characters or more, which does not run.
// CurrentWord is left as the run left it; the caller keeps the window's word.
TTestRunResult RunTestWord(TMarkovAlgorithm& algorithm, TRunStatus& status, const std::string& word);
// The same run, telling applied the number of every rule just before it is
// applied.
TTestRunResult RunTestWord(TMarkovAlgorithm& algorithm, TRunStatus& status, const std::string& word,
                           const std::function<void(int rule)>& applied);

// The rule that applies to word (0 when none does) and, through at, where its
// leftmost occurrence starts: the rule search of a run.
int FindRule(const TMarkovProgram& program, const std::string& word, size_t& at);

// A test run without the window's bookkeeping (no transformation log, no
// execution mode), for the checker's thousands of runs of one program and its
// variants on many words. It ends as RunTestWord ends and leaves the same word;
// a copy of a run goes on independently.
struct TBareMarkovRun {
  std::string Word;
  int Steps = 0;
  TMarkovEnd End = TMarkovEnd::None;  // None while the run goes on
  bool Abnormal() const { return End == TMarkovEnd::StepLimit || End == TMarkovEnd::Overflow; }
};

// The start of a test run of a word ("<>" is the empty word); a word of 88
// characters or more ends it at once, too long.
TBareMarkovRun StartBareRun(const std::string& word);

// One step of a run that has not ended: the rule search, then the
// substitution of the rule found, or the end when none applies.
void BareStep(const TMarkovProgram& program, TBareMarkovRun& run);
// The same step with the search done: the rule FindRule found (0 none) at its
// occurrence.
void ApplyFoundRule(const TMarkovProgram& program, TBareMarkovRun& run, int rule, size_t at);

}  // namespace emu
