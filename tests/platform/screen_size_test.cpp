// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working screen size, the placement of the large windows, and the start
// screen's setting lines.
#include <gtest/gtest.h>

#include "platform/screen_size.h"
#include "common/start_screen_text.h"
#include "support/test_support.h"

namespace emu {
namespace {

// In every row the window's width is nine tenths of the working width, rounded (1280 → 1152, 872 →
// 785). Its left edge is the leftover display width halved and truncated: (1920 − 785) / 2 = 567,
// and (768 − 1198) / 2 = -215. Displays larger than 1280x1024 are cut down to it, and the marker
// size 872x605 is used whatever the display.
TEST(WorkingScreen, ClampsWidensOrTakesTheMarkerSize) {
  struct Row {
    int displayW, displayH;
    bool marker;
    int screenW, screenH, baseFont;
    TWindowRect window;
  };
  const Row rows[] = {
      {1920, 1200, false, 1280, 1024, 19, {384, 129, 1152, 922}},
      {1024, 768, false, 1024, 768, 14, {51, 31, 922, 692}},
      {1280, 1024, false, 1280, 1024, 19, {64, 41, 1152, 922}},
      // Portrait: the working width exceeds the display, so the window's left
      // edge lies left of the screen.
      {768, 1024, false, 1331, 1024, 19, {-215, 41, 1198, 922}},
      {1920, 1200, true, 872, 605, 11, {567, 321, 785, 545}},
      {1024, 768, true, 872, 605, 11, {119, 105, 785, 545}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.displayW) + "x" + std::to_string(r.displayH) + (r.marker ? " marker" : ""));
    const TScreenSize s = ComputeWorkingScreen(r.displayW, r.displayH, r.marker);
    EXPECT_EQ(s.ScreenW, r.screenW);
    EXPECT_EQ(s.ScreenH, r.screenH);
    EXPECT_EQ(s.BaseFontSize, r.baseFont);
    const TWindowRect w = PlaceMainWindow(r.displayW, r.displayH, s);
    EXPECT_EQ(w.Left, r.window.Left);
    EXPECT_EQ(w.Top, r.window.Top);
    EXPECT_EQ(w.Width, r.window.Width);
    EXPECT_EQ(w.Height, r.window.Height);
  }
}

// Only the all-lowercase name counts. A file that differs just in letter case is expected not to
// be found, and an empty file is enough.
TEST(WorkingScreen, MarkerFileIsLookedUpInTheCurrentDirectory) {
  test::ScopedWorkDir dir;
  EXPECT_FALSE(MarkerFilePresent());
  dir.Write("Velmora.fp", "");
  EXPECT_FALSE(MarkerFilePresent());
  dir.Write("velmora.fp", "");  // its content is never read
  EXPECT_TRUE(MarkerFilePresent());
}

TEST(StartScreenText, Utf8OrWindows1251LinesInOrder) {
  using Lines = std::array<std::string, 4>;
  struct Row {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  // CR LF, a lone CR and LF each end a line, and two CRs in a row leave a blank line in place. A
  // final line ending adds no fifth line, and lines past the fourth are dropped. A leading
  // byte-order mark is removed.
  const Row rows[] = {
      {"utf-8 with CR LF", "Институт\r\nКафедра\r\nАвтор\r\nМосква, 2024\r\n",
       {"Институт", "Кафедра", "Автор", "Москва, 2024"}},
      {"windows-1251", test::W("Институт\nКафедра"), {"Институт", "Кафедра", "", ""}},
      {"byte-order mark", "\xEF\xBB\xBFLine one\nLine two", {"Line one", "Line two", "", ""}},
      {"extra lines ignored", "a\nb\nc\nd\ne\n", {"a", "b", "c", "d"}},
      {"blank line kept in place", "a\n\nc", {"a", "", "c", ""}},
      {"lone CR line ends", "a\rb\r\rd\r", {"a", "b", "", "d"}},
      {"empty file", "", {"", "", "", ""}},
  };
  for (const auto& r : rows) EXPECT_EQ(ParseStartScreenText(r.bytes), r.lines) << r.what;
}

// With no startscreen.txt in the current directory, all four lines are empty strings. Once the
// file is written, the same four-line parse applies.
TEST(StartScreenText, MissingFileGivesEmptyLines) {
  test::ScopedWorkDir dir;
  EXPECT_EQ(ReadStartScreenText(), (std::array<std::string, 4>{}));
  dir.Write("startscreen.txt", "One\nTwo\n");
  EXPECT_EQ(ReadStartScreenText(), (std::array<std::string, 4>{"One", "Two", "", ""}));
}

}  // namespace
}  // namespace emu
