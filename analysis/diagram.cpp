// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram of a Turing program: its graph, its DOT text, its places
// from a layout, and where the run stands in it.
#include "analysis/diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "analysis/lint.h"
#include "platform/cp1251.h"

namespace emu {

namespace {

// Where a text goes: Graphviz reads a label's escapes ("\\N", "\\G", "\\l"…)
// once after the DOT reader has taken its own, and a tooltip's twice.
enum class TDotField { Label, Tooltip };

// A shown text (DiagramShownText) inside a DOT quoted string, so that every
// renderer shows it as it stands: the quote escaped, a backslash written so
// that it comes through Graphviz's escapes as itself, and "&" written as an
// entity (Graphviz reads entities, and SVG is XML).
std::string DotText(const std::string& utf8, TDotField field) {
  std::string out;
  for (const char c : utf8) {
    if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += field == TDotField::Label ? "\\\\" : "\\\\\\\\";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

std::string Quoted(const std::string& utf8, TDotField field) { return "\"" + DotText(utf8, field) + "\""; }

// Each line ends in "\l": the lines of a label stand flush left, in column
// order. The symbols are the program's, escaped; the "\l" is ours.
std::string QuotedEdgeLabel(const TDiagramEdge& edge) {
  std::string label = "\"";
  for (const TDiagramLine& line : edge.Lines) label += DotText(DiagramLineText(line), TDotField::Label) + "\\l";
  return label + "\"";
}

// The external label of an edge within a rank (a state down to its stop mark)
// may lie on or against the edge itself: it goes beside it, on its left.
void MoveLabelOffStraightDownEdge(TDiagramEdge& edge) {
  if (edge.Curve.empty() || edge.Lines.empty()) return;
  const double x = edge.Curve.front().X;
  for (const TGvPoint& p : edge.Curve)
    if (std::abs(p.X - x) > 0.5) return;
  const double half = edge.LabelSize.X / 2;
  if (std::abs(edge.LabelCenter.X - x) >= half + 3) return;
  edge.LabelCenter.X = std::max(half, x - 3 - half);
}

}  // namespace

const TDiagramNode* TStateDiagram::Node(int state) const {
  for (const TDiagramNode& node : Nodes)
    if (node.State == state) return &node;
  return nullptr;
}

const TDiagramEdge* TStateDiagram::Edge(int from, int to) const {
  for (const TDiagramEdge& edge : Edges)
    if (edge.From == from && edge.To == to) return &edge;
  return nullptr;
}

std::string DiagramNodeName(int state) { return "q" + std::to_string(state); }

std::string DiagramStopName(int state) { return "stop" + std::to_string(state); }

std::string DiagramNodeLabel(int state) { return "q" + std::to_string(state); }

std::string DiagramShownText(const std::string& cp1251) {
  std::string out;
  for (const char c : Cp1251ToUtf8(cp1251)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      out += "\xE2\x90";
      out += static_cast<char>(0x80 + byte);
    } else if (byte == 0x7F) {
      out += "\xE2\x90\xA1";
    } else {
      out += c;
    }
  }
  // U+0098 stands for the one byte Windows-1251 leaves unassigned, a C1 control.
  for (size_t at; (at = out.find("\xC2\x98")) != std::string::npos;) out.replace(at, 2, "\xEF\xBF\xBD");
  return out;
}

std::string DiagramLineText(const TDiagramLine& line) {
  return DiagramShownText(std::string(1, line.Read)) + " \xE2\x86\x92 " +
         DiagramShownText(std::string(1, line.Written)) + ", " + line.Move;
}

TStateDiagram BuildStateDiagram(const TTuringProgram& program) {
  TStateDiagram diagram;
  const auto reached = ReachableStates(program);
  std::array<bool, StateCount + 1> hasEntries{};
  std::array<bool, StateCount + 1> isTarget{};
  std::array<bool, StateCount + 1> stops{};
  for (int state = 1; state <= StateCount; ++state) {
    hasEntries[state] = HasEntries(program, state);
    for (int column = 1; column <= program.SymbolCount; ++column) {
      const TTuringCell& cell = program.Cell(state, column);
      if (cell.IsEmpty() || cell.Next > StateCount) continue;
      if (cell.Next == 0)
        stops[state] = true;
      else
        isTarget[cell.Next] = true;
    }
  }
  for (int state = 1; state <= StateCount; ++state) {
    if (state != 1 && !hasEntries[state] && !isTarget[state]) continue;
    TDiagramNode node;
    node.State = state;
    node.Comment = program.StateComments[state];
    node.Unreachable = hasEntries[state] && !reached[state];
    node.EmptyTarget = !hasEntries[state] && isTarget[state];
    node.Stops = stops[state];
    diagram.Nodes.push_back(node);
  }

  for (int state = 1; state <= StateCount; ++state) {
    const size_t first = diagram.Edges.size();
    for (int column = 1; column <= program.SymbolCount; ++column) {
      const TTuringCell& cell = program.Cell(state, column);
      if (cell.IsEmpty() || cell.Next > StateCount) continue;
      const TDiagramLine line{column, program.Alphabet[column - 1], cell.Symbol, cell.Move};
      TDiagramEdge* edge = nullptr;
      for (size_t i = first; i < diagram.Edges.size(); ++i)
        if (diagram.Edges[i].To == cell.Next) edge = &diagram.Edges[i];
      if (edge == nullptr) {
        edge = &diagram.Edges.emplace_back();
        edge->From = state;
        edge->To = cell.Next;
      }
      edge->Lines.push_back(line);
    }
  }
  return diagram;
}

std::string WriteDiagramDot(const TStateDiagram& diagram) {
  // Written with appends, not a stream: the page's module carries no streams.
  std::string dot;
  const std::string font = Quoted(kDiagramFont, TDotField::Label);
  const std::string size = std::to_string(kDiagramFontSize);
  dot += "digraph turing {\n";
  const size_t edges = diagram.Edges.size();
  if (edges <= kLargestFullEffortDiagram)
    dot += "  graph [rankdir=LR, fontname=" + font + "];\n";
  else if (static_cast<double>(edges) <= kRankedEdgesPerState * static_cast<double>(diagram.Nodes.size()))
    dot += std::string("  graph [rankdir=LR, ") + kDiagramEffortLimits + ", fontname=" + font + "];\n";
  else
    dot += "  graph [layout=neato, start=1, overlap=scale, sep=\"+6\", splines=false, fontname=" + font + "];\n";
  dot += "  node [shape=circle, fontname=" + font + ", fontsize=" + size + "];\n";
  dot += "  edge [fontname=" + font + ", fontsize=" + size + "];\n";
  dot += "  start [shape=point, style=invis];\n";
  for (const TDiagramNode& node : diagram.Nodes) {
    dot += "  " + DiagramNodeName(node.State) + " [label=" + Quoted(DiagramNodeLabel(node.State), TDotField::Label);
    if (!node.Comment.empty()) dot += ", tooltip=" + Quoted(DiagramShownText(node.Comment), TDotField::Tooltip);
    if (node.Unreachable) dot += ", style=dashed, color=grey, fontcolor=grey";
    if (node.EmptyTarget) dot += ", color=red";
    dot += "];\n";
    // The stop mark stands in its state's rank, so that dot puts it right
    // beside the state instead of a rank further on, where it bends a chain.
    if (node.Stops) {
      dot += "  " + DiagramStopName(node.State) +
             " [label=\"\", shape=doublecircle, width=0.15, height=0.15, fixedsize=true];\n";
      dot += "  {rank=same; " + DiagramNodeName(node.State) + "; " + DiagramStopName(node.State) + "}\n";
    }
  }
  dot += "  start -> q1;\n";
  // An edge to a stop mark lies within a rank, and dot (2.42) frees the label
  // of such an edge twice in some graphs: its label is an external one.
  for (const TDiagramEdge& edge : diagram.Edges)
    dot += "  " + DiagramNodeName(edge.From) + " -> " +
           (edge.To == kStopNode ? DiagramStopName(edge.From) : DiagramNodeName(edge.To)) +
           (edge.To == kStopNode ? " [xlabel=" : " [label=") + QuotedEdgeLabel(edge) + "];\n";
  dot += "}\n";
  return dot;
}

void PlaceStateDiagram(TStateDiagram& diagram, const TGvGraph& graph) {
  diagram.Width = graph.Width;
  diagram.Height = graph.Height;
  std::map<std::string, const TGvNode*> laidNodes;
  for (const TGvNode& laid : graph.Nodes) laidNodes[laid.Name] = &laid;
  for (TDiagramNode& node : diagram.Nodes) {
    if (const auto it = laidNodes.find(DiagramNodeName(node.State)); it != laidNodes.end()) {
      node.Center = it->second->Center;
      node.Width = it->second->Width;
      node.Height = it->second->Height;
    }
    if (const auto it = laidNodes.find(DiagramStopName(node.State)); node.Stops && it != laidNodes.end()) {
      node.StopCenter = it->second->Center;
      node.StopSize = it->second->Width;
    }
  }
  size_t next = 0;
  for (const TGvEdge& laid : graph.Edges) {
    if (laid.Tail == "start") {
      diagram.StartCurve = laid.Curve;
      diagram.StartArrowTip = laid.ArrowTip;
      continue;
    }
    // Graphviz gives the edges back by tail in node order, each tail's in the
    // order written; ours are in the same order, so a match is near.
    for (size_t k = 0; k < diagram.Edges.size(); ++k) {
      TDiagramEdge& edge = diagram.Edges[(next + k) % diagram.Edges.size()];
      const std::string head = edge.To == kStopNode ? DiagramStopName(edge.From) : DiagramNodeName(edge.To);
      if (DiagramNodeName(edge.From) != laid.Tail || head != laid.Head) continue;
      edge.Curve = laid.Curve;
      edge.ArrowTip = laid.ArrowTip;
      edge.LabelCenter = laid.LabelCenter.value_or(TGvPoint{});
      edge.LabelSize = laid.LabelSize;
      if (edge.To == kStopNode) MoveLabelOffStraightDownEdge(edge);
      next = (next + k + 1) % diagram.Edges.size();
      break;
    }
  }
  diagram.LaidOut = true;
}

TDiagramHighlight HighlightOfRun(const TTuringMachine& machine, const TRunStatus& status) {
  TDiagramHighlight highlight;
  if (!status.Running || status.Testing) return highlight;
  const TTuringRun& run = machine.Run;
  highlight.State = run.State;
  if (status.StepCount > 0 && status.StepCount <= HistoryDepth) {
    const TStepRecord& last = run.History[status.StepCount - 1];
    const std::string& alphabet = machine.Program.Alphabet;
    const size_t column = alphabet.find(last.Symbol);
    highlight.EdgeFrom = last.State;
    highlight.EdgeTo = run.State;
    highlight.Column = column == std::string::npos ? 0 : static_cast<int>(column) + 1;
  }
  return highlight;
}

}  // namespace emu
