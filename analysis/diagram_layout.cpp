// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram laid out by the desktop's Graphviz. It lives in the
// library that links Graphviz; the page lays the same DOT text out with its
// own engine and places the diagram through the same PlaceStateDiagram.
#include "analysis/diagram.h"

namespace emu {

bool LayOutStateDiagram(TStateDiagram& diagram, std::string& error) {
  const auto graph = LayOutDotGraph(WriteDiagramDot(diagram), error);
  if (!graph) return false;
  PlaceStateDiagram(diagram, *graph);
  return true;
}

}  // namespace emu
