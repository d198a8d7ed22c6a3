// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's drawing routines on a page's <canvas>: every call goes to a
// painter object of the page (web/src/painter.ts), texts as UTF-8.
#pragma once

#include <emscripten/val.h>

#include "platform/canvas.h"

namespace emu::web {

class WebCanvas : public Canvas {
 public:
  WebCanvas(emscripten::val painter, int width, int height) : painter_(std::move(painter)), width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(TColor color) override { state_.Pen = color; }
  void SetPenWidth(int width) override { state_.PenWidth = width; }
  void SetBrushColor(TColor color) override { state_.Brush = color; }
  void SetFont(const TFontSpec& font) override { state_.Font = font; }
  const TFontSpec& Font() const override { return state_.Font; }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

  // What the picture keeps between drawings, as a desktop picture keeps its pen and font.
  TCanvasState& State() { return state_; }

 private:
  emscripten::val painter_;
  int width_, height_;
  TCanvasState state_;
  int penX_ = 0, penY_ = 0;
};

}  // namespace emu::web
