// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram as the page sees it (embind): the program's diagram and
// its DOT text, placed from the page's Graphviz layout (its JSON output),
// drawn by the core on the page's canvas with the run's place in it, the node
// under the pointer; and the checker's DOT text of a program file.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "analysis/diagram.h"
#include "analysis/diagram_command.h"
#include "analysis/diagram_drawing.h"
#include "analysis/graphviz_json.h"
#include "platform/cp1251.h"
#include "turing/session.h"
#include "web/embind_helpers.h"
#include "web/web_canvas.h"

using emscripten::val;

namespace emu::web {

namespace {

TDiagramHighlight HighlightOf(const val& highlight) {
  if (highlight.isNull() || highlight.isUndefined()) return {};
  return {highlight["state"].as<int>(), highlight["from"].as<int>(), highlight["to"].as<int>(),
          highlight["column"].as<int>()};
}

val HighlightJs(const TDiagramHighlight& highlight) {
  val result = val::object();
  result.set("state", highlight.State);
  result.set("from", highlight.EdgeFrom);
  result.set("to", highlight.EdgeTo);
  result.set("column", highlight.Column);
  return result;
}

}  // namespace

// The diagram of the session's program as it stood when made: the page makes
// a new one when the program changes.
class PageDiagram {
 public:
  explicit PageDiagram(const TuringSession& session) : diagram_(BuildStateDiagram(session.Machine().Program)) {}

  std::string Dot() const { return WriteDiagramDot(diagram_); }
  // The layout of Dot() by the page's Graphviz (-Tjson); the reason when it
  // cannot be read, else null.
  val Place(const std::string& json) {
    std::string error;
    const auto graph = ReadGraphvizJson(json, error);
    if (!graph) return val(error);
    PlaceStateDiagram(diagram_, *graph);
    return val::null();
  }
  int Width(double scale) const { return DiagramPictureWidth(diagram_, scale); }
  int Height(double scale) const { return DiagramPictureHeight(diagram_, scale); }
  int FontSize(const val& painter, double scale) const {
    WebCanvas canvas(painter, 1, 1);
    return DiagramFontSize(canvas, diagram_, scale);
  }
  void Draw(const val& painter, int width, int height, const val& highlight, double scale, int fontSize, int originX,
            int originY) const {
    WebCanvas canvas(painter, width, height);
    DrawStateDiagram(canvas, diagram_, HighlightOf(highlight), scale, fontSize, originX, originY);
  }
  // {state, comment, left, top, right, bottom} of the state under a point of
  // the picture, or null.
  val NodeAt(double scale, int x, int y) const {
    const TDiagramNode* node = DiagramNodeAt(diagram_, scale, x, y);
    if (node == nullptr) return val::null();
    const TDiagramRect box = DiagramNodeBounds(*node, scale);
    val result = val::object();
    result.set("state", node->State);
    result.set("comment", DiagramShownText(node->Comment));
    result.set("left", box.Left);
    result.set("top", box.Top);
    result.set("right", box.Right);
    result.set("bottom", box.Bottom);
    return result;
  }
  // The node's box, to scroll the current state into view.
  val NodeBounds(int state, double scale) const {
    const TDiagramNode* node = diagram_.Node(state);
    if (node == nullptr) return val::null();
    const TDiagramRect box = DiagramNodeBounds(*node, scale);
    val result = val::object();
    result.set("left", box.Left);
    result.set("top", box.Top);
    result.set("right", box.Right);
    result.set("bottom", box.Bottom);
    return result;
  }

 private:
  TStateDiagram diagram_;
};

namespace {

PageDiagram* MakeDiagram(const TuringSession& session) { return new PageDiagram(session); }

val HighlightOfSessionJs(const TuringSession& session) {
  return HighlightJs(HighlightOfRun(session.Machine(), session.Status()));
}

// {out, err, status} as the checker's "diagram" writes a program file's DOT text.
val DiagramDotJs(const val& bytes, const std::string& name) {
  const TCheckerResult answer = DiagramDotCommand({name, BytesOf(bytes)});
  val result = val::object();
  result.set("out", answer.Out);
  result.set("err", answer.Err);
  result.set("status", answer.Status);
  return result;
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_diagram) {
  using namespace emu::web;
  emscripten::class_<PageDiagram>("StateDiagram")
      .constructor(&MakeDiagram, emscripten::allow_raw_pointers())
      .function("dot", &PageDiagram::Dot)
      .function("place", &PageDiagram::Place)
      .function("width", &PageDiagram::Width)
      .function("height", &PageDiagram::Height)
      .function("fontSize", &PageDiagram::FontSize)
      .function("draw", &PageDiagram::Draw)
      .function("nodeAt", &PageDiagram::NodeAt)
      .function("nodeBounds", &PageDiagram::NodeBounds);
  emscripten::function("diagramHighlight", &HighlightOfSessionJs);
  emscripten::function("diagramDot", &DiagramDotJs);
}
