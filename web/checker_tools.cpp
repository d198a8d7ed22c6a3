// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands on the page's files: the program read as the open
// command reads it, then the core's lint, mutants and report, whose texts
// are the checker's own.
#include "web/checker_tools.h"

#include <memory>

#include "analysis/checker_text.h"
#include "analysis/tested_program.h"
#include "common/program_files.h"
#include "common/text_utils.h"
#include "exercises/task_file.h"
#include "markov/program_file.h"
#include "markov/report.h"
#include "turing/program_file.h"
#include "turing/report.h"

namespace emu::web {

namespace {

// The exit codes are 0 when nothing is found, 1 when lint finds something or a mutant survives,
// and 2 for every refusal.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitError = 2;

// A refusal has empty output, the line plus a newline as its second text, and exit code 2.
TCheckerAnswer Refused(const std::string& line) { return {"", line + "\n", kExitError}; }

// A program file's bytes read as the open command reads them (the kind by
// the name); nothing when they are damaged.
struct TParsed {
  // Both a machine and an algorithm are held, but Parse fills only the one matching Kind.
  TFileKind Kind = TFileKind::Unknown;
  TTuringMachine Machine;
  TMarkovAlgorithm Algorithm;
  TRunStatus Status;
  TCommentLines Comments;
};

// Oversized bytes are refused before any parsing. Any kind other than Turing is parsed as a Markov
// file.
std::optional<TParsed> Parse(const std::string& bytes, const std::string& name, TFileKind kind) {
  if (IsOversized(bytes)) return std::nullopt;
  TParsed parsed;
  parsed.Kind = kind;
  std::string fileName;
  if (kind == TFileKind::Turing) {
    const auto loaded = ParseTuringFile(bytes);
    if (!loaded) return std::nullopt;
    // fileName only receives what the apply step writes into it and is then dropped; the reported
    // name is the argument.
    ApplyTuringProgram(parsed.Machine, parsed.Status, parsed.Comments, fileName, *loaded, name);
    return parsed;
  }
  const auto loaded = ParseMarkovFile(bytes);
  if (!loaded) return std::nullopt;
  ApplyMarkovProgram(parsed.Algorithm, parsed.Status, parsed.Comments, fileName, *loaded, name);
  return parsed;
}

// A program file read as the checker reads it: the program, or the refusal line.
struct TRead {
  std::unique_ptr<TTestedProgram> Program;
  std::string Refusal;
};

// Refusals come in a fixed order: an unknown kind by name, then a wrong extension checked by
// EndsWithFirst, then damaged bytes. For example, a Turing name that fails the ".trn" check gets
// BadFileName without its bytes being parsed.
TRead ReadProgram(const std::string& bytes, const std::string& name) {
  const TFileKind kind = ProgramKind(name);
  if (kind == TFileKind::Unknown) return {nullptr, NotProgramFile(name)};
  if (!EndsWithFirst(name, kind == TFileKind::Turing ? ".trn" : ".mar")) return {nullptr, BadFileName()};
  auto parsed = Parse(bytes, name, kind);
  if (!parsed) return {nullptr, DamagedFile(name)};
  // The parsed machine or algorithm is moved into the tested program together with its status. An
  // empty Refusal marks success.
  if (kind == TFileKind::Turing) return {MakeTestedProgram(std::move(parsed->Machine), parsed->Status), ""};
  return {MakeTestedProgram(std::move(parsed->Algorithm), parsed->Status), ""};
}

// The task's kind checked against the program's, as test, lint and mutants check it.
std::optional<std::string> RefuseKinds(const std::string& programName, const std::string& taskName) {
  // An unknown program kind passes this check, because ReadProgram then refuses it with its own
  // message.
  const TFileKind task = TaskKind(taskName);
  if (task == TFileKind::Unknown) return NotTaskFile(taskName);
  const TFileKind program = ProgramKind(programName);
  if (program == TFileKind::Unknown || program == task) return std::nullopt;
  return KindMismatch(programName, program, task, taskName);
}

// An empty program gets a default info without the task bytes being inspected; RefuseTaskFor then
// decides on that info.
TTaskFileInfo InspectFor(const TTestedProgram& program, const std::string& taskBytes, const std::string& taskName) {
  if (program.IsEmpty()) return {};
  return InspectTaskBytes(taskBytes, TaskKind(taskName) == TFileKind::Turing);
}

}  // namespace

// Reading a task needs no program: its kind comes from the name, and its lines are returned with
// exit 0.
TCheckerAnswer TaskOn(const std::string& taskBytes, const std::string& taskName) {
  const TFileKind kind = TaskKind(taskName);
  if (kind == TFileKind::Unknown) return Refused(NotTaskFile(taskName));
  const TTaskFileInfo info = InspectTaskBytes(taskBytes, kind == TFileKind::Turing);
  if (info.Error) return Refused(DescribeTaskFileError(taskName, *info.Error));
  return {TaskLines(info), "", kExitOk};
}

TCheckerAnswer LintOn(const std::string& programBytes, const std::string& programName,
                      const std::optional<std::string>& taskBytes, const std::string& taskName) {
  // The kind check and the task inspection happen only when task bytes are given. Without them,
  // lint runs on the program alone with a null info.
  if (taskBytes)
    if (const auto refusal = RefuseKinds(programName, taskName)) return Refused(*refusal);
  TRead read = ReadProgram(programBytes, programName);
  if (!read.Program) return Refused(read.Refusal);
  std::optional<TTaskFileInfo> info;
  if (taskBytes) {
    info = InspectFor(*read.Program, *taskBytes, taskName);
    if (const auto refusal = RefuseTaskFor(*read.Program, *info, taskName)) return Refused(*refusal);
  }
  const auto findings = LintFindings(*read.Program, info ? &*info : nullptr, taskName);
  // Exit code 1 as soon as there is any finding.
  return {LintLines(findings), "", findings.empty() ? kExitOk : kExitFailed};
}

TCheckerAnswer MutantsOn(const std::string& programBytes, const std::string& programName,
                         const std::string& taskBytes, const std::string& taskName, int length, double budget) {
  if (const auto refusal = RefuseKinds(programName, taskName)) return Refused(*refusal);
  TRead read = ReadProgram(programBytes, programName);
  if (!read.Program) return Refused(read.Refusal);
  // The length must lie in 0..LongestWord(). For example, with a longest word of 5, a length of 6
  // is refused.
  if (length < 0 || length > read.Program->LongestWord())
    return Refused(LengthOutOfRange(read.Program->LongestWord(), programName));
  const TTaskFileInfo info = InspectFor(*read.Program, taskBytes, taskName);
  if (const auto refusal = RefuseTaskFor(*read.Program, info, taskName)) return Refused(*refusal);
  const std::vector<TLintTest> tests = LintTestsOf(info.Lines);
  // The mutant search starts only when ModelFailure reports nothing for the program on the task's
  // tests.
  if (const auto failure = ModelFailure(*read.Program, tests, taskName)) return Refused(*failure);
  TMutantSearch search;
  search.Length = length;
  search.OutOfBudget = BudgetOfSeconds(budget);
  const TMutantReport report = read.Program->Mutants(tests, search);
  return {MutantLines(report), "", NothingSurvives(report) ? kExitOk : kExitFailed};
}

std::optional<std::string> ReportOn(const std::string& emulator, const std::string& programBytes,
                                    const std::string& programName) {
  // Only the exact strings "turing" and "markov" are accepted; anything else gives no report. The
  // name's extension is not checked here, unlike in ReadProgram.
  const TFileKind kind = emulator == "turing" ? TFileKind::Turing : emulator == "markov" ? TFileKind::Markov : TFileKind::Unknown;
  if (kind == TFileKind::Unknown) return std::nullopt;
  const auto parsed = Parse(programBytes, programName, kind);
  if (!parsed) return std::nullopt;
  if (kind == TFileKind::Markov) return BuildMarkovReport(parsed->Algorithm.Program, programName, parsed->Comments);
  // The Turing report also gets the number of note lines loaded from the comments.
  return BuildTuringReport(parsed->Machine.Program, programName, parsed->Comments,
                           static_cast<int>(LoadedNoteLines(parsed->Comments).size()));
}

}  // namespace emu::web
