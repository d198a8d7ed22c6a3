// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing model: the cell notation, word placement, the alphabet carry-over
// and the removal of unused rows.
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "tests/turing/machine_builder.h"
#include "turing/model.h"

namespace emu {
namespace {

// The third and fourth arguments are the row and column the text is typed into. With alphabet
// "^ab", column 2 is 'a', so a bare "R" takes the column's symbol and the row's state and becomes
// "aRq3". Spaces are dropped, case is normalised ("bnQ7" gives "bNq7") and leading zeros of a
// state go ("aNq05" gives "aNq5").
TEST(ParseCell, NormalisesWhatIsTyped) {
  TTuringProgram program;
  program.Alphabet = "^ab";
  program.SymbolCount = 3;
  struct Row {
    std::string typed;
    std::string shown;  // FormatCell of the stored cell
  };
  // Writing the column's own symbol with N back to the same row is stored as a stop ("aNq3" and
  // "aN" give "aN!"), while writing another symbol keeps the state ("bN" gives "bNq3"). A '!' in
  // the move position is a stop and whatever follows it is ignored ("a!x"). Blank text gives an
  // empty cell.
  const Row rows[] = {
      {"R", "aRq3"},         {"bL", "bLq3"},     {"bL4", "bLq4"},   {"^Lq2", "^Lq2"}, {"!", "aN!"},
      {"aN!", "aN!"},        {"aNq3", "aN!"},    {"r", "aRq3"},     {"bnQ7", "bNq7"}, {" b R q 1 2 ", "bRq12"},
      {"a!x", "aN!"},        {"aRq50", "aRq50"}, {"aNq05", "aNq5"}, {"bN", "bNq3"},   {"aN", "aN!"},
      {"", ""},              {"   ", ""},
  };
  for (const Row& row : rows) {
    auto parsed = ParseCell(program, row.typed, 3, 2);
    ASSERT_TRUE(std::holds_alternative<TTuringCell>(parsed)) << row.typed;
    EXPECT_EQ(FormatCell(std::get<TTuringCell>(parsed)), row.shown) << row.typed;
  }
  // A stop is stored with Next 0, the column's symbol as the written symbol and N as the move.
  auto stop = std::get<TTuringCell>(ParseCell(program, "!", 3, 2));
  EXPECT_EQ(stop, (TTuringCell{'a', 'N', 0}));
  EXPECT_TRUE(std::get<TTuringCell>(ParseCell(program, "", 3, 2)).IsEmpty());
}

// Every message is the same head naming row q3 and column 'a', followed by the tail of the check
// that failed. Since q51 and q0 both fail the state check, states run from 1 to 50.
TEST(ParseCell, ReportsTheFirstFailingCheck) {
  TTuringProgram program;
  program.Alphabet = "^ab";
  program.SymbolCount = 3;
  const std::string head = Win("Ошибка в ячейке q") + "3" + Win(" и столбце ") + "'a'";
  const std::string badState = Win(": неверно указано нoвое состояние.");
  struct Row {
    std::string typed;
    std::string tail;
  };
  // "aRq12" is the longest valid text at five characters, so "aRq12x" fails on length alone.
  const Row rows[] = {
      {"b", Win(": не указано направление движения.")},
      {"aX", Win(": неверно указано направление движения.")},
      {"aRq51", badState},
      {"aRq0", badState},
      {"aR0", badState},
      {"aRq", badState},
      {"aRx1", badState},
      {"aRq1x", badState},
      {"cR2", Win(": символа ") + "'c'" + Win(" нет в алфавите.")},
      {"aRq12x", Win(": указано более пяти символов.")},
  };
  for (const Row& row : rows) {
    auto parsed = ParseCell(program, row.typed, 3, 2);
    ASSERT_TRUE(std::holds_alternative<TParseError>(parsed)) << row.typed;
    EXPECT_EQ(std::get<TParseError>(parsed).Message, head + row.tail) << row.typed;
  }
}

// A text that starts with "!" and a move writes "!" when the alphabet has it,
// so a cell shown as "!Rq2" reads back as itself; every other text starting
// with "!", and every alphabet without it, keeps "!" as the stop.
TEST(ParseCell, AnExclamationMarkBeforeAMoveIsTheSymbolWhenTheAlphabetHasIt) {
  struct Row {
    std::string alphabet;
    std::string typed;
    int column;
    std::string shown;
  };
  // The column decides the default symbol: in "^!a", column 2 is '!', so a bare "R" there becomes
  // "!Rq1". With "^ab", "!Rq2" is a stop writing the column's symbol 'b'.
  const Row rows[] = {
      {"^!a", "!Rq2", 3, "!Rq2"}, {"^!a", "!Rq2", 2, "!Rq2"}, {"^!a", "!r", 3, "!Rq1"}, {"^!a", "!L", 2, "!Lq1"},
      {"^!a", "!N!", 3, "!N!"},   {"^!a", "!", 3, "aN!"},     {"^!a", "!!", 3, "aN!"},  {"^!a", "R", 2, "!Rq1"},
      {"^!a", "aR!", 3, "aR!"},   {"^ab", "!Rq2", 3, "bN!"},  {"^ab", "!", 2, "aN!"},   {"^ab", "!L", 2, "aN!"},
  };
  for (const Row& row : rows) {
    TTuringProgram program;
    program.Alphabet = row.alphabet;
    program.SymbolCount = static_cast<int>(row.alphabet.size());
    const auto parsed = ParseCell(program, row.typed, 1, row.column);
    ASSERT_TRUE(std::holds_alternative<TTuringCell>(parsed)) << row.alphabet << " " << row.typed;
    EXPECT_EQ(FormatCell(std::get<TTuringCell>(parsed)), row.shown) << row.alphabet << " " << row.typed;
  }
}

TEST(FormatCell, ShowsStopAndNextState) {
  // Next 0 prints as "!", and any other next state prints as q followed by its number.
  EXPECT_EQ(FormatCell(TTuringCell{'a', 'L', 0}), "aL!");
  EXPECT_EQ(FormatCell(TTuringCell{'1', 'R', 12}), "1Rq12");
  EXPECT_EQ(FormatCell(TTuringCell{'a', ' ', 0}), "");  // only the move marks an entry
}

TEST(PlaceWord, CentresTheWordWithTheHeadOnItsFirstSymbol) {
  struct Row {
    int n;
    int first;
    int last;
  };
  // With n=0, WordLast is one below WordFirst, so the empty word covers no cell. A 240-symbol word
  // fills positions 1 to 240.
  const Row rows[] = {{0, 120, 119}, {1, 119, 119}, {2, 119, 120}, {3, 118, 120},
                      {20, 110, 129}, {21, 110, 130}, {30, 106, 135}, {240, 1, 240}};
  for (const Row& row : rows) {
    TTuringTape tape;
    // The tape starts full of 'x' with an off-centre window, so the checks show that PlaceWord
    // blanks every other cell and resets WindowLeft to 106 whatever it was before.
    tape.Cells.assign(TapeCells, 'x');
    tape.WindowLeft = 1;
    std::string word;
    for (int i = 0; i < row.n; ++i) word += static_cast<char>('a' + i % 8);
    PlaceWord(tape, word);
    EXPECT_EQ(tape.WordFirst, row.first) << row.n;
    EXPECT_EQ(tape.WordLast, row.last) << row.n;
    // An empty word still puts the head at 120; otherwise the head sits on the word's first
    // symbol.
    EXPECT_EQ(tape.HeadPos, row.n == 0 ? 120 : row.first) << row.n;
    EXPECT_EQ(tape.WindowLeft, 106);
    EXPECT_EQ(SqueezeTape(tape), word) << "the rest of the tape is blank";
    if (row.n > 0) {
      EXPECT_EQ(tape.At(row.first), 'a');
      // At takes a 1-based position while Cells is a 0-based string, hence the minus one.
      EXPECT_EQ(tape.Cells.substr(row.first - 1, row.n), word);
    }
  }
}

TEST(Tape, SqueezeClosesUpAndTapeWordKeepsInnerBlanks) {
  TTuringTape tape;
  tape.At(10) = 'a';
  tape.At(12) = 'b';
  tape.At(15) = 'c';
  EXPECT_EQ(SqueezeTape(tape), "abc");
  // SqueezeTape drops every blank, while TapeWord keeps the blanks between the first and last
  // written cells: here one before b and two before c. A blank tape gives an empty string.
  EXPECT_EQ(TapeWord(tape), "a b  c");
  EXPECT_EQ(TapeWord(TTuringTape{}), "");
}

TEST(RemapColumns, ColumnsFollowTheirSymbols) {
  // The alphabet's columns are 1 for '^', 2 for 'a' and 3 for 'b'.
  auto machine = test::MakeMachine("^ab", {{1, '^', "^N!"}, {1, 'a', "bRq2"}, {1, 'b', "aLq1"}, {2, 'a', "aRq2"}});
  TTuringProgram& program = machine.Program;

  // Swapping a and b moves each column with its symbol, so q1's former 'b' entry now sits in
  // column 2 and its former 'a' entry in column 3.
  TTuringProgram swapped = program;
  RemapColumns(swapped, "^ba");
  EXPECT_EQ(FormatCell(swapped, 1, 1), "^N!");
  EXPECT_EQ(FormatCell(swapped, 1, 2), "aLq1");
  EXPECT_EQ(FormatCell(swapped, 1, 3), "bRq2");
  EXPECT_EQ(FormatCell(swapped, 2, 3), "aRq2");

  // Replacing b with c empties the new c column and also drops q1's 'a' entry, because that entry
  // writes b; q2's entry writes a and is kept.
  TTuringProgram replaced = program;
  RemapColumns(replaced, "^ac");
  EXPECT_EQ(FormatCell(replaced, 1, 1), "^N!");
  EXPECT_EQ(FormatCell(replaced, 1, 2), "") << "the entry writing b is dropped";
  EXPECT_EQ(FormatCell(replaced, 1, 3), "") << "the new symbol gets an empty column";
  EXPECT_EQ(FormatCell(replaced, 2, 2), "aRq2");
  // Column 4 lies past the three-symbol alphabet and stays empty.
  EXPECT_TRUE(replaced.Cell(1, 4).IsEmpty());
}

TEST(RemoveEmptyRows, RenumbersAroundUnusedRows) {
  // Only q2 holds a cell, but it names q4, so q4 is kept though empty. q2 becomes q1, q4 becomes
  // q2, and the reference now reads q2.
  auto machine = test::MakeMachine("^a", {{2, 'a', "aRq4"}});
  RemoveEmptyRows(machine);
  EXPECT_TRUE(machine.Modified);
  EXPECT_EQ(FormatCell(machine.Program, 1, 2), "aRq2");
  // Nothing else remains, so every row from 2 to StateCount has an empty 'a' column.
  for (int r = 2; r <= StateCount; ++r) EXPECT_EQ(FormatCell(machine.Program, r, 2), "") << r;

  // A row kept alive only by its comment stays, and references past it are renumbered.
  auto commented = test::MakeMachine("^a", {{1, 'a', "aRq5"}, {5, '^', "^N!"}});
  // Rows 1, 3 and 5 are kept, row 3 by its comment alone, and they become 1, 2 and 3. The q5 in
  // row 1 turns into q3 and the comment moves to index 2.
  commented.Program.StateComments[3] = "note";
  RemoveEmptyRows(commented);
  EXPECT_EQ(FormatCell(commented.Program, 1, 2), "aRq3");
  EXPECT_EQ(commented.Program.StateComments[2], "note");
  EXPECT_EQ(FormatCell(commented.Program, 3, 1), "^N!");
  EXPECT_TRUE(commented.Program.StateComments[3].empty());
}

// With nothing to remove, Modified stays false.
TEST(RemoveEmptyRows, EmptyTableChangesNothing) {
  TTuringMachine machine;
  RemoveEmptyRows(machine);
  EXPECT_FALSE(machine.Modified);
  EXPECT_TRUE(IsProgramEmpty(machine.Program));
}

TEST(ResetProgram, RestoresDefaultsButKeepsTheInitialWord) {
  auto machine = test::MakeMachine("^ab", {{3, 'b', "aLq1"}}, "ab");
  machine.Program.StateComments[3] = "x";
  machine.Modified = true;
  machine.Run.State = 4;
  TRunStatus status;
  status.Running = true;
  status.TopRow = 7;
  TCommentLines comments;
  comments[1] = "line";
  comments[2] = kCommentTerminator;
  std::string name = "/tmp/p.trn";
  // After the reset the alphabet is "^a" with two symbols, the table is empty with no state
  // comments, and the comment lines are cut to the terminator at index 1. The tape is blank with
  // the head at 120, the state is 0, the status is stopped with top row 1, Modified is cleared and
  // the name is emptied; only the tape's InitialWord survives.
  ResetProgram(machine, status, comments, name);
  EXPECT_EQ(machine.Program.Alphabet, "^a");
  EXPECT_EQ(machine.Program.SymbolCount, 2);
  EXPECT_TRUE(IsProgramEmpty(machine.Program));
  EXPECT_TRUE(machine.Program.StateComments[3].empty());
  EXPECT_EQ(comments[1], kCommentTerminator);
  EXPECT_EQ(SqueezeTape(machine.Tape), "");
  EXPECT_EQ(machine.Tape.HeadPos, 120);
  EXPECT_EQ(machine.Tape.InitialWord, "ab");
  EXPECT_EQ(machine.Run.State, 0);
  EXPECT_FALSE(status.Running);
  EXPECT_EQ(status.TopRow, 1);
  EXPECT_FALSE(machine.Modified);
  EXPECT_TRUE(name.empty());
}

TEST(IsAllowedSymbol, AcceptsExactlyTheUsersSymbols) {
  std::string allowed;
  for (int c = 0; c < 256; ++c)
    if (IsAllowedSymbol(static_cast<char>(c))) allowed += static_cast<char>(c);
  // All 256 char values are tried. The accepted set is printable ASCII punctuation and digits
  // except '\\', '^', '`' and '~', plus A to H and a to h, so space and '^' are never accepted.
  EXPECT_EQ(allowed, "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGH[]_abcdefgh{|}");
}

}  // namespace
}  // namespace emu
