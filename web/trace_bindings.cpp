// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace of one test for the teacher's page (embind): what test --trace
// prints for that test, so a failed cell of the grading table shows the
// checker's own lines.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "analysis/checker_commands.h"
#include "web/embind_helpers.h"

namespace emu::web {

namespace {

// {out, err, status} of the test numbered number (from 1, in the order the
// seed's draw runs them; the seed the page graded with) of a program file's
// bytes against a task file's; the kinds come from the names, as in grade.
val TestTraceJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
                const std::string& taskName, const val& seed, int number) {
  TTestOptions options;
  options.Seed = SeedOf(seed);
  const TCheckerResult answer =
      TestTraceCommand({programName, programBytes}, {taskName, taskBytes}, options, number);
  val result = val::object();
  result.set("out", answer.Out);
  result.set("err", answer.Err);
  result.set("status", answer.Status);
  result.set("russianErr", answer.RussianErr);
  return result;
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_trace) { emscripten::function("checkerTestTrace", &emu::web::TestTraceJs); }
