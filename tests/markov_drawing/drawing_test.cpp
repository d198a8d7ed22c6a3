// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's geometry and pictures on a recording canvas: control
// places, the rule list's rows and rules, the highlight of a run, comments,
// the word display in one and two rows, click scrolling, the memo's places and
// the results view.
#include <gtest/gtest.h>

#include <algorithm>

#include "markov/drawing.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/recording_canvas.h"

namespace emu {
namespace {

// The 1024 x 768 working screen: window 922 x 692, font 14.
const TMarkovMetrics kMetrics = MarkovMetrics(1024, 768);

// Writes the slot directly; any non-empty comment turns on HasComments, and a comment longer than
// ShortCommentLimit turns off ShortComments, which by the row counts below happens at 22
// characters and not at 21.
void SetRule(TMarkovProgram& program, int slot, const std::string& left, const std::string& marker,
             const std::string& right, const std::string& comment = "") {
  program.Rule(slot) = {left, marker, right, comment};
  if (!comment.empty()) program.HasComments = true;
  if (static_cast<int>(comment.size()) > ShortCommentLimit) program.ShortComments = false;
}

// Collects, in drawing order, the text operations whose left x equals x.
std::vector<TDrawOp> TextsAt(const RecordingCanvas& canvas, int x) {
  std::vector<TDrawOp> out;
  for (const auto& op : canvas.OfKind(TDrawKind::Text))
    if (op.X1 == x) out.push_back(op);
  return out;
}

// Keeps only lines that are vertical and not a single point, so horizontal row rules drop out.
std::vector<TDrawOp> VerticalLines(const RecordingCanvas& canvas) {
  std::vector<TDrawOp> out;
  for (const auto& op : canvas.OfKind(TDrawKind::Line))
    if (op.X1 == op.X2 && op.Y1 != op.Y2) out.push_back(op);
  return out;
}

// Bounds read as left, top, width, height; the five tool buttons are 25 square and 27 apart,
// starting at 778.
TEST(MarkovDrawing, ControlsAtCreationFollowTheWorkingScreen) {
  EXPECT_EQ(kMetrics.FontSize, 14);
  EXPECT_EQ(kMetrics.WindowW, 922);
  EXPECT_EQ(kMetrics.WindowH, 692);
  const TMarkovControls c = MarkovControls(kMetrics);
  EXPECT_EQ(c.WordCaption, (TBounds{10, 6, 170, 27}));
  EXPECT_EQ(c.WordPicture, (TBounds{91, 3, 738, 189}));  // 1024 / 11.2, 7 caption heights
  EXPECT_EQ(c.WordEdit, (TBounds{102, 6, 615, 27}));
  EXPECT_EQ(c.Title, (TBounds{341, 54, 170, 38}));  // 21 below the caption
  EXPECT_EQ(c.NotesCaption, (TBounds{256, 488, 512, 27}));
  EXPECT_EQ(c.Memo, (TBounds{30, 768, 861, 142}));  // below the visible area
  EXPECT_EQ(c.TitleFontSize, 20);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.ToolButtons[i], (TBounds{778 + i * 27, 0, 25, 25})) << i;
}

// Comments widen the list from 616 at 138 to 852 at 32, long comments take one row away, and the
// memo cuts the height from 553 to 392 with 11 or 10 rows.
TEST(MarkovDrawing, RuleListRowsAndPlaceDependOnCommentsAndNotes) {
  struct Row {
    bool hasComments, shortComments, memo;
    int rows;
    TBounds bounds;
  };
  const Row rows[] = {
      {false, true, false, 16, {138, 88, 616, 553}},
      {true, true, false, 16, {32, 88, 852, 553}},  // 35 * 0.9 = 31.5 rounds to the even 32
      {true, false, false, 15, {32, 88, 852, 553}},
      {false, true, true, 11, {138, 88, 616, 392}},
      {true, false, true, 10, {32, 88, 852, 392}},
  };
  for (const Row& r : rows) {
    const TRuleListLayout layout = RuleListLayout(kMetrics, r.hasComments, r.shortComments, r.memo);
    EXPECT_EQ(layout.Rows, r.rows) << r.hasComments << r.shortComments << r.memo;
    EXPECT_EQ(layout.Bounds, r.bounds) << r.hasComments << r.shortComments << r.memo;
    EXPECT_EQ(layout.HasComments, r.hasComments);
  }
}

// A 21-character comment keeps the short-comment layout and 22 characters lose a row, with and
// without the memo.
TEST(MarkovDrawing, CommentLengthAndNotesChooseTheRowsDrawn) {
  const std::string comment21(21, 'c'), comment22(22, 'c');
  struct Row {
    std::string comment;
    bool memo;
    int rows;
  };
  const Row rows[] = {{comment21, false, 16}, {comment22, false, 15}, {comment21, true, 11}, {comment22, true, 10}};
  for (const Row& r : rows) {
    TMarkovProgram program;
    SetRule(program, 1, "a", kOrdinaryMarker, "b", r.comment);
    const TRuleListLayout layout = RuleListLayout(kMetrics, program.HasComments, program.ShortComments, r.memo);
    ASSERT_EQ(layout.Rows, r.rows);
    RecordingCanvas canvas;
    DrawRuleListGrid(canvas, layout);
    int horizontal = 0;
    // Only horizontal lines running from x 0 to the full width count as row rules; there must be
    // exactly one per row.
    for (const auto& op : canvas.OfKind(TDrawKind::Line))
      if (op.Y1 == op.Y2 && op.X1 == 0 && op.X2 == layout.Bounds.Width) ++horizontal;
    EXPECT_EQ(horizontal, r.rows) << "one rule under every row";
    canvas.Clear();
    DrawRuleRows(canvas, layout, program, TMarkovRun{}, TRunStatus{}, kMetrics);
    // Every row shows its slot number; with comments the numbers sit at 29 and 17.
    EXPECT_EQ(TextsAt(canvas, 29).size() + TextsAt(canvas, 17).size(), static_cast<size_t>(r.rows));
  }
}

// Each case checks the separators both as RuleColumnSeparators computes them and as the grid draws
// them.
TEST(MarkovDrawing, GridHasFrameRowRulesAndEitherColumnSet) {
  struct Row {
    bool hasComments;
    int width;
    std::vector<int> columns;
  };
  const Row rows[] = {
      {false, 616, {62, 308, 370}},       // 0.10, 0.50, 0.60 of 616
      {true, 852, {60, 273, 341, 554}},  // 0.07, 0.32, 0.40, 0.65 of 852
  };
  for (const Row& r : rows) {
    EXPECT_EQ(RuleColumnSeparators(r.width, r.hasComments), r.columns);
    const TRuleListLayout layout = RuleListLayout(kMetrics, r.hasComments, true, false);
    ASSERT_EQ(layout.Bounds.Width, r.width);
    RecordingCanvas canvas;
    DrawRuleListGrid(canvas, layout);
    // The grid draws exactly one rectangle, the white ground, filling the list's full width and
    // height.
    const auto rects = canvas.OfKind(TDrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Brush, kWhite);
    EXPECT_EQ(rects[0].X2, r.width);
    EXPECT_EQ(rects[0].Y2, 553);

    const auto lines = canvas.OfKind(TDrawKind::Line);
    ASSERT_GE(lines.size(), 4u);
    // The first four lines, pen width 4, are the frame; the second is its right edge at width - 1,
    // reaching y 552.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].PenWidth, 4) << "frame";
    EXPECT_EQ(lines[1].X1, r.width - 1);
    EXPECT_EQ(lines[1].Y2, 552);

    std::vector<int> columnXs;
    for (const auto& op : VerticalLines(canvas)) {
      // Pen width 2 picks the column separators out of the frame's width-4 lines; each runs the
      // full height from 0 to 552.
      if (op.PenWidth != 2) continue;
      columnXs.push_back(op.X1);
      EXPECT_EQ(op.Y1, 0);
      EXPECT_EQ(op.Y2, 552);
    }
    EXPECT_EQ(columnXs, r.columns);
  }
}

TEST(MarkovDrawing, RowRulesRoundTheirHalvesToEven) {
  const TRuleListLayout layout = RuleListLayout(kMetrics, false, true, false);  // 553 high, 16 rows
  // 552 * k / 16 + 1: 35.5, 70, 104.5, 139 ... 553.
  EXPECT_EQ(RuleRowSeparator(layout, 1), 36);
  // With k = 3 the value is 104.5, which rounds to the even 104, while k = 1 gives 35.5, which
  // rounds up to 36.
  EXPECT_EQ(RuleRowSeparator(layout, 2), 70);
  EXPECT_EQ(RuleRowSeparator(layout, 3), 104);
  EXPECT_EQ(RuleRowSeparator(layout, 4), 139);
  EXPECT_EQ(RuleRowSeparator(layout, 16), 553);
}

// Slot 9 holds an ordinary rule and slot 10 a terminal rule with an empty right part, so the two
// markers and the missing right text are checked in one layout.
TEST(MarkovDrawing, RuleTextsSitInTheirColumnsAndNumbersMoveLeftFromTen) {
  struct Row {
    bool hasComments;
    int number9X, number10X, leftX, markerX, rightX;
  };
  const Row rows[] = {
      {false, 31, 18, 74, 320, 382},  // 616 * 0.05, 616 * 0.03, 0.12, 0.52, 0.62
      {true, 29, 17, 68, 281, 354},   // 852 * 0.67 * 0.05, ... 0.08, 0.33, 0.415
  };
  for (const Row& r : rows) {
    TMarkovProgram program;
    SetRule(program, 9, "ab", kOrdinaryMarker, "c", r.hasComments ? "note" : "");
    SetRule(program, 10, "x", kTerminalMarker, "");
    const TRuleListLayout layout = RuleListLayout(kMetrics, r.hasComments, true, false);
    RecordingCanvas canvas;
    DrawRuleRows(canvas, layout, program, TMarkovRun{}, TRunStatus{}, kMetrics);
    const auto nine = canvas.TextsEqual("9");
    const auto ten = canvas.TextsEqual("10");
    ASSERT_EQ(nine.size(), 1u);
    ASSERT_EQ(ten.size(), 1u);
    EXPECT_EQ(nine[0].X1, r.number9X);
    EXPECT_EQ(ten[0].X1, r.number10X);
    // Slot 10 sits one row lower: 9.18 * 553 / 16 = 317.3 rounds to 317.
    EXPECT_EQ(nine[0].Y1, 283);  // row 8: 8.18 * 553 / 16
    EXPECT_EQ(ten[0].Y1, 317);
    EXPECT_EQ(nine[0].Font, PictureFont(14));

    ASSERT_EQ(canvas.TextsEqual("ab").size(), 1u);
    EXPECT_EQ(canvas.TextsEqual("ab")[0].X1, r.leftX);
    EXPECT_EQ(canvas.TextsEqual(" --> ")[0].X1, r.markerX);
    EXPECT_EQ(canvas.TextsEqual(" |-> ")[0].X1, r.markerX);
    EXPECT_EQ(canvas.TextsEqual("c")[0].X1, r.rightX);
    EXPECT_EQ(canvas.TextsEqual("note").size(), r.hasComments ? 1u : 0u);
    // Sixteen numbers, the two rules' parts and markers (an empty part is not
    // written), and nothing else for the empty slots.
    EXPECT_EQ(canvas.OfKind(TDrawKind::Text).size(), 16u + 5u + (r.hasComments ? 1u : 0u));
    // Drawing the rows leaves the canvas pen and brush white.
    EXPECT_EQ(canvas.PenColor(), kWhite);
    EXPECT_EQ(canvas.BrushColor(), kWhite);
  }
}

// With TopRow 41 sixteen rows would reach 56, but drawing stops after slot 50, so 41 through 50
// are written and 51 is not.
TEST(MarkovDrawing, RowsStopAtTheLastSlot) {
  TMarkovProgram program;
  SetRule(program, 50, "a", kOrdinaryMarker, "b");
  TRunStatus status;
  status.TopRow = 41;  // ten rows were shown; now sixteen fit
  const TRuleListLayout layout = RuleListLayout(kMetrics, false, true, false);
  RecordingCanvas canvas;
  DrawRuleRows(canvas, layout, program, TMarkovRun{}, status, kMetrics);
  EXPECT_EQ(canvas.TextsEqual("41").size(), 1u);
  EXPECT_EQ(canvas.TextsEqual("50").size(), 1u);
  EXPECT_TRUE(canvas.TextsEqual("51").empty());
}

// During a run only the rows of the current and previous rules are repainted, top row first
// whatever their colours: the current rule yellow, the previous white. A current rule of 0 or out
// of view leaves only the previous row's repaint.
TEST(MarkovDrawing, RunningRepaintsOnlyTheCurrentAndPreviousRows) {
  struct Row {
    bool hasComments;
    int current, previous;
    std::vector<std::pair<int, TColor>> painted;  // row index and colour, in drawing order
  };
  const Row rows[] = {
      {false, 3, 5, {{2, kYellow}, {4, kWhite}}},
      {true, 3, 5, {{2, kYellow}, {4, kWhite}}},
      {false, 6, 2, {{1, kWhite}, {5, kYellow}}},
      {false, 4, 4, {{3, kYellow}}},  // the same rule again stays yellow
      {false, 0, 4, {{3, kWhite}}},   // no rule applies
      {false, 30, 2, {{1, kWhite}}},  // the current rule is out of view
  };
  for (const Row& r : rows) {
    TMarkovProgram program;
    for (int s = 1; s <= 8; ++s) SetRule(program, s, "a", kOrdinaryMarker, "b", r.hasComments ? "comment" : "");
    TMarkovRun run;
    run.CurrentRule = r.current;
    run.PreviousRule = r.previous;
    TRunStatus status;
    status.Running = true;
    const TRuleListLayout layout = RuleListLayout(kMetrics, r.hasComments, true, false);
    RecordingCanvas canvas;
    DrawRuleRows(canvas, layout, program, run, status, kMetrics);

    const auto rects = canvas.OfKind(TDrawKind::Rectangle);
    ASSERT_EQ(rects.size(), r.painted.size()) << r.current << " " << r.previous;
    const int columns = static_cast<int>(RuleColumnSeparators(layout.Bounds.Width, r.hasComments).size());
    const auto pieces = VerticalLines(canvas);
    // After each repainted rectangle every column separator is drawn again over it, one black
    // piece per column from the row's top to its bottom.
    ASSERT_EQ(pieces.size(), r.painted.size() * columns);
    for (size_t p = 0; p < rects.size(); ++p) {
      const int i = r.painted[p].first;
      EXPECT_EQ(rects[p].Brush, r.painted[p].second);
      EXPECT_EQ(rects[p].Pen, r.painted[p].second);
      EXPECT_EQ(rects[p].X1, 4);
      // For row index 2: (2.1) * 553 / 16 + 2 = 74.6 rounds to 75, and (2.88) * 553 / 16 + 1 =
      // 100.5 rounds to 101.
      EXPECT_EQ(rects[p].Y1, Round((i + 0.1) * 553 / 16 + 2));
      EXPECT_EQ(rects[p].Y2, Round((i + 0.88) * 553 / 16 + 1));
      // The comment column, right of 0.65 of the width, is never highlighted.
      EXPECT_EQ(rects[p].X2, r.hasComments ? 551 : 612);
      for (int c = 0; c < columns; ++c) {
        const TDrawOp& piece = pieces[p * columns + c];
        EXPECT_EQ(piece.Pen, kBlack);
        EXPECT_EQ(piece.Y1, Round(i * 553.0 / 16));
        EXPECT_EQ(piece.Y2, Round((i + 1) * 553.0 / 16));
      }
      EXPECT_EQ(canvas.TextsEqual(std::to_string(status.TopRow + i)).size(), 1u);
    }
    EXPECT_EQ(canvas.TextsEqual("a").size(), r.painted.size()) << "texts of the repainted rows only";
    if (r.hasComments) {
      const auto comments = canvas.TextsEqual("comment");
      ASSERT_EQ(comments.size(), r.painted.size());
      for (const auto& op : comments) {
        EXPECT_EQ(op.X1, 562);
        EXPECT_EQ(op.Brush, kWhite);
      }
    }
  }
}

// Rule 3 is row index 2; its box runs from 75 to 101, worked out as in the test above, and the
// first column piece runs from 2 * 553 / 16 = 69.1 to 3 * 553 / 16 = 103.7, rounded to 69 and 104.
TEST(MarkovDrawing, RowTwoOfARunHasItsWorkedPlace) {
  TMarkovProgram program;
  SetRule(program, 3, "a", kOrdinaryMarker, "b");
  TMarkovRun run;
  run.CurrentRule = 3;
  TRunStatus status;
  status.Running = true;
  RecordingCanvas canvas;
  DrawRuleRows(canvas, RuleListLayout(kMetrics, false, true, false), program, run, status, kMetrics);
  const auto rects = canvas.OfKind(TDrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ((std::vector<int>{rects[0].X1, rects[0].Y1, rects[0].X2, rects[0].Y2}), (std::vector<int>{4, 75, 612, 101}));
  EXPECT_EQ(rects[0].Brush, kYellow);
  EXPECT_EQ(rects[0].PenWidth, 2);
  const auto pieces = VerticalLines(canvas);
  // No previous rule is set, so only the current row is repainted, with three column pieces for
  // the layout without comments.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].X1, 62);
  EXPECT_EQ(pieces[0].Y1, 69);
  EXPECT_EQ(pieces[0].Y2, 104);
}

// Up to 21 characters a comment is one line at size 14; from 22 it is drawn at 14 * 0.67 = 9.4,
// shown as 9. A 40-character comment splits after 32 characters into lines at y 3 and 17, and the
// list has 15 rows.
TEST(MarkovDrawing, LongCommentsTakeTwoSmallerLines) {
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  struct Row {
    size_t length;
    std::vector<std::string> lines;
    std::vector<int> ys;
    int size;
  };
  const Row rows[] = {
      {21, {text.substr(0, 21)}, {6}, 14},  // 0.17 * 553 / 16
      {22, {text.substr(0, 22)}, {3}, 9},   // 0.08 * 553 / 15, 14 * 0.67
      {40, {text.substr(0, 32), text.substr(32)}, {3, 17}, 9},  // 15 rows now
  };
  for (const Row& r : rows) {
    TMarkovProgram program;
    SetRule(program, 1, "a", kOrdinaryMarker, "b", text.substr(0, r.length));
    const TRuleListLayout layout = RuleListLayout(kMetrics, true, program.ShortComments, false);
    RecordingCanvas canvas;
    DrawRuleRows(canvas, layout, program, TMarkovRun{}, TRunStatus{}, kMetrics);
    const auto found = TextsAt(canvas, 562);
    ASSERT_EQ(found.size(), r.lines.size()) << r.length;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Text, r.lines[i]);
      EXPECT_EQ(found[i].Y1, r.ys[i]);
      EXPECT_EQ(found[i].Font.Size, r.size);
    }
    // After a small-font comment the canvas font returns to 14, and slot 2's number is still drawn
    // at 14.
    EXPECT_EQ(canvas.Font().Size, 14) << "the size is restored";
    EXPECT_EQ(canvas.TextsEqual("2")[0].Font.Size, 14);
  }
}

// A row repainted during a run draws its comment again: each comment line
// stands on a white box of its own size, so the text never thickens.
TEST(MarkovDrawing, CommentLinesStandOnTheirOwnWhiteBox) {
  // Each comment line must be drawn right after a white FillRect that starts at the text's own
  // left and top and has a positive size.
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  for (size_t length : {size_t{12}, size_t{40}}) {
    TMarkovProgram program;
    SetRule(program, 1, "a", kOrdinaryMarker, "b", text.substr(0, length));
    const TRuleListLayout layout = RuleListLayout(kMetrics, true, program.ShortComments, false);
    RecordingCanvas canvas;
    DrawRuleRows(canvas, layout, program, TMarkovRun{}, TRunStatus{}, kMetrics);
    const auto& ops = canvas.Ops;
    int lines = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
      if (ops[i].Kind != TDrawKind::Text || ops[i].X1 != 562) continue;
      ++lines;
      ASSERT_GT(i, 0u);
      const TDrawOp& box = ops[i - 1];
      EXPECT_EQ(box.Kind, TDrawKind::FillRect) << length;
      EXPECT_EQ(box.Brush, kWhite);
      EXPECT_EQ(box.X1, ops[i].X1);
      EXPECT_EQ(box.Y1, ops[i].Y1);
      EXPECT_GT(box.X2, box.X1);
      EXPECT_GT(box.Y2, box.Y1);
    }
    EXPECT_EQ(lines, length > 21 ? 2 : 1);
  }
}

// While running, the title shows StepCount + 1, the number of the step to be made next (41 gives
// 42), in bold at the picture font size instead of 20.
TEST(MarkovDrawing, TitleNamesTheNextStepWhileRunning) {
  TRunStatus status;
  const TRuleListTitle idle = RuleListTitle(status, kMetrics);
  EXPECT_EQ(idle.Text, Win("П р о г р а м м а:"));
  EXPECT_EQ(idle.FontSize, 20);
  EXPECT_FALSE(idle.Bold);
  status.Running = true;
  status.StepCount = 41;
  const TRuleListTitle running = RuleListTitle(status, kMetrics);
  EXPECT_EQ(running.Text, Win("Выполнение программы - шаг 42"));
  EXPECT_EQ(running.FontSize, 14);
  EXPECT_TRUE(running.Bold);
}

TEST(MarkovDrawing, ClickingTheTopOrBottomRowScrollsOneSlot) {
  // 553 high, 16 rows: the bottom row is below 518.4375, the top row above 34.5625.
  struct Row {
    int y, rows, topRow;
    bool running;
    int expected;
  };
  // A bottom-row click scrolls down one slot unless slot 50 is already shown (35 with 16 rows, 41
  // with 10); a top-row click scrolls up unless TopRow is 1; middle rows and any click while
  // running leave TopRow as it is.
  const Row rows[] = {
      {519, 16, 1, false, 2},   {518, 16, 1, false, 1},   {552, 16, 34, false, 35},
      {552, 16, 35, false, 35},  // slot 50 already shown
      {34, 16, 5, false, 4},    {35, 16, 5, false, 5},    {0, 16, 2, false, 1},
      {0, 16, 1, false, 1},     {300, 16, 5, false, 5},   {519, 16, 1, true, 1},
      {0, 16, 5, true, 5},      {540, 10, 40, false, 41}, {540, 10, 41, false, 41},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ClickScrollTopRow(r.y, 553, r.rows, r.topRow, r.running), r.expected)
        << "y " << r.y << " rows " << r.rows << " top " << r.topRow << " running " << r.running;
  // 560 high: rows of exactly 35; their borders belong to neither row.
  EXPECT_EQ(ClickScrollTopRow(35, 560, 16, 5, false), 5);
  // 560 / 16 = 35, so the bottom row starts at 15 * 35 = 525; y 35 and y 525 fall on borders and
  // change nothing.
  EXPECT_EQ(ClickScrollTopRow(34, 560, 16, 5, false), 4);
  EXPECT_EQ(ClickScrollTopRow(525, 560, 16, 5, false), 5);
  EXPECT_EQ(ClickScrollTopRow(526, 560, 16, 5, false), 6);
}

// The first row holds 44 cells 15.4 apart, starting at 8, so cell 44 is at 8 + 43 * 15.4 = 670.2,
// or 670; a 45th character starts a second row back at 8, and the display grows from 32 to 54
// high.
TEST(MarkovDrawing, WordOfFortyFourCharactersTakesOneRowAndFortyFiveTwo) {
  struct Row {
    int length;
    int top, height;
    int cellTop, cellBottom, textTop;     // the row of character 1
    int lastTop, lastTextTop, lastLeft;  // the row and cell of the last character
  };
  const Row rows[] = {
      {44, 3, 32, 5, 29, 5, 5, 5, 670},  // 0.15 and 0.9 of 32
      {45, 1, 54, 6, 26, 4, 31, 26, 8},  // 0.11, 0.48, 0.07; 0.57, 0.48 of 54
  };
  for (const Row& r : rows) {
    TMarkovRun run;
    run.CurrentWord = std::string(r.length - 1, 'a') + "b";
    const TWordDisplayLayout layout = WordDisplayLayout(kMetrics, r.length);
    EXPECT_EQ(layout.TwoRows, r.length > 44);
    EXPECT_EQ(layout.CaptionLeft, 10);
    EXPECT_EQ(layout.Bounds, (TBounds{91, r.top, 693, r.height})) << r.length;
    RecordingCanvas canvas;
    DrawWordDisplay(canvas, layout, run, TWordMark::None, kMetrics);
    const auto rects = canvas.OfKind(TDrawKind::Rectangle);
    // One rectangle for the white ground and one cell per character, followed by one text per
    // character.
    ASSERT_EQ(rects.size(), static_cast<size_t>(r.length) + 1);
    EXPECT_EQ(rects[0].X2, 692);  // the white ground inside the frame
    EXPECT_EQ(rects[0].Y2, r.height - 1);
    EXPECT_EQ(rects[1].X1, 8);  // 0.5 * 15.4
    EXPECT_EQ(rects[1].X2, 23);
    EXPECT_EQ(rects[1].Y1, r.cellTop);
    EXPECT_EQ(rects[1].Y2, r.cellBottom);
    EXPECT_EQ(rects.back().Y1, r.lastTop);
    EXPECT_EQ(rects.back().X1, r.lastLeft);
    const auto texts = canvas.OfKind(TDrawKind::Text);
    ASSERT_EQ(texts.size(), static_cast<size_t>(r.length));
    EXPECT_EQ(texts[0].Y1, r.textTop);
    EXPECT_EQ(texts[0].X1, 8) << "at the cell's left edge";
    EXPECT_EQ(texts.back().Text, "b");
    EXPECT_EQ(texts.back().Y1, r.lastTextTop);
    EXPECT_EQ(texts.back().X1, r.lastLeft);
    EXPECT_EQ(texts.back().Font, PictureFont(14));
    // Drawing the word leaves the brush white.
    EXPECT_EQ(canvas.BrushColor(), kWhite);
  }
}

TEST(MarkovDrawing, WordDisplayIsWideEnoughForFortyFourCells) {
  // 1280 / 1.53 = 837, but 44 cells of 20.9 need 930 and a margin.
  EXPECT_EQ(WordDisplayLayout(MarkovMetrics(1280, 1024), 44).Bounds.Width, 941);
  // On the small fixed screen the usual width holds them.
  EXPECT_EQ(WordDisplayLayout(MarkovMetrics(872, 605), 44).Bounds.Width, 570);
}

// The occurrence is marked only while a run goes on: the last word of a run
// that has ended, however it ended, shows unmarked.
TEST(MarkovDrawing, OccurrenceIsYellowOnlyWhileARunGoesOn) {
  // Each row applies one end condition to a fresh algorithm and status; only a run still going on
  // with no end set gets the NextOccurrence mark.
  struct Row {
    const char* what;
    bool running;
    void (*end)(TMarkovAlgorithm&, TRunStatus&);
    TWordMark mark;
  };
  const Row rows[] = {
      {"going on", true, [](TMarkovAlgorithm&, TRunStatus&) {}, TWordMark::NextOccurrence},
      {"idle", false, [](TMarkovAlgorithm&, TRunStatus&) {}, TWordMark::None},
      {"terminal rule", true, [](TMarkovAlgorithm&, TRunStatus& s) { s.Halted = true; }, TWordMark::None},
      {"no rule", true, [](TMarkovAlgorithm& a, TRunStatus&) { a.Run.NoRuleApplicable = true; }, TWordMark::None},
      {"step limit", true, [](TMarkovAlgorithm&, TRunStatus& s) { s.StepLimitHit = true; }, TWordMark::None},
      {"too long", true, [](TMarkovAlgorithm&, TRunStatus& s) { s.Overflow = true; }, TWordMark::None},
      {"stopped", true, [](TMarkovAlgorithm& a, TRunStatus&) { a.Run.StopRequested = true; }, TWordMark::None},
  };
  for (const Row& r : rows) {
    TMarkovAlgorithm algorithm;
    TRunStatus status;
    status.Running = r.running;
    r.end(algorithm, status);
    EXPECT_EQ(WordMark(algorithm, status), r.mark) << r.what;
  }

  TMarkovRun run;
  run.CurrentWord = "abcdef";
  run.MatchStart = 2;  // "cd" is replaced next
  run.MatchEnd = 5;
  // The first rectangle is the ground; the yellow cells are characters MatchStart + 1 through
  // MatchEnd - 1, counting from 1, here 3 and 4, so "cd".
  for (const auto& [mark, yellow] : {std::pair(TWordMark::NextOccurrence, "001100"), std::pair(TWordMark::None, "000000")}) {
    RecordingCanvas canvas;
    DrawWordDisplay(canvas, WordDisplayLayout(kMetrics, 6), run, mark, kMetrics);
    const auto rects = canvas.OfKind(TDrawKind::Rectangle);
    ASSERT_EQ(rects.size(), 7u);
    std::string seen;
    for (size_t k = 1; k < rects.size(); ++k) seen += rects[k].Brush == kYellow ? '1' : '0';
    EXPECT_EQ(seen, yellow);
  }
  // A word that continues into the second row keeps its character numbers there.
  run.CurrentWord = std::string(50, 'a');
  run.MatchStart = 43;
  run.MatchEnd = 47;  // characters 44, 45, 46
  RecordingCanvas canvas;
  DrawWordDisplay(canvas, WordDisplayLayout(kMetrics, 50), run, TWordMark::NextOccurrence, kMetrics);
  const auto rects = canvas.OfKind(TDrawKind::Rectangle);
  std::vector<int> yellowLefts;
  for (const auto& op : rects)
    if (op.Brush == kYellow) yellowLefts.push_back(op.X1);
  // Characters 44, 45 and 46 are the last cell of row one at 670 and the first two cells of row
  // two at 8 and 23.
  EXPECT_EQ(yellowLefts, (std::vector<int>{670, 8, 23}));
}

TEST(MarkovDrawing, MemoPlaces) {
  // The flag moves the notes memo from 515 to 722 and, in MemoHeight, raises the height from 142
  // to 166.
  EXPECT_EQ(NotesMemoTop(kMetrics, false), 515);  // 0.67 * 768
  EXPECT_EQ(NotesMemoTop(kMetrics, true), 722);   // 0.94 * 768
  EXPECT_EQ(ClearedViewMemoTop(kMetrics), 722);
  EXPECT_EQ(SequenceMemoTop(kMetrics), 497);  // 537 - 40
  EXPECT_EQ(MemoHeight(kMetrics, false), 142);
  EXPECT_EQ(MemoHeight(kMetrics, true), 166);
}

TEST(MarkovDrawing, ResultsViewGrowsWithTheTests) {
  // The word display ends at 35; the task-list title is 20 high.
  struct Row {
    int tests, height;
  };
  // One test gives (0.55 - 0.27) * 768 = 215.0, two give 0.31 * 768 = 238.1, and ten give 0.55 *
  // 768 = 422.4, each rounded down.
  const Row rows[] = {{1, 215}, {2, 238}, {10, 422}};  // (0.55 - 0.03 * (10 - n)) * 768
  for (const Row& r : rows) {
    const TResultsViewLayout layout = ResultsViewLayout(kMetrics, 35, 20, r.tests);
    EXPECT_EQ(layout.TaskListCaptionTop, 47);
    EXPECT_EQ(layout.TaskCaptionLeft, 68);
    EXPECT_EQ(layout.TaskCaptionTop, 92);
    EXPECT_EQ(layout.Picture, (TBounds{23, 156, 870, r.height})) << r.tests;  // 0.9 * (68 - 42)
    // The view has one row more than there are tests.
    EXPECT_EQ(layout.Rows, r.tests + 1);
  }
  RecordingCanvas canvas;
  // The prepared view is one white rectangle with a black frame of pen width 3, the size of the
  // picture for two tests, and it leaves the canvas font at Verdana 14.
  PrepareResultsView(canvas, ResultsViewLayout(kMetrics, 35, 20, 2).Picture, kMetrics);
  const auto rects = canvas.OfKind(TDrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].X2, 870);
  EXPECT_EQ(rects[0].Y2, 238);
  EXPECT_EQ(rects[0].Brush, kWhite);
  EXPECT_EQ(rects[0].Pen, kBlack);
  EXPECT_EQ(rects[0].PenWidth, 3);
  EXPECT_EQ(canvas.Font().Size, 14);
  EXPECT_EQ(canvas.Font().Name, "Verdana");
}

}  // namespace
}  // namespace emu
