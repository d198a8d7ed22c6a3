// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram of any program the reader takes, whatever its comments and
// symbols hold: Graphviz's own parser reads its DOT back with the diagram's
// nodes and edges, and the SVG Graphviz draws from it holds no control byte and
// shows every comment (as a tooltip) and every edge line exactly as the
// diagram shows them.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/diagram.h"
#include "analysis/graphviz.h"
#include "fuzz/fuzz_check.h"
#include "turing/program_file.h"

using namespace emu;

namespace {

// Graphviz keeps a run of spaces in SVG by writing all but its first as
// no-break spaces: a text compares with them as spaces.
std::string SpacesPlain(std::string utf8) {
  for (size_t at; (at = utf8.find("\xC2\xA0")) != std::string::npos;) utf8.replace(at, 2, " ");
  return utf8;
}

// An XML text with its entities read: the named five and numeric ones.
std::string XmlText(const std::string& xml) {
  std::string out;
  for (size_t i = 0; i < xml.size();) {
    if (xml[i] != '&') {
      out += xml[i++];
      continue;
    }
    const size_t end = xml.find(';', i);
    fuzz::Require(end != std::string::npos, "an entity of the SVG ends");
    const std::string name = xml.substr(i + 1, end - i - 1);
    static const std::map<std::string, std::string> named = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    if (const auto found = named.find(name); found != named.end()) {
      out += found->second;
    } else {
      fuzz::Require(name.size() > 1 && name[0] == '#', "an entity of the SVG is known");
      const unsigned long code = name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16) : std::stoul(name.substr(1));
      fuzz::Require(code > 0 && code < 0x10000, "a numeric entity of the SVG is a character");
      if (code < 0x80) {
        out += static_cast<char>(code);
      } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      }
    }
    i = end + 1;
  }
  return SpacesPlain(out);
}

// The text between `open` and the next `close` after `from`; moves `from` past it.
bool NextBetween(const std::string& text, const std::string& open, const std::string& close, size_t& from,
                 std::string& between) {
  const size_t start = text.find(open, from);
  if (start == std::string::npos) return false;
  const size_t stop = text.find(close, start + open.size());
  fuzz::Require(stop != std::string::npos, "an SVG element or attribute ends");
  between = text.substr(start + open.size(), stop - start - open.size());
  from = stop + close.size();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto loaded = ParseTuringFile(fuzz::Bytes(data, size));
  if (!loaded) return 0;
  const TStateDiagram diagram = BuildStateDiagram(loaded->Program);
  const std::string dot = WriteDiagramDot(diagram);
  for (const char c : dot) fuzz::Require(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "no control byte in DOT");

  std::string error;
  const auto read = ReadDotGraph(dot, error);
  fuzz::Require(read.has_value(), "Graphviz reads the DOT back");
  std::vector<std::string> expectedNodes = {"start"}, nodes;
  for (const TDiagramNode& node : diagram.Nodes) {
    expectedNodes.push_back(DiagramNodeName(node.State));
    if (node.Stops) expectedNodes.push_back(DiagramStopName(node.State));
  }
  for (const TGvNode& node : read->Nodes) nodes.push_back(node.Name);
  std::sort(expectedNodes.begin(), expectedNodes.end());
  std::sort(nodes.begin(), nodes.end());
  fuzz::Require(nodes == expectedNodes, "the DOT's nodes are the diagram's");
  fuzz::Require(read->Edges.size() == diagram.Edges.size() + 1, "the DOT's edges are the diagram's and the start");

  const auto svg = RenderDotGraph(dot, "svg", error);
  fuzz::Require(svg.has_value(), "Graphviz draws the DOT");
  for (const char c : *svg)
    fuzz::Require(static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t' || c == '\r',
                  "no control byte in SVG");

  std::map<std::string, std::string> tooltips;  // node name -> tooltip shown
  std::multiset<std::string> texts;
  for (size_t at = 0; at < svg->size();) {
    const size_t title = svg->find("<title>", at), text = svg->find("<text", at);
    if (title == std::string::npos && text == std::string::npos) break;
    std::string between;
    if (title < text) {
      at = title;
      NextBetween(*svg, "<title>", "</title>", at, between);
      const std::string name = XmlText(between);
      const size_t nextTitle = svg->find("<title>", at), link = svg->find("xlink:title=\"", at);
      if (link != std::string::npos && link < nextTitle) {
        size_t from = link;
        NextBetween(*svg, "xlink:title=\"", "\"", from, between);
        tooltips[name] = XmlText(between);
      }
    } else {
      at = svg->find('>', text);
      fuzz::Require(at != std::string::npos, "an SVG text element opens");
      NextBetween(*svg, ">", "</text>", at, between);
      texts.insert(XmlText(between));
    }
  }
  std::multiset<std::string> expectedTexts;
  for (const TDiagramNode& node : diagram.Nodes) {
    expectedTexts.insert(DiagramNodeLabel(node.State));
    if (node.Comment.empty()) continue;
    const auto shown = tooltips.find(DiagramNodeName(node.State));
    fuzz::Require(shown != tooltips.end() && shown->second == SpacesPlain(DiagramShownText(node.Comment)),
                  "every comment shows as typed");
  }
  for (const TDiagramEdge& edge : diagram.Edges)
    for (const TDiagramLine& line : edge.Lines) expectedTexts.insert(SpacesPlain(DiagramLineText(line)));
  fuzz::Require(texts == expectedTexts, "every node label and edge line shows as the diagram shows it");
  return 0;
}
