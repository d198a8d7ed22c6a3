// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's canvas behind the core's Canvas interface.
#include "web/web_canvas.h"

#include "platform/cp1251.h"

namespace emu::web {

namespace {

// Packs a colour as 0xRRGGBB for the painter, so red 255, green 128, blue 0 gives 0xFF8000.
int Rgb(TColor c) { return (c.Red << 16) | (c.Green << 8) | c.Blue; }

}  // namespace

// Outlines with the current pen colour and width and fills with the brush, while FillRect uses
// only the brush.
void WebCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  painter_.call<void>("rect", x1, y1, x2, y2, Rgb(state_.Pen), state_.PenWidth, Rgb(state_.Brush));
}

void WebCanvas::FillRect(int x1, int y1, int x2, int y2) {
  painter_.call<void>("fill", x1, y1, x2, y2, Rgb(state_.Brush));
}

// Draws nothing; it only sets where the next LineTo starts, which is (0, 0) until first set.
void WebCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// Draws from the stored pen point, then moves it to the end, so successive calls chain into
// connected segments.
void WebCanvas::LineTo(int x, int y) {
  painter_.call<void>("line", penX_, penY_, x, y, Rgb(state_.Pen), state_.PenWidth);
  penX_ = x;
  penY_ = y;
}

// Texts arrive in CP1251 and are converted to UTF-8 before reaching the page.
void WebCanvas::TextOut(int x, int y, const std::string& text) {
  painter_.call<void>("text", x, y, Cp1251ToUtf8(text), state_.Font.Size, state_.Font.Bold, Rgb(state_.Font.Color));
}

void WebCanvas::TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) {
  painter_.call<void>("clippedText", x1, y1, x2, y2, x, y, Cp1251ToUtf8(text), state_.Font.Size, state_.Font.Bold,
                      Rgb(state_.Font.Color));
}

int WebCanvas::TextWidth(const std::string& text) const {
  return painter_.call<int>("textWidth", Cp1251ToUtf8(text), state_.Font.Size, state_.Font.Bold);
}

// The height depends only on the current font's size and boldness; the text itself is ignored.
int WebCanvas::TextHeight(const std::string&) const {
  return painter_.call<int>("textHeight", state_.Font.Size, state_.Font.Bold);
}

}  // namespace emu::web
