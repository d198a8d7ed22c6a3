// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's layouts read back from Graphviz's JSON: any text is refused or
// read into a graph whose edges join its nodes, and a diagram placed from it
// draws without fault.
#include "analysis/diagram.h"
#include "analysis/diagram_drawing.h"
#include "analysis/graphviz_json.h"
#include "fuzz/fuzz_check.h"
#include "platform/recording_canvas.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto graph = ReadGraphvizJson(fuzz::Bytes(data, size), error);
  if (!graph) {
    fuzz::Require(!error.empty(), "a refusal says why");
    return 0;
  }
  for (const TGvEdge& edge : graph->Edges) {
    bool tail = false, head = false;
    for (const TGvNode& node : graph->Nodes) {
      tail = tail || node.Name == edge.Tail;
      head = head || node.Name == edge.Head;
    }
    fuzz::Require(tail && head, "an edge joins nodes of the graph");
  }
  // A program of two states and a stop, placed wherever the text says.
  TTuringProgram program;
  program.Alphabet = "^a";
  program.SymbolCount = 2;
  program.Cell(1, 1) = {'a', 'R', 2};
  program.Cell(2, 2) = {'^', 'N', 0};
  TStateDiagram diagram = BuildStateDiagram(program);
  PlaceStateDiagram(diagram, *graph);
  RecordingCanvas canvas(300, 300);
  DrawStateDiagram(canvas, diagram, {2, 1, 2, 1}, 1, DiagramFontSize(canvas, diagram, 1));
  return 0;
}
