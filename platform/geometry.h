// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic of every layout rule: rounding to nearest with halves to even,
// integer division that truncates toward zero, and fitting a text to its room.
#pragma once

#include <string>
#include <vector>

namespace emu {

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int Round(double value);

// Integer division truncating toward zero, as every "div" of the layout rules.
int Div(int a, int b);

// The type size a text is drawn in where its room is short: the given size,
// or the largest smaller one down to smallest whose extent (width or height
// at that size) fits the room; smallest when none does.
template <class Extent>
int FittingSize(int size, int room, Extent extent, int smallest = 6) {
  while (size > smallest && extent(size) > room) --size;
  return size;
}

// The smallest type a text that must stay readable is drawn in: 7 points,
// 9 1/3 pixels on the 96-dpi screens.
inline constexpr int ReadableTypeSize = 7;

// "…" in Windows-1251: the mark of a text cut short.
inline constexpr char kEllipsis = '\x85';

// A text laid out in its room: the type size and the lines it is drawn in.
// Cut: the room could not hold it all and its last line ends in "…".
struct TFittedText {
  int Size = 0;
  std::vector<std::string> Lines;
  bool Cut = false;
};

// A text in a room `room` wide that holds `maxLines(size)` lines of a size:
// in its own size when it fits one line, else in the largest smaller size that
// fits, down to `smallest`; below that it wraps at `smallest` onto further
// lines, at the last space that fits (a word without spaces breaks anywhere),
// and only what still does not fit is cut with "…". `width(size, text)` is a
// text's width in a size. A room too narrow for one letter still shows one.
template <class Width, class MaxLines>
TFittedText FitText(const std::string& text, int size, int room, Width width, MaxLines maxLines,
                    int smallest = ReadableTypeSize) {
  TFittedText fitted;
  smallest = size < smallest ? size : smallest;
  fitted.Size = FittingSize(size, room, [&](int s) { return width(s, text); }, smallest);
  if (width(fitted.Size, text) <= room) {
    fitted.Lines.push_back(text);
    return fitted;
  }
  const int lines = maxLines(fitted.Size) < 1 ? 1 : maxLines(fitted.Size);
  auto fits = [&](const std::string& line) { return width(fitted.Size, line) <= room; };
  size_t from = 0;
  while (from < text.size() && static_cast<int>(fitted.Lines.size()) < lines) {
    if (static_cast<int>(fitted.Lines.size()) == lines - 1 && !fits(text.substr(from))) break;
    size_t end = from + 1;
    while (end < text.size() && fits(text.substr(from, end + 1 - from))) ++end;
    if (end < text.size()) {
      const size_t space = text.rfind(' ', end);
      if (space != std::string::npos && space > from && text[end] != ' ') end = space + 1;
    }
    std::string line = text.substr(from, end - from);
    while (line.size() > 1 && line.back() == ' ') line.pop_back();
    fitted.Lines.push_back(line);
    from = end;
    while (from < text.size() && text[from] == ' ') ++from;
  }
  if (from < text.size()) {
    // The last line the room holds takes what it can of the rest, and "…".
    size_t end = from;
    while (end < text.size() && fits(text.substr(from, end + 1 - from) + kEllipsis)) ++end;
    fitted.Lines.push_back(text.substr(from, end - from) + kEllipsis);
    fitted.Cut = true;
  }
  return fitted;
}

}  // namespace emu
