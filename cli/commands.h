// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands as the command line gives them: the paths and
// options parsed, the files read, the core's command called and what it
// printed written out; each returns the exit status.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace emu::cli {

struct TRunArgs {
  std::string Program;
  std::optional<std::string> Word;  // UTF-8 as typed
  bool Log = false;                 // the run's trace after its three lines
};

struct TReportArgs {
  std::string Program;
  std::optional<std::string> Output;  // standard output when absent
};

struct TTestArgs {
  std::string Program;
  std::string Task;
  std::optional<uint64_t> Seed;
  bool Trace = false;  // each failed test's run after the count
};

struct TGradeArgs {
  std::string Task;
  std::vector<std::string> Programs;
  std::optional<uint64_t> Seed;
  bool Csv = false;
};

struct TTaskArgs {
  std::string Task;
};

struct TLintArgs {
  std::string Program;
  std::optional<std::string> Task;
  // Taken as by test and grade; lint runs both pairs of every alternative line,
  // so the draw does not change what it finds.
  std::optional<uint64_t> Seed;
};

struct TMutantsArgs {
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

struct TDiagramArgs {
  std::string Program;
  std::optional<std::string> Output;  // standard output when absent
  std::optional<std::string> Format;  // dot, svg, png, pdf; else from Output's extension, else dot
};

int RunProgramCommand(const TRunArgs& args, std::ostream& out, std::ostream& err);
int ReportCommand(const TReportArgs& args, std::ostream& out, std::ostream& err);
int TestCommand(const TTestArgs& args, std::ostream& out, std::ostream& err);
int GradeCommand(const TGradeArgs& args, std::ostream& out, std::ostream& err);
int TaskCommand(const TTaskArgs& args, std::ostream& out, std::ostream& err);
int LintCommand(const TLintArgs& args, std::ostream& out, std::ostream& err);
int MutantsCommand(const TMutantsArgs& args, std::ostream& out, std::ostream& err);
int SimilarCommand(const TSimilarArgs& args, std::ostream& out, std::ostream& err);
int DiagramCommand(const TDiagramArgs& args, std::ostream& out, std::ostream& err);

}  // namespace emu::cli
