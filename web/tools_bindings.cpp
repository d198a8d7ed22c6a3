// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands as the page sees them (embind), on the bytes of
// files the page was given: run and test for the emulators' pages; task,
// lint, the trace of one graded test and two programs side by side for the
// teacher's tools; and the text report. A Uint8Array crosses to a std::string
// byte for byte; a command's answer carries its error output in the page's
// Russian beside the checker's own. The teacher's long work (grade, similar,
// mutants) is the tools module's, in worker_bindings.cpp.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "analysis/checker_commands.h"
#include "platform/cp1251.h"
#include "web/embind_helpers.h"

namespace emu::web {

namespace {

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

// Two programs side by side: {turing, columns, rows: [{labelA, labelB, a, b,
// differs}]}, or {error} in Russian.
val SideBySideJs(const val& a, const std::string& nameA, const val& b, const std::string& nameB) {
  std::string refusal;
  const auto shown = SideBySide({nameA, BytesOf(a)}, {nameB, BytesOf(b)}, refusal);
  val result = val::object();
  if (!shown) {
    result.set("error", WithoutLineEnd(refusal));
    return result;
  }
  result.set("turing", shown->Turing);
  result.set("columns", ArrayOf(shown->Columns));
  val rows = val::array();
  for (const TSideBySideRow& row : shown->Rows) {
    val r = val::object();
    r.set("labelA", row.LabelA);
    r.set("labelB", row.LabelB);
    r.set("a", ArrayOf(row.A));
    r.set("b", ArrayOf(row.B));
    val differs = val::array();
    for (const bool d : row.Differs) differs.call<void>("push", d);
    r.set("differs", differs);
    rows.call<void>("push", r);
  }
  result.set("rows", rows);
  return result;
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

// {out, err, status} of the test numbered number (from 1, in the order the
// seed's draw runs them; the seed the page graded with) of a program file's
// bytes against a task file's; the kinds come from the names, as in grade.
val TestTraceJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
                const std::string& taskName, const val& seed, int number) {
  TTestOptions options;
  options.Seed = SeedOf(seed);
  return AnswerOf(TestTraceCommand({programName, programBytes}, {taskName, taskBytes}, options, number));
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
  emscripten::function("sideBySide", &SideBySideJs);
  emscripten::function("report", &ReportJs);
  emscripten::function("checkerTestTrace", &TestTraceJs);
}
