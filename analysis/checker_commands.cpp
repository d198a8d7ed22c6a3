// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands on named bytes: run and report on a program; test,
// grade and task on a task; lint and mutants on a program and its task.
#include "analysis/checker_commands.h"

#include "analysis/checker_text.h"
#include "analysis/lint.h"
#include "common/text_utils.h"
#include "markov/execution.h"
#include "markov/report.h"
#include "markov/texts.h"
#include "platform/cp1251.h"
#include "turing/execution.h"
#include "turing/inputs.h"
#include "turing/report.h"
#include "turing/texts.h"

namespace emu {

namespace {

// Turns named program and task bytes into each checker command's printed text and exit status.
// Every command first goes through the shared reading (LoadProgramFile, LoadProgramForTask,
// LoadTaskSuite, InspectTaskFor), and a refusal there is returned at once as a one-line, status-2
// answer through RefusedResult or RefusedAs. run feeds an optional typed word to the Turing
// machine or Markov algorithm and prints word, steps and end. test and grade draw the task's tests
// from a seed and run them through TTestedProgram. lint and mutants inspect the task for the
// program before they look for findings or survivors.
template <class Result>
Result RefusedAs(const TRefused& refused) {
  Result result;
  // Only the TCheckerResult part is assigned, so the derived result's own fields (Run, Tests, Rows
  // and the like) keep their default-constructed values.
  static_cast<TCheckerResult&>(result) = RefusedResult(refused);
  return result;
}

// --word is read as the word input reads what is typed: a character the files
// cannot hold, or a byte that is not UTF-8, fails the word's check, and its
// message names it as typed.
template <class Check>
std::optional<TRefused> AcceptTypedWord(const std::string& utf8, Check check, std::string& word) {
  // The typed UTF-8 is converted to the file's bytes first, so the check sees what the program
  // would hold; the kept TTypedText lets the message be turned back into the user's spelling.
  const TTypedText typed = ReadTypedText(utf8);
  word = typed.Bytes;
  // On a refusal, word already holds the converted bytes, but both callers return without using
  // it.
  if (const auto message = check(word)) return TRefused{TRefusal::Word, TypedTextToUtf8(*message, typed)};
  return std::nullopt;
}

// A run the user cannot stop here ends with a reason; "stopped" never shows.
const char* MarkovEndName(TMarkovEnd end) { return end == TMarkovEnd::None ? "stopped" : EndKindName(end); }

// Prints three lines: word, steps and end. normal chooses between status 0 and 1, so an abnormal
// end still prints its result but fails the command. The run is also kept on Run for callers that
// read fields rather than text.
TRunResult Ran(const TCheckerRun& run, bool normal) {
  TRunResult result;
  result.Out = "word: " + run.Word + "\nsteps: " + std::to_string(run.Steps) + "\nend: " + run.End + "\n";
  result.Status = normal ? kExitOk : kExitFailed;
  result.Run = run;
  return result;
}

// When a word is given it replaces the machine's own before the run; without one, the word loaded
// from the file is run.
TRunResult RunTuring(TProgramFile& file, const TRunOptions& options) {
  TTuringMachine& machine = file.Machine;
  if (options.Word) {
    std::string word;
    // CheckWordText needs the program, so it is bound here into the one-argument check that
    // AcceptTypedWord expects.
    const auto check = [&](std::string& text) { return CheckWordText(machine.Program, text); };
    if (const auto refused = AcceptTypedWord(*options.Word, check, word)) return RefusedAs<TRunResult>(*refused);
    ApplyWord(machine, word);
  }
  TTuringResult result;
  std::string trace;
  TTuringWatcher watch;
  // Without --log the watcher stays empty. With it, each configuration seen appends one trace
  // line, and the trace goes after the three result lines.
  if (options.Log) watch = [&](const TTuringConfiguration& seen) { trace += TuringTraceLine(seen); };
  // A false return means the tape outgrew its limit, which is a refusal (status 2) rather than a
  // failed run.
  if (!RunToEnd(machine, file.Status, result, watch))
    return RefusedAs<TRunResult>(
        {TRefusal::TooLong, Utf8Text(TTuringText::TapeTooLong)});
  TRunResult ran =
      Ran({Cp1251ToUtf8(result.Word), result.Total, EndKindName(result.End)}, result.End == TTuringEnd::Halted);
  ran.Out += trace;
  return ran;
}

TRunResult RunMarkov(TProgramFile& file, const TRunOptions& options) {
  TMarkovAlgorithm& algorithm = file.Algorithm;
  if (options.Word) {
    std::string word;
    if (const auto refused = AcceptTypedWord(*options.Word, CheckInitialWordText, word))
      return RefusedAs<TRunResult>(*refused);
    AcceptInitialWord(algorithm, word);
  }
  TMarkovResult result;
  // A false return means the word outgrew its limit, refused as in the Turing case.
  if (!RunToEnd(algorithm, file.Status, result))
    return RefusedAs<TRunResult>(
        {TRefusal::TooLong, Utf8Text(TMarkovText::WordTooLong)});
  TRunResult ran = Ran({Cp1251ToUtf8(result.Word), result.Total, MarkovEndName(result.End)},
                       result.End == TMarkovEnd::Halted || result.End == TMarkovEnd::NoRuleApplicable);
  // The Markov log is gathered by the run itself and formatted once at the end, unlike Turing's
  // per-step watcher.
  if (options.Log) ran.Out += MarkovLogLine(result.Log);
  return ran;
}

// Why a program read for a task may not run its tests: empty, or of another
// alphabet than the task read.
std::optional<TRefused> RefuseProgramFor(const TTestedProgram& program, const TTaskSuite* suite) {
  // The empty check comes first, so with a null suite this tests only for emptiness.
  if (program.IsEmpty()) return TRefused{TRefusal::NoProgram, Cp1251ToUtf8(NoProgramMessage())};
  if (suite)
    if (const auto refusal = program.RefuseTask(*suite)) return TRefused{TRefusal::Alphabet, Cp1251ToUtf8(*refusal)};
  return std::nullopt;
}

// An explicit emulator overrides whatever the task's name says.
bool IsTuring(const TNamedBytes& task, std::optional<TFileKind> emulator) {
  return (emulator ? *emulator : TaskKind(task.Name)) == TFileKind::Turing;
}

// Every test of the suite run silently, as the window's test run does.
TTestReport RunSuite(TTestedProgram& program, TTaskSuite& suite) {
  // The suite is taken by non-const reference, so a caller that reuses one suite for several
  // programs passes a copy, as grade does.
  return RunTaskTests(suite, [&](const std::string& word) { return program.RunTest(word); });
}

// Rows end in CRLF, and every text field goes through CsvField; Where and TestLine are
// Windows-1251 and are converted to UTF-8 first.
std::string MutantCsv(const TMutantReport& report) {
  std::string out = "where,change,test\r\n";
  for (const TMutantSurvivor& survivor : report.Survivors)
    out += CsvField(Cp1251ToUtf8(survivor.Where)) + ',' + CsvField(DescribeChange(survivor.Change)) + ',' +
           CsvField(Cp1251ToUtf8(survivor.TestLine)) + "\r\n";
  return out;
}

}  // namespace

// Anything not Turing goes to the Markov runner, because LoadProgramFile has already refused an
// Unknown kind.
TRunResult RunCommand(const TNamedBytes& program, const TRunOptions& options) {
  TRefused refused;
  auto file = LoadProgramFile(program, options.Emulator, refused);
  if (!file) return RefusedAs<TRunResult>(refused);
  return file->Kind == TFileKind::Turing ? RunTuring(*file, options) : RunMarkov(*file, options);
}

// Out here holds the report's own Windows-1251 bytes, not UTF-8; once the file loads, Err is empty
// and the status is 0.
TCheckerResult ReportCommand(const TNamedBytes& program, const TReportOptions& options) {
  TRefused refused;
  const auto file = LoadProgramFile(program, options.Emulator, refused);
  if (!file) return RefusedResult(refused);
  if (file->Kind == TFileKind::Markov)
    return {BuildMarkovReport(file->Algorithm.Program, options.HeaderName, file->Comments), "", kExitOk};
  // Only the Turing report also takes the count of note lines among the comments.
  return {BuildTuringReport(file->Machine.Program, options.HeaderName, file->Comments,
                            static_cast<int>(LoadedNoteLines(file->Comments).size())),
          "", kExitOk};
}

namespace {

// A program and the task's tests drawn for it, or test's refusal.
struct TTestsToRun {
  // Null only when the program itself failed to load; an empty program is kept here and refused
  // through Refused.
  std::unique_ptr<TTestedProgram> Program;
  TTaskSuite Suite;
  // Set when any stage refused; callers return it before touching Program or Suite.
  std::optional<TTestResult> Refused;
};

TTestsToRun PrepareTests(const TNamedBytes& program, const TNamedBytes& task, const TTestOptions& options) {
  TTestsToRun run;
  TRefused refused;
  // The program's name, kind and bytes are judged before the task is drawn.
  run.Program = LoadProgramForTask(program, task, options.Emulator, refused);
  if (!run.Program) {
    run.Refused = RefusedAs<TTestResult>(refused);
    return run;
  }
  // An empty program is refused before the task is read, as the window does.
  if (const auto empty = RefuseProgramFor(*run.Program, nullptr)) {
    run.Refused = RefusedAs<TTestResult>(*empty);
    return run;
  }
  // The same seed draws the same alternatives and order, so tracing a test by number matches the
  // earlier test run.
  std::mt19937 random = DrawOf(options.Seed);
  if (!LoadTaskSuite(task, IsTuring(task, options.Emulator), random, run.Suite, refused)) {
    run.Refused = RefusedAs<TTestResult>(refused);
  } else if (const auto alphabet = RefuseProgramFor(*run.Program, &run.Suite)) {
    run.Refused = RefusedAs<TTestResult>(*alphabet);
    // The task's alphabet is kept so the caller can show it beside the refusal.
    run.Refused->TaskAlphabet = Cp1251ToUtf8(run.Suite.TaskAlphabet);
  }
  return run;
}

// The line naming test number (from 1, in the order run) and its run again.
std::string TracedTest(TTestedProgram& program, const TTaskSuite& suite, int number) {
  const std::string& word = suite.Tests[number].InitialWord;
  // The word follows the number after a tab, and the traced run follows on its own lines.
  return "trace: " + std::to_string(number) + '\t' + FileField(word) + "\n" + program.TraceTest(word);
}

}  // namespace

TTestResult TestCommand(const TNamedBytes& program, const TNamedBytes& task, const TTestOptions& options) {
  TTestsToRun run = PrepareTests(program, task, options);
  if (run.Refused) return *run.Refused;
  TTaskSuite& suite = run.Suite;
  TTestResult result;
  // The suite is run in place and is reused afterwards only to trace failed tests.
  result.Tests = RunSuite(*run.Program, suite);
  const TTestReport& tests = *result.Tests;
  result.Out = "task: " + TabField(tests.TaskText) + "\n";
  // Rows are numbered from 1 in the order run, with the columns initial, expected, obtained and
  // pass or fail.
  for (size_t i = 0; i < tests.Rows.size(); ++i) {
    const TTestRow& row = tests.Rows[i];
    result.Out += std::to_string(i + 1) + '\t' + TabField(row.Initial) + '\t' + TabField(row.Expected) + '\t' +
                  TabField(row.Obtained) + '\t' + (row.Passed ? "pass" : "fail") + "\n";
  }
  result.Out += "passed: " + std::to_string(tests.Passed) + " of " + std::to_string(tests.Rows.size()) + "\n";
  // With --trace, each failed test is traced after the summary line, under the 1-based number
  // printed above.
  if (options.Trace)
    for (size_t i = 0; i < tests.Rows.size(); ++i)
      if (!tests.Rows[i].Passed) result.Out += TracedTest(*run.Program, suite, static_cast<int>(i) + 1);
  // Status 0 only when every test passed; a suite of zero tests also gives 0.
  result.Status = tests.Passed == static_cast<int>(tests.Rows.size()) ? kExitOk : kExitFailed;
  return result;
}

TCheckerResult TestTraceCommand(const TNamedBytes& program, const TNamedBytes& task, const TTestOptions& options,
                                int number) {
  TTestsToRun run = PrepareTests(program, task, options);
  if (run.Refused) return *run.Refused;
  // The number is 1-based against TestCount. Outside that range the refusal names the task and its
  // test count: number 7 for a 5-test task gives "no test 7 (the task has 5)".
  if (number < 1 || number > run.Suite.TestCount)
    return RefusedResult({TRefusal::Other, task.Name + ": no test " + std::to_string(number) + " (the task has " +
                                               std::to_string(run.Suite.TestCount) + ")"});
  // Printed whether the test passes or not; the status is 0 either way.
  return {TracedTest(*run.Program, run.Suite, number), "", kExitOk};
}

TGradeResult GradeCommand(const TNamedBytes& task, const std::vector<TNamedBytes>& programs,
                          const TGradeOptions& options) {
  // One reading of the task: every program meets the same tests in the same order.
  TRefused refused;
  // The kind comes from the task's name alone, since grade has no emulator option.
  const auto kind = TaskKindOf(task, std::nullopt, refused);
  if (!kind) return RefusedAs<TGradeResult>(refused);
  TTaskSuite suite;
  // One draw serves the whole grade, so with a fixed seed, repeated grades meet the same tests.
  std::mt19937 random = DrawOf(options.Seed);
  if (!LoadTaskSuite(task, *kind == TFileKind::Turing, random, suite, refused))
    return RefusedAs<TGradeResult>(refused);

  TGradeResult result;
  std::string& out = result.Out;
  if (options.Csv) out += "file,passed,total,error\r\n";
  // Writes one line per program, in CSV or tab form. For an error, CSV leaves passed and total
  // empty, while the tab form prints the word error in their place.
  const auto row = [&](const std::string& path, const std::string& passed, const std::string& total,
                       const std::string& error) {
    if (options.Csv)
      out += CsvField(path) + ',' + passed + ',' + total + ',' + CsvField(error) + "\r\n";
    else if (error.empty())
      out += TabField(path) + '\t' + passed + '\t' + total + "\n";
    else
      out += TabField(path) + "\terror\t" + TabField(error) + "\n";
  };
  const int total = static_cast<int>(programs.size());
  for (const TNamedBytes& program : programs) {
    // The row is added before loading, so every program gets a row, refused or not, in the order
    // given.
    TGradeRow& graded = result.Rows.emplace_back();
    graded.Name = program.Name;
    // refused is shared across programs; it is overwritten on each refusal and read only when
    // tested is null.
    const auto tested = LoadProgramForTask(program, task, std::nullopt, refused);
    std::optional<TRefused> refusal;
    if (!tested)
      refusal = refused;
    else
      refusal = RefuseProgramFor(*tested, &suite);
    if (refusal) {
      row(program.Name, "", "", refusal->Line);
      graded.Refused = *refusal;
    } else {
      // Each program runs on its own copy of the suite, so every program starts from the same
      // suite.
      TTaskSuite copy = suite;
      graded.Tests = RunSuite(*tested, copy);
      row(program.Name, std::to_string(graded.Tests->Passed), std::to_string(graded.Tests->Rows.size()), "");
    }
    // done counts the rows so far: after the third of ten programs this reports 3 of 10.
    if (options.Progress) options.Progress(static_cast<int>(result.Rows.size()), total);
  }
  return result;
}

TCheckerResult TaskCommand(const TNamedBytes& task) {
  TRefused refused;
  const auto kind = TaskKindOf(task, std::nullopt, refused);
  if (!kind) return RefusedResult(refused);
  // Inspecting needs no draw; an unread file comes back as info with an error rather than failing
  // here.
  const TTaskFileInfo info = InspectTask(task, *kind == TFileKind::Turing);
  // The refusal kind tells a task that was read but is bad (Task) from one that could not be read
  // (Unread).
  if (info.Error)
    return RefusedResult({task.Read == TFileRead::Read ? TRefusal::Task : TRefusal::Unread,
                          DescribeTaskFileError(task.Name, *info.Error), DescribeTaskFileErrorRu(task.Name, *info.Error)});
  return {TaskLines(info), "", kExitOk};
}

TCheckerResult LintCommand(const TNamedBytes& program, const std::optional<TNamedBytes>& task) {
  TRefused refused;
  std::unique_ptr<TTestedProgram> tested;
  // With a task, the program must be of the task's kind; without one, it is loaded by its own name
  // alone.
  if (task) {
    tested = LoadProgramForTask(program, *task, std::nullopt, refused);
  } else if (auto file = LoadProgramFile(program, std::nullopt, refused)) {
    tested = TestedProgramOf(std::move(*file));
  }
  if (!tested) return RefusedResult(refused);
  std::optional<TTaskFileInfo> info;
  if (task) {
    // InspectTaskFor also refuses an empty program or one whose alphabet disagrees with the task.
    info = InspectTaskFor(*tested, *task, IsTuring(*task, std::nullopt), refused);
    if (!info) return RefusedResult(refused);
  }
  // Without a task, lint gets no task info and an empty task name.
  const std::vector<TLintFinding> findings = LintFindings(*tested, info ? &*info : nullptr, task ? task->Name : "");
  // Any finding makes the status 1.
  return {LintLines(findings), "", findings.empty() ? kExitOk : kExitFailed};
}

TCheckerResult MutantsCommand(const TNamedBytes& program, const TNamedBytes& task, const TMutantsOptions& options) {
  TRefused refused;
  const auto tested = LoadProgramForTask(program, task, std::nullopt, refused);
  if (!tested) return RefusedResult(refused);
  const int length = options.Length.value_or(DefaultMutantWordLength);
  // Lengths from 0 up to the program's longest word are accepted; anything outside that range is
  // refused before the task is inspected.
  if (length < 0 || length > tested->LongestWord())
    return RefusedResult({TRefusal::Other, LengthOutOfRange(tested->LongestWord(), program.Name),
                          LengthOutOfRangeRu(tested->LongestWord())});
  const auto info = InspectTaskFor(*tested, task, IsTuring(task, std::nullopt), refused);
  if (!info) return RefusedResult(refused);
  const std::vector<TLintTest> tests = LintTestsOf(info->Lines);
  // The model must pass its own task: its first failed test is named as lint names it.
  if (const auto failure = ModelFailure(*tested, tests, task.Name)) return RefusedResult({TRefusal::Other, *failure});
  TMutantSearch search;
  search.Length = length;
  // The budget in seconds becomes the search's out-of-budget check.
  search.OutOfBudget = BudgetOfSeconds(options.Budget);
  search.Progress = options.Progress;
  const TMutantReport report = tested->Mutants(tests, search);
  // Status 0 only when no mutant survives the tests.
  return {options.Csv ? MutantCsv(report) : MutantLines(report), "", NothingSurvives(report) ? kExitOk : kExitFailed};
}

}  // namespace emu
