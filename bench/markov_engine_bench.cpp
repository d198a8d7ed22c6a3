// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Substitutions per second of the Markov engine alone, on words of 87
// characters with the transformation log kept: the rule search with one
// substitution, and a whole silent run to the step limit.
#include <benchmark/benchmark.h>

#include "markov/execution.h"

namespace {

// `idle` rules that never apply, then two that swap neighbours back and forth
// forever; the word keeps its 87 characters.
emu::TMarkovAlgorithm SwappingAlgorithm(int idle) {
  emu::TMarkovAlgorithm algorithm;
  const char* parts[] = {"c", "da", "ee", "fab", "g", "hb", "abc", "bac"};
  for (int i = 0; i < idle; ++i) emu::StoreRule(algorithm.Program, i + 1, parts[i], emu::kOrdinaryMarker, "x", "");
  emu::StoreRule(algorithm.Program, idle + 1, "ab", emu::kOrdinaryMarker, "ba", "");
  emu::StoreRule(algorithm.Program, idle + 2, "ba", emu::kOrdinaryMarker, "ab", "");
  std::string word;
  for (int i = 0; i < 43; ++i) word += "ab";
  word += 'a';
  algorithm.Program.InitialWord = word;
  algorithm.Run.CurrentWord = word;
  return algorithm;
}

void BM_MarkovStep(benchmark::State& state) {
  emu::TMarkovAlgorithm algorithm = SwappingAlgorithm(static_cast<int>(state.range(0)));
  emu::TRunStatus status;
  int64_t steps = 0;
  for (auto _ : state) {
    emu::BeginExecution(algorithm, status);  // a fresh log every 499 steps
    for (int i = 0; i < 499; ++i) {
      emu::FindApplicableRule(algorithm);
      emu::ApplyRule(algorithm, status);
    }
    steps += 499;
    benchmark::DoNotOptimize(algorithm.Run.TransformationLog.data());
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_MarkovStep)->Arg(0)->Arg(8);

void BM_MarkovRunToStepLimit(benchmark::State& state) {
  emu::TMarkovAlgorithm algorithm = SwappingAlgorithm(static_cast<int>(state.range(0)));
  emu::TRunStatus status;
  emu::TMarkovResult result;
  int64_t steps = 0;
  for (auto _ : state) {
    algorithm.Run.CurrentWord = algorithm.Program.InitialWord;
    emu::RunToEnd(algorithm, status, result);
    steps += result.Total;
    benchmark::DoNotOptimize(result.Log.data());
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_MarkovRunToStepLimit)->Arg(0)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
