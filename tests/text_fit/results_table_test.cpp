// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results table of both windows, drawn at both screen sizes with the
// metrics the screen uses: no text crosses a column rule, the verdict mark,
// its row or the frame, none is smaller than 9 pixels, a word too long for its
// cell goes on to further lines, and the headings share one size.
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "exercises/test_table.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "support/markov_window_fixture.h"
#include "support/measured_canvas.h"
#include "support/turing_window_fixture.h"

namespace emu {
namespace {

using test::MeasuredCanvas;
using test::W;

const QSize kScreens[] = {{1024, 768}, {1280, 1024}};

// The longest word a run can hold, of the widest letters.
const std::string kLongestWord = std::string(87, 'W');

// Long headings' neighbours: the longest patterns, words filling their columns
// and more, and an obtained word cut at its limit.
TTaskSuite LongTexts() {
  TTaskSuite suite;
  suite.TestCount = 5;
  suite.Tests[1] = {"abababababababababababababab", "<!>", "", ""};
  suite.Tests[2] = {"<>", "<l>", "", ""};
  suite.Tests[3] = {"a", "abababababababababababababab", "", ""};
  suite.Tests[4] = {"b", "<@>", "", ""};
  suite.Tests[5] = {kLongestWord, kLongestWord, "", ""};
  EvaluateTest(suite, "", 1, true);
  EvaluateTest(suite, "abababababababababab", 2, false);
  EvaluateTest(suite, "abababababababababab", 3, false);
  EvaluateTest(suite, "", 4, false);
  EvaluateTest(suite, kLongestWord, 5, false);
  return suite;
}

int PixelSize(const TFontSpec& font) { return QFontInfo(MakeQFont(font)).pixelSize(); }

// Each text ends before the next vertical line to its right (the frame's
// right side included) and, in a test's row, before its verdict mark; it
// keeps inside its row, in 9 pixels or more. The headings share one size.
// A cell's lines together show its whole text, or the tips hold it.
void ExpectEveryTextFits(const RecordingCanvas& canvas, int width, const std::vector<TTextTip>& tips) {
  std::vector<int> rules, rows;
  for (const TDrawOp& op : canvas.OfKind(TDrawKind::Line)) {
    if (op.X1 == op.X2) rules.push_back(op.X1);
    if (op.Y1 == op.Y2 && op.X1 == 0) rows.push_back(op.Y1);
  }
  const int mark = Round(0.96 * width);
  ASSERT_GE(rules.size(), 4u);
  ASSERT_EQ(rows.size(), 6u);
  std::map<std::pair<int, int>, std::string> shown;
  std::vector<int> headingSizes;
  for (const TDrawOp& op : canvas.OfKind(TDrawKind::Text)) {
    int right = width;
    for (int x : rules)
      if (x > op.X1) right = std::min(right, x);
    const int row = static_cast<int>(std::upper_bound(rows.begin(), rows.end(), op.Y1) - rows.begin());
    if (op.X1 > Round(0.64 * width) && row > 0) right = mark;
    EXPECT_LE(op.X1 + test::MeasuredWidth(op.Font, op.Text), right)
        << op.Text << " at " << op.X1 << " in type " << op.Font.Size;
    ASSERT_LT(row, 6) << op.Text;
    EXPECT_LE(op.Y1 + QFontMetrics(MakeQFont(op.Font)).height(), rows[row] + 1) << op.Text << " leaves its row";
    EXPECT_GE(PixelSize(op.Font), 9) << op.Text;
    if (row == 0) headingSizes.push_back(op.Font.Size);
    shown[{row, right}] += op.Text;
  }
  ASSERT_EQ(headingSizes.size(), 4u);
  EXPECT_EQ(*std::min_element(headingSizes.begin(), headingSizes.end()),
            *std::max_element(headingSizes.begin(), headingSizes.end()));
  const int lastRow = 5;
  for (int right : {Round(0.36 * width), Round(0.64 * width)}) {
    const std::string& cell = shown[{lastRow, right}];
    if (cell == kLongestWord) continue;
    EXPECT_EQ(cell.back(), kEllipsis) << "only a text cut short misses letters: " << cell;
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [](const TTextTip& tip) { return tip.Text == kLongestWord; }));
  }
}

// The task's text above the table, shown whole inside the window.
const char* kLongTask = "Остановиться на слове четной длины и зациклиться на слове нечетной длины.";

void ExpectTaskTextInside(const QLabel& label, int tableTop) {
  EXPECT_LE(label.x() + label.width(), label.parentWidget()->width());
  for (const QString& line : label.text().split('\n'))
    EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.width()) << line.toStdString();
  EXPECT_LE(label.y() + label.height(), tableTop);
  EXPECT_GE(QFontInfo(label.font()).pixelSize(), 9);
  QString whole = label.text();
  whole.replace('\n', ' ');
  if (!label.toolTip().isEmpty()) whole = label.toolTip();
  EXPECT_EQ(whole, QString::fromUtf8(kLongTask).chopped(1)) << "shown whole, or whole in the tooltip";
}

template <class Fixture>
class ResultsTableFitTest : public Fixture {
 protected:
  // Lays the window out for the tests and draws the whole table on its picture.
  std::vector<TTextTip> DrawTable(PictureBox& picture, std::function<void()> layOut, MeasuredCanvas& canvas) {
    const TTaskSuite suite = LongTexts();
    picture.SetRecorder(&canvas);
    layOut();
    const int W = picture.Pixmap().width(), H = picture.Pixmap().height() - 1, N = suite.TestCount + 1;
    std::vector<TTextTip> tips;
    for (int i = 0; i <= suite.TestCount; ++i) {
      std::vector<TTextTip> row;
      picture.Draw([&](Canvas& c) { row = DrawTestTable(c, suite, i, H, N, W); });
      tips.insert(tips.end(), row.begin(), row.end());
    }
    picture.SetRecorder(nullptr);
    return tips;
  }
};

using TuringResultsTest = ResultsTableFitTest<test::TuringWindowFixture>;
using MarkovResultsTest = ResultsTableFitTest<test::MarkovWindowFixture>;

TEST_F(TuringResultsTest, EveryTextFitsItsColumnOnBothScreens) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    MeasuredCanvas canvas;
    const std::vector<TTextTip> tips =
        DrawTable(*Form().programPicture_, [&] { Form().LayoutForTests(W(kLongTask), 5); }, canvas);
    ExpectTaskTextInside(*Form().taskTextLabel_, Form().programPicture_->y());
    ExpectEveryTextFits(canvas, Form().programPicture_->Pixmap().width(), tips);
    EXPECT_EQ(canvas.TextsEqual("Любое непустое слово").size(), 1u) << "the pattern is shown whole";
  }
}

TEST_F(MarkovResultsTest, EveryTextFitsItsColumnOnBothScreens) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    MeasuredCanvas canvas;
    const std::vector<TTextTip> tips =
        DrawTable(*Form().resultsPicture_, [&] { Form().LayoutForTests(W(kLongTask), 5); }, canvas);
    ExpectTaskTextInside(*Form().taskTextLabel_, Form().resultsPicture_->y());
    ExpectEveryTextFits(canvas, Form().resultsPicture_->Pixmap().width(), tips);
  }
}

}  // namespace
}  // namespace emu
