// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A canvas that draws nothing and records every call, so a test can compare the
// coordinates of a drawing with the worked examples.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace emu {

enum class TDrawKind { Rectangle, FillRect, Line, Text };

struct TDrawOp {
  TDrawKind Kind = TDrawKind::Line;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // Line: from (X1,Y1) to (X2,Y2); Text: position in X1,Y1
  std::string Text;                    // Windows-1251
  TColor Pen;
  int PenWidth = 1;
  TColor Brush;
  TFontSpec Font;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 1200, int height = 1000) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(TColor color) override { pen_ = color; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  void SetFont(const TFontSpec& font) override { font_ = font; }
  const TFontSpec& Font() const override { return font_; }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) override;
  // A fixed-pitch estimate: 0.6 of the font size per character.
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

  TColor PenColor() const { return pen_; }
  int PenWidth() const { return penWidth_; }
  TColor BrushColor() const { return brush_; }

  std::vector<TDrawOp> Ops;

  std::vector<TDrawOp> OfKind(TDrawKind kind) const;
  // Texts whose Windows-1251 content equals the UTF-8 text given.
  std::vector<TDrawOp> TextsEqual(const std::string& utf8) const;
  void Clear() { Ops.clear(); }

 private:
  TDrawOp Make(TDrawKind kind) const;
  int width_, height_;
  TColor pen_ = kBlack;
  int penWidth_ = 1;
  TColor brush_ = kWhite;
  TFontSpec font_;
  int penX_ = 0, penY_ = 0;
};

}  // namespace emu
