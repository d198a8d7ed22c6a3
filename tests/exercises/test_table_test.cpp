// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results table drawn on a recording canvas: the worked example at
// 800 x 400 coordinate by coordinate, what each column shows, the row under a
// point and the frame of a chosen row.
#include <gtest/gtest.h>

#include <sstream>

#include "exercises/test_table.h"
#include "platform/recording_canvas.h"
#include "support/test_support.h"

namespace emu {
namespace {

using test::W;

// One drawn call as text: "line 1,1-799,1 w3 0/0/0" or "text 20,27 N%".
std::string Show(const TDrawOp& op) {
  std::ostringstream out;
  if (op.Kind == TDrawKind::Text) {
    out << "text " << op.X1 << "," << op.Y1 << " " << op.Text;
  } else {
    out << "line " << op.X1 << "," << op.Y1 << "-" << op.X2 << "," << op.Y2 << " w" << op.PenWidth << " "
        << int(op.Pen.Red) << "/" << int(op.Pen.Green) << "/" << int(op.Pen.Blue);
  }
  return out.str();
}

std::vector<std::string> ShowAll(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const TDrawOp& op : canvas.Ops) out.push_back(Show(op));
  return out;
}

TTaskSuite TwoTests() {
  TTaskSuite suite;
  suite.TestCount = 2;
  suite.Tests[1] = {"ab", "ba", "", ""};
  suite.Tests[2] = {"<>", "<!>", "", ""};
  return suite;
}

TEST(TestTableTest, WorkedExampleBeforeTheRun) {
  RecordingCanvas canvas(800, 400);
  DrawTestTable(canvas, TwoTests(), 0, 399, 3, 800);
  const std::vector<std::string> expected = {
      "line 1,1-799,1 w3 0/0/0",
      "line 799,1-799,399 w3 0/0/0",
      "line 799,399-1,399 w3 0/0/0",
      "line 1,399-1,1 w3 0/0/0",
      "line 0,134-800,134 w3 0/0/0",
      "line 0,267-800,267 w2 0/0/0",
      "line 0,400-800,400 w2 0/0/0",
      "line 64,0-64,399 w2 0/0/0",
      "line 288,0-288,399 w2 0/0/0",
      "line 512,0-512,399 w2 0/0/0",
      "text 20,27 N%",
      "text 96,27 " + W("Начальное слово"),
      "text 304,27 " + W("Ожидаемый результат"),
      "text 560,27 " + W("Полученный результат"),
      "text 24,160 1.",
      "text 72,160 ab",
      "text 296,160 ba",
      "text 24,293 2.",
      "text 72,293 " + W("Пустое слово"),
      "text 296,293 " + W("Любое непустое слово"),
  };
  EXPECT_EQ(ShowAll(canvas), expected);
}

// The worked example's rules lie at y = 134, 267 and 400: a row runs from
// under its upper rule down to its lower one.
TEST(TestTableTest, RowUnderAPointFollowsTheRules) {
  const struct {
    int y, row;
  } cases[] = {{0, 0}, {134, 0}, {135, 1}, {200, 1}, {267, 1}, {268, 2}, {399, 2}, {400, 2}, {401, 0}, {-5, 0}};
  for (const auto& c : cases) EXPECT_EQ(TestRowAt(c.y, 399, 3), c.row) << c.y;
}

// The chosen row's frame keeps inside the frame of the table (3 pixels wide
// at 1 and 799) and off the rules above and below it (3 and 2 pixels wide).
TEST(TestTableTest, ChosenRowFrameKeepsOffTheRules) {
  RecordingCanvas canvas(800, 400);
  DrawRowMark(canvas, 2, 399, 3, 800);
  const std::vector<std::string> expected = {
      "line 3,269-796,269 w1 0/0/255",
      "line 796,269-796,397 w1 0/0/255",
      "line 796,397-3,397 w1 0/0/255",
      "line 3,397-3,269 w1 0/0/255",
  };
  EXPECT_EQ(ShowAll(canvas), expected);
}

TEST(TestTableTest, WorkedExampleVerdictMarks) {

  TTaskSuite suite = TwoTests();
  EvaluateTest(suite, "ba", 1, false);
  EvaluateTest(suite, "", 2, false);
  RecordingCanvas canvas(800, 400);
  DrawTestTable(canvas, suite, 1, 399, 3, 800);
  DrawTestTable(canvas, suite, 2, 399, 3, 800);
  const std::vector<std::string> expected = {
      "text 520,160 ba",
      "line 768,193-776,226 w3 0/128/0",
      "line 776,226-784,173 w3 0/128/0",
      "text 520,293 " + W("Пустое слово"),
      "line 768,366-784,309 w3 255/0/0",
      "line 784,366-768,309 w3 255/0/0",
  };
  EXPECT_EQ(ShowAll(canvas), expected);
  EXPECT_EQ(canvas.PenColor(), kRed);  // the pen keeps its colour
  EXPECT_EQ(canvas.PenWidth(), 3);

  EvaluateTest(suite, "ab", 1, false);
  canvas.Clear();
  DrawTestTable(canvas, suite, 1, 399, 3, 800);
  EXPECT_EQ(ShowAll(canvas), (std::vector<std::string>{"text 520,160 ab", "line 768,233-784,176 w3 255/0/0",
                                                        "line 784,233-768,176 w3 255/0/0"}));
}

TEST(TestTableTest, WhatARowShows) {
  struct Case {
    std::string expected, word;
    bool abnormal;
    std::string expectedShown, obtainedShown;
    TColor mark;
  };
  const std::vector<Case> cases = {
      {"<l>", "ab", false, W("Зацикливание"), "ab", kRed},
      {"<l>", "", true, W("Зацикливание"), W("Зацикливание"), kGreen},
      {"<@>", "", false, W("Любое слово"), W("Пустое слово"), kGreen},
      {"<>", "", false, W("Пустое слово"), W("Пустое слово"), kGreen},
      {"abcdefghabcdefgh", "abcdefghabcdefgh", false, "abcdefghabcdefgh", "abcdefghabcdefgh", kGreen},
      {"abcdefghabcdefghX", "abcdefghabcdefghX", false, "abcdefghabcdefghX", "abcdefghabcdefgh...", kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected + " / " + c.word);
    TTaskSuite suite;
    suite.TestCount = 2;
    suite.Tests[1] = {"abcdefghabcdefghabcdefghabcdef", c.expected, "", ""};
    suite.Tests[2] = {"a", "a", "", ""};
    EvaluateTest(suite, c.word, 1, c.abnormal);
    RecordingCanvas canvas(800, 400);
    DrawTestTable(canvas, suite, 0, 399, 3, 800);
    DrawTestTable(canvas, suite, 1, 399, 3, 800);
    const auto texts = canvas.OfKind(TDrawKind::Text);
    auto at = [&](int x, int y) {
      for (const TDrawOp& op : texts)
        if (op.X1 == x && op.Y1 == y) return op.Text;
      return std::string("<nothing>");
    };
    EXPECT_EQ(at(72, 160), "abcdefghabcdefghabcdefghabcdef");  // never shortened
    EXPECT_EQ(at(296, 160), c.expectedShown);
    EXPECT_EQ(at(520, 160), c.obtainedShown);
    EXPECT_EQ(canvas.OfKind(TDrawKind::Line).back().Pen, c.mark);
  }
}

TEST(TestTableTest, TenthNumberMovesLeft) {
  TTaskSuite suite;
  suite.TestCount = 10;
  for (int i = 1; i <= 10; ++i) suite.Tests[i] = {"a", "b", "", ""};
  RecordingCanvas canvas(800, 600);
  DrawTestTable(canvas, suite, 0, 599, 11, 800);
  const auto nine = canvas.TextsEqual("9.");
  const auto ten = canvas.TextsEqual("10.");
  ASSERT_EQ(nine.size(), 1u);
  ASSERT_EQ(ten.size(), 1u);
  EXPECT_EQ(nine[0].X1, 24);
  EXPECT_EQ(ten[0].X1, 16);
  // R = 599 / 11: row 10's text line is Round(0.2 R + 10 R) = 555.
  EXPECT_EQ(ten[0].Y1, 555);
  // Eleven horizontal rules, the last on the bottom edge.
  const auto lines = canvas.OfKind(TDrawKind::Line);
  EXPECT_EQ(lines[4 + 10].Y1, 600);
}

}  // namespace
}  // namespace emu
