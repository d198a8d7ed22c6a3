// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's long work as the tools' worker sees it (embind): grade,
// similar and mutants on the bytes of the files the page was given, each
// telling a progress function of the page how far it has come. They live in a
// module of their own, so the page's first load does without them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <functional>
#include <vector>

#include "analysis/checker_commands.h"
#include "web/embind_helpers.h"

namespace emu::web {

namespace {

// Files from the page: [{name, bytes}], in the order given.
std::vector<TNamedBytes> FilesOf(const val& files) {
  std::vector<TNamedBytes> named;
  const int n = files["length"].as<int>();
  for (int i = 0; i < n; ++i) named.push_back({files[i]["name"].as<std::string>(), BytesOf(files[i]["bytes"])});
  return named;
}

// A progress function of the page (done, total), or nobody told.
std::function<void(int, int)> ProgressOf(const val& progress) {
  if (progress.isNull() || progress.isUndefined()) return {};
  return [progress](int done, int total) { progress(done, total); };
}

// The work stops when the budget is spent, as the checker's does. progress,
// when given, is told (mutants, decided, words) as the work goes on.
val MutantsJs(const std::string& programBytes, const std::string& programName, const std::string& taskBytes,
              const std::string& taskName, int length, double budget, const val& progress) {
  TMutantsOptions options;
  options.Length = length;
  options.Budget = budget;
  if (!progress.isNull() && !progress.isUndefined())
    options.Progress = [progress](const TMutantProgress& done) { progress(done.Mutants, done.Decided, done.Words); };
  return AnswerOf(MutantsCommand({programName, programBytes}, {taskName, taskBytes}, options));
}

// grade --csv on the programs given (the seed as test takes it), with every
// program's row: {name, passed, total, error, russianError, tests: [...]}.
val GradeJs(const val& task, const std::string& taskName, const val& programs, const val& seed,
            const val& progress) {
  TGradeOptions options;
  options.Seed = SeedOf(seed);
  options.Csv = true;
  options.Progress = ProgressOf(progress);
  const TGradeResult graded = GradeCommand({taskName, BytesOf(task)}, FilesOf(programs), options);
  val result = AnswerOf(graded);
  val rows = val::array();
  for (const TGradeRow& row : graded.Rows) {
    val r = val::object();
    r.set("name", row.Name);
    if (row.Tests) {
      r.set("passed", row.Tests->Passed);
      r.set("total", static_cast<int>(row.Tests->Rows.size()));
      r.set("tests", ReportOf(*row.Tests)["rows"]);
    } else {
      r.set("error", row.Refused.Line);
      r.set("russianError", row.Refused.RussianLine());
    }
    rows.call<void>("push", r);
  }
  result.set("rows", rows);
  return result;
}

const char* PairKindName(TPairKind kind) {
  return kind == TPairKind::Identical ? "identical" : kind == TPairKind::Renumbered ? "renumbered" : "similar";
}

// similar on the programs given, beside the model when modelName is not empty:
// what the checker prints, and {names, pairs: [{a, b, structure, mistakes,
// kind}], groups: [[...]]} with indices into names.
val SimilarJs(const val& programs, const val& model, const std::string& modelName, double threshold,
              const val& progress) {
  TSimilarCommandOptions options;
  options.Threshold = threshold;
  options.Progress = ProgressOf(progress);
  const std::optional<TNamedBytes> modelFile =
      modelName.empty() ? std::nullopt : std::optional(TNamedBytes{modelName, BytesOf(model)});
  const TSimilarCommandResult found = SimilarCommand(FilesOf(programs), modelFile, options);
  val result = AnswerOf(found);
  result.set("names", ArrayOf(found.Names));
  val pairs = val::array();
  for (const TSimilarPair& pair : found.Found.Pairs) {
    val p = val::object();
    p.set("a", pair.A);
    p.set("b", pair.B);
    p.set("structure", pair.Structure.Percent());
    p.set("mistakes", pair.Mistakes ? val(pair.Mistakes->Percent()) : val::null());
    p.set("kind", std::string(PairKindName(pair.Kind)));
    pairs.call<void>("push", p);
  }
  result.set("pairs", pairs);
  val groups = val::array();
  for (const std::vector<int>& group : found.Found.Groups) {
    val members = val::array();
    for (int i : group) members.call<void>("push", i);
    groups.call<void>("push", members);
  }
  result.set("groups", groups);
  return result;
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_worker) {
  using namespace emu::web;
  emscripten::function("checkerMutants", &MutantsJs);
  emscripten::function("checkerGrade", &GradeJs);
  emscripten::function("checkerSimilar", &SimilarJs);
}
