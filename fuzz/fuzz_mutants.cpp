// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mutants on any Markov program and task the readers accept (the program's
// bytes, a zero byte, the task's bytes) with short words and a bounded work:
// the counts add up, the model passes every line suggested, and the task with
// the add: lines appended leaves no survivor.
#include <algorithm>

#include "analysis/lint.h"
#include "analysis/tested_program.h"
#include "exercises/task_file.h"
#include "fuzz/fuzz_check.h"
#include "markov/program_file.h"

using namespace emu;

namespace {

// A budget of so many questions: the same input always stops at the same point.
TMutantSearch Bounded() {
  TMutantSearch search;
  search.Length = 2;
  search.OutOfBudget = [left = 20000]() mutable { return left-- <= 0; };
  return search;
}

TLintTest LineOf(const std::string& text, int line) {
  const size_t space = text.find(' ');
  return {line, 1, text.substr(0, space), text.substr(space + 1)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const size_t split = bytes.find('\0');
  if (split == std::string::npos) return 0;
  const auto loaded = ParseMarkovFile(bytes.substr(0, split));
  if (!loaded) return 0;
  const TTaskFileInfo info = InspectTaskBytes(bytes.substr(split + 1), false);
  if (info.Error) return 0;
  TMarkovAlgorithm algorithm;
  TRunStatus status;
  TCommentLines comments;
  std::string name;
  ApplyMarkovProgram(algorithm, status, comments, name, *loaded, "fuzz.mar");
  const auto model = MakeTestedProgram(std::move(algorithm), status);
  if (model->IsEmpty()) return 0;
  std::vector<TLintTest> tests = LintTestsOf(info.Lines);
  for (const TLintTest& test : tests)
    if (!PassesTest(test, model->RunTest(test.InitialWord))) return 0;

  const TMutantReport report = model->Mutants(tests, Bounded());
  fuzz::Require(report.Killed + report.Equivalent + static_cast<int>(report.Survivors.size()) + report.Undecided ==
                    report.Mutants,
                "the counts add up");
  fuzz::Require(report.Survivors.empty() == report.Additions.empty(), "lines to add exactly when some survive");
  for (const TMutantSurvivor& survivor : report.Survivors) {
    const TLintTest line = LineOf(survivor.TestLine, 0);
    fuzz::Require(PassesTest(line, model->RunTest(line.InitialWord)), "the model passes a survivor's line");
    fuzz::Require(std::any_of(report.Additions.begin(), report.Additions.end(),
                              [&](const TMutantAddition& a) { return a.TestLine == survivor.TestLine; }),
                  "a survivor's line is one to add");
  }
  if (report.Undecided > 0 || report.Survivors.empty()) return 0;
  int line = 100;
  for (const TMutantAddition& addition : report.Additions) tests.push_back(LineOf(addition.TestLine, ++line));
  const TMutantReport again = model->Mutants(tests, Bounded());
  if (again.Undecided == 0) fuzz::Require(again.Survivors.empty(), "the lines to add kill every survivor");
  return 0;
}
