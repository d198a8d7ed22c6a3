// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the Turing machine on the window's pictures: the alphabet strip, the
// tape window with the head, and the program view (grid, header, state labels
// with their drawn subscript digits, entries and state comments). Everything
// draws on a Canvas, so the geometry can be checked without a display.
#pragma once

#include <string>
#include <vector>

#include "common/drawing_common.h"
#include "common/shared_state.h"
#include "platform/canvas.h"
#include "turing/model.h"

namespace emu {

// The sizes every picture of the window derives from the working screen.
struct TTuringMetrics {
  int ScreenW = 0;
  int ScreenH = 0;
  int FontSize = 0;   // BaseFontSize = ScreenH div 53
  int CellWidth = 0;  // one cell of the alphabet and tape strips: ScreenW div 45
};
TTuringMetrics TuringMetrics(int screenW, int screenH);

// A strip of cells (8 for the alphabet, 30 for the tape): white, a black frame
// two pixels wide and a separator right of every cell but the last.
void PrepareStrip(Canvas& canvas, int cells, int cellWidth);

// The user's symbols in the first cells of the alphabet strip; the blank is not
// shown and the cells beyond the alphabet stay empty.
void DrawAlphabetStrip(Canvas& canvas, const TTuringProgram& program, const TTuringMetrics& metrics);

// The 30 visible cells from WindowLeft; the head cell is yellow only while
// execution mode is on.
void DrawTapeWindow(Canvas& canvas, const TTuringTape& tape, bool running, const TTuringMetrics& metrics);

// Rows of states the program view shows: fewer when the comment memo needs room.
int VisibleProgramRows(bool hasComments);

// Where the program view sits in the window: a smaller alphabet gives a
// narrower, more centred table.
TBounds ProgramViewBounds(const TTuringMetrics& metrics, int windowWidth, int symbolCount, int label3Top,
                          bool hasComments);

// The rules of the program view. ColumnX[k] (k = 1..SymbolCount+1) is the rule
// right of column k-1 (column 0 holds the state labels, 1..SymbolCount the
// symbols, the last the comments); ColumnX[0] = 0 and ColumnX[SymbolCount+2] is
// the width. RowY likewise: RowY[0] = 0, RowY[k] (k = 1..Rows) the rule under
// band k-1 (band 0 is the header), RowY[Rows+1] the height.
struct TProgramGrid {
  int Width = 0;
  int Height = 0;
  int Rows = 0;
  int SymbolCount = 0;
  int ScreenW = 0;
  std::vector<int> ColumnX;
  std::vector<int> RowY;
};
TProgramGrid ProgramGrid(int width, int height, int rows, int symbolCount, int screenW);

// Clears the view and draws its frame and rules.
void DrawProgramGrid(Canvas& canvas, const TProgramGrid& grid);

// The header and every visible row when execution mode is off; while it is on,
// only the cell just left (white) and the current cell (yellow).
void DrawProgramCells(Canvas& canvas, const TProgramGrid& grid, const TTuringMachine& machine,
                      const TRunStatus& status, const TTuringMetrics& metrics);

// A number as small digits drawn with lines at (x, y), the top-left corner;
// returns the width used.
int DrawSubscript(Canvas& canvas, int x, int y, int number, const TTuringMetrics& metrics);
// The width DrawSubscript takes for a number.
int SubscriptWidth(int number, const TTuringMetrics& metrics);

// The status line above the program view (Windows-1251): the next step while
// execution mode is on, the view's title otherwise.
std::string StatusLineText(const TRunStatus& status);

// The results table's picture before the table routine draws on it: white,
// black lines, bold Verdana at the base size.
void PrepareResultsPicture(Canvas& canvas, int fontSize);

}  // namespace emu
