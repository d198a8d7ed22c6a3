// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program of either emulator as testing, lint and mutants see it: its
// verdicts on a task's tests, its findings and its mutants, whichever
// emulator runs it. The checker and the web page's teacher tools build one
// from a program they have read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/lint.h"
#include "analysis/mutants.h"
#include "common/shared_state.h"
#include "exercises/task_file.h"
#include "markov/model.h"
#include "turing/model.h"

namespace emu {

enum class TFileKind { Turing, Markov, Unknown };

// ".trn" or ".mar"; ".trt" or ".mrt".
TFileKind ProgramKind(const std::string& path);
TFileKind TaskKind(const std::string& path);

class TTestedProgram {
 public:
  virtual ~TTestedProgram() = default;
  virtual bool IsEmpty() const = 0;
  // The window's refusal of a task read for this program (the Turing
  // alphabet), in Windows-1251; nothing when the tests may run.
  virtual std::optional<std::string> RefuseTask(const TTaskSuite& task) const = 0;
  // One test run silently, as the window's test run does it.
  virtual TTestRunResult RunTest(const std::string& initialWord) = 0;
  // The same run again, as test --trace prints it (UTF-8 lines): the Markov
  // log line as run --log writes it, or the Turing steps.
  virtual std::string TraceTest(const std::string& initialWord) = 0;
  // The lint findings on the program alone, and on the runs of a task's tests.
  virtual std::vector<TLintFinding> Lint() const = 0;
  virtual std::vector<TLintFinding> LintTests(const std::vector<TLintTest>& tests, const std::string& taskName) = 0;
  // Task strength against the tests, within the search's bounds.
  virtual TMutantReport Mutants(const std::vector<TLintTest>& tests, const TMutantSearch& search) const = 0;
  // The longest initial word the window takes.
  virtual int LongestWord() const = 0;
};

// A program as its window holds it once read; the Markov rules are compacted
// before the tests, as the window does.
std::unique_ptr<TTestedProgram> MakeTestedProgram(TTuringMachine machine, TRunStatus status);
std::unique_ptr<TTestedProgram> MakeTestedProgram(TMarkovAlgorithm algorithm, TRunStatus status);

// The window's refusal of an empty program (Windows-1251).
std::string NoProgramMessage();

}  // namespace emu
