// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands on files given as named bytes: run, report, test,
// grade, task, lint, mutants and similar. Each returns what it prints and its
// exit status; none reads or writes a file. The command line and the web
// page's teacher tools both call them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/checker_loading.h"
#include "analysis/mutants.h"
#include "common/session.h"

namespace emu {

struct TRunOptions {
  std::optional<std::string> Word;  // UTF-8 as typed; the file's word when absent
  bool Log = false;                 // the run's trace after its three lines
  // The emulator when the caller knows it: the program's name is not checked.
  std::optional<TFileKind> Emulator;
};

// A run as run prints it (UTF-8).
struct TCheckerRun {
  std::string Word;
  int Steps = 0;
  std::string End;  // Turing: halted, off-tape, step-limit; Markov: terminal, no-rule, step-limit, too-long
};

struct TRunResult : TCheckerResult {
  std::optional<TCheckerRun> Run;
};

TRunResult RunCommand(const TNamedBytes& program, const TRunOptions& options);

struct TReportOptions {
  std::string HeaderName;  // the path the header names
  std::optional<TFileKind> Emulator;
};

// The text report's Windows-1251 bytes on Out.
TCheckerResult ReportCommand(const TNamedBytes& program, const TReportOptions& options);

struct TTestOptions {
  std::optional<uint64_t> Seed;  // the clock's draw when absent
  std::optional<TFileKind> Emulator;
  bool Trace = false;  // after the count, each failed test named and its run traced
};

struct TTestResult : TCheckerResult {
  std::optional<TTestReport> Tests;  // UTF-8, in the order run
  std::string TaskAlphabet;  // UTF-8, when the task was refused for its alphabet
};

TTestResult TestCommand(const TNamedBytes& program, const TNamedBytes& task, const TTestOptions& options);

// What test --trace prints for the test numbered number (from 1, in the order
// the draw of options' seed runs them), failed or not: the line naming it and
// its run. Refused as test refuses, and for a number the draw has no test of.
TCheckerResult TestTraceCommand(const TNamedBytes& program, const TNamedBytes& task, const TTestOptions& options,
                                int number);

struct TGradeOptions {
  std::optional<uint64_t> Seed;
  bool Csv = false;
};

TCheckerResult GradeCommand(const TNamedBytes& task, const std::vector<TNamedBytes>& programs,
                            const TGradeOptions& options);

TCheckerResult TaskCommand(const TNamedBytes& task);

// lint PROGRAM [TASK]. The seed is taken as by test; lint runs both pairs of
// every alternative line, so the draw changes nothing.
TCheckerResult LintCommand(const TNamedBytes& program, const std::optional<TNamedBytes>& task);

struct TMutantsOptions {
  std::optional<int> Length;  // longest word searched; DefaultMutantWordLength when absent
  double Budget = 10;         // seconds of work; what is left in question then is undecided
  bool Csv = false;
  std::function<void(const TMutantProgress&)> Progress;  // called as the work goes on
};

TCheckerResult MutantsCommand(const TNamedBytes& program, const TNamedBytes& task, const TMutantsOptions& options);

struct TSimilarCommandOptions {
  double Threshold = 90;  // percent
  bool Csv = false;
};

// The programs of a class, each file once; a file that cannot be read is a
// line on Err and is left out.
TCheckerResult SimilarCommand(const std::vector<TNamedBytes>& programs, const std::optional<TNamedBytes>& model,
                              const TSimilarCommandOptions& options);

}  // namespace emu
