// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's tools and the reports as the page sees them (embind): the
// checker's task, lint and mutants commands and the text report, on the
// bytes of files the page was given. A Uint8Array crosses to a std::string
// byte for byte.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/checker_tools.h"
#include "web/embind_helpers.h"

namespace emu::web {

namespace {

val AnswerOf(const TCheckerAnswer& answer) {
  val result = val::object();
  result.set("out", answer.Out);
  result.set("err", answer.Err);
  result.set("status", answer.Status);
  return result;
}

val TaskJs(const std::string& taskBytes, const std::string& taskName) { return AnswerOf(TaskOn(taskBytes, taskName)); }

// lint on the program alone when taskName is empty.
val LintJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
           const std::string& taskName) {
  return AnswerOf(LintOn(programBytes, programName,
                         taskName.empty() ? std::nullopt : std::optional(taskBytes), taskName));
}

val MutantsJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
              const std::string& taskName, int length, double budget) {
  return AnswerOf(MutantsOn(programBytes, programName, taskBytes, taskName, length, budget));
}

// The report's bytes (Windows-1251), or null when the program's bytes are damaged.
val ReportJs(const std::string& emulator, const std::string& programBytes, const std::string& programName) {
  const auto report = ReportOn(emulator, programBytes, programName);
  return report ? ArrayOfBytes(*report) : val::null();
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_tools) {
  using namespace emu;
  using namespace emu::web;
  emscripten::function("checkerTask", &TaskJs);
  emscripten::function("checkerLint", &LintJs);
  emscripten::function("checkerMutants", &MutantsJs);
  emscripten::function("report", &ReportJs);
}
