// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task strength at full size: `turing-markov-check mutants` on a 50-state
// program over 8 symbols whose every cell is filled, with a task of ten tests,
// run as a separate process as a teacher runs it; the analysis alone, in
// mutants per second; and the same table made never to stop, where every word
// runs to the step limit, within the command's default budget.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/mutants.h"
#include "bench/temp_folder.h"
#include "turing/execution.h"
#include "turing/program_file.h"

namespace {

using namespace emu;

const std::string kSymbols = "abcdefgh";

// States 1..25 go right over the word, each writing a symbol of its own for
// the one it reads and passing to a state chosen by both; at the blank after
// the word, a state of 26..50 takes over and comes back left the same way,
// and stops on the blank before the word. Every one of the 450 cells has an
// entry and every run stops.
TTuringProgram FullProgram(bool stops = true) {
  TTuringProgram program;
  program.Alphabet = "^" + kSymbols;
  program.SymbolCount = 9;
  for (int k = 1; k <= 50; ++k) {
    const bool right = k <= 25;
    for (int s = 0; s < 8; ++s) {
      const char written = kSymbols[right ? (s + k) % 8 : (s + 3 * k) % 8];
      const int next = right ? 1 + (k + s) % 25 : 26 + (k + 2 * s) % 25;
      program.Cell(k, s + 2) = {written, right ? 'R' : 'L', static_cast<uint8_t>(next)};
    }
    // Never stopping, it turns right again at the blank before the word.
    const int back = stops ? 0 : 1 + k % 25;
    program.Cell(k, 1) = right ? TTuringCell{'^', 'L', static_cast<uint8_t>(26 + k % 25)}
                               : TTuringCell{'^', 'R', static_cast<uint8_t>(back)};
  }
  return program;
}

// Ten tests of words of 1 to 10 symbols, each expecting what the program gives.
std::vector<TLintTest> TenTests(const TTuringProgram& program) {
  TTuringMachine machine;
  machine.Program = program;
  TRunStatus status;
  std::vector<TLintTest> tests;
  std::mt19937 random(7);
  for (int n = 1; n <= 10; ++n) {
    std::string word;
    for (int i = 0; i < n; ++i) word += kSymbols[random() % 8];
    const TTestRunResult result = RunTestWord(machine, status, word);
    tests.push_back({n + 2, 1, word, ShownObtained(result)});
  }
  return tests;
}

// The program and its task in a temporary folder.
class TaskFolder {
 public:
  TaskFolder() : folder_("tm-mutants-bench-") {
    TTuringMachine machine;
    machine.Program = FullProgram();
    TCommentLines comments{};
    comments[1] = kCommentTerminator;
    std::ofstream(folder_.Path() / "full.trn", std::ios::binary) << BuildTuringFile(machine, comments);
    std::string task = "Full table\r\n{a,b,c,d,e,f,g,h}\r\n";
    for (const TLintTest& test : TenTests(machine.Program)) task += test.InitialWord + " " + test.Expected + "\r\n";
    std::ofstream(folder_.Path() / "001.trt", std::ios::binary) << task;
    command_ = folder_.CheckerCommand("mutants full.trn 001.trt");
  }
  const std::string& Command() const { return command_; }

 private:
  TempFolder folder_;
  std::string command_;
};

void BM_MutantsCommand(benchmark::State& state) {
  const TaskFolder folder;
  for (auto _ : state) {
    // Exit status 1: some mutant survives a task of ten tests.
    const int status = std::system(folder.Command().c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      state.SkipWithError("mutants failed");
      break;
    }
  }
}
BENCHMARK(BM_MutantsCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MutantsAnalysis(benchmark::State& state) {
  const TTuringProgram program = FullProgram();
  const std::vector<TLintTest> tests = TenTests(program);
  TMutantReport report;
  for (auto _ : state) {
    report = TuringMutants(program, tests, DefaultMutantWordLength);
    benchmark::DoNotOptimize(report);
  }
  state.SetItemsProcessed(state.iterations() * report.Mutants);
  state.counters["mutants"] = report.Mutants;
  state.counters["killed"] = report.Killed;
  state.counters["equivalent"] = report.Equivalent;
  state.counters["survived"] = static_cast<double>(report.Survivors.size());
  state.counters["lines"] = static_cast<double>(report.Additions.size());
}
BENCHMARK(BM_MutantsAnalysis)->Unit(benchmark::kMillisecond);

// The never-stopping table within the budget the command gives by default: how
// many mutants it decides and how many it leaves undecided, at lengths 2 (a
// search that ends) and 6 (the default).
void BM_MutantsNeverStopping(benchmark::State& state) {
  const TTuringProgram program = FullProgram(false);
  const std::vector<TLintTest> tests = TenTests(program);
  TMutantReport report;
  for (auto _ : state) {
    TMutantSearch search;
    search.Length = static_cast<int>(state.range(0));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    search.OutOfBudget = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
    int words = 0;
    search.Progress = [&](const TMutantProgress& progress) { words = progress.Words; };
    report = TuringMutants(program, tests, search);
    state.counters["words"] = words;
  }
  state.counters["mutants"] = report.Mutants;
  state.counters["killed"] = report.Killed;
  state.counters["equivalent"] = report.Equivalent;
  state.counters["survived"] = static_cast<double>(report.Survivors.size());
  state.counters["undecided"] = report.Undecided;
}
BENCHMARK(BM_MutantsNeverStopping)->Arg(2)->Arg(DefaultMutantWordLength)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
