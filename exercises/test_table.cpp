// Drawing the results table of a test run.
#include "exercises/test_table.h"

#include "platform/cp1251.h"
#include "platform/geometry.h"

namespace emu {

namespace {

// Obtained words longer than this are cut and end in "...".
constexpr size_t kObtainedShown = 16;

// Writes a text that must end before `right` (a column rule, the frame or the
// verdict mark): in the canvas's font where it fits, else in the largest
// smaller type that fits. The canvas keeps its font.
void TextInColumn(Canvas& canvas, int x, int y, int right, const std::string& text) {
  const TFontSpec font = FitTextFont(canvas, text, right - x - 2);
  canvas.TextOut(x, y, text);
  canvas.SetFont(font);
}

}  // namespace

std::string InitialWordText(const std::string& initialWord) {
  if (initialWord == kEmptyWordPattern) return Win("Пустое слово");
  return initialWord;
}

std::string ExpectedText(const std::string& expected) {
  if (expected == kEmptyWordPattern) return Win("Пустое слово");
  if (expected == kAnyNonEmptyPattern) return Win("Любое непустое слово");
  if (expected == kLoopingPattern) return Win("Зацикливание");
  if (expected == kAnyWordPattern) return Win("Любое слово");
  return expected;
}

std::string ObtainedText(const std::string& obtainedWord) {
  if (obtainedWord == kAbnormalObtained) return Win("Зацикливание");
  if (obtainedWord.empty()) return Win("Пустое слово");
  if (obtainedWord.size() > kObtainedShown) return obtainedWord.substr(0, kObtainedShown) + "...";
  return obtainedWord;
}

void DrawTestTable(Canvas& canvas, const TTaskSuite& suite, int i, int H, int N, int W) {
  const double R = static_cast<double>(H) / N;
  auto rowY = [R](int row) { return 0.2 * R + row * R; };
  const int rule1 = Round(0.08 * W), rule2 = Round(0.36 * W), rule3 = Round(0.64 * W);
  canvas.SetPenWidth(3);

  if (i == 0) {
    canvas.MoveTo(1, 1);
    canvas.LineTo(W - 1, 1);
    canvas.LineTo(W - 1, H);
    canvas.LineTo(1, H);
    canvas.LineTo(1, 1);

    for (int k = 1; k <= N; ++k) {
      const int y = Round(static_cast<double>(k) * H / N + 1);
      canvas.Line(0, y, W, y);
      canvas.SetPenWidth(2);
    }
    canvas.SetPenWidth(2);
    for (int x : {rule1, rule2, rule3}) canvas.Line(x, 0, x, H);

    const int headerY = Round(rowY(0));
    TextInColumn(canvas, Round(0.025 * W), headerY, rule1, "N%");
    TextInColumn(canvas, Round(0.12 * W), headerY, rule2, Win("Начальное слово"));
    TextInColumn(canvas, Round(0.38 * W), headerY, rule3, Win("Ожидаемый результат"));
    TextInColumn(canvas, Round(0.7 * W), headerY, W - 1, Win("Полученный результат"));

    for (int k = 1; k <= suite.TestCount; ++k) {
      const int y = Round(rowY(k));
      int numberX = Round(0.03 * W);
      if (k >= 10) numberX -= Round(0.01 * W);
      TextInColumn(canvas, numberX, y, rule1, std::to_string(k) + ".");
      TextInColumn(canvas, Round(0.09 * W), y, rule2, InitialWordText(suite.Tests[k].InitialWord));
      TextInColumn(canvas, Round(0.37 * W), y, rule3, ExpectedText(suite.Tests[k].Expected));
    }
    return;
  }

  const double b = rowY(i);
  TextInColumn(canvas, Round(0.65 * W), Round(b), Round(0.96 * W), ObtainedText(suite.Tests[i].ObtainedWord));
  if (TestPassed(suite, i)) {
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(Round(0.96 * W), Round(b + 0.25 * R));
    canvas.LineTo(Round(0.97 * W), Round(b + 0.5 * R));
    canvas.LineTo(Round(0.98 * W), Round(b + 0.1 * R));
  } else {
    canvas.SetPenColor(kRed);
    canvas.Line(Round(0.96 * W), Round(b + 0.55 * R), Round(0.98 * W), Round(b + 0.12 * R));
    canvas.Line(Round(0.98 * W), Round(b + 0.55 * R), Round(0.96 * W), Round(b + 0.12 * R));
  }
}

}  // namespace emu
