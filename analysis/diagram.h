// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram of a Turing program: a node per state in use, q1 always,
// a small stop mark beside each state that can stop, one edge per pair of
// states (or a state and its stop mark) with a label line per cell; its DOT
// text, its layout by Graphviz, and the place of the current step in it.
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

// The target of the cells that stop the machine: the stop mark of the state
// they belong to. A single stop node would draw every state's arrow into one
// hub across the whole drawing.
inline constexpr int kStopNode = 0;

struct TDiagramNode {
  int State = 0;            // 1..50
  std::string Comment;      // the state's comment, Windows-1251
  bool Unreachable = false;  // lint's unreachable-state: dashed and grey
  bool EmptyTarget = false;  // a target with no entries (lint's empty-target): red
  bool Stops = false;        // a cell of it stops the machine: it has a stop mark
  // Laid out, in points from the drawing's top-left corner: the state's circle
  // and its stop mark's.
  TGvPoint Center;
  double Width = 0;
  double Height = 0;
  TGvPoint StopCenter;
  double StopSize = 0;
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
  int To = 0;    // a state, or kStopNode for the stop mark of From
  std::vector<TDiagramLine> Lines;  // in column order
  // Laid out: as TGvEdge.
  std::vector<TGvPoint> Curve;
  std::optional<TGvPoint> ArrowTip;
  TGvPoint LabelCenter;
  TGvPoint LabelSize;
};

struct TStateDiagram {
  std::vector<TDiagramNode> Nodes;  // states in order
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

// The node names of the DOT text: "q3", and "stop3" for q3's stop mark; the
// start point is "start".
std::string DiagramNodeName(int state);
std::string DiagramStopName(int state);
// The label of a state's node: "q3".
std::string DiagramNodeLabel(int state);
// A label line in UTF-8, the blank written '^': "a → ^, R".
std::string DiagramLineText(const TDiagramLine& line);
// A text of the program (Windows-1251) as the diagram shows it, in UTF-8: a
// control character as its visible picture (U+2400 onwards, DEL as U+2421),
// the unassigned byte as U+FFFD, everything else as typed.
std::string DiagramShownText(const std::string& cp1251);

// The diagram of a program, not yet laid out.
TStateDiagram BuildStateDiagram(const TTuringProgram& program);

// The font the DOT text names: DejaVu Sans, which fonts-dejavu-core brings.
inline constexpr const char* kDiagramFont = "DejaVu Sans";
inline constexpr int kDiagramFontSize = 10;  // points, for node and edge labels

// How a diagram is laid out. Up to kLargestFullEffortDiagram edges, in ranks
// from left to right by dot at its full effort. A larger one with at most
// kRankedEdgesPerState edges a state (a chain, most students' programs) by dot
// with its effort limited (kDiagramEffortLimits), which keeps a chain a chain
// (a spring model draws it as a ring) within a few tens of milliseconds. A
// denser one would take dot seconds however limited (its many long edges are
// routed through every rank they cross), so it is laid out as a spring model
// (neato) with straight edges, which takes a few tens of milliseconds.
inline constexpr size_t kLargestFullEffortDiagram = 60;
inline constexpr double kRankedEdgesPerState = 2.5;
inline constexpr const char* kDiagramEffortLimits = "nslimit=2, nslimit1=2, mclimit=0.5, searchsize=30";

// The DOT text (UTF-8) of a diagram: the same text for the same program.
std::string WriteDiagramDot(const TStateDiagram& diagram);

// Places the diagram's nodes, edges and labels where a layout of its DOT text
// put them, whichever Graphviz made it (the desktop's library, or the page's
// engine read back by ReadGraphvizJson).
void PlaceStateDiagram(TStateDiagram& diagram, const TGvGraph& graph);

// Lays the diagram out with the desktop's Graphviz; false (error set) when it
// cannot. Only the diagram library has it (diagram_layout.cpp).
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
