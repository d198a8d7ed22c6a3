// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Graphviz's JSON output read into a TGvGraph: a small JSON reader, then the
// graph's box, the nodes' places and sizes, the edges' curves, arrow tips and
// label boxes taken from the attributes Graphviz writes for them.
#include "analysis/graphviz_json.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/cp1251.h"

namespace emu {

namespace {

struct TJson {
  enum class TKind { Null, Bool, Number, String, Array, Object } Kind = TKind::Null;
  double Number = 0;
  std::string String;  // a string, or "true"/"false"
  std::vector<TJson> Items;
  // An object's members in order (names, then values: a pair would need the
  // type complete here).
  std::vector<std::string> Names;
  std::vector<TJson> Values;

  const TJson* Member(const std::string& name) const;
  std::string Text(const std::string& name) const;
  std::optional<double> NumberOf(const std::string& name) const;
};

const TJson* TJson::Member(const std::string& name) const {
  for (size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return &Values[i];
  return nullptr;
}

std::string TJson::Text(const std::string& name) const {
  const TJson* value = Member(name);
  return value != nullptr && value->Kind == TKind::String ? value->String : std::string();
}

std::optional<double> TJson::NumberOf(const std::string& name) const {
  const TJson* value = Member(name);
  if (value == nullptr || value->Kind != TKind::Number) return std::nullopt;
  return value->Number;
}

// Reads JSON as RFC 8259 has it; nesting is bounded so that a hostile text
// cannot exhaust the stack.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  std::optional<TJson> Document(std::string& error) {
    TJson value;
    if (!Value(value, 0) || (Space(), at_ != text_.size())) {
      error = "not JSON (at byte " + std::to_string(at_) + ")";
      return std::nullopt;
    }
    return value;
  }

 private:
  static constexpr int kDeepest = 64;

  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w(word);
    if (text_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }

  bool Value(TJson& value, int depth) {
    if (depth > kDeepest) return false;
    Space();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return Object(value, depth);
    if (c == '[') return Array(value, depth);
    if (c == '"') {
      value.Kind = TJson::TKind::String;
      return String(value.String);
    }
    if (Word("true") || Word("false")) {
      value.Kind = TJson::TKind::Bool;
      value.String = c == 't' ? "true" : "false";
      return true;
    }
    if (Word("null")) return true;
    return Number(value);
  }

  bool Number(TJson& value) {
    const size_t start = at_;
    while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos) ++at_;
    if (at_ == start) return false;
    const char* const end = text_.data() + at_;
    value.Kind = TJson::TKind::Number;
    return ReadDecimal(text_.data() + start, end, value.Number) == end;
  }

  bool Hex4(unsigned& code) {
    if (at_ + 4 > text_.size()) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
      if (digit < 0) return false;
      code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
  }

  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char e = text_[at_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = 0;
          if (!Hex4(code)) return false;
          // A character beyond the first plane comes as a pair of surrogates.
          if (code >= 0xD800 && code < 0xDC00 && Word("\\u")) {
            unsigned low = 0;
            if (!Hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  bool Array(TJson& value, int depth) {
    ++at_;
    value.Kind = TJson::TKind::Array;
    if (Take(']')) return true;
    do {
      if (!Value(value.Items.emplace_back(), depth + 1)) return false;
    } while (Take(','));
    return Take(']');
  }

  bool Object(TJson& value, int depth) {
    ++at_;
    value.Kind = TJson::TKind::Object;
    if (Take('}')) return true;
    do {
      Space();
      if (at_ >= text_.size() || text_[at_] != '"') return false;
      if (!String(value.Names.emplace_back()) || !Take(':') || !Value(value.Values.emplace_back(), depth + 1))
        return false;
    } while (Take(','));
    return Take('}');
  }

  const std::string& text_;
  size_t at_ = 0;
};

// Numbers separated by commas ("x,y", "llx,lly,urx,ury"), exactly `count` of
// them, or nothing.
std::optional<std::vector<double>> NumbersOf(const std::string& text, size_t count) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  const char* const end = at + text.size();
  while (numbers.size() < count) {
    double number = 0;
    const char* const next = ReadDecimal(at, end, number);
    if (next == at) return std::nullopt;
    numbers.push_back(number);
    at = next;
    if (numbers.size() < count && (at == end || *at++ != ',')) return std::nullopt;
  }
  if (at != end) return std::nullopt;
  return numbers;
}

// A node's width or height: 0 when it is not a number.
double InchesOf(const std::string& text) {
  double number = 0;
  ReadDecimal(text.data(), text.data() + text.size(), number);
  return number;
}

// "x,y" in Graphviz's points, y upwards.
std::optional<TGvPoint> PointOf(const std::string& text) {
  const auto numbers = NumbersOf(text, 2);
  if (!numbers) return std::nullopt;
  return TGvPoint{(*numbers)[0], (*numbers)[1]};
}

// The attributes a node or an edge was written with: its string members but
// its name and Graphviz's drawing operations ("_draw_" and the like).
std::map<std::string, std::string> AttributesOf(const TJson& object) {
  std::map<std::string, std::string> attributes;
  for (size_t i = 0; i < object.Names.size(); ++i) {
    const std::string& key = object.Names[i];
    const TJson& value = object.Values[i];
    if (key != "name" && !key.starts_with('_') && value.Kind == TJson::TKind::String && !value.String.empty())
      attributes[key] = value.String;
  }
  return attributes;
}

// An edge label's box as Graphviz sized it: as wide as its widest line, a
// line's height (1.2 of its type size) a line. The output gives the lines'
// drawing operations, not the box.
TGvPoint LabelSizeOf(const TJson& edge) {
  TGvPoint size;
  const TJson* ops = edge.Member("_ldraw_");
  if (ops == nullptr) return size;
  double typeSize = 14;  // Graphviz's default
  for (const TJson& op : ops->Items) {
    const std::string kind = op.Text("op");
    if (kind == "F") typeSize = op.NumberOf("size").value_or(typeSize);
    if (kind != "T") continue;
    size.X = std::max(size.X, op.NumberOf("width").value_or(0));
    size.Y += typeSize * 1.2;
  }
  return size;
}

}  // namespace

// Not strtod: in the page's module it brings software long-double arithmetic
// several times the size of this.
const char* ReadDecimal(const char* at, const char* end, double& number) {
  // Exactly representable, so one product or quotient rounds as strtod does.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr uint64_t kKept = 100000000000000000;  // 10^17: more digits than a double tells apart
  const auto isDigit = [end](const char* p) { return p != end && *p >= '0' && *p <= '9'; };
  const char* p = at;
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  uint64_t digits = 0;
  int exponent = 0;
  bool any = false;
  for (; isDigit(p); ++p, any = true) {
    if (digits < kKept)
      digits = digits * 10 + (*p - '0');
    else
      ++exponent;
  }
  if (p != end && *p == '.') {
    const char* fraction = p + 1;
    for (; isDigit(fraction); ++fraction, any = true) {
      if (digits >= kKept) continue;
      digits = digits * 10 + (*fraction - '0');
      --exponent;
    }
    if (any) p = fraction;
  }
  if (!any) return at;
  if (p != end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    const bool down = q != end && *q == '-';
    if (q != end && (*q == '-' || *q == '+')) ++q;
    if (isDigit(q)) {
      int power = 0;
      for (; isDigit(q); ++q) power = std::min(power * 10 + (*q - '0'), 100000);
      exponent += down ? -power : power;
      p = q;
    }
  }
  double value = static_cast<double>(digits);
  if (digits != 0) {
    for (; exponent > 22; exponent -= 22) value *= kPowers[22];
    for (; exponent < -22; exponent += 22) value /= kPowers[22];
    value = exponent >= 0 ? value * kPowers[exponent] : value / kPowers[-exponent];
  }
  number = negative ? -value : value;
  return p;
}

std::optional<TGvGraph> ReadGraphvizJson(const std::string& json, std::string& error) {
  error.clear();
  const std::optional<TJson> document = JsonReader(json).Document(error);
  if (!document) return std::nullopt;
  const auto refuse = [&](const std::string& why) -> std::optional<TGvGraph> {
    error = why;
    return std::nullopt;
  };
  if (document->Kind != TJson::TKind::Object) return refuse("not a graph");
  const auto box = NumbersOf(document->Text("bb"), 4);
  if (!box) return refuse("the graph is not laid out (no \"bb\")");
  const double left = (*box)[0], bottom = (*box)[1], right = (*box)[2], top = (*box)[3];
  TGvGraph graph;
  graph.Width = right - left;
  graph.Height = top - bottom;
  const auto place = [&](TGvPoint p) { return TGvPoint{p.X - left, top - p.Y}; };

  // Subgraphs come first among the objects; an edge names its nodes by their
  // number among all the objects.
  const size_t subgraphs = static_cast<size_t>(document->NumberOf("_subgraph_cnt").value_or(0));
  std::map<double, std::string> names;
  if (const TJson* objects = document->Member("objects")) {
    for (size_t i = subgraphs; i < objects->Items.size(); ++i) {
      const TJson& object = objects->Items[i];
      TGvNode node;
      node.Name = object.Text("name");
      node.Attributes = AttributesOf(object);
      const auto center = PointOf(object.Text("pos"));
      if (!center) return refuse("node " + node.Name + " has no position");
      node.Center = place(*center);
      node.Width = InchesOf(object.Text("width")) * 72;
      node.Height = InchesOf(object.Text("height")) * 72;
      names[object.NumberOf("_gvid").value_or(static_cast<double>(i))] = node.Name;
      graph.Nodes.push_back(std::move(node));
    }
  }
  if (const TJson* edges = document->Member("edges")) {
    for (const TJson& object : edges->Items) {
      const auto tail = names.find(object.NumberOf("tail").value_or(-1));
      const auto head = names.find(object.NumberOf("head").value_or(-1));
      if (tail == names.end() || head == names.end()) return refuse("an edge joins no nodes of the graph");
      TGvEdge edge;
      edge.Tail = tail->second;
      edge.Head = head->second;
      edge.Attributes = AttributesOf(object);
      // "e,x,y x,y x,y ...": the arrow's tip, then the curve's points; only
      // the first piece of a curve is drawn, as on the desktop.
      std::string pos = object.Text("pos");
      pos = pos.substr(0, pos.find(';'));
      for (size_t from = pos.find_first_not_of(' '); from != std::string::npos;
           from = pos.find_first_not_of(' ', from)) {
        const size_t to = std::min(pos.find(' ', from), pos.size());
        const std::string word = pos.substr(from, to - from);
        from = to;
        const bool tip = word.starts_with("e,"), start = word.starts_with("s,");
        const auto p = PointOf(tip || start ? word.substr(2) : word);
        if (!p) return refuse("edge " + edge.Tail + " -> " + edge.Head + " has no curve");
        if (tip)
          edge.ArrowTip = place(*p);
        else if (!start)
          edge.Curve.push_back(place(*p));
      }
      const std::string label = !object.Text("lp").empty() ? object.Text("lp") : object.Text("xlp");
      if (const auto center = PointOf(label)) {
        edge.LabelCenter = place(*center);
        edge.LabelSize = LabelSizeOf(object);
      }
      graph.Edges.push_back(std::move(edge));
    }
  }
  return graph;
}

}  // namespace emu
