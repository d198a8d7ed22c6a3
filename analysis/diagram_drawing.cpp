// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a laid-out state diagram onto a canvas: curves flattened into lines,
// circles and arrowheads filled row by row, labels in a type that fits the
// boxes Graphviz made for them.
#include "analysis/diagram_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/geometry.h"

namespace emu {

namespace {

inline constexpr TColor kGrey{160, 160, 160};
inline constexpr TColor kHighlight = kYellow;  // the table's current cell
// Circles and stop marks are drawn as 36-sided polygons, 10 degrees a side; a dashed outline skips
// every other side and so shows 18 dashes.
inline constexpr int kCircleSegments = 36;
// Each cubic piece of an edge is flattened into 10 straight lines, t stepping by 0.1.
inline constexpr int kCurveSegments = 10;
// The window's type asks for Verdana and gets DejaVu Sans; the diagram names
// the font Graphviz measured its labels in.
inline constexpr const char* kFontName = kDiagramFont;

// A point in canvas pixels, after At has applied the margin, the scale and the origin.
struct TPixel {
  int X = 0;
  int Y = 0;
};

// Never below 1, so a thin pen or a small box never vanishes: 1 point at scale 0.4 rounds to 0 but
// gives 1.
int PixelsOf(double points, double scale) { return std::max(1, Round(points * scale)); }
// The slack around every box: the 5-point pen of the last step plus 2 pixels, so at scale 1 it is
// 5 + 2 = 7.
int PadAt(double scale) { return PixelsOf(5, scale) + 2; }

// A node's circle and stop mark in picture pixels, wide enough for the
// thickest pen.
TDiagramRect NodeBoxOf(const TDiagramNode& node, double scale) {
  const int pad = PadAt(scale);
  const auto at = [&](double p) { return kDiagramMargin + Round(p * scale); };
  const int cx = at(node.Center.X), cy = at(node.Center.Y);
  // Half the node's size in pixels plus the pad; right and bottom get one more because they are
  // exclusive. A node 54 points wide at scale 1 gives rx = 27 + 7 = 34.
  const int rx = PixelsOf(node.Width / 2, scale) + pad, ry = PixelsOf(node.Height / 2, scale) + pad;
  TDiagramRect box{cx - rx, cy - ry, cx + rx + 1, cy + ry + 1};
  // The stop mark sits beside the circle, so the box is widened to take it in as well.
  if (node.Stops) {
    const int mx = at(node.StopCenter.X), my = at(node.StopCenter.Y);
    const int r = PixelsOf(node.StopSize / 2, scale) + pad;
    box = {std::min(box.Left, mx - r), std::min(box.Top, my - r), std::max(box.Right, mx + r + 1),
           std::max(box.Bottom, my + r + 1)};
  }
  return box;
}

// Holds what one call needs: the canvas, the diagram, the highlight, the scale and the origin.
// Each free function below builds one, uses it once and drops it; font_ is set by SetFontSize and
// put back after any change for bold or colour.
class DiagramPainter {
 public:
  DiagramPainter(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight, double scale,
                 int originX = 0, int originY = 0)
      : canvas_(canvas), diagram_(diagram), highlight_(highlight), scale_(scale), originX_(originX),
        originY_(originY) {}

  // The part of the picture the canvas holds, from the origin on: what lies
  // wholly outside it is passed over, so a part costs what it shows.
  void Draw(int fontSize) {
    // The whole canvas is cleared first, so the drawing only ever adds to white.
    canvas_.SetBrushColor(kWhite);
    canvas_.FillRect(0, 0, canvas_.Width(), canvas_.Height());
    SetFontSize(fontSize);
    // Order matters: edges go under the nodes, which cover their ends; the last step goes over the
    // other edges; labels go on top so no curve crosses their text.
    DrawStart();
    for (const TDiagramEdge& edge : diagram_.Edges)
      if (!IsLastStep(edge) && InView(CurveBox(edge))) DrawEdge(edge);
    for (const TDiagramEdge& edge : diagram_.Edges)
      if (IsLastStep(edge) && InView(CurveBox(edge))) DrawEdge(edge);
    for (const TDiagramNode& node : diagram_.Nodes)
      if (InView(NodeBox(node))) DrawNode(node);
    // Labels are tested against LabelArea, Graphviz's box, which needs no text measured, unlike
    // LabelBox.
    for (const TDiagramEdge& edge : diagram_.Edges)
      if (InView(LabelArea(edge))) DrawLabel(edge);
  }

  // Over a drawing without highlight: the edge of the last step, the nodes it
  // joins and the current state, and the step's label on a cleared box.
  void DrawHighlight(int fontSize) {
    // LabelBox and DrawLabel copy font_, so it must be set first.
    SetFontSize(fontSize);
    const TDiagramEdge* step = LastStep();
    // DrawEdge redraws the step as the wide yellow band with the black line over it.
    if (step != nullptr) DrawEdge(*step);
    for (const TDiagramNode& node : diagram_.Nodes)
      if (IsHighlighted(node)) DrawNode(node);
    // Nodes are drawn even without a step, so the current state alone is still highlighted.
    if (step == nullptr) return;
    const TDiagramRect box = LabelBox(*step);
    canvas_.SetBrushColor(kWhite);
    // The box is in picture pixels and the origin is taken off to place it on the canvas. Clearing
    // it removes the regular label line before the bold one is drawn over that place.
    canvas_.FillRect(box.Left - originX_, box.Top - originY_, box.Right - originX_, box.Bottom - originY_);
    DrawLabel(*step);
  }

  // Where DrawHighlight draws, in picture pixels.
  TDiagramRect HighlightBounds(int fontSize) {
    SetFontSize(fontSize);
    TDiagramRect bounds;
    // Empty boxes are ignored; the first non-empty one replaces the empty start. Adding
    // {5,5,10,10} therefore gives {5,5,10,10}, not {0,0,10,10}.
    const auto add = [&](TDiagramRect r) {
      if (r.Left >= r.Right || r.Top >= r.Bottom) return;
      if (bounds.Left >= bounds.Right) {
        bounds = r;
        return;
      }
      bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top), std::max(bounds.Right, r.Right),
                std::max(bounds.Bottom, r.Bottom)};
    };
    // The same nodes DrawHighlight draws, then the step's curve and label, so the bounds cover
    // each pixel it can touch.
    for (const TDiagramNode& node : diagram_.Nodes)
      if (IsHighlighted(node)) add(NodeBox(node));
    if (const TDiagramEdge* step = LastStep()) {
      add(CurveBox(*step));
      add(LabelBox(*step));
    }
    return bounds;
  }

  // The boxes things are drawn in, in picture pixels, wide enough for the
  // thickest pen.
  TDiagramRect NodeBox(const TDiagramNode& node) const { return NodeBoxOf(node, scale_); }
  TDiagramRect CurveBox(const TDiagramEdge& edge) const {
    // The box comes from the flattened points and the tip, not from the control points, matching
    // what DrawCurve strokes.
    std::vector<TPixel> points = Flatten(edge.Curve);
    if (edge.ArrowTip) points.push_back(At(*edge.ArrowTip));
    if (points.empty()) return {};
    const int pad = Pad();
    TDiagramRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const TPixel& p : points)
      box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X), std::max(box.Bottom, p.Y)};
    // At gives canvas pixels, so the origin is added back for picture pixels. The pad goes on each
    // side, with one more on right and bottom.
    return {box.Left - pad + originX_, box.Top - pad + originY_, box.Right + pad + 1 + originX_,
            box.Bottom + pad + 1 + originY_};
  }
  int Pad() const { return PadAt(scale_); }
  // Where an edge's label can be, from the box Graphviz left for it, which the
  // type chosen fits (without measuring its lines).
  TDiagramRect LabelArea(const TDiagramEdge& edge) const {
    // An edge without lines has no label; the empty box never passes InView.
    if (edge.Lines.empty()) return {};
    const TPixel c = At(edge.LabelCenter);
    // Four pixels of slack each way over half of Graphviz's label size.
    const int rx = Px(edge.LabelSize.X / 2) + 4, ry = Px(edge.LabelSize.Y / 2) + 4;
    return {c.X - rx + originX_, c.Y - ry + originY_, c.X + rx + 1 + originX_, c.Y + ry + 1 + originY_};
  }
  // Whether a box of the picture meets the part the canvas holds.
  bool InView(const TDiagramRect& box) const {
    // The comparisons are strict because right and bottom are exclusive: a box ending exactly at
    // originX does not meet the part.
    return box.Left < originX_ + canvas_.Width() && box.Right > originX_ && box.Top < originY_ + canvas_.Height() &&
           box.Bottom > originY_;
  }

  TPixel At(TGvPoint p) const {
    // Picture pixel = margin + rounded scaled point, less the origin. Point (100, 20) at scale 1.5
    // with origin (0, 0) gives (160, 40).
    return {kDiagramMargin + Round(p.X * scale_) - originX_, kDiagramMargin + Round(p.Y * scale_) - originY_};
  }
  void SetFontSize(int fontSize) {
    font_.Name = kFontName;
    font_.Size = fontSize;
    canvas_.SetFont(font_);
  }
  const TDiagramEdge* LastStep() const {
    for (const TDiagramEdge& edge : diagram_.Edges)
      if (IsLastStep(edge)) return &edge;
    return nullptr;
  }
  bool IsHighlighted(const TDiagramNode& node) const {
    // The current state (0 meaning none) counts, and so do the tail and head of the step when a
    // last-step edge exists.
    return (highlight_.State != 0 && node.State == highlight_.State) ||
           (LastStep() != nullptr && (node.State == highlight_.EdgeFrom || node.State == highlight_.EdgeTo));
  }
  // The box of an edge's label as drawn, bold line included, in picture pixels.
  TDiagramRect LabelBox(const TDiagramEdge& edge) {
    // Every line is measured in bold, so the box holds the bold line whichever column is
    // highlighted; font_ is then set back.
    TFontSpec bold = font_;
    bold.Bold = true;
    canvas_.SetFont(bold);
    int widest = 0;
    for (const TDiagramLine& line : edge.Lines) widest = std::max(widest, LineWidth(line));
    // The height of "Xg" covers ascenders and descenders, one such height per line.
    const int height = canvas_.TextHeight("Xg") * static_cast<int>(edge.Lines.size());
    canvas_.SetFont(font_);
    const TPixel c = At(edge.LabelCenter);
    const int left = c.X - widest / 2 + originX_, top = c.Y - height / 2 + originY_;
    // One pixel of slack above and to the left, two below and to the right since those sides are
    // exclusive.
    return {left - 1, top - 1, left + widest + 2, top + height + 2};
  }
  int Px(double points) const { return PixelsOf(points, scale_); }
  bool IsLastStep(const TDiagramEdge& edge) const {
    // EdgeFrom 0 means no step, so then no edge counts as the last one.
    return highlight_.EdgeFrom != 0 && edge.From == highlight_.EdgeFrom && edge.To == highlight_.EdgeTo;
  }

  // The cp1251 text of a label line with "->" standing for the arrow drawn
  // between its halves.
  static std::string Before(const TDiagramLine& line) { return std::string(1, line.Read) + " "; }
  static std::string After(const TDiagramLine& line) { return std::string(" ") + line.Written + ", " + line.Move; }
  // The arrow is drawn with lines in the room "->" would take, so measuring and drawing agree.
  int ArrowWidth() const { return canvas_.TextWidth("->"); }
  int LineWidth(const TDiagramLine& line) const {
    return canvas_.TextWidth(Before(line)) + ArrowWidth() + canvas_.TextWidth(After(line));
  }

  int ChooseFontSize() {
    TFontSpec font;
    font.Name = kFontName;
    // The starting size is kDiagramFontSize scaled, at least 1.
    font.Size = std::max(1, Round(kDiagramFontSize * scale_));
    const auto fits = [&](int size) {
      font.Size = size;
      font.Bold = true;  // the bold line of the last step must fit too
      canvas_.SetFont(font);
      for (const TDiagramEdge& edge : diagram_.Edges) {
        if (edge.Lines.empty()) continue;
        int widest = 0;
        for (const TDiagramLine& line : edge.Lines) widest = std::max(widest, LineWidth(line));
        const int lineHeight = canvas_.TextHeight("Xg");
        // A label may overrun Graphviz's box by two pixels in either direction before the size
        // fails.
        if (widest > Px(edge.LabelSize.X) + 2 ||
            lineHeight * static_cast<int>(edge.Lines.size()) > Px(edge.LabelSize.Y) + 2)
          return false;
      }
      for (const TDiagramNode& node : diagram_.Nodes)
        if (canvas_.TextWidth(DiagramNodeLabel(node.State)) > Px(node.Width * 0.8)) return false;
      return true;
    };
    // The fits test is handed to FittingSize as 0 when the size fits and 1 when it does not,
    // starting from the scaled size.
    return FittingSize(font.Size, 0, [&](int size) { return fits(size) ? 0 : 1; }, 1);
  }

 private:
  void Polyline(const std::vector<TPixel>& points) {
    if (points.empty()) return;
    canvas_.MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) canvas_.LineTo(points[i].X, points[i].Y);
  }

  // The pixels along a curve of cubic pieces.
  std::vector<TPixel> Flatten(const std::vector<TGvPoint>& curve) const {
    std::vector<TPixel> points;
    if (curve.empty()) return points;
    points.push_back(At(curve[0]));
    // Graphviz gives a start point, then three points for each cubic piece, whose last is the next
    // piece's start. Seven points make two pieces and 1 + 2 × 10 = 21 pixels; points short of a
    // full piece are left out.
    for (size_t i = 0; i + 3 < curve.size(); i += 3) {
      const TGvPoint &p0 = curve[i], &p1 = curve[i + 1], &p2 = curve[i + 2], &p3 = curve[i + 3];
      for (int k = 1; k <= kCurveSegments; ++k) {
        const double t = static_cast<double>(k) / kCurveSegments, u = 1 - t;
        // The cubic Bézier weights, which sum to 1; at t = 1 only d is left, so each piece ends
        // exactly on p3.
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back(At({a * p0.X + b * p1.X + c * p2.X + d * p3.X, a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y}));
      }
    }
    return points;
  }

  // Fills a convex polygon with the brush, one row at a time.
  void FillConvex(const std::vector<TPixel>& polygon) {
    // Fewer than three points enclose nothing to fill.
    if (polygon.size() < 3) return;
    int top = polygon[0].Y, bottom = polygon[0].Y;
    for (const TPixel& p : polygon) {
      top = std::min(top, p.Y);
      bottom = std::max(bottom, p.Y);
    }
    // Rows outside the canvas would only be clipped.
    for (int y = std::max(top, 0); y <= std::min(bottom, canvas_.Height()); ++y) {
      double left = 1e9, right = -1e9;
      for (size_t i = 0; i < polygon.size(); ++i) {
        const TPixel a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Only the sides that span this row matter.
        if ((y < a.Y && y < b.Y) || (y > a.Y && y > b.Y)) continue;
        // A flat side gives both its ends and no slope, which would divide by zero.
        if (a.Y == b.Y) {
          left = std::min({left, double(a.X), double(b.X)});
          right = std::max({right, double(a.X), double(b.X)});
          continue;
        }
        // Where the side crosses row y, interpolated along it.
        const double x = a.X + double(y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
      // Fills one pixel-high row between the outermost crossings, when some side spans the row.
      if (left <= right) canvas_.FillRect(Round(left), y, Round(right) + 1, y + 1);
    }
  }

  void DrawArrowhead(TPixel from, TPixel tip, TColor color) {
    // The head's base corners lie a third of its length to each side of `from`. From (0,0) to a
    // tip at (9,0), half is 3 and the corners are (0,3) and (0,-3).
    const double dx = tip.X - from.X, dy = tip.Y - from.Y, length = std::hypot(dx, dy);
    // Under a pixel long there is no direction to point.
    if (length < 1) return;
    const double half = length / 3, nx = -dy / length * half, ny = dx / length * half;
    canvas_.SetBrushColor(color);
    FillConvex({tip, {Round(from.X + nx), Round(from.Y + ny)}, {Round(from.X - nx), Round(from.Y - ny)}});
  }

  void DrawCurve(const std::vector<TGvPoint>& curve, const std::optional<TGvPoint>& tip, TColor color, int width) {
    const std::vector<TPixel> points = Flatten(curve);
    canvas_.SetPenColor(color);
    canvas_.SetPenWidth(width);
    Polyline(points);
    // The curve stops short of the tip; a line bridges the gap and the head is filled over its
    // end.
    if (tip && !points.empty()) {
      canvas_.Line(points.back().X, points.back().Y, At(*tip).X, At(*tip).Y);
      DrawArrowhead(points.back(), At(*tip), color);
    }
  }

  void DrawStart() {
    if (!diagram_.StartCurve.empty()) DrawCurve(diagram_.StartCurve, diagram_.StartArrowTip, kBlack, Px(1));
  }

  void DrawEdge(const TDiagramEdge& edge) {
    // The wide yellow stroke goes first and the 1.5-point black line over it, so the yellow shows
    // as a band around the line.
    if (IsLastStep(edge)) DrawCurve(edge.Curve, edge.ArrowTip, kHighlight, Px(5));
    DrawCurve(edge.Curve, edge.ArrowTip, kBlack, Px(IsLastStep(edge) ? 1.5 : 1));
    // Pen width is reset to 1, the width the other steps expect.
    canvas_.SetPenWidth(1);
  }

  std::vector<TPixel> Circle(const TDiagramNode& node, double inset) const {
    std::vector<TPixel> points;
    // An ellipse from the node's width and height, each radius reduced by the inset.
    const double rx = node.Width / 2 - inset, ry = node.Height / 2 - inset;
    for (int k = 0; k < kCircleSegments; ++k) {
      const double a = 2 * std::numbers::pi * k / kCircleSegments;
      points.push_back(At({node.Center.X + rx * std::cos(a), node.Center.Y + ry * std::sin(a)}));
    }
    return points;
  }

  void Outline(const std::vector<TPixel>& circle, bool dashed) {
    for (size_t k = 0; k < circle.size(); ++k) {
      // A dashed outline draws only the even sides.
      if (dashed && k % 2 == 1) continue;
      // The last side wraps to the first point to close the outline.
      const TPixel a = circle[k], b = circle[(k + 1) % circle.size()];
      canvas_.Line(a.X, a.Y, b.X, b.Y);
    }
  }

  // A bull's eye beside the state: a ring and a dot in it.
  void DrawStopMark(const TDiagramNode& node, TColor color) {
    std::vector<TPixel> ring, dot;
    // The dot's radius is 0.55 of the ring's.
    const double r = node.StopSize / 2;
    for (int k = 0; k < kCircleSegments; ++k) {
      const double a = 2 * std::numbers::pi * k / kCircleSegments;
      ring.push_back(At({node.StopCenter.X + r * std::cos(a), node.StopCenter.Y + r * std::sin(a)}));
      dot.push_back(At({node.StopCenter.X + r * 0.55 * std::cos(a), node.StopCenter.Y + r * 0.55 * std::sin(a)}));
    }
    // The white fill hides any edge passing under the mark.
    canvas_.SetBrushColor(kWhite);
    FillConvex(ring);
    canvas_.SetPenColor(color);
    canvas_.SetPenWidth(Px(1));
    Outline(ring, false);
    canvas_.SetBrushColor(color);
    FillConvex(dot);
    canvas_.SetPenWidth(1);
  }

  void DrawNode(const TDiagramNode& node) {
    const std::vector<TPixel> circle = Circle(node, 0);
    // Only the current state is filled yellow; the other end of the step keeps a white fill.
    canvas_.SetBrushColor(node.State == highlight_.State && highlight_.State != 0 ? kHighlight : kWhite);
    FillConvex(circle);
    // Unreachable wins over an empty target: grey and dashed rather than red and 2 points thick.
    const TColor color = node.Unreachable ? kGrey : node.EmptyTarget ? kRed : kBlack;
    canvas_.SetPenColor(color);
    canvas_.SetPenWidth(Px(node.EmptyTarget ? 2 : 1));
    Outline(circle, node.Unreachable);
    canvas_.SetPenWidth(1);
    if (node.Stops) DrawStopMark(node, node.Unreachable ? kGrey : kBlack);
    TFontSpec font = font_;
    font.Color = node.Unreachable ? kGrey : kBlack;
    canvas_.SetFont(font);
    const std::string label = DiagramNodeLabel(node.State);
    const TPixel center = At(node.Center);
    // Centred on the node by the label's measured width and height.
    canvas_.TextOut(center.X - canvas_.TextWidth(label) / 2, center.Y - canvas_.TextHeight(label) / 2, label);
  }

  void DrawLabel(const TDiagramEdge& edge) {
    if (edge.Lines.empty()) return;
    const int lineHeight = canvas_.TextHeight("Xg");
    const TPixel center = At(edge.LabelCenter);
    int widest = 0;
    canvas_.SetFont(font_);
    for (const TDiagramLine& line : edge.Lines) widest = std::max(widest, LineWidth(line));
    // All lines start at one left edge, and the block is centred on the label centre.
    const int left = center.X - widest / 2;
    int y = center.Y - lineHeight * static_cast<int>(edge.Lines.size()) / 2;
    for (const TDiagramLine& line : edge.Lines) {
      TFontSpec font = font_;
      // Only the line of the step's column is bold, and only on the last-step edge.
      font.Bold = IsLastStep(edge) && line.Column == highlight_.Column;
      canvas_.SetFont(font);
      int x = left;
      canvas_.TextOut(x, y, Before(line));
      x += canvas_.TextWidth(Before(line));
      // The arrowhead strokes reach back a third of the arrow's width, at least 2 pixels, above
      // and below the shaft's end.
      const int arrow = ArrowWidth(), mid = y + lineHeight / 2, head = std::max(2, arrow / 3);
      canvas_.SetPenColor(kBlack);
      canvas_.SetPenWidth(font.Bold ? 2 : 1);
      canvas_.Line(x, mid, x + arrow - 1, mid);
      canvas_.Line(x + arrow - 1 - head, mid - head, x + arrow - 1, mid);
      canvas_.Line(x + arrow - 1 - head, mid + head, x + arrow - 1, mid);
      canvas_.SetPenWidth(1);
      canvas_.TextOut(x + arrow, y, After(line));
      y += lineHeight;
    }
    // font_ is restored after the per-line bold changes.
    canvas_.SetFont(font_);
  }

  Canvas& canvas_;
  const TStateDiagram& diagram_;
  const TDiagramHighlight& highlight_;
  double scale_;
  int originX_;
  int originY_;
  TFontSpec font_;
};

}  // namespace

int DiagramPictureWidth(const TStateDiagram& diagram, double scale) {
  // The layout's size scaled, plus a margin on each side: 300 points at scale 2 give 600 + 20 =
  // 620.
  return Round(diagram.Width * scale) + 2 * kDiagramMargin;
}

int DiagramPictureHeight(const TStateDiagram& diagram, double scale) {
  return Round(diagram.Height * scale) + 2 * kDiagramMargin;
}

void DrawDiagramHighlight(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight,
                          double scale, int fontSize, int originX, int originY) {
  DiagramPainter(canvas, diagram, highlight, scale, originX, originY).DrawHighlight(fontSize);
}

TDiagramRect DiagramHighlightBounds(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight,
                                    double scale, int fontSize) {
  // Measuring changes the canvas's font, so it is saved here and put back after.
  const TFontSpec kept = canvas.Font();
  const TDiagramRect bounds = DiagramPainter(canvas, diagram, highlight, scale).HighlightBounds(fontSize);
  canvas.SetFont(kept);
  return bounds;
}

TDiagramRect DiagramNodeBounds(const TDiagramNode& node, double scale) { return NodeBoxOf(node, scale); }

int DiagramFontSize(Canvas& canvas, const TStateDiagram& diagram, double scale) {
  const TFontSpec kept = canvas.Font();
  // No highlight is given, because the size depends on the diagram and the scale only.
  const TDiagramHighlight none;
  const int size = DiagramPainter(canvas, diagram, none, scale).ChooseFontSize();
  canvas.SetFont(kept);
  return size;
}

void DrawStateDiagram(Canvas& canvas, const TStateDiagram& diagram, const TDiagramHighlight& highlight,
                      double scale, int fontSize, int originX, int originY) {
  DiagramPainter(canvas, diagram, highlight, scale, originX, originY).Draw(fontSize);
}

const TDiagramNode* DiagramNodeAt(const TStateDiagram& diagram, double scale, int x, int y) {
  for (const TDiagramNode& node : diagram.Nodes) {
    // The pixel is taken back to layout points by removing the margin and dividing by the scale.
    // With no origin, x and y are whole-picture pixels.
    const double dx = (x - kDiagramMargin) / scale - node.Center.X, dy = (y - kDiagramMargin) / scale - node.Center.Y;
    const double rx = node.Width / 2, ry = node.Height / 2;
    // A point is inside a node when it satisfies the ellipse inequality. A node of zero width or
    // height never matches, and the check avoids dividing by zero; the first node hit in order
    // wins.
    if (rx > 0 && ry > 0 && dx * dx / (rx * rx) + dy * dy / (ry * ry) <= 1) return &node;
  }
  return nullptr;
}

}  // namespace emu
