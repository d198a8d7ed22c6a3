// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands as the page sees them (embind), on the bytes of
// files the page was given: run and test for the emulators' pages, task,
// lint and mutants for the teacher's tools, and the text report. A
// Uint8Array crosses to a std::string byte for byte.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "analysis/checker_commands.h"
#include "platform/cp1251.h"
#include "web/embind_helpers.h"

namespace emu::web {

namespace {

val AnswerOf(const TCheckerResult& answer) {
  val result = val::object();
  result.set("out", answer.Out);
  result.set("err", answer.Err);
  result.set("status", answer.Status);
  return result;
}

std::string WithoutLineEnd(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

// A refused run or test as the emulators' pages name it: "damaged", the word's
// refusal as typed, "tape" or "word" for a run that outgrew them, "no-program",
// "task:<why the file is refused>" or "alphabet:<the task's symbols>".
std::string ErrorOf(const TCheckerResult& answer, TFileKind emulator, const std::string& taskAlphabet = "") {
  switch (answer.Refusal) {
    case TRefusal::Damaged:
      return "damaged";
    case TRefusal::TooLong:
      return emulator == TFileKind::Turing ? "tape" : "word";
    case TRefusal::NoProgram:
      return "no-program";
    case TRefusal::Task:
      return "task:" + WithoutLineEnd(answer.Err);
    case TRefusal::Alphabet:
      return "alphabet:" + taskAlphabet;
    default:
      return WithoutLineEnd(answer.Err);
  }
}

// The checker's run on a program file's bytes: {word, steps, end}, or {error}.
val CheckRunJs(TFileKind emulator, const val& bytes, const val& word) {
  TRunOptions options;
  options.Word = OptionalText(word);
  options.Emulator = emulator;
  const TRunResult answer = RunCommand({"program", BytesOf(bytes)}, options);
  val result = val::object();
  if (!answer.Run) {
    result.set("error", ErrorOf(answer, emulator));
    return result;
  }
  result.set("word", answer.Run->Word);
  result.set("steps", answer.Run->Steps);
  result.set("end", answer.Run->End);
  return result;
}

// The checker's test: the report as the page's own test gives it, or {error}.
// The task's name reaches the refusal as a Windows-1251 name would.
val CheckTestJs(TFileKind emulator, const val& program, const val& task, const std::string& taskName,
                const val& seed) {
  TTestOptions options;
  options.Seed = SeedOf(seed);
  options.Emulator = emulator;
  const TTestResult answer =
      TestCommand({"program", BytesOf(program)}, {Cp1251ToUtf8(Utf8ToCp1251(taskName)), BytesOf(task)}, options);
  if (!answer.Tests) return TestResultJs(std::nullopt, ErrorOf(answer, emulator, answer.TaskAlphabet));
  TTestReport report{answer.Tests->TaskText, {}, answer.Tests->Passed};
  for (const TTestRow& row : answer.Tests->Rows)
    report.Rows.push_back({row.Initial, row.Expected, row.Obtained, row.Passed});
  return TestResultJs(report, "");
}

val TaskJs(const std::string& taskBytes, const std::string& taskName) {
  return AnswerOf(TaskCommand({taskName, taskBytes}));
}

// lint on the program alone when taskName is empty.
val LintJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
           const std::string& taskName) {
  const std::optional<TNamedBytes> task =
      taskName.empty() ? std::nullopt : std::optional(TNamedBytes{taskName, taskBytes});
  return AnswerOf(LintCommand({programName, programBytes}, task));
}

// The work stops when the budget is spent, as the checker's does, so the page
// is not held longer.
val MutantsJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
              const std::string& taskName, int length, double budget) {
  TMutantsOptions options;
  options.Length = length;
  options.Budget = budget;
  return AnswerOf(MutantsCommand({programName, programBytes}, {taskName, taskBytes}, options));
}

// The report's bytes (Windows-1251) of a program of the emulator ("turing" or
// "markov"), its name in the header, or null when the bytes are damaged.
val ReportJs(const std::string& emulator, const std::string& programBytes, const std::string& programName) {
  TReportOptions options;
  options.HeaderName = programName;
  if (emulator == "turing")
    options.Emulator = TFileKind::Turing;
  else if (emulator == "markov")
    options.Emulator = TFileKind::Markov;
  else
    return val::null();
  const TCheckerResult report = ReportCommand({programName, programBytes}, options);
  return report.Status == kExitOk ? ArrayOfBytes(report.Out) : val::null();
}

val TuringRunJs(const val& bytes, const val& word) { return CheckRunJs(TFileKind::Turing, bytes, word); }
val MarkovRunJs(const val& bytes, const val& word) { return CheckRunJs(TFileKind::Markov, bytes, word); }
val TuringTestJs(const val& program, const val& task, const std::string& taskName, const val& seed) {
  return CheckTestJs(TFileKind::Turing, program, task, taskName, seed);
}
val MarkovTestJs(const val& program, const val& task, const std::string& taskName, const val& seed) {
  return CheckTestJs(TFileKind::Markov, program, task, taskName, seed);
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_tools) {
  using namespace emu;
  using namespace emu::web;
  emscripten::function("checkRun", &TuringRunJs);
  emscripten::function("checkTest", &TuringTestJs);
  emscripten::function("checkMarkovRun", &MarkovRunJs);
  emscripten::function("checkMarkovTest", &MarkovTestJs);
  emscripten::function("checkerTask", &TaskJs);
  emscripten::function("checkerLint", &LintJs);
  emscripten::function("checkerMutants", &MutantsJs);
  emscripten::function("report", &ReportJs);
}
