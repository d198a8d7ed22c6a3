// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's grid of texts: renumbering on inserting and deleting states,
// the typed-space rule, and the check that writes the grid into the program.
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "turing/editor_grid.h"

namespace emu {
namespace {

using test::W;

// Builds a three-symbol program over "^ab", so with a three-symbol grid columns 1 to 3 are the
// symbol cells and column 4 holds the state comment, as AcceptGrid reads them below.
TTuringProgram ProgramAb() {
  TTuringProgram program;
  program.Alphabet = "^ab";
  program.SymbolCount = 3;
  return program;
}

// Only the symbol count is set; the tests read every cell they never filled as "", which is what
// most of the expectations below compare against.
TEditorGrid EmptyGrid(int symbolCount) {
  TEditorGrid grid;
  grid.SymbolCount = symbolCount;
  return grid;
}

// Deleting q2 pulls rows 3 to 50 up by one and lowers each reference above q2 by one, so q3
// becomes q2 and q50 becomes q49; a reference to q2 itself is emptied, and row 50 is left blank.
TEST(EditorGridTest, DeleteStateRenumbersAndMovesRowsUp) {
  TEditorGrid grid = EmptyGrid(3);
  grid.At(1, 2) = "aRq3";
  grid.At(1, 4) = "see q3";  // comments are never renumbered
  grid.At(3, 3) = "bLq2";
  grid.At(3, 4) = "third";
  // Row 50 both moves up to row 49 and has its q50 lowered to q49.
  grid.At(50, 2) = "aRq50";
  DeleteState(grid, 2);
  EXPECT_EQ(grid.At(1, 2), "aRq2");
  EXPECT_EQ(grid.At(1, 4), "see q3");
  EXPECT_EQ(grid.At(2, 3), "");  // it pointed to the deleted state
  EXPECT_EQ(grid.At(2, 4), "third");
  EXPECT_EQ(grid.At(3, 4), "");
  EXPECT_EQ(grid.At(49, 2), "aRq49");
  for (int column = 1; column <= 4; ++column) EXPECT_EQ(grid.At(50, column), "");
}

// Inserting at q1 pushes rows down and raises references by one. The grid ends at row 50, so the
// old row 50 falls off; row 49 moves into its place, but its q50 would become q51, so that cell is
// emptied too.
TEST(EditorGridTest, InsertStateRenumbersAndOpensAnEmptyRow) {
  TEditorGrid grid = EmptyGrid(3);
  grid.At(1, 1) = "aRq1";
  grid.At(1, 4) = "first";
  grid.At(49, 2) = "aRq50";
  grid.At(50, 2) = "aRq50";
  grid.At(50, 4) = "last";
  InsertState(grid, 1);
  for (int column = 1; column <= 4; ++column) EXPECT_EQ(grid.At(1, column), "");
  EXPECT_EQ(grid.At(2, 1), "aRq2");
  EXPECT_EQ(grid.At(2, 4), "first");
  EXPECT_EQ(grid.At(50, 2), "");  // the old q49 would point to q51; the old q50 is dropped
  EXPECT_EQ(grid.At(50, 4), "");
}

// Each text is put in state 1, column 3, and both operations target q3. A reference is renumbered
// only when it is a q and digits that end the text and name 1 to 50: "aRq0", "aRq51", "aRq4x" and
// "q3 xyz" stay. On delete, a reference to q3 is emptied; on insert, q50 would become q51 and is
// emptied.
TEST(EditorGridTest, WhichReferencesAreRenumbered) {
  struct Case {
    std::string text;
    std::string afterDelete3;  // Ctrl+Y on q3
    std::string afterInsert3;  // Ctrl+O on q3
  };
  const std::vector<Case> cases = {
      {"aRq2", "aRq2", "aRq2"},
      {"aRq3", "", "aRq4"},
      {"aRq4", "aRq3", "aRq5"},
      {"aRq50", "aRq49", ""},
      {"bL4", "bL4", "bL4"},      // no q: never renumbered
      {"aN!", "aN!", "aN!"},
      {"aRQ5", "aRQ4", "aRQ6"},   // a capital Q when there is no q
      {"aQ9q5", "aQ9q4", "aQ9q6"},  // the first small q wins
      {"aRq", "aRq", "aRq"},
      {"aRq0", "aRq0", "aRq0"},
      {"aRq51", "aRq51", "aRq51"},
      {"aRq4x", "aRq4x", "aRq4x"},
      {"q3 xyz", "q3 xyz", "q3 xyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TEditorGrid deleted = EmptyGrid(3);
    deleted.At(1, 3) = c.text;
    // The copy is taken before either call, so both operations start from the same text.
    TEditorGrid inserted = deleted;
    DeleteState(deleted, 3);
    InsertState(inserted, 3);
    EXPECT_EQ(deleted.At(1, 3), c.afterDelete3);
    EXPECT_EQ(inserted.At(1, 3), c.afterInsert3);
  }
}

// Only one trailing space goes: "a  " keeps one, a lone " " becomes empty, and a space before the
// last character stays.
TEST(EditorGridTest, TypedSpaceAtTheEndIsDropped) {
  struct Case {
    std::string before, after;
  };
  for (const Case& c : std::vector<Case>{{"a ", "a"}, {"a  ", "a "}, {"a R", "a R"}, {"", ""}, {" ", ""}}) {
    std::string text = c.before;
    DropTypedSpace(text);
    EXPECT_EQ(text, c.after) << "'" << c.before << "'";
  }
}

// A blank symbol takes the column's own symbol and a blank state takes the row's own: " R " in row
// 1, column 2 becomes a, R, 1; "!" is a stop with move N and state 0; and "aNq2" in row 2, N to
// its own state, is stored as state 0. A state given without q, as in "bL4", is accepted.
TEST(EditorGridTest, AcceptStoresNormalisedCellsAndComments) {
  TTuringProgram program = ProgramAb();
  program.Table[1][4] = TTuringCell{'x', 'R', 1};  // beyond the alphabet: left alone
  program.Table[2][1] = TTuringCell{'a', 'L', 1};
  TEditorGrid grid = EmptyGrid(3);
  grid.At(1, 1) = "bL4";
  grid.At(1, 2) = " R ";
  grid.At(1, 3) = "!";
  grid.At(2, 1) = "   ";  // spaces only: an empty cell
  grid.At(2, 2) = "aNq2";
  // The comment is cut to 40 characters before its spaces are trimmed and collapsed: the first 40
  // are "   abc   def" plus 28 x, giving "abc def" plus 28 x, 35 characters, so "yyyyy" never
  // appears.
  grid.At(1, 4) = "   abc   def" + std::string(28, 'x') + "yyyyy";  // 45 characters
  grid.At(2, 4) = "  ";
  const TAcceptResult result = AcceptGrid(grid, program);
  ASSERT_TRUE(result.Ok) << result.Message;
  EXPECT_EQ(program.Table[1][1], (TTuringCell{'b', 'L', 4}));
  EXPECT_EQ(program.Table[1][2], (TTuringCell{'a', 'R', 1}));
  EXPECT_EQ(program.Table[1][3], (TTuringCell{'b', 'N', 0}));
  EXPECT_TRUE(program.Table[2][1].IsEmpty());
  EXPECT_EQ(program.Table[2][2], (TTuringCell{'a', 'N', 0}));
  EXPECT_TRUE(program.Table[3][3].IsEmpty());
  EXPECT_EQ(program.Table[1][4], (TTuringCell{'x', 'R', 1}));
  EXPECT_EQ(program.StateComments[1], "abc def" + std::string(28, 'x'));
  EXPECT_EQ(program.StateComments[2], "");
}

// Cells are checked in reading order, row by row and then column by column, and the first fault
// stops the check. In the snapshot, cells before the fault are normalised ("R" becomes "aRq1", "!"
// becomes "^N!"), the comment in row 3 is cut to 40 although it follows the fault, and row 4 stays
// as typed. The program keeps every old cell and comment.
TEST(EditorGridTest, RefusalNamesTheFirstFaultyCellAndKeepsTheProgram) {
  TTuringProgram program = ProgramAb();
  program.Table[1][2] = TTuringCell{'b', 'R', 2};
  program.StateComments[1] = "old";
  TEditorGrid grid = EmptyGrid(3);
  grid.At(1, 2) = "R";
  grid.At(1, 4) = "new comment";
  grid.At(2, 1) = "!";
  grid.At(3, 1) = "aL";
  grid.At(3, 3) = "cR2";
  grid.At(3, 4) = std::string(45, 'c');
  grid.At(4, 1) = "b";  // also faulty, but later
  grid.At(4, 2) = "bL";
  const TAcceptResult result = AcceptGrid(grid, program);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Row, 3);
  EXPECT_EQ(result.Column, 3);
  EXPECT_EQ(result.Message, W("Ошибка в ячейке q3 и столбце 'b': символа 'c' нет в алфавите."));
  EXPECT_EQ(result.Snapshot.At(1, 2), "aRq1");
  EXPECT_EQ(result.Snapshot.At(2, 1), "^N!");
  EXPECT_EQ(result.Snapshot.At(3, 1), "aLq3");
  EXPECT_EQ(result.Snapshot.At(3, 3), "cR2");
  EXPECT_EQ(result.Snapshot.At(3, 4), std::string(40, 'c'));
  EXPECT_EQ(result.Snapshot.At(4, 2), "bL");  // not checked yet: as typed
  EXPECT_EQ(program.Table[1][2], (TTuringCell{'b', 'R', 2}));
  EXPECT_TRUE(program.Table[1][1].IsEmpty());
  EXPECT_EQ(program.StateComments[1], "old");
}

// State 12 shows as "q12", state 0 as "!", the comment goes in column 4, and an empty cell gives
// "".
TEST(EditorGridTest, GridFromProgramShowsTheNotation) {
  TTuringProgram program = ProgramAb();
  program.Table[1][2] = TTuringCell{'b', 'R', 12};
  program.Table[5][3] = TTuringCell{'^', 'L', 0};
  program.StateComments[5] = "stop";
  const TEditorGrid grid = GridFromProgram(program);
  EXPECT_EQ(grid.SymbolCount, 3);
  EXPECT_EQ(grid.At(1, 2), "bRq12");
  EXPECT_EQ(grid.At(5, 3), "^L!");
  EXPECT_EQ(grid.At(5, 4), "stop");
  EXPECT_EQ(grid.At(1, 1), "");
}

}  // namespace
}  // namespace emu
