// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recording canvas of the tests.
#include "platform/recording_canvas.h"

#include "platform/cp1251.h"
#include "platform/geometry.h"

namespace emu {

// Each op takes a copy of the current pen, pen width, brush and font, so a test can check the
// style a shape was drawn in.
TDrawOp RecordingCanvas::Make(TDrawKind kind) const {
  TDrawOp op;
  op.Kind = kind;
  op.Pen = pen_;
  op.PenWidth = penWidth_;
  op.Brush = brush_;
  op.Font = font_;
  return op;
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TDrawOp op = Make(TDrawKind::Rectangle);
  op.X1 = x1; op.Y1 = y1; op.X2 = x2; op.Y2 = y2;
  Ops.push_back(op);
}

void RecordingCanvas::FillRect(int x1, int y1, int x2, int y2) {
  TDrawOp op = Make(TDrawKind::FillRect);
  op.X1 = x1; op.Y1 = y1; op.X2 = x2; op.Y2 = y2;
  Ops.push_back(op);
}

// MoveTo records nothing; it only sets where the next LineTo starts.
void RecordingCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// A line runs from the last pen position, which then moves to the line's end, so successive LineTo
// calls record a connected path. Before any MoveTo, the line starts at (0,0).
void RecordingCanvas::LineTo(int x, int y) {
  TDrawOp op = Make(TDrawKind::Line);
  op.X1 = penX_; op.Y1 = penY_; op.X2 = x; op.Y2 = y;
  Ops.push_back(op);
  penX_ = x;
  penY_ = y;
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  TDrawOp op = Make(TDrawKind::Text);
  op.X1 = x; op.Y1 = y; op.Text = text;
  Ops.push_back(op);
}

// The text is recorded at (x,y), with the clip's right and bottom in X2 and Y2. The clip's left
// and top are dropped.
void RecordingCanvas::TextRect(int x1, int y1, int x2, int y2, int x, int y,
                               const std::string& text) {
  TDrawOp op = Make(TDrawKind::Text);
  op.X1 = x; op.Y1 = y; op.X2 = x2; op.Y2 = y2; op.Text = text;
  (void)x1; (void)y1;
  Ops.push_back(op);
}

// Example: at size 9, three characters give 0.6 × 9 × 3 = 16.2, which rounds to 16.
int RecordingCanvas::TextWidth(const std::string& text) const {
  return Round(0.6 * font_.Size * static_cast<double>(text.size()));
}

// The text is ignored. At size 9, 1.5 × 9 = 13.5, and the half goes to the even neighbour, giving
// 14.
int RecordingCanvas::TextHeight(const std::string&) const { return Round(1.5 * font_.Size); }

std::vector<TDrawOp> RecordingCanvas::OfKind(TDrawKind kind) const {
  std::vector<TDrawOp> out;
  for (const auto& op : Ops)
    if (op.Kind == kind) out.push_back(op);
  return out;
}

// The UTF-8 text is converted once before comparing, because the ops hold Windows-1251 bytes.
std::vector<TDrawOp> RecordingCanvas::TextsEqual(const std::string& utf8) const {
  std::vector<TDrawOp> out;
  std::string wanted = Utf8ToCp1251(utf8);
  for (const auto& op : Ops)
    if (op.Kind == TDrawKind::Text && op.Text == wanted) out.push_back(op);
  return out;
}

}  // namespace emu
