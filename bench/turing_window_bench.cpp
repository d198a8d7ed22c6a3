// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's run command with every redraw of its steps, on an
// offscreen window: a full run of 500 steps should feel instant (well under
// 100 ms).
#include <string>

#include "bench/window_bench.h"
#include "desktop/turing/turing_window.h"

namespace {

// The head bounces between the ends of the word for ever, switching between
// q1 and q20 at each end, so the program view scrolls twice per crossing and
// the run ends at the step limit.
void LoadBouncer(emu::TTuringMachine& machine) {
  emu::TTuringProgram& p = machine.Program;
  p.Cell(1, 1) = {'^', 'L', 20};
  p.Cell(1, 2) = {'a', 'R', 1};
  p.Cell(20, 1) = {'^', 'R', 1};
  p.Cell(20, 2) = {'a', 'L', 20};
  machine.Tape.InitialWord = std::string(12, 'a');
}

void BM_TuringWindowRun500Steps(benchmark::State& state) {
  bench::RunToTheStepLimit<emu::TuringWindow>(state, [](emu::TuringWindow& window) { LoadBouncer(window.Machine()); });
}
BENCHMARK(BM_TuringWindowRun500Steps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunOffscreen(argc, argv); }
