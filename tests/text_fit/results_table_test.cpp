// The results table of both windows, drawn at both screen sizes with the
// metrics the screen uses: no text crosses a column rule, the verdict mark or
// the frame.
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exercises/test_table.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "support/markov_window_fixture.h"
#include "support/measured_canvas.h"
#include "support/turing_window_fixture.h"

namespace emu {
namespace {

using test::MeasuredCanvas;
using test::W;

const QSize kScreens[] = {{1024, 768}, {1280, 1024}};

// Long headings' neighbours: the longest patterns, a word filling its column
// and an obtained word cut at its limit.
TTaskSuite LongTexts() {
  TTaskSuite suite;
  suite.TestCount = 4;
  suite.Tests[1] = {"abababababababababababababab", "<!>", "", ""};
  suite.Tests[2] = {"<>", "<l>", "", ""};
  suite.Tests[3] = {"a", "abababababababababababababab", "", ""};
  suite.Tests[4] = {"b", "<@>", "", ""};
  EvaluateTest(suite, "", 1, true);
  EvaluateTest(suite, "abababababababababab", 2, false);
  EvaluateTest(suite, "abababababababababab", 3, false);
  EvaluateTest(suite, "", 4, false);
  return suite;
}

// Each text ends before the next vertical line to its right (the frame's
// right side included) and, in a test's row, before its verdict mark.
void ExpectEveryTextFits(const RecordingCanvas& canvas, int width) {
  std::vector<int> rules;
  for (const TDrawOp& op : canvas.OfKind(TDrawKind::Line))
    if (op.X1 == op.X2) rules.push_back(op.X1);
  const int mark = Round(0.96 * width);
  ASSERT_GE(rules.size(), 4u);
  for (const TDrawOp& op : canvas.OfKind(TDrawKind::Text)) {
    int right = width;
    for (int x : rules)
      if (x > op.X1) right = std::min(right, x);
    if (op.X1 > Round(0.64 * width) && op.Y1 > canvas.OfKind(TDrawKind::Text).front().Y1) right = mark;
    EXPECT_LE(op.X1 + test::MeasuredWidth(op.Font, op.Text), right)
        << op.Text << " at " << op.X1 << " in type " << op.Font.Size;
  }
}

// The task's text above the table, shown whole inside the window.
const char* kLongTask = "Остановиться на слове четной длины и зациклиться на слове нечетной длины.";

void ExpectTaskTextInside(const QLabel& label) {
  EXPECT_LE(label.x() + label.width(), label.parentWidget()->width());
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
}

template <class Fixture>
class ResultsTableFitTest : public Fixture {
 protected:
  // Lays the window out for the tests and draws the whole table on its picture.
  void DrawTable(PictureBox& picture, std::function<void()> layOut, MeasuredCanvas& canvas) {
    const TTaskSuite suite = LongTexts();
    picture.SetRecorder(&canvas);
    layOut();
    const int W = picture.Pixmap().width(), H = picture.Pixmap().height() - 1, N = suite.TestCount + 1;
    for (int i = 0; i <= suite.TestCount; ++i)
      picture.Draw([&](Canvas& c) { DrawTestTable(c, suite, i, H, N, W); });
    picture.SetRecorder(nullptr);
  }
};

using TuringResultsTest = ResultsTableFitTest<test::TuringWindowFixture>;
using MarkovResultsTest = ResultsTableFitTest<test::MarkovWindowFixture>;

TEST_F(TuringResultsTest, EveryTextFitsItsColumnOnBothScreens) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    MeasuredCanvas canvas;
    DrawTable(*Form().programPicture_, [&] { Form().LayoutForTests(W(kLongTask), 4); }, canvas);
    ExpectTaskTextInside(*Form().taskTextLabel_);
    ExpectEveryTextFits(canvas, Form().programPicture_->Pixmap().width());
    EXPECT_EQ(canvas.TextsEqual("Любое непустое слово").size(), 1u) << "the pattern is shown whole";
  }
}

TEST_F(MarkovResultsTest, EveryTextFitsItsColumnOnBothScreens) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    MeasuredCanvas canvas;
    DrawTable(*Form().resultsPicture_, [&] { Form().LayoutForTests(W(kLongTask), 4); }, canvas);
    ExpectTaskTextInside(*Form().taskTextLabel_);
    ExpectEveryTextFits(canvas, Form().resultsPicture_->Pixmap().width());
  }
}

}  // namespace
}  // namespace emu
