// Drawing the results table of a test run.
#include "exercises/test_table.h"

#include "platform/cp1251.h"
#include "platform/geometry.h"

namespace emu {

namespace {

// Obtained words longer than this are cut and end in "...".
constexpr size_t kObtainedShown = 16;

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
    for (double at : {0.08, 0.36, 0.64}) {
      const int x = Round(at * W);
      canvas.Line(x, 0, x, H);
    }

    const int headerY = Round(rowY(0));
    canvas.TextOut(Round(0.025 * W), headerY, "N%");
    canvas.TextOut(Round(0.12 * W), headerY, Win("Начальное слово"));
    canvas.TextOut(Round(0.38 * W), headerY, Win("Ожидаемый результат"));
    canvas.TextOut(Round(0.7 * W), headerY, Win("Полученный результат"));

    for (int k = 1; k <= suite.TestCount; ++k) {
      const int y = Round(rowY(k));
      int numberX = Round(0.03 * W);
      if (k >= 10) numberX -= Round(0.01 * W);
      canvas.TextOut(numberX, y, std::to_string(k) + ".");
      canvas.TextOut(Round(0.09 * W), y, InitialWordText(suite.Tests[k].InitialWord));
      canvas.TextOut(Round(0.37 * W), y, ExpectedText(suite.Tests[k].Expected));
    }
    return;
  }

  const double b = rowY(i);
  canvas.TextOut(Round(0.65 * W), Round(b), ObtainedText(suite.Tests[i].ObtainedWord));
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
