// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface the windows' pictures are drawn on. The core's drawing
// routines speak only to this interface; QtCanvas paints a pixmap and
// RecordingCanvas keeps a list of calls for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace emu {

struct TColor {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kWhite{255, 255, 255};
inline constexpr TColor kYellow{255, 255, 0};
inline constexpr TColor kBlue{0, 0, 255};
inline constexpr TColor kGreen{0, 128, 0};
inline constexpr TColor kRed{255, 0, 0};

struct TFontSpec {
  std::string Name = "Verdana";
  int Size = 10;  // points
  bool Bold = false;
  TColor Color = kBlack;
  bool operator==(const TFontSpec&) const = default;
};

// What a canvas keeps between drawings: a picture's pen, brush and font stay as
// the last drawing left them.
struct TCanvasState {
  TColor Pen = kBlack;
  int PenWidth = 1;
  TColor Brush = kWhite;
  TFontSpec Font;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetFont(const TFontSpec& font) = 0;
  virtual const TFontSpec& Font() const = 0;

  // Outline with the pen, inside filled with the brush; (x2, y2) is exclusive.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Fill with the brush only; (x2, y2) is exclusive.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  // Text in Windows-1251, top-left corner at (x, y), in the font's colour, no background.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // As TextOut, but nothing is drawn outside the clip rectangle (x2, y2 exclusive).
  virtual void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;
};

// Where a text is wider than its room, makes the canvas's font the largest
// smaller type in which it fits, down to `smallest`. Returns the font the
// canvas had, for the caller to put back.
inline TFontSpec FitTextFont(Canvas& canvas, const std::string& text, int room, int smallest = ReadableTypeSize) {
  const TFontSpec font = canvas.Font();
  if (canvas.TextWidth(text) <= room) return font;
  TFontSpec smaller = font;
  smaller.Size = FittingSize(font.Size, room, [&](int size) {
    smaller.Size = size;
    canvas.SetFont(smaller);
    return canvas.TextWidth(text);
  }, smallest < font.Size ? smallest : font.Size);
  canvas.SetFont(smaller);
  return font;
}

// The place a text must keep inside: x from Left to Right, y from Top to
// Bottom (Right and Bottom exclusive).
struct TTextBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TTextBox&) const = default;
};

// A text drawn cut short, with its place: the whole text is that place's tooltip.
struct TTextTip {
  TTextBox Box;
  std::string Text;  // Windows-1251
};

// The text laid out by FitText in the canvas's font for a room `room` wide and
// `height` high.
TFittedText FitCanvasText(Canvas& canvas, const std::string& text, int room, int height);

// A text set in lines of its own (a long comment's two lines) in the
// canvas's font: in the largest size down to the readable one in which every
// line fits `room`; where none does, the whole text as FitCanvasText lays it
// out at the readable size. The canvas keeps its font.
TFittedText FitCanvasLines(Canvas& canvas, const std::vector<std::string>& lines, const std::string& whole, int room,
                           int height);

// Writes a text that must keep inside its box: on one line at (x, y) in the
// canvas's font where it fits, else as FitText lays it out between x and the
// box's right edge: one line in a smaller type in the middle of where the
// usual type would stand, more lines centred in the box's height. The canvas
// keeps its font. Returns whether the text was cut.
bool FittedTextOut(Canvas& canvas, int x, int y, const TTextBox& box, const std::string& text);

}  // namespace emu
