// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Steps per second of the Turing engine alone: the step (a table look-up and a
// byte write) and a whole silent run.
#include <benchmark/benchmark.h>

#include <variant>

#include "turing/execution.h"

namespace {

// A machine that sweeps over its word forever, writing on every step.
emu::TTuringMachine SweepingMachine() {
  emu::TTuringMachine machine;
  machine.Program.Alphabet = "^abcdefgh";
  machine.Program.SymbolCount = 9;
  const char* texts[][2] = {{"h", "bRq1"}, {"^", "^Lq2"}, {"b", "hLq2"}, {"^", "^Rq1"}};
  const int rows[] = {1, 1, 2, 2};
  for (int i = 0; i < 4; ++i) {
    const int column = static_cast<int>(machine.Program.Alphabet.find(texts[i][0][0])) + 1;
    machine.Program.Cell(rows[i], column) = std::get<emu::TTuringCell>(
        emu::ParseCell(machine.Program, texts[i][1], rows[i], column));
  }
  machine.Tape.InitialWord = "hhhhhhhhhh";
  emu::PlaceWord(machine.Tape, machine.Tape.InitialWord);
  return machine;
}

void BM_TuringStep(benchmark::State& state) {
  emu::TTuringMachine machine = SweepingMachine();
  emu::TRunStatus status;
  emu::BeginExecution(machine, status);
  int64_t steps = 0;
  for (auto _ : state) {
    for (int i = 0; i < 400; ++i) emu::DoStep(machine, status);
    steps += 400;
    status.StepCount = 0;  // keep clear of the step limit; the history is reused
    benchmark::DoNotOptimize(machine.Tape.Cells.data());
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_TuringStep);

void BM_TuringRunToStepLimit(benchmark::State& state) {
  emu::TTuringMachine machine = SweepingMachine();
  emu::TRunStatus status;
  emu::TTuringResult result;
  int64_t steps = 0;
  for (auto _ : state) {
    machine.Tape.Cells.assign(emu::TapeCells, ' ');
    emu::PlaceWord(machine.Tape, machine.Tape.InitialWord);
    emu::RunToEnd(machine, status, result);
    steps += result.Total;
    benchmark::DoNotOptimize(result.Word.data());
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_TuringRunToStepLimit);

}  // namespace

BENCHMARK_MAIN();
