// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's pictures drawn on a Canvas.
#include "turing/drawing.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "turing/texts.h"

namespace emu {

namespace {

constexpr int kAlphabetCells = MaxSymbols;
constexpr int kLongCommentFirstLine = 28;
constexpr int kShortComment = 19;
constexpr int kCellPadding = 4;

// Text inside a strip cell sits a fixed fraction of the cell down; the bar is
// lifted by a pixel, or it touches the frame below.
int StripTextTop(int cellWidth, char symbol) {
  const int top = Round(cellWidth / 5.5);
  return symbol == '|' ? top - 1 : top;
}

int ColumnOf(const TTuringProgram& program, char symbol) {
  const size_t pos = program.Alphabet.find(symbol);
  if (symbol == ' ' || pos == std::string::npos || static_cast<int>(pos) >= program.SymbolCount) return 0;
  return static_cast<int>(pos) + 1;
}

// Segments of the drawn digits, in the usual seven-segment lettering:
// a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
constexpr const char* kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc",
                                       "afgcd",  "afgedc", "abc", "abcdefg", "abcdfg"};

void DrawDigit(Canvas& canvas, int x, int y, int digit, int w, int h) {
  const int mid = y + h / 2;
  for (const char* s = kSegments[digit]; *s != '\0'; ++s) {
    switch (*s) {
      case 'a': canvas.Line(x, y, x + w, y); break;
      case 'b': canvas.Line(x + w, y, x + w, mid); break;
      case 'c': canvas.Line(x + w, mid, x + w, y + h); break;
      case 'd': canvas.Line(x, y + h, x + w, y + h); break;
      case 'e': canvas.Line(x, mid, x, y + h); break;
      case 'f': canvas.Line(x, y, x, mid); break;
      case 'g': canvas.Line(x, mid, x + w, mid); break;
      default: break;
    }
  }
}

struct TCellBox {
  int Left, Top, Right, Bottom;
};

TCellBox CellBox(const TProgramGrid& grid, int band, int column) {
  return {grid.ColumnX[column], grid.RowY[band], grid.ColumnX[column + 1], grid.RowY[band + 1]};
}

void FillCell(Canvas& canvas, const TCellBox& box, TColor background) {
  canvas.SetBrushColor(background);
  canvas.SetPenColor(background);
  canvas.FillRect(box.Left + 2, box.Top + 2, box.Right - 1, box.Bottom - 1);
}

int CenteredTextTop(Canvas& canvas, const TCellBox& box) {
  return box.Top + (box.Bottom - box.Top - canvas.TextHeight("Wq")) / 2;
}

void CellText(Canvas& canvas, const TCellBox& box, int x, int y, const std::string& text) {
  canvas.TextRect(box.Left + 2, box.Top + 2, box.Right - 1, box.Bottom - 1, x, y, text);
}

// The subscript sits low, its foot level with the bottom of the text line.
int SubscriptTop(Canvas& canvas, int textTop, const TTuringMetrics& metrics) {
  return textTop + canvas.TextHeight("Wq") - Div(metrics.ScreenW, 80) - 2;
}

void DrawStateLabel(Canvas& canvas, const TCellBox& box, int state, const TTuringMetrics& metrics) {
  const int y = CenteredTextTop(canvas, box);
  const int x = box.Left + kCellPadding;
  CellText(canvas, box, x, y, "q");
  canvas.SetPenColor(kBlack);
  DrawSubscript(canvas, x + canvas.TextWidth("q") + 1, SubscriptTop(canvas, y, metrics), state, metrics);
}

// An entry keeps inside its cell: where "aRq" and the state's digits are
// wider than the cell (two digits in a narrow column), the letters take the
// largest smaller type that leaves room for the digits, down to the readable
// size, and then the entry moves left into the padding.
void DrawEntry(Canvas& canvas, const TCellBox& box, const TTuringCell& cell, const TTuringMetrics& metrics) {
  if (cell.IsEmpty()) return;
  const std::string head{cell.Symbol, cell.Move};
  const std::string letters = head + (cell.Next == 0 ? "!" : "q");
  const int digits = cell.Next == 0 ? 0 : SubscriptWidth(cell.Next, metrics) + 1;
  const int right = box.Right - 2;
  const TFontSpec normal = FitTextFont(canvas, letters, right - (box.Left + kCellPadding) - digits);
  const int width = canvas.TextWidth(letters) + digits;
  const int x = std::max(box.Left + 2, std::min(box.Left + kCellPadding, right - width));
  const int y = CenteredTextTop(canvas, box);
  CellText(canvas, box, x, y, letters);
  if (cell.Next != 0) {
    canvas.SetPenColor(kBlack);
    DrawSubscript(canvas, x + canvas.TextWidth(letters) + 1, SubscriptTop(canvas, y, metrics), cell.Next, metrics);
  }
  canvas.SetFont(normal);
}

// A comment of up to 19 characters takes one line in the view's type, a longer
// one two lines in a smaller type (its first 28 characters, then the rest);
// where the cell is too narrow for them, their type gets smaller down to the
// readable size, and below that the comment is fitted to its cell as every
// text is (FitText). The lines stand centred in the cell's height.
void DrawComment(Canvas& canvas, const TCellBox& box, const std::string& comment, const TTuringMetrics& metrics) {
  if (comment.empty()) return;
  const int x = box.Left + kCellPadding;
  const TFontSpec normal = canvas.Font();
  std::vector<std::string> lines{comment};
  if (static_cast<int>(comment.size()) > kShortComment) {
    canvas.SetFont(PictureFont(Round(metrics.FontSize * 0.67)));
    lines = {comment.substr(0, kLongCommentFirstLine)};
    if (comment.size() > static_cast<size_t>(kLongCommentFirstLine))
      lines.push_back(comment.substr(kLongCommentFirstLine));
  }
  // The room is what CellText leaves the text inside the cell's rules.
  const int top = box.Top + 2, room = box.Right - 1 - x, height = box.Bottom - 1 - top;
  TFittedText fitted = FitCanvasLines(canvas, lines, comment, room, height);
  // Two lines must also stand inside the row's height: their type gets smaller
  // down to the readable size, and where they still do not fit the comment is
  // fitted to its cell as one text.
  if (fitted.Lines.size() > 1 && fitted.Lines == lines) {
    const TFontSpec start = canvas.Font();
    TFontSpec sized = start;
    const auto stackFits = [&](int size) {
      sized.Size = size;
      canvas.SetFont(sized);
      return static_cast<int>(lines.size()) * canvas.TextHeight("Wq") <= height;
    };
    while (fitted.Size > ReadableTypeSize && !stackFits(fitted.Size)) --fitted.Size;
    const bool stacked = stackFits(fitted.Size);
    canvas.SetFont(start);
    if (!stacked) fitted = FitCanvasText(canvas, comment, room, height);
  }
  TFontSpec font = canvas.Font();
  font.Size = fitted.Size;
  canvas.SetFont(font);
  const int count = static_cast<int>(fitted.Lines.size());
  const int lineHeight = canvas.TextHeight("Wq");
  // A long comment's lines stand where its two lines would, even when the
  // second is empty.
  const bool longForm = static_cast<int>(comment.size()) > kShortComment && fitted.Lines == lines;
  const int stacked = longForm ? 2 : count;
  int y = stacked == 1 ? CenteredTextTop(canvas, box) : top + (height - stacked * lineHeight) / 2;
  for (const std::string& line : fitted.Lines) {
    CellText(canvas, box, x, y, line);
    y += lineHeight;
  }
  canvas.SetFont(normal);
}

void DrawCentered(Canvas& canvas, const TCellBox& box, const std::string& text) {
  const int x = box.Left + (box.Right - box.Left - canvas.TextWidth(text)) / 2;
  CellText(canvas, box, std::max(x, box.Left + 2), CenteredTextTop(canvas, box), text);
}

// One body cell of the view: band 1.. is state TopRow + band - 1.
void DrawBodyCell(Canvas& canvas, const TProgramGrid& grid, const TTuringMachine& machine, int band,
                  int column, int state, TColor background, const TTuringMetrics& metrics) {
  const TCellBox box = CellBox(grid, band, column);
  FillCell(canvas, box, background);
  if (column == 0)
    DrawStateLabel(canvas, box, state, metrics);
  else if (column <= grid.SymbolCount)
    DrawEntry(canvas, box, machine.Program.Cell(state, column), metrics);
  else
    DrawComment(canvas, box, machine.Program.StateComments[state], metrics);
}

void DrawHighlight(Canvas& canvas, const TProgramGrid& grid, const TTuringMachine& machine,
                   const TRunStatus& status, int state, char symbol, TColor background,
                   const TTuringMetrics& metrics) {
  if (state < status.TopRow || state >= status.TopRow + grid.Rows || state > StateCount) return;
  const int column = ColumnOf(machine.Program, symbol);
  if (column == 0) return;
  DrawBodyCell(canvas, grid, machine, state - status.TopRow + 1, column, state, background, metrics);
}

}  // namespace

TTuringMetrics TuringMetrics(int screenW, int screenH) {
  return {screenW, screenH, Div(screenH, 53), Div(screenW, 45)};
}

void PrepareStrip(Canvas& canvas, int cells, int cellWidth) {
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(2);
  canvas.Rectangle(0, 0, cells * cellWidth + 2, canvas.Height());
  canvas.SetPenWidth(1);
  for (int i = 1; i < cells; ++i) canvas.Line(cellWidth * i + 1, 0, cellWidth * i + 1, canvas.Height());
}

void DrawAlphabetStrip(Canvas& canvas, const TTuringProgram& program, const TTuringMetrics& metrics) {
  const int c = metrics.CellWidth;
  canvas.SetFont(PictureFont(metrics.FontSize));
  for (int i = 1; i <= kAlphabetCells; ++i) {
    canvas.SetBrushColor(kWhite);
    canvas.SetPenColor(kWhite);
    canvas.FillRect((i - 1) * c + 2, 2, i * c - 2, canvas.Height() - 2);
    if (i < program.SymbolCount) {
      const char symbol = program.Alphabet[i];
      canvas.TextOut((i - 1) * c + Div(c, 4), StripTextTop(c, symbol), std::string(1, symbol));
    }
  }
}

void DrawTapeWindow(Canvas& canvas, const TTuringTape& tape, bool running, const TTuringMetrics& metrics) {
  const int c = metrics.CellWidth;
  canvas.SetFont(PictureFont(metrics.FontSize));
  for (int j = 0; j < VisibleCells; ++j) {
    const int k = tape.WindowLeft + j;
    const TColor background = running && k == tape.HeadPos ? kYellow : kWhite;
    canvas.SetBrushColor(background);
    canvas.SetPenColor(background);
    const int left = j * c + 2, right = (j + 1) * c - 2, bottom = canvas.Height() - 2;
    canvas.FillRect(left, 2, right, bottom);
    const char symbol = k >= 1 && k <= TapeCells ? tape.At(k) : ' ';
    if (symbol != ' ')
      canvas.TextRect(left, 2, right, bottom, j * c + Div(c, 4), StripTextTop(c, symbol), std::string(1, symbol));
  }
  canvas.SetBrushColor(kWhite);
}

int VisibleProgramRows(bool hasComments) { return hasComments ? 11 : 15; }

TBounds ProgramViewBounds(const TTuringMetrics& metrics, int windowWidth, int symbolCount, int label3Top,
                          bool hasComments) {
  const int left = Round(Div(windowWidth, 6) + windowWidth * (9 - symbolCount) / 40.0 - Div(metrics.ScreenW, 7));
  TBounds bounds;
  bounds.Width = windowWidth - 2 * left;
  bounds.Left = Round(0.9 * left);
  bounds.Top = label3Top + Div(metrics.ScreenH, 25);
  bounds.Height = Round(metrics.ScreenH * (hasComments ? 0.5 : 0.7));
  return bounds;
}

TProgramGrid ProgramGrid(int width, int height, int rows, int symbolCount, int screenW) {
  TProgramGrid grid;
  grid.Width = width;
  grid.Height = height;
  grid.Rows = rows;
  grid.SymbolCount = symbolCount;
  grid.ScreenW = screenW;
  // The state column and the symbol columns share what the comment column
  // leaves; the header band is a little taller than the row bands.
  const int shared = width - Div(screenW, 4);
  grid.ColumnX.push_back(0);
  for (int k = 1; k <= symbolCount + 1; ++k) grid.ColumnX.push_back(Round(double(k) * shared / (symbolCount + 1)));
  grid.ColumnX.push_back(width);
  grid.RowY.push_back(0);
  for (int k = 1; k <= rows; ++k) grid.RowY.push_back(Round(height * (k + 0.05) / (rows + 1.1)));
  grid.RowY.push_back(height);
  return grid;
}

void DrawProgramGrid(Canvas& canvas, const TProgramGrid& grid) {
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(2);
  canvas.Rectangle(0, 0, grid.Width, grid.Height);
  for (int k = 1; k <= grid.Rows; ++k) canvas.Line(0, grid.RowY[k], grid.Width, grid.RowY[k]);
  canvas.Line(0, grid.RowY[1] - 4, grid.Width, grid.RowY[1] - 4);
  for (int k = 1; k <= grid.SymbolCount + 1; ++k) canvas.Line(grid.ColumnX[k], 0, grid.ColumnX[k], grid.Height);
  canvas.Line(grid.ColumnX[1] - 4, 0, grid.ColumnX[1] - 4, grid.Height);
}

void DrawProgramCells(Canvas& canvas, const TProgramGrid& grid, const TTuringMachine& machine,
                      const TRunStatus& status, const TTuringMetrics& metrics) {
  canvas.SetFont(PictureFont(metrics.FontSize));
  canvas.SetPenWidth(metrics.ScreenH < 800 ? 1 : 2);
  if (status.Running) {
    const TTuringRun& run = machine.Run;
    if (run.PrevState > 0)
      DrawHighlight(canvas, grid, machine, status, run.PrevState, run.PrevSymbol, kWhite, metrics);
    DrawHighlight(canvas, grid, machine, status, run.State, run.CurSymbol, kYellow, metrics);
  } else {
    const std::string& alphabet = machine.Program.Alphabet;
    for (int column = 1; column <= grid.SymbolCount; ++column) {
      const TCellBox box = CellBox(grid, 0, column);
      FillCell(canvas, box, kWhite);
      DrawCentered(canvas, box, std::string(1, alphabet[column - 1]));
    }
    const TCellBox commentHeader = CellBox(grid, 0, grid.SymbolCount + 1);
    FillCell(canvas, commentHeader, kWhite);
    DrawCentered(canvas, commentHeader, Text(TTuringText::NotesColumnHeader));
    for (int band = 1; band <= grid.Rows; ++band) {
      const int state = status.TopRow + band - 1;
      if (state > StateCount) break;
      for (int column = 0; column <= grid.SymbolCount + 1; ++column)
        DrawBodyCell(canvas, grid, machine, band, column, state, kWhite, metrics);
    }
  }
  canvas.SetBrushColor(kWhite);
  canvas.SetPenWidth(2);
  canvas.SetPenColor(kBlack);
}

namespace {

int SubscriptAdvance(const TTuringMetrics& metrics) {
  const int w = Div(metrics.ScreenW, 160);
  return w + std::max(2, w / 2);
}

}  // namespace

int SubscriptWidth(int number, const TTuringMetrics& metrics) {
  return static_cast<int>(std::to_string(number).size()) * SubscriptAdvance(metrics);
}

int DrawSubscript(Canvas& canvas, int x, int y, int number, const TTuringMetrics& metrics) {
  const int w = Div(metrics.ScreenW, 160);
  const int h = Div(metrics.ScreenW, 80);
  const int advance = SubscriptAdvance(metrics);
  canvas.SetPenWidth(metrics.ScreenH < 800 ? 1 : 2);
  const std::string digits = std::to_string(number);
  for (size_t i = 0; i < digits.size(); ++i) DrawDigit(canvas, x + int(i) * advance, y, digits[i] - '0', w, h);
  return int(digits.size()) * advance;
}

std::string StatusLineText(const TRunStatus& status) {
  if (status.Running) return Text(TTuringText::StatusStep) + std::to_string(status.StepCount + 1);
  return Text(TTuringText::StatusTitle);
}

void PrepareResultsPicture(Canvas& canvas, int fontSize) {
  canvas.SetBrushColor(kWhite);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(1);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  canvas.SetFont(PictureFont(fontSize));
}

}  // namespace emu
