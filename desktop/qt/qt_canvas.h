// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas that paints on a pixmap.
#pragma once

#include <QPainter>
#include <QPixmap>

#include "platform/canvas.h"

namespace emu {

// Holds a painter on the caller's pixmap for its whole life, so the pixmap must outlive it, and
// the canvas should be gone before the pixmap is shown.
class QtCanvas : public Canvas {
 public:
  // With the default state, drawing starts with a black pen 1 wide, a white brush and the default
  // font.
  explicit QtCanvas(QPixmap& pixmap, const TCanvasState& state = {});
  // These four values are exactly what the constructor takes, so one canvas's end state starts the
  // next.
  TCanvasState State() const { return {pen_, penWidth_, brush_, font_}; }
  // The part of the pixmap drawn on so far (texts count to the right edge).
  QRect Touched() const { return touched_; }

  int Width() const override { return pixmap_.width(); }
  int Height() const override { return pixmap_.height(); }
  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  void SetBrushColor(TColor color) override;
  void SetFont(const TFontSpec& font) override;
  const TFontSpec& Font() const override { return font_; }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

 private:
  void ApplyPen();
  // touched_ starts empty, and the union of an empty rectangle with an area is that area.
  void Touch(const QRect& area) { touched_ |= area; }
  // The pixmap is referenced, not owned.
  QPixmap& pixmap_;
  QPainter painter_;
  TColor pen_ = kBlack;
  int penWidth_ = 1;
  TColor brush_ = kWhite;
  TFontSpec font_;
  // The current point is (0, 0) until MoveTo sets it.
  QPoint at_;
  QRect touched_;
};

QFont MakeQFont(const TFontSpec& font);
QColor ToQColor(TColor color);

}  // namespace emu
