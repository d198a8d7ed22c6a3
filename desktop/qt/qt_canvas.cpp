// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// QPainter behind the Canvas interface.
#include "desktop/qt/qt_canvas.h"

#include <QFontMetrics>

#include "desktop/qt/qt_text.h"

namespace emu {

// The colour is always fully opaque.
QColor ToQColor(TColor color) { return QColor(color.Red, color.Green, color.Blue); }

QFont MakeQFont(const TFontSpec& font) {
  QFont f(QString::fromStdString(font.Name));
  // A size of zero or below becomes 1 point, as setPointSize needs a positive value.
  f.setPointSize(font.Size > 0 ? font.Size : 1);
  f.setBold(font.Bold);
  return f;
}

// The painter begins on the pixmap here and stays active until the canvas is destroyed.
QtCanvas::QtCanvas(QPixmap& pixmap, const TCanvasState& state)
    : pixmap_(pixmap),
      painter_(&pixmap),
      pen_(state.Pen),
      penWidth_(state.PenWidth),
      brush_(state.Brush),
      font_(state.Font) {
  // The carried pen and font are applied at once so the first call draws with them; the brush is
  // only a colour, used by each fill.
  ApplyPen();
  painter_.setFont(MakeQFont(font_));
}

void QtCanvas::ApplyPen() {
  QPen pen(ToQColor(pen_));
  pen.setWidth(penWidth_);
  // Square caps let a line cover its end point.
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
}

void QtCanvas::SetPenColor(TColor color) {
  pen_ = color;
  ApplyPen();
}

void QtCanvas::SetPenWidth(int width) {
  penWidth_ = width;
  ApplyPen();
}

void QtCanvas::SetBrushColor(TColor color) { brush_ = color; }

void QtCanvas::SetFont(const TFontSpec& font) {
  font_ = font;
  painter_.setFont(MakeQFont(font));
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Touch(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  // x2 and y2 are exclusive: the rectangle 0..10 fills columns 0 to 9.
  painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), ToQColor(brush_));
  // With no brush, drawRect only outlines over the fill just made.
  painter_.setBrush(Qt::NoBrush);
  // The pen is kept inside the area: with width 3 and x 0..10, inset is 1 and the right edge 8, so
  // the pen covers 0..2 and 7..9.
  int inset = penWidth_ / 2;
  painter_.drawRect(QRect(QPoint(x1 + inset, y1 + inset),
                          QPoint(x2 - 1 - (penWidth_ - 1 - inset), y2 - 1 - (penWidth_ - 1 - inset))));
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  Touch(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), ToQColor(brush_));
}

void QtCanvas::MoveTo(int x, int y) { at_ = QPoint(x, y); }

void QtCanvas::LineTo(int x, int y) {
  const int w = penWidth_;
  // The line's box is widened by the pen width on every side to take in its caps.
  Touch(QRect(at_, QPoint(x, y)).normalized().adjusted(-w, -w, w, w));
  painter_.drawLine(at_, QPoint(x, y));
  // The current point moves to the end, so LineTo calls chain.
  at_ = QPoint(x, y);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  painter_.save();
  // Text takes the font's colour; save and restore put the drawing pen back after.
  painter_.setPen(ToQColor(font_.Color));
  QFontMetrics m(painter_.font());
  // Measuring the text would lay it out a second time: the rest of the row is marked instead.
  Touch(QRect(x - 2, y - 2, pixmap_.width() - x + 4, m.height() + 4));
  // y is the top of the text, so the ascent is added to reach the baseline.
  painter_.drawText(QPoint(x, y + m.ascent()), ToQ(text));
  painter_.restore();
}

void QtCanvas::TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) {
  painter_.save();
  // Clipping keeps the text inside the rectangle, even when (x, y) starts it outside.
  painter_.setClipRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  Touch(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  painter_.setPen(ToQColor(font_.Color));
  QFontMetrics m(painter_.font());
  painter_.drawText(QPoint(x, y + m.ascent()), ToQ(text));
  painter_.restore();
}

int QtCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(painter_.font()).horizontalAdvance(ToQ(text));
}

// The text is ignored: every text is as high as a line of the current font.
int QtCanvas::TextHeight(const std::string&) const { return QFontMetrics(painter_.font()).height(); }

}  // namespace emu
