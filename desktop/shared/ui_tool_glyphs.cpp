// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tool-button glyphs of the emulator windows.
#include "desktop/shared/ui_tool_glyphs.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace emu {

namespace {

const QColor kInk(40, 40, 40);
const QColor kRun(30, 140, 40);
const QColor kTape(250, 240, 200);
const QColor kPencil(220, 120, 30);

// A strip of three cells, as the tape looks in the window.
void PaintTape(QPainter& p, double s) {
  // The tape is a strip 0.84 of the size wide and 0.3 high. It is split into three cells of 0.28
  // by the lines at 0.36 and 0.64. At size 24 the pen is 1 pixel wide and the strip runs from x
  // 1.92 to 22.08.
  p.setPen(QPen(kInk, s / 24));
  p.setBrush(kTape);
  p.drawRect(QRectF(s * 0.08, s * 0.55, s * 0.84, s * 0.3));
  for (double x : {0.36, 0.64}) p.drawLine(QPointF(s * x, s * 0.55), QPointF(s * x, s * 0.85));
}

// A small table of states.
void PaintTable(QPainter& p, double s) {
  p.setPen(QPen(kInk, s / 24));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(s * 0.08, s * 0.1, s * 0.7, s * 0.78));
  for (double y : {0.3, 0.5, 0.7}) p.drawLine(QPointF(s * 0.08, s * y), QPointF(s * 0.78, s * y));
  p.drawLine(QPointF(s * 0.3, s * 0.1), QPointF(s * 0.3, s * 0.88));
}

// A word of three letters in its cells, as the word display shows it.
void PaintWord(QPainter& p, double s) {
  PaintTape(p, s);
  // The font is copied from the painter so only its size and weight change. The pixel size is at
  // least 1: at size 3 the product 0.72 truncates to 0, which would be no usable font.
  QFont font = p.font();
  font.setPixelSize(std::max(1, static_cast<int>(s * 0.24)));
  font.setBold(true);
  p.setFont(font);
  const char* letters[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i)
    p.drawText(QRectF(s * (0.08 + 0.28 * i), s * 0.55, s * 0.28, s * 0.3), Qt::AlignCenter, letters[i]);
}

// A short list of rules, each with its arrow.
void PaintRules(QPainter& p, double s) {
  PaintTable(p, s);
  // The arrows sit in the table's right column, right of the divider at 0.3. Each is a shaft
  // ending at 0.6 and two strokes meeting it there, one per table row.
  p.setPen(QPen(kInk, s / 20));
  for (double y : {0.2, 0.4, 0.6, 0.79}) {
    p.drawLine(QPointF(s * 0.38, s * y), QPointF(s * 0.6, s * y));
    p.drawLine(QPointF(s * 0.53, s * (y - 0.04)), QPointF(s * 0.6, s * y));
    p.drawLine(QPointF(s * 0.53, s * (y + 0.04)), QPointF(s * 0.6, s * y));
  }
}

// A pencil lying from the upper right down to the left.
void PaintPencil(QPainter& p, double s) {
  QPolygonF body;
  // The pencil is one filled five-point outline. Callers paint it after a base glyph so that it
  // lies over the base.
  body << QPointF(s * 0.95, s * 0.12) << QPointF(s * 0.82, s * 0.02) << QPointF(s * 0.42, s * 0.52)
       << QPointF(s * 0.4, s * 0.7) << QPointF(s * 0.56, s * 0.62);
  p.setPen(QPen(kInk, s / 24));
  p.setBrush(kPencil);
  p.drawPolygon(body);
}

QPolygonF Triangle(double s, double left, double right) {
  QPolygonF t;
  t << QPointF(s * left, s * 0.15) << QPointF(s * right, s * 0.5) << QPointF(s * left, s * 0.85);
  return t;
}

void PaintRun(QPainter& p, double s) {
  p.setPen(QPen(kInk, s / 24));
  p.setBrush(kRun);
  p.drawPolygon(Triangle(s, 0.25, 0.85));
}

void PaintStep(QPainter& p, double s) {
  p.setPen(QPen(kInk, s / 24));
  p.setBrush(kRun);
  // Step is a narrower run triangle with a bar to its right, from 0.66 to 0.80.
  p.drawPolygon(Triangle(s, 0.15, 0.6));
  p.drawRect(QRectF(s * 0.66, s * 0.15, s * 0.14, s * 0.7));
}

// An arrow turning back to the left: undo.
void PaintBack(QPainter& p, double s) {
  QPainterPath arc;
  arc.moveTo(s * 0.3, s * 0.42);
  arc.cubicTo(s * 0.45, s * 0.15, s * 0.9, s * 0.2, s * 0.85, s * 0.55);
  arc.cubicTo(s * 0.82, s * 0.8, s * 0.55, s * 0.85, s * 0.45, s * 0.82);
  // The curve is stroked with a thick round-capped pen and no brush, so it is not filled. The head
  // is then filled in ink with no pen, so its edge is not outlined.
  p.setPen(QPen(kInk, s / 10, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  QPolygonF head;
  head << QPointF(s * 0.08, s * 0.45) << QPointF(s * 0.42, s * 0.2) << QPointF(s * 0.42, s * 0.62);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(head);
}

}  // namespace

QPixmap BuiltInToolGlyph(int index, int size) {
  QPixmap pixmap(size, size);
  // The pixmap starts transparent, so anything outside the glyph shows the button behind it. An
  // index with no case returns this blank square.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  switch (index) {
    // For the edit glyphs the base is painted first and the pencil last, so the pencil overlaps
    // the base.
    case 1: PaintTape(p, s); PaintPencil(p, s); break;
    case 2: PaintTable(p, s); PaintPencil(p, s); break;
    case 3: PaintRun(p, s); break;
    case 4: PaintStep(p, s); break;
    case 5: PaintBack(p, s); break;
    case 6: PaintWord(p, s); PaintPencil(p, s); break;
    case 7: PaintRules(p, s); PaintPencil(p, s); break;
    default: break;
  }
  return pixmap;
}

QIcon ToolButtonIcon(int index, int size) {
  // The name has no directory, so it is looked up relative to the current working directory. A
  // file that exists but fails to load still falls back to the built-in glyph.
  const QString name = QString::number(index) + ".bmp";
  if (QFile::exists(name)) {
    QPixmap picture;
    if (picture.load(name) && !picture.isNull()) return QIcon(picture);
  }
  return QIcon(BuiltInToolGlyph(index, size));
}

}  // namespace emu
