// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one door to Graphviz: a DOT text read back into nodes and edges with
// their attributes, laid out by dot into positions, edge curves and label
// places, or rendered into a file format. Only graphviz.cpp includes a
// Graphviz header; everything else speaks to these plain structures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace emu {

// In points (1/72 inch), y growing downwards from the top-left corner of the
// drawing.
struct TGvPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const TGvPoint&) const = default;
};

struct TGvNode {
  std::string Name;
  std::map<std::string, std::string> Attributes;  // as written, UTF-8; unset ones left out
  TGvPoint Center;                                 // laid out only
  double Width = 0;
  double Height = 0;
};

struct TGvEdge {
  std::string Tail;
  std::string Head;
  std::map<std::string, std::string> Attributes;
  // Laid out only: the curve as cubic Bezier pieces (a start point, then three
  // points a piece), the tip of its arrowhead when it has one, and the centre
  // and size of its label (or external label) when it has one.
  std::vector<TGvPoint> Curve;
  std::optional<TGvPoint> ArrowTip;
  std::optional<TGvPoint> LabelCenter;
  TGvPoint LabelSize;
};

struct TGvGraph {
  std::vector<TGvNode> Nodes;  // in the order the text declares them
  std::vector<TGvEdge> Edges;  // by tail in node order, then in the order written
  double Width = 0;            // the drawing's size once laid out
  double Height = 0;
};

// The graph of a DOT text as libcgraph reads it; nothing (error set) when it
// is not DOT.
std::optional<TGvGraph> ReadDotGraph(const std::string& dot, std::string& error);

// The graph laid out by the engine its "layout" attribute names, else by dot.
std::optional<TGvGraph> LayOutDotGraph(const std::string& dot, std::string& error);

// The graph laid out so and rendered as "svg", "png" or "pdf" (bytes).
std::optional<std::string> RenderDotGraph(const std::string& dot, const std::string& format, std::string& error);

}  // namespace emu
