// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's diagram against the desktop's: Graphviz's JSON output read back,
// and for a few programs the same DOT text, nodes, edges, labels and drawing
// from the page's layout (a stored layout by the page's engine, see
// web/tests/page_layouts.mjs) as from the desktop's Graphviz, positions aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/checker_loading.h"
#include "analysis/diagram.h"
#include "analysis/diagram_drawing.h"
#include "analysis/graphviz_json.h"
#include "platform/recording_canvas.h"
#include "tests/diagram/full_program.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A small laid-out graph as the page's engine writes it: one subgraph before
// the nodes, numbered with them, an edge with a label of two lines and an arrow, an edge with an
// external label and a start point but no arrow.
const char* const kLaidOut = R"({
  "name": "g", "bb": "0,0,100,50", "_subgraph_cnt": 1,
  "objects": [
    {"_gvid": 0, "name": "%1", "nodes": [1, 2]},
    {"_gvid": 1, "name": "q\u0031", "pos": "10,40", "width": "0.5", "height": "0.25", "tooltip": "\u00e9 \"x\"",
     "_draw_": [{"op": "e", "rect": [10, 40, 18, 9]}]},
    {"_gvid": 2, "name": "stop1", "pos": "90,10", "width": "0.2", "height": "0.2", "label": ""}
  ],
  "edges": [
    {"_gvid": 0, "tail": 1, "head": 2, "pos": "e,90,1.5 20,40 30,30 40,20 80,10", "lp": "50,30", "label": "two",
     "_ldraw_": [{"op": "F", "size": 10, "face": "DejaVu Sans"}, {"op": "T", "pt": [30, 33], "width": 30, "text": "a"},
                 {"op": "F", "size": 10, "face": "DejaVu Sans"}, {"op": "T", "pt": [30, 21], "width": 42.5, "text": "b"}]},
    {"_gvid": 1, "tail": 2, "head": 1, "pos": "s,90,10 90,20 60,30 40,35 20,40;1,1 2,2 3,3 4,4", "xlp": "70,45",
     "_ldraw_": [{"op": "F", "size": 8, "face": "DejaVu Sans"}, {"op": "T", "pt": [60, 45], "width": 20, "text": "c"}]}
  ]
})";

TEST(GraphvizJson, ReadsPlacesSizesCurvesAndLabelsWithYDownwards) {
  std::string error;
  const auto graph = ReadGraphvizJson(kLaidOut, error);
  ASSERT_TRUE(graph) << error;
  EXPECT_EQ(graph->Width, 100);
  EXPECT_EQ(graph->Height, 50);
  ASSERT_EQ(graph->Nodes.size(), 2u);  // the subgraph is no node
  const TGvNode& q1 = graph->Nodes[0];
  EXPECT_EQ(q1.Name, "q1");
  EXPECT_EQ(q1.Center, (TGvPoint{10, 10}));
  EXPECT_EQ(q1.Width, 36);
  EXPECT_EQ(q1.Height, 18);
  EXPECT_EQ(q1.Attributes.at("tooltip"), "\xC3\xA9 \"x\"");
  EXPECT_FALSE(q1.Attributes.contains("_draw_"));
  EXPECT_FALSE(graph->Nodes[1].Attributes.contains("label"));  // an empty one is unset, as libcgraph reports it

  ASSERT_EQ(graph->Edges.size(), 2u);
  const TGvEdge& forward = graph->Edges[0];
  EXPECT_EQ(std::tie(forward.Tail, forward.Head), std::make_tuple(std::string("q1"), std::string("stop1")));
  EXPECT_EQ(forward.Curve, (std::vector<TGvPoint>{{20, 10}, {30, 20}, {40, 30}, {80, 40}}));
  EXPECT_EQ(forward.ArrowTip, (TGvPoint{90, 48.5}));
  EXPECT_EQ(forward.LabelCenter, (TGvPoint{50, 20}));
  EXPECT_EQ(forward.LabelSize, (TGvPoint{42.5, 24}));  // the widest line, 1.2 of the type a line

  const TGvEdge& back = graph->Edges[1];
  EXPECT_EQ(back.Curve.size(), 4u);  // the start point is no curve point; the second piece is left out
  EXPECT_EQ(back.Curve.front(), (TGvPoint{90, 30}));
  EXPECT_FALSE(back.ArrowTip);
  EXPECT_EQ(back.LabelCenter, (TGvPoint{70, 5}));
  EXPECT_NEAR(back.LabelSize.Y, 9.6, 1e-9);
}

TEST(GraphvizJson, RefusesWhatIsNotALaidOutGraph) {
  const struct {
    const char* name;
    std::string json;
  } cases[] = {
      {"empty", ""},
      {"cut short", R"({"bb": "0,0,1,1", "objects": [)"},
      {"trailing text", R"({"bb": "0,0,1,1"} x)"},
      {"not an object", "[1, 2]"},
      {"not laid out", R"({"objects": []})"},
      {"a node without a place", R"({"bb": "0,0,1,1", "objects": [{"name": "a"}]})"},
      {"an edge to no node", R"({"bb": "0,0,1,1", "objects": [{"_gvid": 0, "name": "a", "pos": "0,0"}],
                                 "edges": [{"tail": 0, "head": 1, "pos": "0,0 1,1 1,1 2,2"}]})"},
      {"a control character in a string", "{\"bb\": \"0,0,1,\n1\"}"},
      {"a bad escape", R"({"bb": "0,0,1,1\q"})"},
      {"nesting beyond reason", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadGraphvizJson(c.json, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

// Numbers as Graphviz writes them, and the edges of what strtod takes: the
// same value to the bit and the same end.
TEST(ReadDecimal, ReadsWhatStrtodReads) {
  std::vector<std::string> texts = {"0",       "-0",   "27",  "-27.5", "+3.25", ".5",   "5.",     "0.0138889", "1e3",
                                    "2.5E-2",  "1e",   "1e+", "7e-x",  "12,34", "1.2.3", "-.5",  "00012.50", "9007199254740993",
                                    "1e22",    "1e-22", "123456789012345e-20"};
  std::mt19937 random(5);
  for (int i = 0; i < 2000; ++i) {
    const int decimals = static_cast<int>(random() % 7);
    std::string text = (random() % 4 == 0 ? "-" : "") + std::to_string(random() % 1000000);
    if (decimals > 0) text += "." + std::to_string(random() % 1000000).substr(0, decimals);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    char* theirs = nullptr;
    const double expected = std::strtod(text.c_str(), &theirs);
    double number = -1;
    const char* ours = ReadDecimal(text.data(), text.data() + text.size(), number);
    EXPECT_EQ(ours - text.data(), theirs - text.c_str()) << text;
    if (ours != text.data()) {
      EXPECT_EQ(std::memcmp(&number, &expected, sizeof number), 0) << text << " " << number;
    }
  }
  const std::string nothing[] = {"", "-", "+", ".", "-.", "e5", "x1"};
  for (const std::string& text : nothing) {
    double number = -1;
    EXPECT_EQ(ReadDecimal(text.data(), text.data() + text.size(), number), text.data()) << text;
    EXPECT_EQ(number, -1) << text;
  }
  // Beyond 53 bits of digits or 10^22, within a few roundings.
  for (const char* text : {"3.14159265358979323846264338327950288", "6.02214076e23", "1.602176634e-19", "1e300"}) {
    double number = 0;
    ReadDecimal(text, text + std::strlen(text), number);
    EXPECT_NEAR(number / std::strtod(text, nullptr), 1, 1e-14) << text;
  }
}

// The lines of the drawing's labels and the pens of its lines, whatever their
// places: what the two drawings must share.
struct TDrawnContent {
  std::multiset<std::tuple<std::string, bool, int, int, int>> Texts;
  std::set<std::tuple<int, int, int, int>> Pens;
};

TDrawnContent ContentOf(const TStateDiagram& diagram, const TDiagramHighlight& highlight, int fontSize) {
  RecordingCanvas canvas(DiagramPictureWidth(diagram, 1), DiagramPictureHeight(diagram, 1));
  DrawStateDiagram(canvas, diagram, highlight, 1, fontSize);
  TDrawnContent content;
  for (const TDrawOp& op : canvas.Ops) {
    if (op.Kind == TDrawKind::Text)
      content.Texts.insert({op.Text, op.Font.Bold, op.Font.Color.Red, op.Font.Color.Green, op.Font.Color.Blue});
    if (op.Kind == TDrawKind::Line) content.Pens.insert({op.Pen.Red, op.Pen.Green, op.Pen.Blue, op.PenWidth});
  }
  return content;
}

TTuringProgram BundledProgram(const std::string& name) {
  const fs::path path = fs::path(TM_SOURCE_DIR) / "data" / name;
  TRefused refused;
  const auto file = LoadProgramFile({name, ReadAll(path)}, std::nullopt, refused);
  EXPECT_TRUE(file) << name;
  return file ? file->Machine.Program : TTuringProgram{};
}

// The stored layouts: <name>.dot as the core writes it, <name>.json as the
// page's engine lays it out.
TEST(PageDiagram, DrawsTheSameGraphAsTheDesktop) {
  const struct {
    const char* name;
    std::function<TTuringProgram()> program;
  } cases[] = {
      {"inc_unary", [] { return BundledProgram("001_inc_unary.trn"); }},
      {"add_unary", [] { return BundledProgram("003_add_unary.trn"); }},  // comments, two stop marks
      {"reverse", [] { return BundledProgram("006_reverse.trn"); }},
      {"chain", test::ChainProgram},    // ranked with limited effort
      {"random", [] { return test::RandomProgram(); }},  // dense: a spring model
  };
  const fs::path stored = fs::path(TM_SOURCE_DIR) / "tests" / "diagram" / "page_layouts";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TTuringProgram program = c.program();
    TStateDiagram desktop = BuildStateDiagram(program);
    const std::string dot = WriteDiagramDot(desktop);
    if (dot != ReadAll(stored / (std::string(c.name) + ".dot"))) {
      std::ofstream(fs::path(c.name).replace_extension(".dot"), std::ios::binary) << dot;
      ADD_FAILURE() << "the stored DOT text differs from the core's: the core's is in the working folder as "
                    << c.name << ".dot; store it and lay it out again with web/tests/page_layouts.mjs";
      continue;
    }
    std::string error;
    ASSERT_TRUE(LayOutStateDiagram(desktop, error)) << error;
    const auto laidOut = ReadGraphvizJson(ReadAll(stored / (std::string(c.name) + ".json")), error);
    ASSERT_TRUE(laidOut) << error;
    TStateDiagram page = BuildStateDiagram(program);
    PlaceStateDiagram(page, *laidOut);
    ASSERT_TRUE(page.LaidOut);

    ASSERT_EQ(page.Nodes.size(), desktop.Nodes.size());
    double farthest = 0, total = 0;
    for (size_t i = 0; i < page.Nodes.size(); ++i) {
      const TDiagramNode &p = page.Nodes[i], &d = desktop.Nodes[i];
      EXPECT_EQ(std::tie(p.State, p.Comment, p.Unreachable, p.EmptyTarget, p.Stops),
                std::tie(d.State, d.Comment, d.Unreachable, d.EmptyTarget, d.Stops));
      EXPECT_GT(p.Width, 0) << "q" << p.State << " is not placed";
      EXPECT_EQ(p.Stops, p.StopSize > 0) << "q" << p.State << "'s stop mark";
      const double off = std::hypot(p.Center.X - d.Center.X, p.Center.Y - d.Center.Y);
      farthest = std::max(farthest, off);
      total += off;
    }
    ASSERT_EQ(page.Edges.size(), desktop.Edges.size());
    for (size_t i = 0; i < page.Edges.size(); ++i) {
      const TDiagramEdge &p = page.Edges[i], &d = desktop.Edges[i];
      EXPECT_EQ(std::tie(p.From, p.To), std::tie(d.From, d.To));
      EXPECT_FALSE(p.Curve.empty()) << p.From << "->" << p.To << " has no curve";
      EXPECT_EQ(p.ArrowTip.has_value(), d.ArrowTip.has_value()) << p.From << "->" << p.To;
      EXPECT_GT(p.LabelSize.X * p.LabelSize.Y, 0) << p.From << "->" << p.To << " has no label box";
    }
    EXPECT_FALSE(page.StartCurve.empty());

    // The run in its second step: the first state's first edge, as a step lights it.
    const TDiagramEdge& first = desktop.Edges.front();
    const TDiagramHighlight highlight{first.To == kStopNode ? first.From : first.To, first.From, first.To,
                                      first.Lines.front().Column};
    RecordingCanvas measure;
    const int desktopFont = DiagramFontSize(measure, desktop, 1), pageFont = DiagramFontSize(measure, page, 1);
    const TDrawnContent pageDrawn = ContentOf(page, highlight, desktopFont);
    const TDrawnContent desktopDrawn = ContentOf(desktop, highlight, desktopFont);
    EXPECT_EQ(pageDrawn.Texts, desktopDrawn.Texts);
    EXPECT_EQ(pageDrawn.Pens, desktopDrawn.Pens);

    std::cout << c.name << ": picture " << desktop.Width << "x" << desktop.Height << " pt on the desktop, "
              << page.Width << "x" << page.Height << " pt on the page; nodes moved by "
              << total / static_cast<double>(page.Nodes.size()) << " pt on average, " << farthest
              << " pt at most; label type " << desktopFont << " and " << pageFont << " pt\n";
  }
}

}  // namespace
}  // namespace emu
