// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's pictures drawn on a recording canvas: strips, tape head,
// program view geometry, subscripts and comments.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/recording_canvas.h"
#include "turing/drawing.h"

namespace emu {
namespace {

// The 1024 x 768 working screen: cells 22 pixels wide, font 14.
const TTuringMetrics kMetrics = TuringMetrics(1024, 768);

// Collects only the rectangle fills; the tests index the result as cells from left to right, so
// they rely on the recording keeping drawing order.
std::vector<TDrawOp> Fills(const RecordingCanvas& canvas) { return canvas.OfKind(TDrawKind::FillRect); }

// Every pixel number in the tests below is built on these two values for a 1024-wide screen, so a
// change here moves all of them.
TEST(TuringDrawing, MetricsFollowTheWorkingScreen) {
  EXPECT_EQ(kMetrics.CellWidth, 22);
  EXPECT_EQ(kMetrics.FontSize, 14);
}

// The default program's comment gives it one symbol after the blank marker '^'. The strip still
// fills eight cell slots, each inset 2 pixels on both sides: cell 1 runs from x 2 to 20 and cell 8
// from 156 to 174. Only the one non-blank symbol is written, a quarter cell in (22 / 4 = 5) and 4
// pixels down, in bold.
TEST(TuringDrawing, AlphabetStripWithOneSymbolFillsEightCellsAndWritesOnlyThatSymbol) {
  TTuringProgram program;  // "^a"
  // Sized like the strip widget: eight 22-pixel cells plus a 2-pixel margin, 29 high.
  RecordingCanvas canvas(8 * 22 + 2, 29);
  DrawAlphabetStrip(canvas, program, kMetrics);
  const auto fills = Fills(canvas);
  ASSERT_EQ(fills.size(), 8u);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(fills[i - 1].X1, (i - 1) * 22 + 2);
    EXPECT_EQ(fills[i - 1].X2, i * 22 - 2);
    EXPECT_EQ(fills[i - 1].Brush, kWhite);
  }
  const auto texts = canvas.OfKind(TDrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "a");
  EXPECT_EQ(texts[0].X1, 22 / 4);
  EXPECT_EQ(texts[0].Y1, 4);  // 22 / 5.5
  EXPECT_TRUE(texts[0].Font.Bold);
}

// The bar gets its own vertical offset, one pixel above the other symbols, both in the alphabet
// strip and on the tape.
TEST(TuringDrawing, BarIsDrawnOnePixelHigherInBothStrips) {
  TTuringProgram program;
  // The test sets the alphabet string and SymbolCount together, with the blank marker counted
  // among the three.
  program.Alphabet = "^a|";
  program.SymbolCount = 3;
  RecordingCanvas strip;
  DrawAlphabetStrip(strip, program, kMetrics);
  ASSERT_EQ(strip.TextsEqual("a").size(), 1u);
  ASSERT_EQ(strip.TextsEqual("|").size(), 1u);
  EXPECT_EQ(strip.TextsEqual("a")[0].Y1, 4);
  EXPECT_EQ(strip.TextsEqual("|")[0].Y1, 3);

  TTuringTape tape;
  PlaceWord(tape, "a|");
  RecordingCanvas tapeCanvas;
  DrawTapeWindow(tapeCanvas, tape, false, kMetrics);
  ASSERT_EQ(tapeCanvas.OfKind(TDrawKind::Text).size(), 2u);  // blanks show nothing
  const TDrawOp a = tapeCanvas.TextsEqual("a")[0];
  const TDrawOp bar = tapeCanvas.TextsEqual("|")[0];
  EXPECT_EQ(a.Y1, 4);
  EXPECT_EQ(bar.Y1, 3);
  // A tape symbol's x is its screen cell times 22 plus 5. The expectations put tape cell 106 at
  // screen cell 0, so 'a' on cell 119 lands in screen cell 13 at x 291, and the bar on cell 120
  // lands at 313.
  EXPECT_EQ(a.X1, (119 - 106) * 22 + 5);
  EXPECT_EQ(bar.X1, (120 - 106) * 22 + 5);
}

// Thirty tape cells are filled on each draw. Only when running is true does the cell under the
// head turn yellow, and the canvas brush is expected to end white either way, so later drawing
// never picks up the yellow.
TEST(TuringDrawing, HeadCellIsYellowOnlyInExecutionMode) {
  TTuringTape tape;
  PlaceWord(tape, "abc");  // head on cell 118, screen cell 12
  for (bool running : {false, true}) {
    RecordingCanvas canvas;
    DrawTapeWindow(canvas, tape, running, kMetrics);
    const auto fills = Fills(canvas);
    ASSERT_EQ(fills.size(), 30u);
    for (int j = 0; j < 30; ++j) {
      // Head on tape cell 118 minus the window's first cell 106 gives screen cell 12.
      const bool head = running && j == 118 - 106;
      EXPECT_EQ(fills[j].Brush, head ? kYellow : kWhite) << "cell " << j << " running " << running;
      EXPECT_EQ(fills[j].X1, j * 22 + 2);
    }
    EXPECT_EQ(canvas.BrushColor(), kWhite);
  }
}

// The same window width and the same last two arguments are used with 2 and with 9 symbols. More
// symbols widen the view and move its left edge left, and showing comment lines cuts the height
// from 538 to 384.
TEST(TuringDrawing, ProgramViewBoundsNarrowWithASmallerAlphabet) {
  // Window 922 wide; left first 922 div 6 + 922 * 7 / 40 - 1024 div 7 = 168.35.
  const TBounds two = ProgramViewBounds(kMetrics, 922, 2, 60, false);
  // Left 151, top 90, width 586, height 538 for a two-symbol alphabet without comments.
  EXPECT_EQ(two, (TBounds{151, 90, 586, 538}));
  const TBounds twoWithComments = ProgramViewBounds(kMetrics, 922, 2, 60, true);
  EXPECT_EQ(twoWithComments.Height, 384);
  const TBounds nine = ProgramViewBounds(kMetrics, 922, 9, 60, false);
  EXPECT_GT(nine.Width, two.Width);
  EXPECT_LT(nine.Left, two.Left);
}

TEST(TuringDrawing, GridSharesTheWidthLeftOfTheCommentColumn) {
  // Arguments: width 586, height 538, 15 visible rows, 2 symbols, screen width 1024. The 330
  // pixels split evenly into three 110-pixel columns, and the comment column takes the remaining
  // 256.
  const TProgramGrid grid = ProgramGrid(586, 538, 15, 2, 1024);
  // 586 - 1024 div 4 = 330 shared by the state column and two symbol columns.
  EXPECT_EQ(grid.ColumnX, (std::vector<int>{0, 110, 220, 330, 586}));
  EXPECT_EQ(grid.RowY.front(), 0);
  EXPECT_EQ(grid.RowY[1], 35);  // 538 * 1.05 / 16.1: the header band is a little taller
  EXPECT_EQ(grid.RowY.back(), 538);
}

// The row count comes from VisibleProgramRows and the matching height, 538 or 384, feeds the grid.
// For 15 rows that is 15 + 1 + 3 + 1 = 20 lines.
TEST(TuringDrawing, VisibleRowsAreFifteenWithoutCommentLinesAndElevenWith) {
  TTuringMachine machine;
  TRunStatus status;
  for (bool comments : {false, true}) {
    const int v = VisibleProgramRows(comments);
    EXPECT_EQ(v, comments ? 11 : 15);
    const TProgramGrid grid = ProgramGrid(586, comments ? 384 : 538, v, 2, 1024);
    RecordingCanvas canvas(586, 538);
    DrawProgramGrid(canvas, grid);
    // One rule under every band but the last, the header's rule doubled, and
    // the three column rules with the first doubled.
    EXPECT_EQ(canvas.OfKind(TDrawKind::Line).size(), static_cast<size_t>(v + 1 + 3 + 1));
    canvas.Clear();
    // A default machine and status give each visible row one "q" label, with the state number
    // drawn separately as a subscript. The header writes each alphabet symbol once, plus the
    // comment column's heading.
    DrawProgramCells(canvas, grid, machine, status, kMetrics);
    EXPECT_EQ(canvas.TextsEqual("q").size(), static_cast<size_t>(v)) << "one state label per row";
    EXPECT_EQ(canvas.TextsEqual("^").size(), 1u);
    EXPECT_EQ(canvas.TextsEqual("a").size(), 1u);
    EXPECT_EQ(canvas.TextsEqual("Примечания").size(), 1u);
  }
}

// The expected stroke counts per digit follow from the table: 1 takes 2, 8 takes 7, 9 takes 6, 0
// takes 6, 4 takes 4, 7 takes 3 and 5 takes 5. A two-digit number is the sum of its digits, so 47
// gives 4 + 3 = 7.
TEST(TuringDrawing, SubscriptsDrawOneFigurePerDigit) {
  struct Row {
    int number;
    size_t segments;
    int digits;
  };
  const Row rows[] = {{1, 2, 1}, {8, 7, 1}, {9, 6, 1}, {10, 2 + 6, 2}, {47, 4 + 3, 2}, {50, 5 + 6, 2}};
  // At a 1024-wide screen a digit box is w = 6 wide and h = 12 high. Each digit advances w + 3 =
  // 9, so a two-digit number returns a width of 18.
  const int w = 1024 / 160, h = 1024 / 80;
  for (const Row& r : rows) {
    RecordingCanvas canvas;
    const int width = DrawSubscript(canvas, 100, 50, r.number, kMetrics);
    const auto lines = canvas.OfKind(TDrawKind::Line);
    EXPECT_EQ(lines.size(), r.segments) << r.number;
    EXPECT_EQ(width, r.digits * (w + 3)) << r.number;
    int maxX = 0;
    for (const auto& l : lines) {
      // Every stroke must stay at or right of the start x 100 and between y 50 and 50 + h.
      EXPECT_GE(std::min(l.X1, l.X2), 100);
      EXPECT_GE(std::min(l.Y1, l.Y2), 50);
      EXPECT_LE(std::max(l.Y1, l.Y2), 50 + h);
      EXPECT_EQ(l.PenWidth, 1) << "thin pen below 800 lines";
      maxX = std::max({maxX, l.X1, l.X2});
    }
    // Only a second digit reaches past the first box's right edge at x 106.
    EXPECT_EQ(maxX > 100 + w, r.digits == 2) << r.number;
  }
  RecordingCanvas tall;
  // A 1024-line screen switches the subscript strokes to a 2-pixel pen.
  DrawSubscript(tall, 0, 0, 3, TuringMetrics(1280, 1024));
  EXPECT_EQ(tall.OfKind(TDrawKind::Line)[0].PenWidth, 2);
}

// An entry is written as its symbol and move, then '!' for next state 0 or 'q' for any other
// state. The number after 'q' is drawn as subscript strokes, so {'a','R',12} shows as "aRq" and
// never as text "aRq12".
TEST(TuringDrawing, EntriesShowStopOrNextStateAsSubscript) {
  TTuringMachine machine;
  machine.Program.Cell(1, 2) = {'a', 'R', 12};
  machine.Program.Cell(1, 1) = {'^', 'N', 0};
  TRunStatus status;
  const TProgramGrid grid = ProgramGrid(586, 538, 15, 2, 1024);
  RecordingCanvas canvas(586, 538);
  DrawProgramCells(canvas, grid, machine, status, kMetrics);
  EXPECT_EQ(canvas.TextsEqual("^N!").size(), 1u);
  EXPECT_EQ(canvas.TextsEqual("aRq").size(), 1u);
  EXPECT_TRUE(canvas.TextsEqual("aRq12").empty()) << "the state number is drawn, not written";
}

// Up to 19 characters a comment is one line in the 14-point font. From 20 characters the font
// drops to 9. A 40-character comment is split after its 28th character into two lines, the second
// below the first, and both stay inside the first state's row band.
TEST(TuringDrawing, LongCommentsTakeTwoSmallerLines) {
  struct Row {
    size_t length;
    std::vector<std::string> lines;
    int size;
  };
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  const Row rows[] = {
      {19, {text.substr(0, 19)}, 14},
      {20, {text.substr(0, 20)}, 9},  // 14 * 0.67
      {40, {text.substr(0, 28), text.substr(28)}, 9},
  };
  for (const Row& r : rows) {
    TTuringMachine machine;
    machine.Program.StateComments[1] = text.substr(0, r.length);
    TRunStatus status;
    const TProgramGrid grid = ProgramGrid(586, 538, 15, 2, 1024);
    RecordingCanvas canvas(586, 538);
    DrawProgramCells(canvas, grid, machine, status, kMetrics);
    std::vector<TDrawOp> found;
    for (const auto& op : canvas.OfKind(TDrawKind::Text))
      if (op.X1 > grid.ColumnX[3]) found.push_back(op);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const TDrawOp& op) { return op.Text == Win("Примечания"); }),
                found.end());
    ASSERT_EQ(found.size(), r.lines.size()) << r.length;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Text, r.lines[i]);
      EXPECT_EQ(found[i].Font.Size, r.size);
      EXPECT_GT(found[i].Y1, grid.RowY[1]);
      EXPECT_LT(found[i].Y1, grid.RowY[2]);
    }
    if (found.size() == 2) {
      EXPECT_GT(found[1].Y1, found[0].Y1);
    }
  }
}

// Running with state 1 on '^' just left and state 2 on 'a' current, only two program cells are
// refilled: the one left in white and the current one in yellow. Each is inset 2 pixels from its
// grid lines, and the entry of the cell left is rewritten as "aNq".
TEST(TuringDrawing, ExecutionModeRedrawsOnlyTheCellLeftAndTheCurrentCell) {
  TTuringMachine machine;
  machine.Program.Cell(1, 1) = {'a', 'N', 2};
  machine.Run.PrevState = 1;
  machine.Run.PrevSymbol = '^';
  machine.Run.State = 2;
  machine.Run.CurSymbol = 'a';
  TRunStatus status;
  status.Running = true;
  const TProgramGrid grid = ProgramGrid(586, 538, 15, 2, 1024);
  RecordingCanvas canvas(586, 538);
  DrawProgramCells(canvas, grid, machine, status, kMetrics);
  const auto fills = Fills(canvas);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].Brush, kWhite);
  EXPECT_EQ(fills[0].X1, grid.ColumnX[1] + 2);  // q1, blank column
  EXPECT_EQ(fills[0].Y1, grid.RowY[1] + 2);
  EXPECT_EQ(fills[1].Brush, kYellow);
  EXPECT_EQ(fills[1].X1, grid.ColumnX[2] + 2);  // q2, column a
  EXPECT_EQ(fills[1].Y1, grid.RowY[2] + 2);
  EXPECT_EQ(canvas.TextsEqual("aNq").size(), 1u);

  // A current state scrolled out of view is not drawn at all.
  status.TopRow = 3;
  canvas.Clear();
  DrawProgramCells(canvas, grid, machine, status, kMetrics);
  // TopRow 3 puts state 3 first in the view, so states 1 and 2 are both above it and neither cell
  // gets a fill.
  EXPECT_TRUE(Fills(canvas).empty());
}

// Outside execution the status line is the spaced-out caption. During a run it names step
// StepCount + 1, so after 4 finished steps it shows step 5.
TEST(TuringDrawing, StatusLineNamesTheNextStep) {
  TRunStatus status;
  EXPECT_EQ(StatusLineText(status), Win("П р о г р а м м а"));
  status.Running = true;
  status.StepCount = 4;
  EXPECT_EQ(StatusLineText(status), Win("Выполнение программы - шаг 5"));
}

}  // namespace
}  // namespace emu
