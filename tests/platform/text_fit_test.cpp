// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting a text to its room: smaller type down to the readable size, then
// further lines (at spaces, else anywhere), then a cut with "…"; and the
// canvas's side of it, which draws the lines inside their box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/recording_canvas.h"

namespace emu {
namespace {

const std::string kCut(1, kEllipsis);

// Every character is `size` wide; the room holds `lines` lines of any size.
TFittedText Fit(const std::string& text, int size, int room, int lines) {
  return FitText(
      text, size, room, [](int s, const std::string& t) { return s * static_cast<int>(t.size()); },
      [lines](int) { return lines; });
}

TEST(FitText, ShrinksToTheReadableSizeThenWrapsThenCuts) {
  struct Row {
    const char* name;
    std::string text;
    int size, room, lines;
    int fittedSize;
    std::vector<std::string> expected;
    bool cut;
  };
  const Row rows[] = {
      {"fits", "abcd", 10, 40, 1, 10, {"abcd"}, false},
      {"smaller", "abcd", 10, 36, 1, 9, {"abcd"}, false},
      {"down to the readable size", "abcdef", 10, 42, 1, 7, {"abcdef"}, false},
      {"a word breaks anywhere", "abcdefghij", 10, 35, 3, 7, {"abcde", "fghij"}, false},
      {"a text breaks at its spaces", "ab cd efgh", 10, 35, 3, 7, {"ab cd", "efgh"}, false},
      {"no line starts with a space", "abcde fgh", 10, 35, 2, 7, {"abcde", "fgh"}, false},
      {"a word longer than a line", "ab cdefghijk", 10, 35, 3, 7, {"ab", "cdefg", "hijk"}, false},
      {"what the lines cannot hold is cut", "abcdefghijklm", 10, 35, 2, 7, {"abcde", "fghi" + kCut}, true},
      {"one line only", "abcdefghij", 10, 35, 1, 7, {"abcd" + kCut}, true},
      {"a small own size stays", "abcdefghij", 5, 35, 2, 5, {"abcdefg", "hij"}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TFittedText fitted = Fit(r.text, r.size, r.room, r.lines);
    EXPECT_EQ(fitted.Size, r.fittedSize);
    EXPECT_EQ(fitted.Lines, r.expected);
    EXPECT_EQ(fitted.Cut, r.cut);
  }
}

// The recording canvas measures 0.6 of the size per character and 1.5 of it
// per line: at 10 points a 60-pixel room holds ten characters.
TEST(FittedTextOut, DrawsInsideItsBoxAndKeepsTheFont) {
  struct Row {
    const char* name;
    std::string text;
    int boxHeight;
    std::vector<std::string> lines;
    std::vector<int> ys;
    int size;
    bool cut;
  };
  const std::string word(30, 'a');
  const Row rows[] = {
      {"one line where it fits", "abcdefghij", 40, {"abcdefghij"}, {25}, 10, false},
      {"a smaller type, centred on the usual line", "abcdefghijkl", 40, {"abcdefghijkl"}, {26}, 8, false},
      {"lines centred in the box", word, 40, {word.substr(0, 14), word.substr(14, 14), word.substr(28)}, {25, 35, 45}, 7,
       false},
      {"cut where the box is low", word, 21, {word.substr(0, 14), word.substr(14, 13) + kCut}, {20, 30}, 7, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RecordingCanvas canvas;
    TFontSpec font;
    font.Size = 10;
    canvas.SetFont(font);
    EXPECT_EQ(FittedTextOut(canvas, 100, 25, {100, 20, 160, 20 + r.boxHeight}, r.text), r.cut);
    const auto texts = canvas.OfKind(TDrawKind::Text);
    ASSERT_EQ(texts.size(), r.lines.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].Text, r.lines[i]);
      EXPECT_EQ(texts[i].X1, 100);
      EXPECT_EQ(texts[i].Y1, r.ys[i]);
      EXPECT_EQ(texts[i].Font.Size, r.size);
    }
    EXPECT_EQ(canvas.Font(), font);
  }
}

}  // namespace
}  // namespace emu
