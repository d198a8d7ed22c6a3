// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the results table of a test run.
#include "exercises/test_table.h"

#include <utility>

#include "common/texts.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"

namespace emu {

namespace {

// Obtained words longer than this are cut and end in "...".
constexpr size_t kObtainedShown = 16;

// The cells of the table: row r (0 the header) between its rules, a column
// from its text's x to 2 pixels before `right` (a column rule, the verdict
// mark or the frame).
struct TTableGrid {
  int H, N;
  TTextBox Cell(int row, int x, int right) const {
    return {x, Round(static_cast<double>(row) * H / N + 1) + 2, right - 2, Round(static_cast<double>(row + 1) * H / N + 1) - 1};
  }
};

// Writes a cell's text (see FittedTextOut); a text cut short joins the tips.
void CellText(Canvas& canvas, int y, const TTextBox& cell, const std::string& text, std::vector<TTextTip>& tips) {
  if (FittedTextOut(canvas, cell.Left, y, cell, text)) tips.push_back({cell, text});
}

}  // namespace

std::string InitialWordText(const std::string& initialWord) {
  if (initialWord == kEmptyWordPattern) return Text(TCommonText::EmptyWord);
  return initialWord;
}

std::string ExpectedText(const std::string& expected) {
  if (expected == kEmptyWordPattern) return Text(TCommonText::EmptyWord);
  if (expected == kAnyNonEmptyPattern) return Text(TCommonText::AnyNonEmptyWord);
  if (expected == kLoopingPattern) return Text(TCommonText::Looping);
  if (expected == kAnyWordPattern) return Text(TCommonText::AnyWord);
  return expected;
}

std::string ObtainedText(const std::string& obtainedWord) {
  if (obtainedWord == kAbnormalObtained) return Text(TCommonText::Looping);
  if (obtainedWord.empty()) return Text(TCommonText::EmptyWord);
  if (obtainedWord.size() > kObtainedShown) return obtainedWord.substr(0, kObtainedShown) + "...";
  return obtainedWord;
}

int TestRowAt(int y, int H, int N) {
  for (int row = 1; row < N; ++row) {
    const TTextBox cell = TTableGrid{H, N}.Cell(row, 0, 0);
    // The cell's text box starts 2 pixels under the rule above and ends 1
    // pixel over the rule below.
    if (y >= cell.Top - 1 && y <= cell.Bottom + 1) return row;
  }
  return 0;
}

void DrawRowMark(Canvas& canvas, int row, int H, int N, int W) {
  const TTextBox cell = TTableGrid{H, N}.Cell(row, 0, 0);
  canvas.SetPenColor(kBlue);
  canvas.SetPenWidth(1);
  // The rules and the table's frame are up to 3 pixels wide about their lines.
  const int left = 3, right = W - 4, top = cell.Top, bottom = cell.Bottom - 2;
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.LineTo(left, top);
}

std::vector<TTextTip> DrawTestTable(Canvas& canvas, const TTaskSuite& suite, int i, int H, int N, int W) {
  const double R = static_cast<double>(H) / N;
  auto rowY = [R](int row) { return 0.2 * R + row * R; };
  const int rule1 = Round(0.08 * W), rule2 = Round(0.36 * W), rule3 = Round(0.64 * W);
  const TTableGrid grid{H, N};
  std::vector<TTextTip> tips;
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

    // The headings share one size, the largest in which every one fits.
    const std::pair<TTextBox, std::string> headings[] = {
        {grid.Cell(0, Round(0.025 * W), rule1), "N%"},
        {grid.Cell(0, Round(0.12 * W), rule2), Text(TCommonText::ResultsInitialWord)},
        {grid.Cell(0, Round(0.38 * W), rule3), Text(TCommonText::ResultsExpected)},
        {grid.Cell(0, Round(0.7 * W), W - 1), Text(TCommonText::ResultsObtained)},
    };
    const TFontSpec font = canvas.Font();
    TFontSpec shared = font;
    for (const auto& [cell, text] : headings) {
      const int size = FitCanvasText(canvas, text, cell.Right - cell.Left, cell.Bottom - cell.Top).Size;
      if (size < shared.Size) shared.Size = size;
    }
    canvas.SetFont(shared);
    for (const auto& [cell, text] : headings) CellText(canvas, Round(rowY(0)), cell, text, tips);
    canvas.SetFont(font);

    for (int k = 1; k <= suite.TestCount; ++k) {
      const int y = Round(rowY(k));
      int numberX = Round(0.03 * W);
      if (k >= 10) numberX -= Round(0.01 * W);
      CellText(canvas, y, grid.Cell(k, numberX, rule1), std::to_string(k) + ".", tips);
      CellText(canvas, y, grid.Cell(k, Round(0.09 * W), rule2), InitialWordText(suite.Tests[k].InitialWord), tips);
      CellText(canvas, y, grid.Cell(k, Round(0.37 * W), rule3), ExpectedText(suite.Tests[k].Expected), tips);
    }
    return tips;
  }

  const double b = rowY(i);
  const std::string& obtained = suite.Tests[i].ObtainedWord;
  const TTextBox cell = grid.Cell(i, Round(0.65 * W), Round(0.96 * W));
  CellText(canvas, Round(b), cell, ObtainedText(obtained), tips);
  // A long obtained word is shown by its beginning: its tooltip holds it whole.
  if (tips.empty() && obtained.size() > kObtainedShown) tips.push_back({cell, obtained});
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
  return tips;
}

}  // namespace emu
