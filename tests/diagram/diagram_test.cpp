// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram's graph as its DOT text reads back through libcgraph, its
// layout, the run's place in it and its drawing on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "analysis/diagram.h"
#include "analysis/diagram_drawing.h"
#include "platform/cp1251.h"
#include "platform/recording_canvas.h"
#include "tests/diagram/full_program.h"
#include "tests/turing/machine_builder.h"
#include "turing/execution.h"

namespace emu {
namespace {

using test::CellText;
using test::FullProgram;
using test::MakeMachine;

// One DOT case: a machine built from an alphabet, its cells and state comments, and the nodes,
// edges and marks expected when the DOT text is read back.
struct DotCase {
  const char* name;
  std::string alphabet;
  std::vector<CellText> cells;
  std::map<int, std::string> comments;  // UTF-8
  // These names are in the order the parsed graph lists them.
  std::vector<std::string> nodes;       // in order, "start" first
  // "tail>head" and the label as written in the DOT text ("" for none).
  std::vector<std::pair<std::string, std::string>> edges;
  std::set<std::string> dashed;
  std::set<std::string> red;
};

// A missing attribute reads as "", so the checks cannot tell an absent attribute from an empty
// one.
std::string Attribute(const std::map<std::string, std::string>& attributes, const std::string& name) {
  const auto it = attributes.find(name);
  return it == attributes.end() ? "" : it->second;
}

// Each case builds the diagram, writes it as DOT, parses it back with ReadDotGraph and compares
// nodes, attributes and edges. The labels' "\l" is DOT's left-justified line end.
TEST(StateDiagramDot, ReadsBackWithTheExpectedNodesEdgesAndMarks) {
  const std::vector<DotCase> cases = {
      {"an empty program has q1 alone", "^a", {}, {}, {"start", "q1"}, {{"start>q1", ""}}, {}, {}},
      {"cells to one state share an edge, lines in column order; a stop cell makes its state's stop mark",
       "^ab",
       {{1, 'b', "bRq2"}, {1, '^', "aLq2"}, {1, 'a', "^N!"}, {2, 'a', "aRq2"}, {2, 'b', "bN!"}, {2, '^', "aN!"}},
       {},
       {"start", "q1", "stop1", "q2", "stop2"},
       {{"start>q1", ""},
        {"q1>q2", "^ → a, L\\l" "b → b, R\\l"},
        {"q1>stop1", "a → ^, N\\l"},
        {"q2>q2", "a → a, R\\l"},
        {"q2>stop2", "^ → a, N\\l" "b → b, N\\l"}},
       {},
       {}},
      {"a state nothing reaches is dashed; a target without entries is red",
       "^a",
       {{1, 'a', "aRq5"}, {3, 'a', "aRq1"}, {3, '^', "^Rq3"}},
       {},
       {"start", "q1", "q3", "q5"},
       {{"start>q1", ""}, {"q1>q5", "a → a, R\\l"}, {"q3>q3", "^ → ^, R\\l"}, {"q3>q1", "a → a, R\\l"}},
       {"q3"},
       {"q5"}},
      {"a quote is escaped; a comment becomes the tooltip",
       "^\"",
       {{1, '"', "\"Lq1"}, {1, '^', "\"N!"}},
       {{1, "ищем кавычку"}},
       {"start", "q1", "stop1"},
       {{"start>q1", ""}, {"q1>stop1", "^ → \", N\\l"}, {"q1>q1", "\" → \", L\\l"}},
       {},
       {}},
  };
  for (const DotCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTuringMachine machine = MakeMachine(c.alphabet, c.cells);
    // Programs store comments in Windows-1251, but the tooltip is compared in UTF-8, so writing
    // must convert them.
    for (const auto& [state, comment] : c.comments) machine.Program.StateComments[state] = Win(comment);
    const std::string dot = WriteDiagramDot(BuildStateDiagram(machine.Program));
    std::string error;
    const auto graph = ReadDotGraph(dot, error);
    // On failure the DOT text is printed with the parser's error.
    ASSERT_TRUE(graph) << error << "\n" << dot;

    std::vector<std::string> nodes;
    std::set<std::string> dashed, red;
    for (const TGvNode& node : graph->Nodes) {
      nodes.push_back(node.Name);
      if (node.Name == "start") {
        // The start node is invisible, and every case expects exactly one edge from it, start>q1.
        EXPECT_EQ(Attribute(node.Attributes, "style"), "invis");
        continue;
      }
      // rfind(..., 0) == 0 is a prefix test: stop marks are named "stop" plus the state's number.
      const bool stopMark = node.Name.rfind("stop", 0) == 0;
      // A stop mark is an unlabelled double circle, and a state is a circle labelled with its
      // name.
      EXPECT_EQ(Attribute(node.Attributes, "label"), stopMark ? "" : node.Name);
      EXPECT_EQ(Attribute(node.Attributes, "shape"), stopMark ? "doublecircle" : "circle");
      EXPECT_EQ(Attribute(node.Attributes, "fontname"), "DejaVu Sans");
      // Stop marks carry no dashed, red or tooltip marks, so they are left out of those sets.
      if (stopMark) continue;
      if (Attribute(node.Attributes, "style") == "dashed") {
        dashed.insert(node.Name);
        EXPECT_EQ(Attribute(node.Attributes, "color"), "grey");
      }
      if (Attribute(node.Attributes, "color") == "red") red.insert(node.Name);
      // The state number is read from the name after the leading 'q', e.g. "q5" gives 5.
      const int state = std::stoi(node.Name.substr(1));
      const auto comment = c.comments.find(state);
      EXPECT_EQ(Attribute(node.Attributes, "tooltip"), comment == c.comments.end() ? "" : comment->second);
    }
    EXPECT_EQ(nodes, c.nodes);
    EXPECT_EQ(dashed, c.dashed);
    EXPECT_EQ(red, c.red);

    // libcgraph gives a node's edges back in the order of their heads. An
    // edge to a stop mark has an external label, the others a label.
    std::multiset<std::pair<std::string, std::string>> edges;
    for (const TGvEdge& edge : graph->Edges) {
      const bool toStop = edge.Head.rfind("stop", 0) == 0;
      // The attribute an edge does not use must be empty. Edges into a stop mark carry their text
      // as xlabel, all others as label.
      EXPECT_EQ(Attribute(edge.Attributes, toStop ? "label" : "xlabel"), "") << edge.Tail << ">" << edge.Head;
      edges.emplace(edge.Tail + ">" + edge.Head, Attribute(edge.Attributes, toStop ? "xlabel" : "label"));
    }
    // A multiset compares the edges regardless of order.
    EXPECT_EQ(edges, std::multiset(c.edges.begin(), c.edges.end()));
  }
}

// The Increment program's five cells give four edges: q1>q1 (both digits), q1>q2, q2>q2 and
// q2>stop.
TEST(StateDiagramLayout, EveryNodeAndEdgeIsPlacedInsideTheDrawingTheSameEveryTime) {
  const TTuringMachine machine =
      MakeMachine("^01", {{1, '0', "0Rq1"}, {1, '1', "1Rq1"}, {1, '^', "^Lq2"}, {2, '1', "0Lq2"}, {2, '0', "1N!"}});
  TStateDiagram diagram = BuildStateDiagram(machine.Program);
  std::string error;
  ASSERT_TRUE(LayOutStateDiagram(diagram, error)) << error;
  EXPECT_GT(diagram.Width, 0);
  EXPECT_GT(diagram.Height, 0);
  const auto inside = [&](TGvPoint p) {
    return p.X >= 0 && p.Y >= 0 && p.X <= diagram.Width && p.Y <= diagram.Height;
  };
  for (const TDiagramNode& node : diagram.Nodes) {
    EXPECT_TRUE(inside(node.Center)) << node.State;
    EXPECT_GT(node.Width, 0);
  }
  // ASSERT rather than EXPECT, because the loop and the Edge(1, 1) lookup below depend on the edge
  // list.
  ASSERT_EQ(diagram.Edges.size(), 4u);
  for (const TDiagramEdge& edge : diagram.Edges) {
    SCOPED_TRACE(std::to_string(edge.From) + ">" + std::to_string(edge.To));
    ASSERT_GE(edge.Curve.size(), 4u);
    // A curve is a start point plus three points per segment, so its size is 4, 7, 10 and so on.
    EXPECT_EQ((edge.Curve.size() - 1) % 3, 0u);
    EXPECT_TRUE(std::all_of(edge.Curve.begin(), edge.Curve.end(), inside));
    ASSERT_TRUE(edge.ArrowTip);
    EXPECT_TRUE(inside(edge.LabelCenter));
    EXPECT_GT(edge.LabelSize.X, 0);
  }
  EXPECT_FALSE(diagram.StartCurve.empty());
  // A self-loop leaves and enters its own node.
  const TDiagramEdge* loop = diagram.Edge(1, 1);
  ASSERT_NE(loop, nullptr);
  const TDiagramNode* q1 = diagram.Node(1);
  // A point counts as near q1 when it lies within one node width of q1's centre.
  const auto near = [&](TGvPoint p) { return std::hypot(p.X - q1->Center.X, p.Y - q1->Center.Y) < q1->Width; };
  EXPECT_TRUE(near(loop->Curve.front()));
  EXPECT_TRUE(near(*loop->ArrowTip));

  // The same program gives the same text and the same places.
  TStateDiagram again = BuildStateDiagram(machine.Program);
  ASSERT_TRUE(LayOutStateDiagram(again, error));
  // A second build and layout of the same program gives the same DOT text and the same node
  // centres.
  EXPECT_EQ(WriteDiagramDot(again), WriteDiagramDot(diagram));
  for (size_t i = 0; i < diagram.Nodes.size(); ++i) EXPECT_EQ(again.Nodes[i].Center, diagram.Nodes[i].Center);
}

// Three 50-state programs are laid out. For each state with a stop cell, the mark must stay
// smaller than 0.6 of the node's width, and the stop edge's arrow tip must land within the mark.
TEST(StateDiagramLayout, LargeProgramsAreLaidOutWithEveryStopMarkBesideItsState) {
  struct Row {
    const char* name;
    TTuringProgram program;
  };
  for (const Row& row : {Row{"full", FullProgram()}, Row{"chain", test::ChainProgram()},
                         Row{"random", test::RandomProgram()}}) {
    SCOPED_TRACE(row.name);
    TStateDiagram diagram = BuildStateDiagram(row.program);
    std::string error;
    ASSERT_TRUE(LayOutStateDiagram(diagram, error)) << error;
    EXPECT_EQ(diagram.Nodes.size(), 50u);
    for (const TDiagramEdge& edge : diagram.Edges) EXPECT_FALSE(edge.Curve.empty());
    for (const TDiagramNode& node : diagram.Nodes) {
      if (!node.Stops) continue;
      SCOPED_TRACE(node.State);
      EXPECT_GT(node.StopSize, 0);
      EXPECT_LT(node.StopSize, node.Width * 0.6) << "a small mark";
      const TDiagramEdge* stop = diagram.Edge(node.State, kStopNode);
      ASSERT_NE(stop, nullptr);
      ASSERT_TRUE(stop->ArrowTip);
      EXPECT_LT(std::hypot(stop->ArrowTip->X - node.StopCenter.X, stop->ArrowTip->Y - node.StopCenter.Y),
                node.StopSize) << "the stop cells' edge ends at the mark";
    }
  }
}

// In the chain program each state's box ends left of the next state's box, with centres less than
// one unit apart in y. Each state has a stop mark near it and a stop edge whose label sits wholly
// left of where the edge starts.
TEST(StateDiagramLayout, AChainOfFiftyStatesEachOfWhichStopsStaysAChain) {
  TStateDiagram diagram = BuildStateDiagram(test::ChainProgram());
  std::string error;
  ASSERT_TRUE(LayOutStateDiagram(diagram, error)) << error;
  ASSERT_EQ(diagram.Nodes.size(), 50u);
  // States 1 to StateCount - 1 are compared with their successors, so every adjacent pair is
  // checked once.
  for (int state = 1; state < StateCount; ++state) {
    SCOPED_TRACE(state);
    const TDiagramNode& node = *diagram.Node(state);
    const TDiagramNode& next = *diagram.Node(state + 1);
    EXPECT_LT(node.Center.X + node.Width / 2, next.Center.X - next.Width / 2) << "left to right, in order";
    EXPECT_LT(std::abs(node.Center.Y - next.Center.Y), 1) << "on one line";
    EXPECT_TRUE(node.Stops);
    EXPECT_LT(std::abs(node.StopCenter.X - node.Center.X), node.Width / 2) << "beside its state";
    EXPECT_LT(std::abs(node.StopCenter.Y - node.Center.Y), 2 * node.Height) << "beside its state";
    const TDiagramEdge& stop = *diagram.Edge(state, kStopNode);
    EXPECT_LT(stop.LabelCenter.X + stop.LabelSize.X / 2, stop.Curve.front().X) << "the label beside the edge, not on it";
  }
}

// A cut-off graph and an unknown output format are both refused with a non-empty error.
TEST(StateDiagramDot, NotDotIsRefused) {
  std::string error;
  EXPECT_FALSE(ReadDotGraph("digraph { a -> ", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(RenderDotGraph("digraph { a -> b }", "no-such-format", error));
  EXPECT_FALSE(error.empty());
}

// Binary plus one: q1 runs right over the digits, turns back on the blank into
// q2, which carries leftwards and stops.
TTuringMachine Increment(const std::string& word) {
  // On "11" the run takes two steps right in q1 over the ones, then '^' turns it left into q2,
  // then '1' becomes '0' moving left. Both the '0' and '^' cells of q2 stop.
  return MakeMachine("^01", {{1, '0', "0Rq1"}, {1, '1', "1Rq1"}, {1, '^', "^Lq2"}, {2, '1', "0Lq2"}, {2, '0', "1N!"},
                             {2, '^', "1N!"}},
                     word);
}

// The highlight is {state, edge from, edge to, column}, where the column is the read symbol's
// 1-based position in "^01": 3 for '1', 1 for '^', and 0 before any step.
TEST(StateDiagramHighlight, FollowsTheStepsAndStepsBackAndGoesWhenTheRunEnds) {
  TTuringMachine machine = Increment("11");
  TRunStatus status;
  // Before BeginExecution no run exists, so the highlight is empty.
  EXPECT_EQ(HighlightOfRun(machine, status), TDiagramHighlight{});
  ASSERT_TRUE(BeginExecution(machine, status));
  struct Row {
    int steps;
    TDiagramHighlight expected;
  };
  const std::vector<Row> rows = {
      {0, {1, 0, 0, 0}},  // in q1, no step yet
      {1, {1, 1, 1, 3}},  // 1 -> 1, R
      {2, {1, 1, 1, 3}},
      {3, {2, 1, 2, 1}},  // ^ -> ^, L into q2
      {4, {2, 2, 2, 3}},  // 1 -> 0, L
  };
  for (const Row& row : rows) {
    while (status.StepCount < row.steps) DoStep(machine, status);
    EXPECT_EQ(HighlightOfRun(machine, status), row.expected) << row.steps;
  }
  StepBack(machine, status, 20);
  // After StepBack the highlight equals the row for three steps, the one that entered q2 on '^'.
  EXPECT_EQ(HighlightOfRun(machine, status), (TDiagramHighlight{2, 1, 2, 1}));
  status.Testing = true;
  // While Testing is set the highlight is empty even though the run goes on.
  EXPECT_EQ(HighlightOfRun(machine, status), TDiagramHighlight{}) << "test runs are not followed";
  status.Testing = false;
  EndExecution(machine, status);
  // Ending the run clears the highlight.
  EXPECT_EQ(HighlightOfRun(machine, status), TDiagramHighlight{});
}

class StateDiagramDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets the laid-out diagram of Increment("1"). The word only matters for running,
    // not for the program's graph.
    diagram_ = BuildStateDiagram(Increment("1").Program);
    std::string error;
    ASSERT_TRUE(LayOutStateDiagram(diagram_, error)) << error;
  }
  RecordingCanvas Draw(const TDiagramHighlight& highlight, double scale = 1.0) {
    // The canvas size comes from the diagram and the scale, so each scale gets its own canvas.
    RecordingCanvas canvas(DiagramPictureWidth(diagram_, scale), DiagramPictureHeight(diagram_, scale));
    DrawStateDiagram(canvas, diagram_, highlight, scale, DiagramFontSize(canvas, diagram_, scale));
    return canvas;
  }
  // The pixel of a point of the layout.
  static std::pair<int, int> Pixel(TGvPoint p, double scale) {
    // A pixel is the margin plus the scaled coordinate rounded: X 10.4 at scale 2 gives
    // kDiagramMargin + 21.
    return {kDiagramMargin + static_cast<int>(std::lround(p.X * scale)),
            kDiagramMargin + static_cast<int>(std::lround(p.Y * scale))};
  }
  TStateDiagram diagram_;
};

TEST_F(StateDiagramDrawing, TheCurrentStateIsFilledAndTheLastStepDrawnThickWithItsLineBold) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const RecordingCanvas plain = Draw({});
    for (const TDrawOp& op : plain.Ops) {
      // With no highlight nothing is yellow. A FillRect is judged by its brush, every other op by
      // its pen.
      EXPECT_NE(op.Kind == TDrawKind::FillRect ? op.Brush : op.Pen, kYellow);
      if (op.Kind == TDrawKind::Text) {
        EXPECT_FALSE(op.Font.Bold) << op.Text;
      }
    }

    const TDiagramHighlight highlight{2, 1, 2, 1};  // in q2 after "^ -> ^, L"
    const RecordingCanvas canvas = Draw(highlight, scale);
    const auto [qx, qy] = Pixel(diagram_.Node(2)->Center, scale);
    const auto [px, py] = Pixel(diagram_.Node(1)->Center, scale);
    bool q2Filled = false;
    for (const TDrawOp& op : canvas.OfKind(TDrawKind::FillRect)) {
      if (op.Brush != kYellow) continue;
      // The current state counts as filled when a yellow FillRect's top edge is on the centre's
      // row and spans the centre's x.
      if (op.Y1 == qy && op.X1 < qx && op.X2 > qx) q2Filled = true;
      EXPECT_FALSE(op.Y1 == py && op.X1 < px && op.X2 > px) << "q1 is not the current state";
    }
    EXPECT_TRUE(q2Filled);

    // The thick yellow strokes run along the edge q1 -> q2 only.
    const TDiagramEdge& step = *diagram_.Edge(1, 2);
    double left = 1e9, right = -1e9;
    // The x extent of q1 -> q2's curve points bounds the yellow strokes.
    for (TGvPoint p : step.Curve) left = std::min(left, p.X), right = std::max(right, p.X);
    int strokes = 0;
    for (const TDrawOp& op : canvas.OfKind(TDrawKind::Line)) {
      if (op.Pen != kYellow) continue;
      ++strokes;
      EXPECT_GT(op.PenWidth, 2);
      EXPECT_GE(op.X1, Pixel({left, 0}, scale).first - 1);
      // One pixel of slack on each side allows for rounding in Pixel.
      EXPECT_LE(op.X1, Pixel({*step.ArrowTip}, scale).first + 1);
    }
    EXPECT_GT(strokes, 3);

    // Only the line of the step is bold: "^ " of q1's blank column.
    std::vector<std::string> bold;
    for (const TDrawOp& op : canvas.OfKind(TDrawKind::Text))
      if (op.Font.Bold) bold.push_back(op.Text);
    // The step's label line comes as two bold pieces, the read symbol and the written symbol with
    // its move, and no other text is bold.
    EXPECT_EQ(bold, (std::vector<std::string>{"^ ", " ^, L"}));
  }
}

TEST_F(StateDiagramDrawing, TheHighlightAloneIsDrawnInsideItsBoundsAtTheirOrigin) {
  const double scale = 1.5;
  RecordingCanvas measure(10, 10);
  const int size = DiagramFontSize(measure, diagram_, scale);
  // With an empty highlight the bounds are an empty rectangle.
  EXPECT_EQ(DiagramHighlightBounds(measure, diagram_, {}, scale, size), TDiagramRect{});
  struct Row {
    TDiagramHighlight highlight;
    bool edge;
  };
  for (const Row& row : {Row{{1, 0, 0, 0}, false}, Row{{2, 1, 2, 1}, true}, Row{{2, 2, 2, 3}, true}}) {
    // The trace packs state, edge from and edge to into digits: {2, 1, 2, 1} shows as 212.
    SCOPED_TRACE(row.highlight.State * 100 + row.highlight.EdgeFrom * 10 + row.highlight.EdgeTo);
    const TDiagramRect r = DiagramHighlightBounds(measure, diagram_, row.highlight, scale, size);
    ASSERT_LT(r.Left, r.Right);
    RecordingCanvas part(r.Right - r.Left, r.Bottom - r.Top);
    // Passing r's origin shifts the drawing so the highlight lands inside a canvas of r's size.
    // Every op must start within it.
    DrawDiagramHighlight(part, diagram_, row.highlight, scale, size, r.Left, r.Top);
    const auto [cx, cy] = Pixel(diagram_.Node(row.highlight.State)->Center, scale);
    bool filled = false, bold = false;
    for (const TDrawOp& op : part.Ops) {
      EXPECT_GE(op.X1, 0);
      EXPECT_GE(op.Y1, 0);
      EXPECT_LE(op.X1, part.Width());
      EXPECT_LE(op.Y1, part.Height());
      // The centre is shifted by r's origin to match the part canvas.
      if (op.Kind == TDrawKind::FillRect && op.Brush == kYellow && op.Y1 == cy - r.Top)
        filled |= op.X1 < cx - r.Left && op.X2 > cx - r.Left;
      bold |= op.Kind == TDrawKind::Text && op.Font.Bold;
    }
    EXPECT_TRUE(filled);
    // Bold text appears only when the highlight has an edge. Row {1, 0, 0, 0} has none.
    EXPECT_EQ(bold, row.edge);
  }
}

TEST_F(StateDiagramDrawing, APartOfThePictureIsTheWholeShiftedWithoutWhatLiesOutsideIt) {
  const double scale = 3;
  const TDiagramHighlight highlight{2, 1, 2, 1};
  const RecordingCanvas whole = Draw(highlight, scale);
  RecordingCanvas measure(10, 10);
  const int size = DiagramFontSize(measure, diagram_, scale);
  // Around q1 only.
  const TDiagramRect q1 = DiagramNodeBounds(*diagram_.Node(1), scale);
  RecordingCanvas part(q1.Right - q1.Left, q1.Bottom - q1.Top);
  DrawStateDiagram(part, diagram_, highlight, scale, size, q1.Left, q1.Top);

  std::multiset<std::tuple<int, int, std::string>> inWhole, inPart;
  // Texts of the whole picture starting inside q1's rectangle are shifted to the part's origin.
  // These must equal the part's texts that start at non-negative coordinates.
  for (const TDrawOp& op : whole.OfKind(TDrawKind::Text))
    if (op.X1 >= q1.Left && op.Y1 >= q1.Top && op.X1 < q1.Right && op.Y1 < q1.Bottom)
      inWhole.emplace(op.X1 - q1.Left, op.Y1 - q1.Top, op.Text);
  for (const TDrawOp& op : part.OfKind(TDrawKind::Text)) {
    EXPECT_NE(op.Text, "q2") << "q2 lies outside the part";
    if (op.X1 >= 0 && op.Y1 >= 0) inPart.emplace(op.X1, op.Y1, op.Text);
  }
  EXPECT_EQ(inPart, inWhole);
  // q1's name is drawn exactly once in the part.
  EXPECT_EQ(std::count_if(inPart.begin(), inPart.end(), [](const auto& t) { return std::get<2>(t) == "q1"; }), 1);
}

TEST_F(StateDiagramDrawing, LabelsFitTheirBoxesAndNodesAreFoundUnderThePointer) {
  for (double scale : {0.5, 1.0, 3.0}) {
    SCOPED_TRACE(scale);
    RecordingCanvas canvas(10, 10);
    const int size = DiagramFontSize(canvas, diagram_, scale);
    TFontSpec font;
    font.Size = size;
    font.Bold = true;
    canvas.SetFont(font);
    for (const TDiagramEdge& edge : diagram_.Edges)
      for (const TDiagramLine& line : edge.Lines)
        EXPECT_LE(canvas.TextWidth(std::string(1, line.Read) + " -> " + line.Written + ", " + line.Move),
                  edge.LabelSize.X * scale + 2);
    for (const TDiagramNode& node : diagram_.Nodes) {
      const auto [x, y] = Pixel(node.Center, scale);
      // A node's own centre pixel finds that node at every scale.
      const TDiagramNode* found = DiagramNodeAt(diagram_, scale, x, y);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->State, node.State);
      // A point one scaled node width right of the centre finds no node.
      EXPECT_EQ(DiagramNodeAt(diagram_, scale, x + static_cast<int>(node.Width * scale), y), nullptr);
    }
  }
}

}  // namespace
}  // namespace emu
