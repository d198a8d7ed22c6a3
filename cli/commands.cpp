// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands on the command line: each reads the files it is
// given, calls the core's command and writes what it printed.
#include "cli/commands.h"

#include <chrono>
#include <filesystem>

#include "analysis/checker_commands.h"
#include "analysis/diagram_command.h"
#include "cli/files.h"
#include "common/program_files.h"

namespace emu::cli {

namespace {

// What the command printed, written out; its status.
int Finish(const TCheckerResult& result, std::ostream& out, std::ostream& err) {
  err << result.Err;
  out.write(result.Out.data(), static_cast<std::streamsize>(result.Out.size()));
  return result.Status;
}

// A file's bytes (the report, the diagram) written to the file named, or to
// standard output when none is: then a failed write fails the command, since
// the bytes are its whole answer.
int FinishTo(const std::optional<std::string>& output, const TCheckerResult& result, std::ostream& out,
             std::ostream& err, bool (*write)(const std::string&, const std::string&), const char* what) {
  if (result.Status != kExitOk) return Finish(result, out, err);
  if (!output) {
    Finish(result, out, err);
    out.flush();
    return out ? kExitOk : kExitError;
  }
  if (!write(*output, result.Out)) {
    err << *output << ": cannot write the " << what << "\n";
    return kExitError;
  }
  return kExitOk;
}

// A line on a terminal that a long mutants run rewrites in place with how far
// it has come: from its first second on, a few times a second.
class MutantProgressLine {
 public:
  MutantProgressLine(std::chrono::steady_clock::time_point start, std::ostream& err)
      : next_(start + std::chrono::seconds(1)), err_(err) {}

  void Show(const TMutantProgress& done) {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return;
    next_ = now + std::chrono::milliseconds(250);
    err_ << "\rmutants: " << done.Decided << " of " << done.Mutants << " decided, " << done.Words
         << " words searched\x1b[K" << std::flush;
    shown_ = true;
  }

  void Clear() {
    if (shown_) err_ << "\r\x1b[K" << std::flush;
  }

 private:
  std::chrono::steady_clock::time_point next_;
  std::ostream& err_;
  bool shown_ = false;
};

}  // namespace

int RunProgramCommand(const TRunArgs& args, std::ostream& out, std::ostream& err) {
  emu::TRunOptions options;
  options.Word = args.Word;
  options.Log = args.Log;
  return Finish(RunCommand(ReadNamedFile(args.Program), options), out, err);
}

// The report's header names the program by its absolute path.
int ReportCommand(const TReportArgs& args, std::ostream& out, std::ostream& err) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(args.Program, error);
  emu::TReportOptions options;
  options.HeaderName = error ? args.Program : absolute.lexically_normal().string();
  return FinishTo(args.Output, emu::ReportCommand(ReadNamedFile(args.Program), options), out, err, WriteFileBytes,
                  "report");
}

int TestCommand(const TTestArgs& args, std::ostream& out, std::ostream& err) {
  emu::TTestOptions options;
  options.Seed = args.Seed;
  options.Trace = args.Trace;
  return Finish(emu::TestCommand(ReadNamedFile(args.Program), ReadNamedFile(args.Task), options), out, err);
}

int GradeCommand(const TGradeArgs& args, std::ostream& out, std::ostream& err) {
  std::vector<TNamedBytes> programs;
  for (const std::string& path : args.Programs) programs.push_back(ReadNamedFile(path));
  emu::TGradeOptions options;
  options.Seed = args.Seed;
  options.Csv = args.Csv;
  return Finish(emu::GradeCommand(ReadNamedFile(args.Task), programs, options), out, err);
}

int TaskCommand(const TTaskArgs& args, std::ostream& out, std::ostream& err) {
  return Finish(emu::TaskCommand(ReadNamedFile(args.Task)), out, err);
}

int LintCommand(const TLintArgs& args, std::ostream& out, std::ostream& err) {
  const std::optional<TNamedBytes> task = args.Task ? std::optional(ReadNamedFile(*args.Task)) : std::nullopt;
  return Finish(emu::LintCommand(ReadNamedFile(args.Program), task), out, err);
}

int MutantsCommand(const TMutantsArgs& args, std::ostream& out, std::ostream& err) {
  emu::TMutantsOptions options;
  options.Length = args.Length;
  options.Budget = args.Budget;
  options.Csv = args.Csv;
  MutantProgressLine progress(std::chrono::steady_clock::now(), err);
  if (args.Progress) options.Progress = [&](const TMutantProgress& done) { progress.Show(done); };
  const TCheckerResult result = emu::MutantsCommand(ReadNamedFile(args.Program), ReadNamedFile(args.Task), options);
  progress.Clear();
  return Finish(result, out, err);
}

int SimilarCommand(const TSimilarArgs& args, std::ostream& out, std::ostream& err) {
  std::vector<TNamedBytes> programs;
  for (const std::string& path : ListPrograms(args.Programs, err)) programs.push_back(ReadNamedFile(path));
  const std::optional<TNamedBytes> model = args.Model ? std::optional(ReadNamedFile(*args.Model)) : std::nullopt;
  emu::TSimilarCommandOptions options;
  options.Threshold = args.Threshold;
  options.Csv = args.Csv;
  return Finish(emu::SimilarCommand(programs, model, options), out, err);
}

int DiagramCommand(const TDiagramArgs& args, std::ostream& out, std::ostream& err) {
  emu::TDiagramOptions options;
  options.Output = args.Output;
  options.Format = args.Format;
  options.OutputIsProgram = args.Output && SameExistingFile(*args.Output, args.Program);
  return FinishTo(args.Output, emu::DiagramCommand(ReadNamedFile(args.Program), options), out, err,
                  WriteFileAtomically, "diagram");
}

}  // namespace emu::cli
