// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results table of a test run, drawn on a window's picture: the frame,
// grid and headings with what is known before the run, then one test's
// obtained result and verdict mark at a time.
#pragma once

#include <string>
#include <vector>

#include "exercises/task_file.h"
#include "platform/canvas.h"

namespace emu {

// i = 0 draws the table before the run; i = 1..TestCount fills in test i.
// H is the picture's height minus 1, N = TestCount + 1, W the picture's width.
// The pen keeps its colour and width afterwards. Every text keeps inside its
// cell (see FitText); returns the texts cut short, for the cells' tooltips.
std::vector<TTextTip> DrawTestTable(Canvas& canvas, const TTaskSuite& suite, int i, int H, int N, int W);

// The test row (1..N-1) that the picture's height y falls in: from under the
// rule above it down to its rule below; 0 on the header or outside the table.
int TestRowAt(int y, int H, int N);

// The frame that marks the row the arrow keys chose, inside its rules and
// the table's frame, so that it covers neither the grid nor the row's texts.
// The pen is left blue, 1 pixel wide.
void DrawRowMark(Canvas& canvas, int row, int H, int N, int W);

// What the results table shows for a value in each column.
std::string InitialWordText(const std::string& initialWord);
std::string ExpectedText(const std::string& expected);
std::string ObtainedText(const std::string& obtainedWord);

}  // namespace emu
