// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's continuous run with every redraw of its steps and the
// event processing between them, on an offscreen window: a full run of 500
// steps should take under 250 ms, and under 600 ms with the transformation
// sequence shown in the memo.
#include <QAction>

#include "bench/window_bench.h"
#include "desktop/markov/markov_window.h"

namespace {

// From c, rule 40 (far down the list, which scrolls to it) makes ab; then
// rule 1 swaps it to ba and rule 2 back for ever, so the rule found moves
// between two rows at every step and the run ends at the step limit.
void LoadSwapper(emu::TMarkovAlgorithm& algorithm) {
  emu::TMarkovProgram& p = algorithm.Program;
  emu::StoreRule(p, 1, "ab", emu::kOrdinaryMarker, "ba", "");
  emu::StoreRule(p, 2, "ba", emu::kOrdinaryMarker, "ab", "");
  emu::StoreRule(p, 40, "c", emu::kOrdinaryMarker, "ab", "");
  p.InitialWord = "c";
  algorithm.Run.CurrentWord = p.InitialWord;
}

void BM_MarkovWindowRun500Steps(benchmark::State& state) {
  const bool showSequence = state.range(0) != 0;
  bench::RunToTheStepLimit<emu::MarkovWindow>(state, [showSequence](emu::MarkovWindow& window) {
    LoadSwapper(window.Algorithm());
    if (showSequence) window.sequenceAction_->trigger();
  });
}
BENCHMARK(BM_MarkovWindowRun500Steps)->ArgName("sequence")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunOffscreen(argc, argv); }
