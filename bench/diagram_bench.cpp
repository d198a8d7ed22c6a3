// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram of the largest program (50 states, 8 symbols, every cell
// filled): its layout by Graphviz (should stay under 300 ms), one redraw of it
// with a step highlighted (under 5 ms), and a step of the Turing window with
// the diagram open and without (within twice the cost).
#include <QApplication>
#include <QPixmap>
#include <algorithm>

#include "analysis/diagram.h"
#include "analysis/diagram_drawing.h"
#include "app/diagram_window.h"
#include "bench/window_bench.h"
#include "platform/qt_canvas.h"
#include "tests/diagram/full_program.h"
#include "turing/turing_window.h"

namespace {

// The full program's diagram laid out; false (the benchmark skipped) when it cannot be.
bool LayOutFullProgram(benchmark::State& state, emu::TStateDiagram& diagram) {
  diagram = emu::BuildStateDiagram(emu::test::FullProgram());
  std::string error;
  if (emu::LayOutStateDiagram(diagram, error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

void BM_DiagramLayoutOfAFullProgram(benchmark::State& state) {
  const emu::TTuringProgram program = emu::test::FullProgram();
  for (auto _ : state) {
    emu::TStateDiagram diagram = emu::BuildStateDiagram(program);
    std::string error;
    if (!emu::LayOutStateDiagram(diagram, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(diagram);
  }
}
BENCHMARK(BM_DiagramLayoutOfAFullProgram)->Unit(benchmark::kMillisecond);

void BM_DiagramHighlightedStepRedraw(benchmark::State& state) {
  emu::TStateDiagram diagram;
  if (!LayOutFullProgram(state, diagram)) return;
  const double scale = state.range(0) / 100.0;
  QPixmap picture(emu::DiagramPictureWidth(diagram, scale), emu::DiagramPictureHeight(diagram, scale));
  int fontSize = 0;
  {
    emu::QtCanvas canvas(picture);
    fontSize = emu::DiagramFontSize(canvas, diagram, scale);
    emu::DrawStateDiagram(canvas, diagram, {}, scale, fontSize);
  }
  QPixmap scratch(1, 1);
  emu::QtCanvas measure(scratch);
  size_t step = 0;
  long long pixels = 0;
  // As the window does it: the part under the new highlight copied from the
  // picture without highlight and the highlight drawn over it.
  for (auto _ : state) {
    const emu::TDiagramEdge& edge = diagram.Edges[step++ % diagram.Edges.size()];
    const emu::TDiagramHighlight highlight{edge.To == 0 ? edge.From : edge.To, edge.From, edge.To,
                                           edge.Lines.front().Column};
    const emu::TDiagramRect r = emu::DiagramHighlightBounds(measure, diagram, highlight, scale, fontSize);
    QPixmap part = picture.copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    emu::QtCanvas canvas(part);
    emu::DrawDiagramHighlight(canvas, diagram, highlight, scale, fontSize, r.Left, r.Top);
    pixels += part.width() * part.height();
  }
  state.counters["part_pixels"] = static_cast<double>(pixels) / static_cast<double>(std::max<size_t>(step, 1));
}
// At the size the layout gives (100 %) and at a fitted scale of a large diagram (25 %).
BENCHMARK(BM_DiagramHighlightedStepRedraw)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

// The whole picture, drawn after every layout or zoom.
void BM_DiagramWholeRedraw(benchmark::State& state) {
  emu::TStateDiagram diagram;
  if (!LayOutFullProgram(state, diagram)) return;
  QPixmap picture(emu::DiagramPictureWidth(diagram, 1), emu::DiagramPictureHeight(diagram, 1));
  emu::QtCanvas canvas(picture);
  const int fontSize = emu::DiagramFontSize(canvas, diagram, 1);
  for (auto _ : state) emu::DrawStateDiagram(canvas, diagram, {}, 1, fontSize);
}
BENCHMARK(BM_DiagramWholeRedraw)->Unit(benchmark::kMillisecond);

// One step of the window (F8) with its painting, the run started again when
// it ends; with the diagram open or not.
void BM_TuringWindowStep(benchmark::State& state) {
  emu::ScriptedDialogs dialogs;
  bench::StartWindowBench(dialogs);
  {
    emu::TuringWindow window;
    window.show();
    auto* diagram = new emu::DiagramWindow(window);
    window.Machine().Program = emu::test::FullProgram();
    window.Machine().Tape.InitialWord = "abcdefg";
    emu::PlaceWord(window.Machine().Tape, "abcdefg");
    window.RedrawAll();
    if (state.range(0) != 0) window.OnStateDiagram();
    QApplication::processEvents();
    for (auto _ : state) {
      if (!emu::Shared().Status.Running) {
        window.OnRestoreWord();
        window.OnStep();
      }
      window.OnStep();
      QApplication::processEvents();
    }
    state.counters["layouts"] = diagram->LayoutCount();
  }
  emu::SetCurrentDialogs(nullptr);
}
BENCHMARK(BM_TuringWindowStep)->ArgName("diagram")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunOffscreen(argc, argv); }
