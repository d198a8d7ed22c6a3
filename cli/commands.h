// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands, each taking its parsed options and the output
// streams and returning the exit status (0 success, 1 the program failed,
// 2 bad usage or a file that cannot be read, is damaged or is refused).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/checker_text.h"

namespace emu::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitError = 2;

struct TRunOptions {
  std::string Program;
  std::optional<std::string> Word;  // UTF-8 as typed
  bool Log = false;                 // Markov only
};

struct TReportOptions {
  std::string Program;
  std::optional<std::string> Output;  // standard output when absent
};

struct TTestOptions {
  std::string Program;
  std::string Task;
  std::optional<uint64_t> Seed;
};

struct TGradeOptions {
  std::string Task;
  std::vector<std::string> Programs;
  std::optional<uint64_t> Seed;
  bool Csv = false;
};

struct TTaskOptions {
  std::string Task;
};

struct TLintOptions {
  std::string Program;
  std::optional<std::string> Task;
  // Taken as by test and grade; lint runs both pairs of every alternative line,
  // so the draw does not change what it finds.
  std::optional<uint64_t> Seed;
};

struct TMutantsOptions {
  std::string Program;
  std::string Task;
  std::optional<int> Length;  // longest word searched; 6 when not given
  double Budget = 10;         // seconds of work; what is left in question then is undecided
  bool Csv = false;
  bool Progress = false;  // progress lines on err, which is a terminal, once the work takes a second
};

// similar: PROGRAM may be a folder (its .trn and .mar files, recursively).
struct TSimilarArgs {
  std::vector<std::string> Programs;
  double Threshold = 90;  // percent
  std::optional<std::string> Model;
  bool Csv = false;
};

struct TDiagramOptions {
  std::string Program;
  std::optional<std::string> Output;  // standard output when absent
  std::optional<std::string> Format;  // dot, svg, png, pdf; else from Output's extension, else dot
};

int RunProgramCommand(const TRunOptions& options, std::ostream& out, std::ostream& err);
int ReportCommand(const TReportOptions& options, std::ostream& out, std::ostream& err);
int TestCommand(const TTestOptions& options, std::ostream& out, std::ostream& err);
int GradeCommand(const TGradeOptions& options, std::ostream& out, std::ostream& err);
int TaskCommand(const TTaskOptions& options, std::ostream& out, std::ostream& err);
int LintCommand(const TLintOptions& options, std::ostream& out, std::ostream& err);
int MutantsCommand(const TMutantsOptions& options, std::ostream& out, std::ostream& err);
int SimilarCommand(const TSimilarArgs& options, std::ostream& out, std::ostream& err);

// A CSV field as RFC 4180 wants it: quoted when it holds a comma, a quote, CR
// or LF, with its quotes doubled.
std::string CsvField(const std::string& field);

int DiagramCommand(const TDiagramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace emu::cli
