// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands: run and report on program files; test, grade and
// task on task files; lint on a program with or without its task.
#include "cli/commands.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

#include "cli/programs.h"
#include "common/program_files.h"
#include "common/text_utils.h"
#include "analysis/lint.h"
#include "analysis/mutants.h"
#include "exercises/task_file.h"
#include "markov/execution.h"
#include "markov/report.h"
#include "platform/cp1251.h"
#include "turing/execution.h"
#include "turing/inputs.h"
#include "turing/report.h"

namespace emu::cli {

namespace {

// --word is read as the word input reads what is typed: a character the files
// cannot hold, or a byte that is not UTF-8, fails the word's check, and its
// message names it as typed.
int RefuseWord(const std::string& message, const TTypedText& typed, std::ostream& err) {
  err << TypedTextToUtf8(message, typed) << "\n";
  return kExitError;
}

// A run the user cannot stop here ends with a reason; "stopped" never shows.
const char* MarkovEndName(TMarkovEnd end) { return end == TMarkovEnd::None ? "stopped" : EndKindName(end); }

int RunMarkovProgram(const TRunOptions& options, std::ostream& out, std::ostream& err) {
  auto loaded = LoadMarkovProgram(options.Program, err);
  if (!loaded) return kExitError;
  TMarkovAlgorithm& algorithm = loaded->Algorithm;
  if (options.Word) {
    const TTypedText typed = ReadTypedText(*options.Word);
    std::string word = typed.Bytes;
    if (const auto message = CheckInitialWordText(word)) return RefuseWord(*message, typed, err);
    AcceptInitialWord(algorithm, word);
  }
  TMarkovResult result;
  if (!RunToEnd(algorithm, loaded->Status, result)) {
    err << Cp1251ToUtf8(Win("Длина слова больше максимально допустимого. Восстановите исходное слово.")) << "\n";
    return kExitError;
  }
  out << "word: " << Cp1251ToUtf8(result.Word) << "\n";
  out << "steps: " << result.Total << "\n";
  out << "end: " << MarkovEndName(result.End) << "\n";
  if (options.Log) out << "log: " << Cp1251ToUtf8(result.Log) << "\n";
  return result.End == TMarkovEnd::Halted || result.End == TMarkovEnd::NoRuleApplicable ? kExitOk : kExitFailed;
}

// The draw of alternatives and order from the seed; without a seed the clock
// decides, as in the windows.
std::mt19937 MakeRandom(const std::optional<uint64_t>& seed) {
  return SeededRandom(seed ? *seed
                           : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// A task read as the windows read it, or the reason it is refused.
bool LoadTask(const std::string& path, const std::optional<uint64_t>& seed, TTaskSuite& suite, std::ostream& err) {
  if (CheckTaskKind(path, err) == TFileKind::Unknown) return false;
  std::mt19937 random = MakeRandom(seed);
  TTaskFileError error;
  if (!LoadTaskFile(suite, path, suite.TaskAlphabet, random, &error)) {
    err << DescribeTaskFileError(path, error) << "\n";
    return false;
  }
  return true;
}

// Runs every test of the suite silently, as the window's test run does, and
// judges each; abnormal[i] tells whether test i ended abnormally.
int RunSuite(TTestedProgram& program, TTaskSuite& suite, std::vector<bool>& abnormal) {
  abnormal.assign(suite.TestCount + 1, false);
  int passed = 0;
  for (int i = 1; i <= suite.TestCount; ++i) {
    const TTestRunResult result = program.RunTest(suite.Tests[i].InitialWord);
    EvaluateTest(suite, result.Obtained, i, result.Abnormal);
    abnormal[i] = result.Abnormal;
    if (TestPassed(suite, i)) ++passed;
  }
  return passed;
}

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

std::string CsvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

namespace {

// A task file inspected for a program, as lint and mutants read it, or
// nothing, with one line on err, where the test command would refuse it.
std::optional<TTaskFileInfo> InspectTaskFor(const TTestedProgram& program, const std::string& path,
                                            std::ostream& err) {
  TTaskFileInfo info = program.IsEmpty() ? TTaskFileInfo{} : InspectTaskFile(path);
  if (const auto refusal = RefuseTaskFor(program, info, path)) {
    err << *refusal << "\n";
    return std::nullopt;
  }
  return info;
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

void PrintMutants(const TMutantReport& report, bool csv, std::ostream& out) {
  if (csv) {
    out << "where,change,test\r\n";
    for (const TMutantSurvivor& survivor : report.Survivors)
      out << CsvField(Cp1251ToUtf8(survivor.Where)) << ',' << CsvField(DescribeChange(survivor.Change)) << ','
          << CsvField(Cp1251ToUtf8(survivor.TestLine)) << "\r\n";
    return;
  }
  out << MutantLines(report);
}

}  // namespace

int RunProgramCommand(const TRunOptions& options, std::ostream& out, std::ostream& err) {
  const TFileKind kind = CheckProgramKind(options.Program, err);
  if (kind == TFileKind::Unknown) return kExitError;
  if (kind == TFileKind::Markov) return RunMarkovProgram(options, out, err);
  auto loaded = LoadTuringProgram(options.Program, err);
  if (!loaded) return kExitError;
  TTuringMachine& machine = loaded->Machine;
  if (options.Log) {
    err << "--log applies to Markov programs only\n";
    return kExitError;
  }
  if (options.Word) {
    const TTypedText typed = ReadTypedText(*options.Word);
    std::string word = typed.Bytes;
    if (const auto message = CheckWordText(machine.Program, word)) return RefuseWord(*message, typed, err);
    ApplyWord(machine, word);
  }
  TTuringResult result;
  if (!RunToEnd(machine, loaded->Status, result)) {
    err << Cp1251ToUtf8(Win("Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.")) << "\n";
    return kExitError;
  }
  out << "word: " << Cp1251ToUtf8(result.Word) << "\n";
  out << "steps: " << result.Total << "\n";
  out << "end: " << EndKindName(result.End) << "\n";
  return result.End == TTuringEnd::Halted ? kExitOk : kExitFailed;
}

int ReportCommand(const TReportOptions& options, std::ostream& out, std::ostream& err) {
  std::string report;
  std::error_code error;
  const auto absolute = std::filesystem::absolute(options.Program, error);
  const std::string path = error ? options.Program : absolute.lexically_normal().string();
  const TFileKind kind = CheckProgramKind(options.Program, err);
  if (kind == TFileKind::Unknown) return kExitError;
  if (kind == TFileKind::Markov) {
    const auto loaded = LoadMarkovProgram(options.Program, err);
    if (!loaded) return kExitError;
    report = BuildMarkovReport(loaded->Algorithm.Program, path, loaded->Comments);
  } else {
    const auto loaded = LoadTuringProgram(options.Program, err);
    if (!loaded) return kExitError;
    report = BuildTuringReport(loaded->Machine.Program, path, loaded->Comments,
                               static_cast<int>(LoadedNoteLines(loaded->Comments).size()));
  }
  if (!options.Output) {
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    return out ? kExitOk : kExitError;
  }
  if (!WriteFileBytes(*options.Output, report)) {
    err << *options.Output << ": cannot write the report\n";
    return kExitError;
  }
  return kExitOk;
}

int TestCommand(const TTestOptions& options, std::ostream& out, std::ostream& err) {
  if (CheckTaskKind(options.Task, err) == TFileKind::Unknown) return kExitError;
  const auto program = LoadTestedProgram(options.Program, options.Task, err);
  if (!program) return kExitError;
  // An empty program is refused before the task is read, as the window does.
  if (program->IsEmpty()) {
    err << Cp1251ToUtf8(NoProgramMessage()) << "\n";
    return kExitError;
  }
  TTaskSuite suite;
  if (!LoadTask(options.Task, options.Seed, suite, err)) return kExitError;
  if (const auto refusal = program->RefuseTask(suite)) {
    err << Cp1251ToUtf8(*refusal) << "\n";
    return kExitError;
  }
  std::vector<bool> abnormal;
  const int passed = RunSuite(*program, suite, abnormal);
  out << "task: " << FileField(suite.TaskText) << "\n";
  for (int i = 1; i <= suite.TestCount; ++i) {
    const TTestCase& test = suite.Tests[i];
    const std::string obtained = abnormal[i]                ? kLoopingPattern
                                 : test.ObtainedWord.empty() ? kEmptyWordPattern
                                                             : FileField(test.ObtainedWord);
    out << i << '\t' << FileField(test.InitialWord) << '\t' << FileField(test.Expected) << '\t'
        << obtained << '\t' << (TestPassed(suite, i) ? "pass" : "fail") << "\n";
  }
  out << "passed: " << passed << " of " << suite.TestCount << "\n";
  return passed == suite.TestCount ? kExitOk : kExitFailed;
}

int GradeCommand(const TGradeOptions& options, std::ostream& out, std::ostream& err) {
  // One reading of the task: every program meets the same tests in the same order.
  TTaskSuite task;
  if (!LoadTask(options.Task, options.Seed, task, err)) return kExitError;
  if (options.Csv) out << "file,passed,total,error\r\n";
  const auto row = [&](const std::string& path, const std::string& passed, const std::string& total,
                       const std::string& error) {
    if (options.Csv)
      out << CsvField(path) << ',' << passed << ',' << total << ',' << CsvField(error) << "\r\n";
    else if (error.empty())
      out << TabField(path) << '\t' << passed << '\t' << total << "\n";
    else
      out << TabField(path) << "\terror\t" << TabField(error) << "\n";
  };
  std::vector<bool> abnormal;
  for (const std::string& path : options.Programs) {
    std::ostringstream refusal;
    const auto program = LoadTestedProgram(path, options.Task, refusal);
    if (!program) {
      row(path, "", "", WithoutLineEnd(refusal.str()));
      continue;
    }
    const std::optional<std::string> message =
        program->IsEmpty() ? std::optional(NoProgramMessage()) : program->RefuseTask(task);
    if (message) {
      row(path, "", "", Cp1251ToUtf8(*message));
      continue;
    }
    TTaskSuite suite = task;
    const int passed = RunSuite(*program, suite, abnormal);
    row(path, std::to_string(passed), std::to_string(suite.TestCount), "");
  }
  return kExitOk;
}

int TaskCommand(const TTaskOptions& options, std::ostream& out, std::ostream& err) {
  if (CheckTaskKind(options.Task, err) == TFileKind::Unknown) return kExitError;
  const TTaskFileInfo info = InspectTaskFile(options.Task);
  if (info.Error) {
    err << DescribeTaskFileError(options.Task, *info.Error) << "\n";
    return kExitError;
  }
  out << TaskLines(info);
  return kExitOk;
}

int LintCommand(const TLintOptions& options, std::ostream& out, std::ostream& err) {
  if (options.Task && CheckTaskKind(*options.Task, err) == TFileKind::Unknown) return kExitError;
  const auto program =
      options.Task ? LoadTestedProgram(options.Program, *options.Task, err) : LoadProgram(options.Program, err);
  if (!program) return kExitError;
  std::optional<TTaskFileInfo> info;
  if (options.Task) {
    info = InspectTaskFor(*program, *options.Task, err);
    if (!info) return kExitError;
  }
  const std::vector<TLintFinding> findings =
      LintFindings(*program, info ? &*info : nullptr, options.Task.value_or(""));
  out << LintLines(findings);
  return findings.empty() ? kExitOk : kExitFailed;
}

int MutantsCommand(const TMutantsOptions& options, std::ostream& out, std::ostream& err) {
  if (CheckTaskKind(options.Task, err) == TFileKind::Unknown) return kExitError;
  const auto program = LoadTestedProgram(options.Program, options.Task, err);
  if (!program) return kExitError;
  const int length = options.Length.value_or(DefaultMutantWordLength);
  if (length < 0 || length > program->LongestWord()) {
    err << LengthOutOfRange(program->LongestWord(), options.Program) << "\n";
    return kExitError;
  }
  const auto info = InspectTaskFor(*program, options.Task, err);
  if (!info) return kExitError;
  const std::vector<TLintTest> tests = LintTestsOf(info->Lines);
  // The model must pass its own task: its first failed test is named as lint names it.
  if (const auto failure = ModelFailure(*program, tests, options.Task)) {
    err << *failure << "\n";
    return kExitError;
  }
  TMutantSearch search;
  search.Length = length;
  search.OutOfBudget = BudgetOfSeconds(options.Budget);
  MutantProgressLine progress(std::chrono::steady_clock::now(), err);
  if (options.Progress) search.Progress = [&](const TMutantProgress& done) { progress.Show(done); };
  const TMutantReport report = program->Mutants(tests, search);
  progress.Clear();
  PrintMutants(report, options.Csv, out);
  return NothingSurvives(report) ? kExitOk : kExitFailed;
}

}  // namespace emu::cli
