// The Turing window's run command with every redraw of its steps, on an
// offscreen window: a full run of 500 steps should feel instant (well under
// 100 ms).
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "common/ui_shared.h"
#include "platform/scripted_dialogs.h"
#include "turing/turing_window.h"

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
  emu::ScriptedDialogs dialogs;
  emu::SetCurrentDialogs(&dialogs);
  emu::Shared() = emu::TSharedState{};
  emu::Shared().Screen = emu::TScreenSize{1024, 768, 768 / 53};
  {
    emu::TuringWindow form;
    form.show();
    LoadBouncer(form.Machine());
    form.RedrawAll();
    for (auto _ : state) {
      form.OnRestoreWord();
      form.OnRun();
    }
    if (static_cast<benchmark::IterationCount>(dialogs.Messages.size()) != state.iterations() ||
        dialogs.LastText().find("Количество шагов") == std::string::npos)
      state.SkipWithError("the run did not end at the step limit");
  }
  emu::SetCurrentDialogs(nullptr);
}
BENCHMARK(BM_TuringWindowRun500Steps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
