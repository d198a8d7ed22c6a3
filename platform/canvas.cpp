// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts fitted to their places on a canvas.
#include "platform/canvas.h"

#include <algorithm>

namespace emu {

// Hands FitText two measures: a line's width at a size, and how many lines of the text's height
// fit in `height` at that size. Each measure sets the canvas's font first, so the original font is
// put back at the end.
TFittedText FitCanvasText(Canvas& canvas, const std::string& text, int room, int height) {
  const TFontSpec font = canvas.Font();
  TFontSpec sized = font;
  // Only Size changes on the copy, so name, boldness and colour stay as the canvas had them.
  auto at = [&](int size) {
    sized.Size = size;
    canvas.SetFont(sized);
  };
  TFittedText fitted = FitText(
      text, font.Size, room,
      [&](int size, const std::string& line) {
        at(size);
        return canvas.TextWidth(line);
      },
      [&](int size) {
        at(size);
        const int line = canvas.TextHeight(text);
        return line > 0 ? height / line : 1;
      });
  canvas.SetFont(font);
  return fitted;
}

TFittedText FitCanvasLines(Canvas& canvas, const std::vector<std::string>& lines, const std::string& whole, int room,
                           int height) {
  const TFontSpec font = canvas.Font();
  TFontSpec sized = font;
  auto widest = [&](int size) {
    sized.Size = size;
    canvas.SetFont(sized);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, canvas.TextWidth(line));
    return width;
  };
  // The smallest size tried is the readable one, or the font's own size when that is already
  // smaller.
  const int size = FittingSize(font.Size, room, widest, std::min(font.Size, ReadableTypeSize));
  TFittedText fitted{size, lines, false};
  // FittingSize may stop at its smallest size with a line still too wide, so this checks again.
  // FitCanvasText then starts from the font that widest has just set.
  if (widest(size) > room) fitted = FitCanvasText(canvas, whole, room, height);
  canvas.SetFont(font);
  return fitted;
}

bool FittedTextOut(Canvas& canvas, int x, int y, const TTextBox& box, const std::string& text) {
  const TFontSpec font = canvas.Font();
  const TFittedText fitted = FitCanvasText(canvas, text, box.Right - x, box.Bottom - box.Top);
  // This is measured before the font shrinks. With a usual height of 16 and a smaller one of 12,
  // the single line moves down by (16 - 12) / 2 = 2.
  const int usual = canvas.TextHeight(text);
  TFontSpec sized = font;
  sized.Size = fitted.Size;
  canvas.SetFont(sized);
  if (fitted.Lines.size() > 1) {
    const int line = canvas.TextHeight(text);
    y = box.Top + (box.Bottom - box.Top - line * static_cast<int>(fitted.Lines.size())) / 2;
    for (const std::string& part : fitted.Lines) {
      canvas.TextOut(x, y, part);
      y += line;
    }
  } else if (!fitted.Lines.empty()) {
    // A smaller type stands in the middle of where the usual one would.
    canvas.TextOut(x, y + (usual - canvas.TextHeight(text)) / 2, fitted.Lines.front());
  }
  canvas.SetFont(font);
  return fitted.Cut;
}

}  // namespace emu
