// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's controls and pictures on a Canvas.
#include "markov/drawing.h"

#include <algorithm>

#include "markov/execution.h"
#include "markov/texts.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"

namespace emu {

namespace {

constexpr int kOneLineComment = ShortCommentLimit;  // longer comments take two smaller lines
constexpr int kCommentFirstLine = 32;

// One row of the word display: where its cells and texts go, as fractions of
// the display's height.
struct TWordRow {
  double CellTop, CellBottom, TextTop;
};
constexpr TWordRow kSingleRow{0.15, 0.9, 0.15};
constexpr TWordRow kUpperRow{0.11, 0.48, 0.07};
constexpr TWordRow kLowerRow{0.57, 0.88, 0.48};

// The black outline of a picture w x h, one pixel in from its edges, in the
// pen's width.
void DrawFrame(Canvas& canvas, int w, int h) {
  canvas.MoveTo(1, 1);
  canvas.LineTo(w - 1, 1);
  canvas.LineTo(w - 1, h - 1);
  canvas.LineTo(1, h - 1);
  canvas.LineTo(1, 1);
}

// A cell of the word display; a row needs room for 44 cells and half a cell
// of margin either side.
double WordCellWidth(const TMarkovMetrics& metrics) { return 1.1 * metrics.FontSize; }
constexpr int kWordRowCells = WordRowLength + 1;

// y at `fraction` rows down a list of `rows` rows, `height` high.
int RowY(double fraction, int height, int rows) { return Round(fraction * height / rows); }

void DrawColumnPieces(Canvas& canvas, const TRuleListLayout& layout, int row) {
  const int top = RowY(row, layout.Bounds.Height, layout.Rows);
  const int bottom = RowY(row + 1, layout.Bounds.Height, layout.Rows);
  canvas.SetPenColor(kBlack);
  for (int x : RuleColumnSeparators(layout.Bounds.Width, layout.HasComments)) canvas.Line(x, top, x, bottom);
}

// The row's background up to the comment column, in execution mode only.
void PaintRowBackground(Canvas& canvas, const TRuleListLayout& layout, int row, TColor color) {
  const int w = layout.Bounds.Width, h = layout.Bounds.Height, r = layout.Rows;
  canvas.SetPenColor(color);
  canvas.SetBrushColor(color);
  canvas.Rectangle(4, Round((row + 0.1) * h / r + 2), Round((1 - 0.35 * layout.HasComments) * (w - 4)),
                   Round((row + 0.88) * h / r + 1));
  DrawColumnPieces(canvas, layout, row);
}

// The place of a text in column `column` (0 the number) of a row: from its
// x to 2 pixels before the next column's rule or the frame, and in height the
// band a running row's highlight covers.
TTextBox RuleTextBox(const TRuleListLayout& layout, int row, int column, int x) {
  const int w = layout.Bounds.Width, h = layout.Bounds.Height, r = layout.Rows;
  const std::vector<int> rules = RuleColumnSeparators(w, layout.HasComments);
  const int right = column < static_cast<int>(rules.size()) ? rules[column] - 1 : w - 3;
  return {x, Round((row + 0.1) * h / r + 2), right - 2, Round((row + 0.88) * h / r + 1)};
}

// Text on the white brush: its box is filled first, so a comment drawn again
// over itself (a row repainted during a run) stays as crisp as the first time.
void OpaqueTextOut(Canvas& canvas, int x, int y, const std::string& text) {
  canvas.FillRect(x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text));
  canvas.TextOut(x, y, text);
}

// A comment of up to 21 characters takes one line in the list's type, a longer
// one two lines in a smaller type (its first 32 characters, then the rest);
// where the column is too narrow for them, their type gets smaller down to the
// readable size, and below that the comment is fitted to its place as every
// text is (FitText), over the lines the row holds.
void DrawComment(Canvas& canvas, const TRuleListLayout& layout, int row, const std::string& comment) {
  if (comment.empty()) return;
  const int h = layout.Bounds.Height, r = layout.Rows;
  const int x = Round(layout.Bounds.Width * 0.66);
  const TTextBox box = RuleTextBox(layout, row, 4, x);
  const int room = box.Right - x;
  canvas.SetBrushColor(kWhite);
  const TFontSpec normal = canvas.Font();
  const bool oneLine = static_cast<int>(comment.size()) <= kOneLineComment;
  std::vector<std::string> lines{comment.substr(0, kCommentFirstLine)};
  std::vector<int> ys{RowY(row + (oneLine ? 0.17 : 0.08), h, r)};
  if (!oneLine && comment.size() > static_cast<size_t>(kCommentFirstLine)) {
    lines.push_back(comment.substr(kCommentFirstLine));
    ys.push_back(RowY(row + 0.47, h, r));
  }
  TFontSpec font = normal;
  if (!oneLine) font.Size = Round(0.67 * normal.Size);
  canvas.SetFont(font);
  const TFittedText fitted = FitCanvasLines(canvas, lines, comment, room, box.Bottom - box.Top);
  const bool asUsual = fitted.Lines == lines && fitted.Size == font.Size;
  font.Size = fitted.Size;
  canvas.SetFont(font);
  if (!asUsual) {  // in a smaller type: the lines stand in the middle of the row
    lines = fitted.Lines;
    const int lineHeight = canvas.TextHeight(comment);
    const int top = box.Top + (box.Bottom - box.Top - static_cast<int>(lines.size()) * lineHeight) / 2;
    ys.clear();
    for (size_t i = 0; i < lines.size(); ++i) ys.push_back(top + static_cast<int>(i) * lineHeight);
  }
  for (size_t i = 0; i < lines.size(); ++i) OpaqueTextOut(canvas, x, ys[i], lines[i]);
  canvas.SetFont(normal);
}

void DrawRuleTexts(Canvas& canvas, const TRuleListLayout& layout, int row, int slot, const TMarkovRule& rule) {
  const int w = layout.Bounds.Width;
  const bool comments = layout.HasComments;
  const int y = RowY(row + 0.18, layout.Bounds.Height, layout.Rows);
  auto text = [&](int column, int x, const std::string& s) {
    FittedTextOut(canvas, x, y, RuleTextBox(layout, row, column, x), s);
  };
  text(0, Round(w * (1 - 0.33 * comments) * (0.05 - 0.02 * (slot >= 10))), std::to_string(slot));
  if (IsEmptySlot(rule)) return;
  if (!rule.LeftPart.empty()) text(1, Round(w * (comments ? 0.08 : 0.12)), rule.LeftPart);
  text(2, Round(w * (comments ? 0.33 : 0.52)), rule.RuleType);
  if (!rule.RightPart.empty()) text(3, Round(w * (comments ? 0.415 : 0.62)), rule.RightPart);
  if (comments) DrawComment(canvas, layout, row, rule.Comment);
}

// A letter wider than its cell is written in the largest smaller type that
// fits (the next cell would cover its right part), kept at the middle of
// where the list's type would stand.
void DrawWordCell(Canvas& canvas, int j, double cellWidth, const TWordRow& row, int height, TColor color,
                  char symbol) {
  const int left = Round((j - 0.5) * cellWidth), right = Round((j + 0.5) * cellWidth);
  canvas.SetPenColor(color);
  canvas.SetBrushColor(color);
  canvas.Rectangle(left, Round(row.CellTop * height), right, Round(row.CellBottom * height));
  const std::string letter(1, symbol);
  const int usual = canvas.TextHeight(letter);
  const TFontSpec font = FitTextFont(canvas, letter, right - left);
  canvas.TextOut(left, Round(row.TextTop * height) + (usual - canvas.TextHeight(letter)) / 2, letter);
  canvas.SetFont(font);
}

}  // namespace

TMarkovMetrics MarkovMetrics(int screenW, int screenH) {
  return {screenW, screenH, Div(screenH, 53), screenW - Div(screenW, 10), screenH - Div(screenH, 10)};
}

TMarkovControls MarkovControls(const TMarkovMetrics& m) {
  const int LW = m.ScreenW, LH = m.ScreenH, W = m.WindowW;
  TMarkovControls c;
  c.WordCaption = {Div(LW, 100), Div(LH, 120), Div(LW, 6), Div(LH, 28)};
  const TBounds& caption = c.WordCaption;
  c.WordPicture = {Round(LW / 11.2), caption.Top - Div(LH, 200), Round(W * 0.8), 7 * caption.Height};
  c.WordEdit = {Div(LW, 10), caption.Top, Round(W / 1.5), caption.Height};
  c.Title = {Div(LW, 3), caption.Bottom() + Div(LH, 35), Div(LW, 6), Div(LH, 20)};
  c.NotesCaption = {Div(LW, 4), Round(LH * 0.635), Div(LW, 2), caption.Height};
  c.Memo = {Div(W, 30), LH, Round(W * 0.934), MemoHeight(m, false)};
  c.TitleFontSize = Round(m.FontSize * 1.4);
  const int side = Div(LW, 40);
  for (int i = 0; i < 5; ++i) c.ToolButtons[i] = {Round(LW * 0.76) + i * (side + Div(LW, 500)), 0, side, side};
  return c;
}

int VisibleRuleRows(bool shortComments, bool memoHasLines) { return 15 + shortComments - 5 * memoHasLines; }

TRuleListLayout RuleListLayout(const TMarkovMetrics& m, bool hasComments, bool shortComments, bool memoHasLines) {
  TRuleListLayout layout;
  const int left = Div(m.WindowW, hasComments ? 26 : 6);
  layout.Bounds.Top = MarkovControls(m).Title.Top + Div(m.ScreenH, 22);
  layout.Bounds.Height = Round((0.72 - 0.21 * memoHasLines) * m.ScreenH);
  layout.Bounds.Width = m.WindowW - 2 * left;
  layout.Bounds.Left = Round(left * 0.9);
  layout.Rows = VisibleRuleRows(shortComments, memoHasLines);
  layout.HasComments = hasComments;
  return layout;
}

std::vector<int> RuleColumnSeparators(int width, bool hasComments) {
  static const std::vector<double> plain{0.10, 0.50, 0.60};
  static const std::vector<double> withComments{0.07, 0.32, 0.40, 0.65};
  std::vector<int> xs;
  for (double f : hasComments ? withComments : plain) xs.push_back(Round(f * width));
  return xs;
}

int RuleRowSeparator(const TRuleListLayout& layout, int k) {
  return Round(static_cast<double>(layout.Bounds.Height - 1) * k / layout.Rows + 1);
}

void DrawRuleListGrid(Canvas& canvas, const TRuleListLayout& layout) {
  const int w = layout.Bounds.Width, h = layout.Bounds.Height;
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(1);
  canvas.Rectangle(0, 0, w, h);
  canvas.SetPenWidth(4);
  DrawFrame(canvas, w, h);
  canvas.SetPenWidth(2);
  for (int k = 1; k <= layout.Rows; ++k) {
    const int y = RuleRowSeparator(layout, k);
    canvas.Line(0, y, w, y);
  }
  for (int x : RuleColumnSeparators(w, layout.HasComments)) canvas.Line(x, 0, x, h - 1);
}

void DrawRuleRows(Canvas& canvas, const TRuleListLayout& layout, const TMarkovProgram& program,
                  const TMarkovRun& run, const TRunStatus& status, const TMarkovMetrics& metrics) {
  canvas.SetFont(PictureFont(metrics.FontSize));
  canvas.SetPenWidth(2);
  for (int row = 0; row < layout.Rows; ++row) {
    const int slot = status.TopRow + row;
    if (slot < 1) continue;
    if (slot > MaxRules) break;
    if (status.Running) {
      if (slot == run.CurrentRule)
        PaintRowBackground(canvas, layout, row, kYellow);
      else if (slot == run.PreviousRule)
        PaintRowBackground(canvas, layout, row, kWhite);
      else
        continue;
    }
    DrawRuleTexts(canvas, layout, row, slot, program.Rule(slot));
  }
  canvas.SetPenColor(kWhite);
  canvas.SetBrushColor(kWhite);
}

TRuleListTitle RuleListTitle(const TRunStatus& status, const TMarkovMetrics& metrics) {
  if (status.Running) return {Text(TMarkovText::StatusStep) + std::to_string(status.StepCount + 1), metrics.FontSize, true};
  return {Text(TMarkovText::StatusTitle), Round(metrics.FontSize * 1.4), false};
}

int ClickScrollTopRow(int y, int height, int rows, int topRow, bool running) {
  if (running || rows <= 0) return topRow;
  // y > (rows - 1) * height / rows and y < height / rows, kept in integers.
  if (static_cast<long long>(y) * rows > static_cast<long long>(rows - 1) * height) {
    if (topRow <= MaxRules - rows) return topRow + 1;
  } else if (static_cast<long long>(y) * rows < height) {
    if (topRow > 1) return topRow - 1;
  }
  return topRow;
}

TWordDisplayLayout WordDisplayLayout(const TMarkovMetrics& m, int wordLength) {
  const int LW = m.ScreenW, LH = m.ScreenH;
  const TMarkovControls controls = MarkovControls(m);
  TWordDisplayLayout layout;
  layout.TwoRows = wordLength > WordRowLength;
  layout.CaptionLeft = Div(LW, 95);
  layout.Bounds.Left = controls.WordPicture.Left;
  layout.Bounds.Top = controls.WordCaption.Top - Div(LH, 200) - (layout.TwoRows ? Div(LH, 300) : 0);
  // The usual width is too narrow for 44 cells on the larger screens (at
  // 1280 x 1024 the last five characters would fall outside): the display then
  // widens to 45 cells, half a cell of margin on either side.
  layout.Bounds.Width = std::max(Round(LW / 1.53), Round(kWordRowCells * WordCellWidth(m)));
  layout.Bounds.Height = layout.TwoRows ? Div(LH, 14) : Div(LH, 24);
  return layout;
}

TWordMark WordMark(const TMarkovAlgorithm& algorithm, const TRunStatus& status) {
  return status.Running && !RunEnded(algorithm, status) ? TWordMark::NextOccurrence : TWordMark::None;
}

void DrawWordDisplay(Canvas& canvas, const TWordDisplayLayout& layout, const TMarkovRun& run, TWordMark mark,
                     const TMarkovMetrics& metrics) {
  const int w = layout.Bounds.Width, h = layout.Bounds.Height;
  canvas.SetPenColor(kWhite);
  canvas.SetBrushColor(kWhite);
  canvas.Rectangle(1, 1, w - 1, h - 1);
  canvas.SetPenWidth(2);
  canvas.SetFont(PictureFont(metrics.FontSize));
  canvas.SetPenColor(kBlack);
  DrawFrame(canvas, w, h);

  const std::string& word = run.CurrentWord;
  const bool highlight = mark == TWordMark::NextOccurrence;
  const double cellWidth = WordCellWidth(metrics);
  const int n = static_cast<int>(word.size());
  for (int k = 1; k <= n; ++k) {
    const TColor color = highlight && run.MatchStart < k && k < run.MatchEnd ? kYellow : kWhite;
    if (n <= WordRowLength)
      DrawWordCell(canvas, k, cellWidth, kSingleRow, h, color, word[k - 1]);
    else if (k <= WordRowLength)
      DrawWordCell(canvas, k, cellWidth, kUpperRow, h, color, word[k - 1]);
    else
      DrawWordCell(canvas, k - WordRowLength, cellWidth, kLowerRow, h, color, word[k - 1]);
  }
  canvas.SetBrushColor(kWhite);
}

int NotesMemoTop(const TMarkovMetrics& m, bool memoEmpty) { return Round((0.67 + 0.27 * memoEmpty) * m.ScreenH); }

int ClearedViewMemoTop(const TMarkovMetrics& m) { return Round(m.ScreenH * 0.94); }

int SequenceMemoTop(const TMarkovMetrics& m) { return Div(m.ScreenH * 7, 10) - Div(m.ScreenH, 19); }

int MemoHeight(const TMarkovMetrics& m, bool sequenceShown) {
  return Round(m.ScreenH / 5.4) + (sequenceShown ? Div(m.ScreenH, 32) : 0);
}

TResultsViewLayout ResultsViewLayout(const TMarkovMetrics& m, int wordPictureBottom, int taskListCaptionHeight,
                                     int testCount) {
  const int LW = m.ScreenW, LH = m.ScreenH;
  TResultsViewLayout layout;
  layout.TaskListCaptionTop = wordPictureBottom + Div(LH, 60);
  layout.TaskCaptionLeft = Div(LW, 15);
  layout.TaskCaptionTop = layout.TaskListCaptionTop + taskListCaptionHeight + Div(LH, 30);
  const int left = layout.TaskCaptionLeft - Div(LW, 24);
  layout.Picture.Top = layout.TaskCaptionTop + Div(LH, 12);
  layout.Picture.Height = Round((0.55 - 0.03 * (10 - testCount)) * LH);
  layout.Picture.Width = m.WindowW - 2 * left;
  layout.Picture.Left = Round(left * 0.9);
  layout.Rows = testCount + 1;
  return layout;
}

void PrepareResultsView(Canvas& canvas, const TBounds& picture, const TMarkovMetrics& metrics) {
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(3);
  canvas.Rectangle(0, 0, picture.Width, picture.Height);
  TFontSpec font;
  font.Size = metrics.FontSize;
  canvas.SetFont(font);
}

}  // namespace emu
