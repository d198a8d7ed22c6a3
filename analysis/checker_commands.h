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
#include "analysis/similarity.h"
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
  std::function<void(int done, int total)> Progress;  // after each program, when given
};

// A program's row of a grade: its tests in the order run, or why it was not
// tested.
struct TGradeRow {
  std::string Name;
  std::optional<TTestReport> Tests;
  TRefused Refused;
};

// What grade prints, and the rows it printed them from.
struct TGradeResult : TCheckerResult {
  std::vector<TGradeRow> Rows;
};

TGradeResult GradeCommand(const TNamedBytes& task, const std::vector<TNamedBytes>& programs,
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
  // Told as the programs are read and run beside the model (done of total),
  // and once more when the pairs are found.
  std::function<void(int done, int total)> Progress;
};

// What similar prints, and the pairs and groups it printed them from: their
// indices are into Names, the programs that could be read.
struct TSimilarCommandResult : TCheckerResult {
  std::vector<std::string> Names;
  TSimilarResult Found;
};

// The programs of a class, each file once; a file that cannot be read is a
// line on Err and is left out.
TSimilarCommandResult SimilarCommand(const std::vector<TNamedBytes>& programs, const std::optional<TNamedBytes>& model,
                                     const TSimilarCommandOptions& options);

// Two programs of one emulator side by side, for a teacher's look at a pair
// similar reports. Turing: a row per state of the first program beside the
// state of the second that the structure figure pairs it with (the states as
// numbered in the canonical form), then the second's unpaired states; Markov:
// the rules of both aligned along their longest common run. A cell differs
// when its counterpart is not the same (for Turing: another symbol or move, or
// a next state not paired with its own).
struct TSideBySideRow {
  std::string LabelA, LabelB;  // empty where the program has no such row
  std::vector<std::string> A, B;
  std::vector<bool> Differs;
};
struct TSideBySide {
  bool Turing = true;
  std::vector<std::string> Columns;  // UTF-8 column headings
  std::vector<TSideBySideRow> Rows;
};
// Nothing, with the refusal (in the page's words), when either cannot be read
// or the two are of different emulators or alphabets.
std::optional<TSideBySide> SideBySide(const TNamedBytes& a, const TNamedBytes& b, std::string& refusal);

}  // namespace emu
