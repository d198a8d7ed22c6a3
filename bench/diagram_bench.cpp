// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagrams of 50-state programs: their layout by Graphviz (the full
// table's should stay under 300 ms) by each engine tried; and for the largest
// program (50 states, 8 symbols, every cell filled) one redraw with a step
// highlighted (under 5 ms), and a step of the Turing window with the diagram
// open and without (within twice the cost).
#include <QApplication>
#include <QPixmap>
#include <algorithm>

#include "analysis/diagram.h"
#include "analysis/diagram_drawing.h"
#include "desktop/turing/diagram_window.h"
#include "bench/window_bench.h"
#include "desktop/qt/qt_canvas.h"
#include "tests/diagram/full_program.h"
#include "desktop/turing/turing_window.h"

namespace {

// The full program's diagram laid out; false (the benchmark skipped) when it cannot be.
bool LayOutFullProgram(benchmark::State& state, emu::TStateDiagram& diagram) {
  diagram = emu::BuildStateDiagram(emu::test::FullProgram());
  std::string error;
  if (emu::LayOutStateDiagram(diagram, error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

emu::TTuringProgram BenchProgram(int64_t which) {
  switch (which) {
    case 0: return emu::test::FullProgram();
    case 1: return emu::test::ChainProgram();
    default: return emu::test::RandomProgram();
  }
}

// The diagram's DOT text with its graph line replaced by another engine's.
std::string WithGraphLine(const std::string& dot, int64_t engine) {
  const char* lines[] = {
      nullptr,
      "  graph [rankdir=LR];\n",
      "  graph [rankdir=LR, nslimit=2, nslimit1=2, mclimit=0.5, searchsize=30];\n",
      "  graph [layout=neato, start=1, overlap=scale, sep=\"+6\", splines=false];\n",
  };
  if (lines[engine] == nullptr) return dot;
  const size_t begin = dot.find("  graph [");
  const size_t end = dot.find('\n', begin) + 1;
  return dot.substr(0, begin) + lines[engine] + dot.substr(end);
}

// The 50-state programs (0 the full table, 1 the chain, 2 a random table)
// laid out as the window does it (engine 0), by dot at full effort (1), by
// dot with its effort limited (2) and by neato as a spring model (3).
void BM_DiagramLayout(benchmark::State& state) {
  const emu::TStateDiagram diagram = emu::BuildStateDiagram(BenchProgram(state.range(0)));
  const std::string dot = WithGraphLine(emu::WriteDiagramDot(diagram), state.range(1));
  double width = 0, height = 0;
  for (auto _ : state) {
    std::string error;
    const auto graph = emu::LayOutDotGraph(dot, error);
    if (!graph) {
      state.SkipWithError(error.c_str());
      break;
    }
    width = graph->Width;
    height = graph->Height;
  }
  state.counters["edges"] = static_cast<double>(diagram.Edges.size());
  state.counters["width_pt"] = width;
  state.counters["height_pt"] = height;
}
BENCHMARK(BM_DiagramLayout)
    ->ArgNames({"program", "engine"})
    // Not the full table by dot at full effort: that takes minutes.
    ->Args({0, 0})->Args({0, 2})->Args({0, 3})
    ->Args({1, 0})->Args({1, 1})->Args({1, 2})->Args({1, 3})
    ->Args({2, 0})->Args({2, 1})->Args({2, 2})->Args({2, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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

// The part a 600 x 500 viewport shows at 4x, as the window draws it after a
// scroll or a zoom, at places across the picture.
void BM_DiagramViewportRedraw(benchmark::State& state) {
  emu::TStateDiagram diagram;
  if (!LayOutFullProgram(state, diagram)) return;
  const double scale = 4;
  QPixmap part(600, 500);
  emu::QtCanvas canvas(part);
  const int fontSize = emu::DiagramFontSize(canvas, diagram, scale);
  const int width = emu::DiagramPictureWidth(diagram, scale), height = emu::DiagramPictureHeight(diagram, scale);
  int place = 0;
  for (auto _ : state) {
    const int x = (place * 7919) % std::max(1, width - 600), y = (place * 104729) % std::max(1, height - 500);
    ++place;
    emu::DrawStateDiagram(canvas, diagram, {}, scale, fontSize, x, y);
  }
  state.counters["picture_MB"] = width * 4.0 * height / 1e6;
}
BENCHMARK(BM_DiagramViewportRedraw)->Unit(benchmark::kMillisecond);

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
