// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the Markov window: where its controls sit, the rule list (grid, rows,
// the highlight of the rule found and the rule just applied), the word display
// with the occurrence the next step replaces, the notes memo's places and the
// results view of a test run. Everything draws on a Canvas, so the geometry can
// be checked without a display.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/drawing_common.h"
#include "common/shared_state.h"
#include "markov/model.h"
#include "platform/canvas.h"

namespace emu {

// The sizes every control of the window derives from the working screen.
struct TMarkovMetrics {
  int ScreenW = 0;   // LW
  int ScreenH = 0;   // LH
  int FontSize = 0;  // F: BaseFontSize = ScreenH div 53
  int WindowW = 0;   // W: ScreenW - ScreenW div 10
  int WindowH = 0;   // ScreenH - ScreenH div 10
};
TMarkovMetrics MarkovMetrics(int screenW, int screenH);

// Where the controls go when the window is created. The rule list and the
// results picture are placed later, by RuleListLayout and ResultsViewLayout.
struct TMarkovControls {
  TBounds WordCaption;      // "Слово:", font F
  TBounds WordPicture;      // the word display, before the first word is drawn
  TBounds WordEdit;         // the word's input line, font F
  TBounds Title;            // the title above the rule list, font TitleFontSize
  TBounds NotesCaption;     // "Примечания:", font F
  TBounds Memo;             // the notes memo: below the visible area until the notes layout
  int TitleFontSize = 0;    // round(F * 1.4)
  std::array<TBounds, 5> ToolButtons;  // the tool buttons 1..5, square, in a row at the top
};
TMarkovControls MarkovControls(const TMarkovMetrics& metrics);

// Rows of the rule list: 16 with short comments and 15 with a long one when
// the memo is empty, 11 and 10 when it has lines.
int VisibleRuleRows(bool shortComments, bool memoHasLines);

// The rule list as laid out: its place in the window, the rows shown
// (VisibleRuleRows) and whether it has the comment column. The picture is
// drawn over Width x Height of its surface.
struct TRuleListLayout {
  TBounds Bounds;
  int Rows = 0;
  bool HasComments = false;
};
TRuleListLayout RuleListLayout(const TMarkovMetrics& metrics, bool hasComments, bool shortComments,
                               bool memoHasLines);

// x of the vertical rules between the columns (number, left part, marker,
// right part, and with comments the comment column).
std::vector<int> RuleColumnSeparators(int width, bool hasComments);

// y of the rule under row k (k = 1..Rows; the last lies on the lower edge).
int RuleRowSeparator(const TRuleListLayout& layout, int k);

// White background, the frame four pixels wide, the row and column rules.
void DrawRuleListGrid(Canvas& canvas, const TRuleListLayout& layout);

// The rows of slots TopRow.. (never past slot 50). Out of execution mode every
// row is written on the grid's white. In execution mode only the row of
// CurrentRule (yellow) and of PreviousRule (white again) are repainted, the
// comment column excluded; a rule that is both stays yellow.
void DrawRuleRows(Canvas& canvas, const TRuleListLayout& layout, const TMarkovProgram& program,
                  const TMarkovRun& run, const TRunStatus& status, const TMarkovMetrics& metrics);

// The title above the rule list: Windows-1251 text and its font.
struct TRuleListTitle {
  std::string Text;
  int FontSize = 0;
  bool Bold = false;
};
TRuleListTitle RuleListTitle(const TRunStatus& status, const TMarkovMetrics& metrics);

// A click at y on a rule list of the given height and rows: the bottom row
// scrolls one slot down (while the last slot is not yet shown), the top row one
// up (while slot 1 is not shown). Returns TopRow unchanged for any other row,
// at the limits and in execution mode.
int ClickScrollTopRow(int y, int height, int rows, int topRow, bool running);

// The word display for a word of the given length: one row up to 44
// characters, above that two rows in a taller display placed a little higher;
// never narrower than a row of 44 cells needs. The caption "Слово:" moves to
// CaptionLeft.
struct TWordDisplayLayout {
  int CaptionLeft = 0;
  TBounds Bounds;
  bool TwoRows = false;
};
TWordDisplayLayout WordDisplayLayout(const TMarkovMetrics& metrics, int wordLength);

// Whether the word display marks the occurrence the next step replaces: only
// while a run goes on; once it has ended (or the user has stopped it) that
// occurrence no longer stands there, and the last word shows unmarked.
enum class TWordMark { None, NextOccurrence };
TWordMark WordMark(const TMarkovAlgorithm& algorithm, const TRunStatus& status);

// CurrentWord in its cells: characters 1..44 in the first row, the rest in the
// second; with NextOccurrence the cells from MatchStart to MatchEnd are yellow.
void DrawWordDisplay(Canvas& canvas, const TWordDisplayLayout& layout, const TMarkovRun& run, TWordMark mark,
                     const TMarkovMetrics& metrics);

// The memo's top in the notes layout: at 0.67 of the screen height with notes,
// out of sight (0.94) without.
int NotesMemoTop(const TMarkovMetrics& metrics, bool memoEmpty);

// The memo's top when the main view is cleared for a list or a message.
int ClearedViewMemoTop(const TMarkovMetrics& metrics);

// The memo while it shows the transformation sequence: higher up and taller
// than for the notes. MemoHeight gives the height for either use, so switching
// back and forth never lets the memo grow.
int SequenceMemoTop(const TMarkovMetrics& metrics);
int MemoHeight(const TMarkovMetrics& metrics, bool sequenceShown);

// The results view of a test run: the task text under the hidden task-list
// title (placed below the word display), and the results picture under it,
// taller with more tests. Rows is the table's rows
// (tests + 1), which becomes VisibleRuleRows.
struct TResultsViewLayout {
  int TaskListCaptionTop = 0;  // the task list's title
  int TaskCaptionLeft = 0;     // the task text
  int TaskCaptionTop = 0;
  TBounds Picture;             // the results picture
  int Rows = 0;
};
TResultsViewLayout ResultsViewLayout(const TMarkovMetrics& metrics, int wordPictureBottom,
                                     int taskListCaptionHeight, int testCount);

// The results picture before the table is drawn on it: white, a black frame
// three pixels wide, Verdana at the base size.
void PrepareResultsView(Canvas& canvas, const TBounds& picture, const TMarkovMetrics& metrics);

}  // namespace emu
