// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram of a Turing program: a node per state in use, q1 always,
// one stop node, one edge per pair of states with a label line per cell; its
// DOT text, its layout by Graphviz, and the place of the current step in it.
// Nothing here draws (diagram_drawing.h does) or reads files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/graphviz.h"
#include "common/shared_state.h"
#include "turing/model.h"

namespace emu {

// The node of the cells that stop the machine.
inline constexpr int kStopNode = 0;

struct TDiagramNode {
  int State = 0;            // 1..50, or kStopNode
  std::string Comment;      // the state's comment, Windows-1251
  bool Unreachable = false;  // lint's unreachable-state: dashed and grey
  bool EmptyTarget = false;  // a target with no entries (lint's empty-target): red
  // Laid out, in points from the drawing's top-left corner.
  TGvPoint Center;
  double Width = 0;
  double Height = 0;
};

// One cell of an edge's label: "<read> → <written>, <move>".
struct TDiagramLine {
  int Column = 0;
  char Read = '^';
  char Written = '^';
  char Move = 'N';
};

struct TDiagramEdge {
  int From = 0;  // a state
  int To = 0;    // a state or kStopNode
  std::vector<TDiagramLine> Lines;  // in column order
  // Laid out: as TGvEdge.
  std::vector<TGvPoint> Curve;
  std::optional<TGvPoint> ArrowTip;
  TGvPoint LabelCenter;
  TGvPoint LabelSize;
};

struct TStateDiagram {
  std::vector<TDiagramNode> Nodes;  // states in order, then the stop node when a cell stops
  std::vector<TDiagramEdge> Edges;  // by state, then by the first column that goes there
  // Laid out: the drawing's size and the start arrow into q1.
  double Width = 0;
  double Height = 0;
  std::vector<TGvPoint> StartCurve;
  std::optional<TGvPoint> StartArrowTip;
  bool LaidOut = false;

  const TDiagramNode* Node(int state) const;
  const TDiagramEdge* Edge(int from, int to) const;
};

// The node names of the DOT text: "q3", "stop"; the start point is "start".
std::string DiagramNodeName(int state);
// The label of a node: "q3", or "!" for the stop node.
std::string DiagramNodeLabel(int state);
// A label line in UTF-8, the blank written '^': "a → ^, R".
std::string DiagramLineText(const TDiagramLine& line);

// The diagram of a program, not yet laid out.
TStateDiagram BuildStateDiagram(const TTuringProgram& program);

// The font the DOT text names: DejaVu Sans, which fonts-dejavu-core brings.
inline constexpr const char* kDiagramFont = "DejaVu Sans";
inline constexpr int kDiagramFontSize = 10;  // points, for node and edge labels

// Up to this many edges the diagram is laid out in ranks from left to right
// (dot); a larger one takes dot seconds, so it is laid out as a spring model
// (neato) with straight edges, which takes a fraction of a second.
inline constexpr size_t kLargestRankedDiagram = 60;

// The DOT text (UTF-8) of a diagram: the same text for the same program.
std::string WriteDiagramDot(const TStateDiagram& diagram);

// Lays the diagram out with Graphviz; false (error set) when it cannot.
bool LayOutStateDiagram(TStateDiagram& diagram, std::string& error);

// The place of the run in the diagram: the current state, and the edge and
// label line of the last step (none before the first step). Nothing outside
// execution mode and while tests run.
struct TDiagramHighlight {
  int State = 0;    // 0: nothing is highlighted
  int EdgeFrom = 0;  // 0: no step yet
  int EdgeTo = 0;
  int Column = 0;
  bool operator==(const TDiagramHighlight&) const = default;
};
TDiagramHighlight HighlightOfRun(const TTuringMachine& machine, const TRunStatus& status);

}  // namespace emu
