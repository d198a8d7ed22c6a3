// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov editor's grid of rules: the rule type kept in step with typing,
// rows inserted and deleted, and the check that writes the grid into the program.
#include <gtest/gtest.h>

#include "markov/editor_rules.h"
#include "platform/keys.h"
#include "support/test_support.h"

namespace emu {
namespace {

using test::W;

const std::string kFree = EmptySlotMarker;
const std::string kOrdinary = kOrdinaryMarker;
const std::string kTerminal = kTerminalMarker;

// An empty grid as activation fills it from a new program.
TRuleGrid EmptyGrid() { return GridFromProgram(TMarkovProgram{}); }

// Fills all four cells of one row at once, so a case can set up a rule, a free slot or odd text in
// any column without going through the key handlers.
void SetRow(TRuleGrid& grid, int row, const std::string& left, const std::string& type, const std::string& right,
            const std::string& comment) {
  grid.At(row, LeftPartColumn) = left;
  grid.At(row, RuleTypeColumn) = type;
  grid.At(row, RightPartColumn) = right;
  grid.At(row, RuleCommentColumn) = comment;
}

// One key typed into a cell: the press, the character reaching the cell (the
// form keeps it out of the type cell), the release.
void Type(TRuleGrid& grid, char key, int row, int column) {
  // Mirrors the form's order: the press handler sees the cell before the character lands, the
  // release handler after. Only characters from the blank upward are appended, so control keys
  // such as backspace add nothing, and nothing is ever appended to the type cell.
  RuleGridKeyPress(grid, key, row, column);
  if (column != RuleTypeColumn && key >= ' ') grid.At(row, column) += key;
  RuleGridKeyUp(grid, row, column);
}

// Shows why the type is settled on release and not on press: at press time the part is still
// empty, so the row only becomes an ordinary rule once the release sees the typed "a".
TEST(RuleGridTest, TypingIntoAPartMakesTheRowAnOrdinaryRuleOnRelease) {
  TRuleGrid grid = EmptyGrid();
  RuleGridKeyPress(grid, 'a', 4, LeftPartColumn);
  EXPECT_EQ(grid.At(4, RuleTypeColumn), kFree) << "the part is still empty when the key is pressed";
  grid.At(4, LeftPartColumn) = "a";
  RuleGridKeyUp(grid, 4, LeftPartColumn);
  EXPECT_EQ(grid.At(4, RuleTypeColumn), kOrdinary);

  struct Case {
    const char* what;
    std::string left, type, right, comment;
    char key;
    int column;
    std::string typeAfter;
  };
  // Blanks alone never count as text, an existing terminal rule keeps its type, and a type cell
  // holding any other text is treated as terminal. Rows 6 and 8 are checked each time to prove
  // only the typed row changes.
  const std::vector<Case> cases = {
      {"right part of an empty row", "", kFree, "", "", 'b', RightPartColumn, kOrdinary},
      {"comment of an empty row", "", kFree, "", "", 'x', RuleCommentColumn, kOrdinary},
      {"a blank into an empty row", "", kFree, "", "", ' ', LeftPartColumn, kFree},
      {"a blank beside blanks", "  ", kFree, " ", "   ", ' ', RightPartColumn, kFree},
      {"a part of a terminal rule", "a", kTerminal, "", "", 'b', RightPartColumn, kTerminal},
      {"a type cell of other text counts as terminal", "a", "   ", "", "", 'b', LeftPartColumn, kTerminal},
      {"backspace in an empty row", "", kFree, "", "", VK_BACK, LeftPartColumn, kFree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TRuleGrid rows = EmptyGrid();
    SetRow(rows, 7, c.left, c.type, c.right, c.comment);
    Type(rows, c.key, 7, c.column);
    EXPECT_EQ(rows.At(7, RuleTypeColumn), c.typeAfter);
    EXPECT_EQ(rows.At(6, RuleTypeColumn), kFree);
    EXPECT_EQ(rows.At(8, RuleTypeColumn), kFree);
  }
}

// Each key in the type cell steps the type in a cycle. A row with no text beyond blanks cycles
// ordinary, terminal, free; a row with text in any part or the comment only alternates ordinary
// and terminal, never becoming free.
TEST(RuleGridTest, KeysInTheTypeCellStepTheType) {
  struct Case {
    const char* what;
    std::string left, type, right, comment;
    std::vector<std::string> typesAfterEachKey;
  };
  const std::vector<Case> cases = {
      {"empty row", "", kFree, "", "", {kOrdinary, kTerminal, kFree, kOrdinary}},
      {"left part", "a", kOrdinary, "", "", {kTerminal, kOrdinary, kTerminal}},
      {"right part only", "", kTerminal, "b", "", {kOrdinary, kTerminal}},
      {"comment only", "", kOrdinary, "", "note", {kTerminal, kOrdinary}},
      {"blanks only", "  ", kFree, " ", "  ", {kOrdinary, kTerminal, kFree}},
      {"any other text counts as terminal", "", "x", "", "", {kFree, kOrdinary}},
      {"... and with a part as well", "a", ">>", "", "", {kOrdinary, kTerminal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TRuleGrid grid = EmptyGrid();
    SetRow(grid, 12, c.left, c.type, c.right, c.comment);
    // The key 'z' is never written into the type cell, and the part cells must come out unchanged,
    // so stepping touches only the type.
    for (const std::string& expected : c.typesAfterEachKey) {
      Type(grid, 'z', 12, RuleTypeColumn);
      EXPECT_EQ(grid.At(12, RuleTypeColumn), expected);
    }
    EXPECT_EQ(grid.At(12, LeftPartColumn), c.left);
    EXPECT_EQ(grid.At(12, RightPartColumn), c.right);
  }
}

TEST(RuleGridTest, ReleaseInTheTypeCellPutsItBackToFiveCharacters) {
  struct Case {
    std::string left, typeBefore, typeAfter;
  };
  // Release in the type cell cuts longer text to five characters and pads shorter text by a single
  // blank, so "-->" becomes "--> " of four, not five. A row with text whose type cell is empty or
  // blank becomes an ordinary rule instead.
  const std::vector<Case> cases = {
      {"", " |-> x", " |-> "},
      {"", "x --> ", "x -->"},
      {"", "-->", "--> "},  // one blank only
      {"", "", " "},
      {"a", "", kOrdinary},  // and a row of text without a type is an ordinary rule
      {"a", "  ", kOrdinary},
      {"a", " |-> ", kTerminal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.typeBefore + "'");
    TRuleGrid grid = EmptyGrid();
    grid.At(1, LeftPartColumn) = c.left;
    grid.At(1, RuleTypeColumn) = c.typeBefore;
    RuleGridKeyUp(grid, 1, RuleTypeColumn);
    EXPECT_EQ(grid.At(1, RuleTypeColumn), c.typeAfter);
  }

  // A release in another column leaves an odd type cell at three characters, so the length fix
  // applies only to keys in the type cell.
  TRuleGrid grid = EmptyGrid();
  grid.At(1, RuleTypeColumn) = "-->";
  RuleGridKeyUp(grid, 1, LeftPartColumn);
  EXPECT_EQ(grid.At(1, RuleTypeColumn), "-->") << "only a key in the type cell fixes its length";
}

// Every row holds its own number in each text: rule k is "Lk --> Rk  Ck".
TRuleGrid NumberedGrid() {
  // Every row from 1 to MaxRules is overwritten, so the grid's starting contents do not matter;
  // odd rows get ordinary rules and even rows terminal ones.
  TRuleGrid grid;
  for (int row = 1; row <= MaxRules; ++row) {
    const std::string k = std::to_string(row);
    SetRow(grid, row, "L" + k, row % 2 ? kOrdinary : kTerminal, "R" + k, "C" + k);
  }
  return grid;
}

// A rule number of 0 means a free slot and compares the row with the same row of an empty grid;
// otherwise the row must match row `rule` of the numbered grid in all four columns.
void ExpectRowHoldsRule(const TRuleGrid& grid, int row, int rule) {
  SCOPED_TRACE("row " + std::to_string(row));
  TRuleGrid expected = EmptyGrid();
  if (rule != 0) expected = NumberedGrid();
  for (int column = LeftPartColumn; column <= RuleCommentColumn; ++column)
    EXPECT_EQ(grid.At(row, column), expected.At(rule == 0 ? row : rule, column)) << "column " << column;
}

TEST(RuleGridTest, CtrlYAndCtrlOMoveTheRows) {
  struct Case {
    const char* what;
    int key, row, column;
    std::vector<std::pair<int, int>> rowHoldsRule;  // 0: a free slot
  };
  // Ctrl+Y deletes the current row and pulls the later rows up, leaving row 50 free; Ctrl+O
  // inserts a free row and pushes the rest down, so rule 50 is lost. On row 50 both just clear it.
  // The column never matters.
  const std::vector<Case> cases = {
      {"Ctrl+Y on row 50", CHAR_CTRL_Y, 50, LeftPartColumn, {{1, 1}, {49, 49}, {50, 0}}},
      {"Ctrl+O on row 50", CHAR_CTRL_O, 50, RuleCommentColumn, {{1, 1}, {49, 49}, {50, 0}}},
      {"Ctrl+Y on row 3", CHAR_CTRL_Y, 3, RuleTypeColumn, {{2, 2}, {3, 4}, {4, 5}, {49, 50}, {50, 0}}},
      {"Ctrl+O on row 3", CHAR_CTRL_O, 3, RuleTypeColumn, {{2, 2}, {3, 0}, {4, 3}, {5, 4}, {50, 49}}},
      {"Ctrl+Y on row 1", CHAR_CTRL_Y, 1, RightPartColumn, {{1, 2}, {49, 50}, {50, 0}}},
      {"Ctrl+O on row 1", CHAR_CTRL_O, 1, LeftPartColumn, {{1, 0}, {2, 1}, {50, 49}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TRuleGrid grid = NumberedGrid();
    RuleGridKeyPress(grid, c.key, c.row, c.column);
    for (const auto& [row, rule] : c.rowHoldsRule) ExpectRowHoldsRule(grid, row, rule);
  }
}

TEST(RuleGridTest, AcceptStoresTheRowsAsTheModelKeepsThem) {
  struct Case {
    const char* what;
    std::string left, type, right, comment;
    TMarkovRule stored;
  };
  // 45 letters, so the cut to 40 keeps exactly the first 40 and drops a known tail.
  const std::string letters45 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS";
  // Blanks are removed from the parts everywhere, the type text is stored as it stands, and the
  // comment is trimmed, its blank runs collapsed to one, then cut to 40. Example: "x", 10 blanks,
  // 45 letters collapses to "x " plus 45 letters, and the cut leaves "x " plus 38.
  const std::vector<Case> cases = {
      {"blanks leave the parts", "a b c", kOrdinary, " x  y ", "", {"abc", kOrdinary, "xy", ""}},
      {"empty parts make a rule that always applies", "", kOrdinary, "", "", {"", kOrdinary, "", ""}},
      {"terminal", "ab", kTerminal, "", "", {"ab", kTerminal, "", ""}},
      {"a free slot", "", kFree, "", "", {"", kFree, "", ""}},
      {"the type text as it stands", "a", "x ", "b", "", {"a", "x ", "b", ""}},
      {"15 letters are allowed", "abcdefghijklmno", kOrdinary, "  abcdefghijklmno  ", "",
       {"abcdefghijklmno", kOrdinary, "abcdefghijklmno", ""}},
      {"comment trimmed and collapsed", "a", kOrdinary, "", "  two   words  ", {"a", kOrdinary, "", "two words"}},
      {"comment of 45 cut to 40", "a", kOrdinary, "", letters45, {"a", kOrdinary, "", letters45.substr(0, 40)}},
      {"comment collapsed before the cut", "a", kOrdinary, "", "x" + std::string(10, ' ') + letters45,
       {"a", kOrdinary, "", "x " + letters45.substr(0, 38)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMarkovProgram program;
    // Rule 7 is replaced by the grid's row, rule 20 must survive untouched and rule 6 must stay
    // empty, so each accept rewrites slots only from their own grid rows.
    program.Rule(7) = TMarkovRule{"old", kTerminal, "rule", "gone"};
    program.Rule(20) = TMarkovRule{"kept", kOrdinary, "", ""};
    TRuleGrid grid = GridFromProgram(program);
    SetRow(grid, 7, c.left, c.type, c.right, c.comment);
    const TRuleAcceptResult result = AcceptGrid(grid, program);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(program.Rule(7), c.stored);
    EXPECT_EQ(program.Rule(20), (TMarkovRule{"kept", kOrdinary, "", ""}));
    EXPECT_EQ(program.Rule(6), TMarkovRule{});
  }
}

TEST(RuleGridTest, AcceptSetsTheCommentFlagsFromTheStoredComments) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> comments;  // row, text
    bool hasComments, shortComments;
  };
  const std::string c21(21, 'c');
  // HasComments is true when any stored comment is non-empty; ShortComments turns false once any
  // stored comment exceeds 21 characters. The flags start at the opposite of the expected values
  // so each case proves they are written. Collapsing comes first: "a", two blanks, 19 c's is 22
  // long but stored as 21.
  const std::vector<Case> cases = {
      {"none", {}, false, true},
      {"blanks only", {{1, "   "}, {2, ""}}, false, true},
      {"21 characters", {{1, "ab"}, {2, c21}}, true, true},
      {"22 characters", {{1, c21 + "d"}, {2, "ab"}}, true, false},
      {"22 before collapsing, 21 after", {{1, "a  " + std::string(19, 'c')}}, true, true},
      {"22 characters on row 50", {{50, c21 + "d"}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMarkovProgram program;
    program.HasComments = !c.hasComments;
    program.ShortComments = !c.shortComments;
    TRuleGrid grid = EmptyGrid();
    for (const auto& [row, text] : c.comments) grid.At(row, RuleCommentColumn) = text;
    ASSERT_TRUE(AcceptGrid(grid, program).Ok);
    EXPECT_EQ(program.HasComments, c.hasComments);
    EXPECT_EQ(program.ShortComments, c.shortComments);
  }
}

TEST(RuleGridTest, APartTooLongRefusesTheWholeGrid) {
  struct Case {
    int row, column;
    std::string text;
  };
  // The limit of 15 is checked after blanks are removed, so the second text fails as 16 letters.
  // The type cell is checked too: its text here is 17 characters.
  const std::vector<Case> cases = {
      {3, LeftPartColumn, "abcdefghijklmnop"},
      {3, LeftPartColumn, "  abcdefgh ijklmnop  "},
      {50, RightPartColumn, "abcdefghijklmnop"},
      {1, RuleTypeColumn, "-----------|---->"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "' in row " + std::to_string(c.row));
    TMarkovProgram program;
    // A rejected grid must leave every rule and both comment flags as they were; row 2's
    // 45-character comment must not reach the program.
    program.Rule(c.row) = TMarkovRule{"old", kTerminal, "rule", "note"};
    program.HasComments = true;
    program.ShortComments = false;
    const TMarkovProgram before = program;
    TRuleGrid grid = EmptyGrid();
    SetRow(grid, 2, "a b c", kOrdinary, "", std::string(45, 'n'));
    grid.At(c.row, c.column) = c.text;
    const TRuleAcceptResult result = AcceptGrid(grid, program);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Row, c.row);
    EXPECT_EQ(result.Column, c.column);
    EXPECT_EQ(result.Message, W("Ошибка в строке " + std::to_string(c.row) +
                                ": длина каждой части правила не может превышать 15 символов."));
    EXPECT_EQ(program.Rules, before.Rules);
    EXPECT_TRUE(program.HasComments);
    EXPECT_FALSE(program.ShortComments);
    // The snapshot gives the grid back as typed, with only comments cut to 40, which is what the
    // form shows after a refusal.
    EXPECT_EQ(result.Snapshot.At(c.row, c.column), c.text) << "as typed";
    EXPECT_EQ(result.Snapshot.At(2, LeftPartColumn), "a b c");
    EXPECT_EQ(result.Snapshot.At(2, RuleCommentColumn), std::string(40, 'n'));
  }
}

TEST(RuleGridTest, TheFirstFaultyCellInReadingOrderIsNamed) {
  // Row 4 is faulty in both its type and its right part and row 5 in its left part; the search
  // goes row by row, and within a row by column, so row 4's type cell is named first, then its
  // right part once the type is fixed.
  const std::string tooLong(16, 'x');
  TRuleGrid grid = EmptyGrid();
  grid.At(4, RightPartColumn) = tooLong;
  grid.At(5, LeftPartColumn) = tooLong;
  // A 60-character comment is never a fault: it comes back cut to 40 in the snapshot.
  grid.At(4, RuleCommentColumn) = std::string(60, 'c');  // comments are only cut
  grid.At(4, RuleTypeColumn) = tooLong;
  TMarkovProgram program;
  TRuleAcceptResult result = AcceptGrid(grid, program);
  EXPECT_EQ(result.Row, 4);
  EXPECT_EQ(result.Column, RuleTypeColumn);
  grid.At(4, RuleTypeColumn) = kOrdinary;
  result = AcceptGrid(grid, program);
  EXPECT_EQ(result.Row, 4);
  EXPECT_EQ(result.Column, RightPartColumn);
  EXPECT_EQ(result.Snapshot.At(4, RuleCommentColumn), std::string(40, 'c'));
}

// A program shown and accepted unchanged gives back the same rules and flags: "stop here" is
// non-empty and at 9 characters keeps ShortComments true.
TEST(RuleGridTest, GridFromProgramShowsTheSlotsAndAcceptingItKeepsThem) {
  TMarkovProgram program;
  program.Rule(1) = TMarkovRule{"ab", kOrdinary, "b", ""};
  program.Rule(9) = TMarkovRule{"", kTerminal, "", "stop here"};
  program.Rule(50) = TMarkovRule{"z", kOrdinary, "", ""};
  program.HasComments = true;
  program.ShortComments = true;
  const TRuleGrid grid = GridFromProgram(program);
  EXPECT_EQ(grid.At(1, LeftPartColumn), "ab");
  EXPECT_EQ(grid.At(1, RuleTypeColumn), kOrdinary);
  EXPECT_EQ(grid.At(1, RightPartColumn), "b");
  EXPECT_EQ(grid.At(9, RuleTypeColumn), kTerminal);
  EXPECT_EQ(grid.At(9, RuleCommentColumn), "stop here");
  EXPECT_EQ(grid.At(50, LeftPartColumn), "z");
  EXPECT_EQ(grid.At(2, RuleTypeColumn), kFree);

  const TMarkovProgram before = program;
  ASSERT_TRUE(AcceptGrid(grid, program).Ok);
  EXPECT_EQ(program.Rules, before.Rules);
  EXPECT_TRUE(program.HasComments);
  EXPECT_TRUE(program.ShortComments);
}

TEST(RuleGridTest, RuleNumbersAreTwoCharacters) {
  // Numbers below 10 get a leading blank so every label is two characters wide.
  const std::vector<std::pair<int, std::string>> cases = {{1, " 1"}, {9, " 9"}, {10, "10"}, {50, "50"}};
  for (const auto& [row, text] : cases) EXPECT_EQ(RuleNumberText(row), text);
}

}  // namespace
}  // namespace emu
