// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Graphviz side of the state diagrams: libcgraph reads our DOT text,
// libgvc lays it out and renders it. Every graph and layout made here is
// freed here, and the one context at the process's end.
#include "analysis/graphviz.h"

#include <graphviz/gvc.h>

#include <cstring>
#include <memory>

namespace emu {

namespace {

// libcgraph reports through a function pointer without a context: the
// messages of one call are gathered here and handed back as its error.
std::string* gatheredErrors = nullptr;

int GatherError(char* message) {
  if (gatheredErrors != nullptr && message != nullptr) *gatheredErrors += message;
  return 0;
}

// Gathers libcgraph's messages for as long as it lives.
class ErrorGathering {
 public:
  explicit ErrorGathering(std::string& error) : previous_(agseterrf(GatherError)) {
    error.clear();
    gatheredErrors = &error;
  }
  ~ErrorGathering() {
    gatheredErrors = nullptr;
    agseterrf(previous_);
  }
  ErrorGathering(const ErrorGathering&) = delete;
  ErrorGathering& operator=(const ErrorGathering&) = delete;

 private:
  agusererrf previous_;
};

struct GraphCloser {
  void operator()(Agraph_t* graph) const { agclose(graph); }
};
using GraphPtr = std::unique_ptr<Agraph_t, GraphCloser>;

struct ContextCloser {
  void operator()(GVC_t* context) const { gvFreeContext(context); }
};

// One context for the whole process, freed at its end: the text layout of
// Graphviz 2.42 keeps a font name of the first context it served, and reads it
// after a second context has freed it.
GVC_t* Context() {
  static const std::unique_ptr<GVC_t, ContextCloser> context(gvContext());
  return context.get();
}

// A graph laid out in a context, its layout freed before the graph is closed.
class LaidOutGraph {
 public:
  // By the engine the graph names in its layout attribute, else by dot.
  LaidOutGraph(GVC_t* context, Agraph_t* graph) : context_(context), graph_(graph) {
    const char* engine = agget(graph_, const_cast<char*>("layout"));
    laidOut_ = gvLayout(context_, graph_, engine != nullptr && *engine != '\0' ? engine : "dot") == 0;
  }
  ~LaidOutGraph() {
    if (laidOut_) gvFreeLayout(context_, graph_);
  }
  LaidOutGraph(const LaidOutGraph&) = delete;
  LaidOutGraph& operator=(const LaidOutGraph&) = delete;
  bool LaidOut() const { return laidOut_; }

 private:
  GVC_t* context_;
  Agraph_t* graph_;
  bool laidOut_ = false;
};

GraphPtr ReadGraph(const std::string& dot, std::string& error) {
  GraphPtr graph(agmemread(dot.c_str()));
  if (!graph && error.empty()) error = "not a DOT graph";
  return graph;
}

template <class Object>
std::map<std::string, std::string> AttributesOf(Agraph_t* graph, int kind, Object* object) {
  std::map<std::string, std::string> attributes;
  for (Agsym_t* symbol = agnxtattr(graph, kind, nullptr); symbol != nullptr;
       symbol = agnxtattr(graph, kind, symbol)) {
    const char* value = agxget(object, symbol);
    if (value != nullptr && *value != '\0') attributes[symbol->name] = value;
  }
  return attributes;
}

TGvGraph Collect(Agraph_t* graph, bool laidOut) {
  TGvGraph result;
  boxf box{};
  if (laidOut) {
    box = GD_bb(graph);
    result.Width = box.UR.x - box.LL.x;
    result.Height = box.UR.y - box.LL.y;
  }
  // Graphviz puts y upwards from the bottom-left corner of the box.
  const auto place = [&](pointf p) { return TGvPoint{p.x - box.LL.x, box.UR.y - p.y}; };
  for (Agnode_t* node = agfstnode(graph); node != nullptr; node = agnxtnode(graph, node)) {
    TGvNode out;
    out.Name = agnameof(node);
    out.Attributes = AttributesOf(graph, AGNODE, node);
    if (laidOut) {
      out.Center = place(ND_coord(node));
      out.Width = ND_width(node) * 72;
      out.Height = ND_height(node) * 72;
    }
    result.Nodes.push_back(std::move(out));
  }
  for (Agnode_t* node = agfstnode(graph); node != nullptr; node = agnxtnode(graph, node)) {
    for (Agedge_t* edge = agfstout(graph, node); edge != nullptr; edge = agnxtout(graph, edge)) {
      TGvEdge out;
      out.Tail = agnameof(agtail(edge));
      out.Head = agnameof(aghead(edge));
      out.Attributes = AttributesOf(graph, AGEDGE, edge);
      if (laidOut && ED_spl(edge) != nullptr && ED_spl(edge)->size > 0) {
        const bezier& curve = ED_spl(edge)->list[0];
        for (int i = 0; i < curve.size; ++i) out.Curve.push_back(place(curve.list[i]));
        if (curve.eflag) out.ArrowTip = place(curve.ep);
      }
      // An edge's record of layout data exists only once it is laid out.
      const textlabel_t* label = !laidOut ? nullptr : ED_label(edge) != nullptr ? ED_label(edge) : ED_xlabel(edge);
      if (label != nullptr && label->set) {
        out.LabelCenter = place(label->pos);
        out.LabelSize = {label->dimen.x, label->dimen.y};
      }
      result.Edges.push_back(std::move(out));
    }
  }
  return result;
}

// Reads the DOT text, lays the graph out and hands it to use; the layout and
// the graph are freed after it. Nothing when the text or the layout fails.
template <class Use>
auto WithLaidOutGraph(const std::string& dot, std::string& error, Use&& use) -> decltype(use(nullptr)) {
  ErrorGathering gathering(error);
  GraphPtr graph = ReadGraph(dot, error);
  if (!graph) return std::nullopt;
  LaidOutGraph laidOut(Context(), graph.get());
  if (!laidOut.LaidOut()) {
    if (error.empty()) error = "the layout is not available";
    return std::nullopt;
  }
  return use(graph.get());
}

}  // namespace

std::optional<TGvGraph> ReadDotGraph(const std::string& dot, std::string& error) {
  ErrorGathering gathering(error);
  GraphPtr graph = ReadGraph(dot, error);
  if (!graph) return std::nullopt;
  return Collect(graph.get(), false);
}

std::optional<TGvGraph> LayOutDotGraph(const std::string& dot, std::string& error) {
  return WithLaidOutGraph(dot, error, [](Agraph_t* graph) -> std::optional<TGvGraph> { return Collect(graph, true); });
}

std::optional<std::string> RenderDotGraph(const std::string& dot, const std::string& format, std::string& error) {
  return WithLaidOutGraph(dot, error, [&](Agraph_t* graph) -> std::optional<std::string> {
    char* data = nullptr;
    unsigned int length = 0;
    if (gvRenderData(Context(), graph, format.c_str(), &data, &length) != 0 || data == nullptr) {
      if (data != nullptr) gvFreeRenderData(data);
      if (error.empty()) error = "Graphviz cannot render " + format;
      return std::nullopt;
    }
    std::string bytes(data, length);
    gvFreeRenderData(data);
    return bytes;
  });
}

}  // namespace emu
