// The drawing surface the windows' pictures are drawn on. The core's drawing
// routines speak only to this interface; QtCanvas paints a pixmap and
// RecordingCanvas keeps a list of calls for the tests.
#pragma once

#include <cstdint>
#include <string>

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
// smaller type in which it fits (down to 1 point). Returns the font the canvas
// had, for the caller to put back.
inline TFontSpec FitTextFont(Canvas& canvas, const std::string& text, int room) {
  const TFontSpec font = canvas.Font();
  if (canvas.TextWidth(text) <= room) return font;
  TFontSpec smaller = font;
  smaller.Size = FittingSize(font.Size, room, [&](int size) {
    smaller.Size = size;
    canvas.SetFont(smaller);
    return canvas.TextWidth(text);
  }, 1);
  canvas.SetFont(smaller);
  return font;
}

}  // namespace emu
