// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window benchmarks share: an offscreen emulator window on a
// 1024 x 768 working screen with fresh shared state and scripted message
// boxes, run after run to the step limit, and their main().
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <string>

#include "desktop/shared/ui_shared.h"
#include "platform/scripted_dialogs.h"

namespace bench {

// The dialogs answer every message box, and the shared state is as at
// start-up on the 1024 x 768 working screen.
inline void StartWindowBench(emu::ScriptedDialogs& dialogs) {
  emu::SetCurrentDialogs(&dialogs);
  emu::Shared() = emu::TSharedState{};
  emu::Shared().Screen = emu::TScreenSize{1024, 768, 768 / 53};
}

// Every iteration restores the word and runs the program loaded into the
// window, with all the redraws of its steps; each run must end at the step limit.
template <class Window>
void RunToTheStepLimit(benchmark::State& state, const std::function<void(Window&)>& load) {
  emu::ScriptedDialogs dialogs;
  StartWindowBench(dialogs);
  {
    Window window;
    window.show();
    load(window);
    window.RedrawAll();
    for (auto _ : state) {
      window.OnRestoreWord();
      window.OnRun();
    }
    if (static_cast<benchmark::IterationCount>(dialogs.Messages.size()) != state.iterations() ||
        dialogs.LastText().find("Количество шагов") == std::string::npos)
      state.SkipWithError("the run did not end at the step limit");
  }
  emu::SetCurrentDialogs(nullptr);
}

inline int RunOffscreen(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
