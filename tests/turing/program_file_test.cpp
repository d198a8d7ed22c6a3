// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ".trn" file: bytes written, files read (and refused), the dialog name
// rules and the state file "turing.res".
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "tests/support/test_support.h"
#include "tests/turing/machine_builder.h"
#include "turing/program_file.h"

namespace emu {
namespace {

// Fills comment lines from index 1 and puts kCommentTerminator right after the last, so Notes({})
// leaves the terminator at index 1.
TCommentLines Notes(const std::vector<std::string>& lines) {
  TCommentLines comments;
  for (std::size_t i = 0; i < lines.size(); ++i) comments[i + 1] = lines[i];
  comments[lines.size() + 1] = kCommentTerminator;
  return comments;
}

using test::Lines;

// q1 walks right over 0 and 1 and stops on the blank. With its state comment and the word "101",
// it produces the file expected in the first test.
TTuringMachine ExampleMachine() {
  auto machine = test::MakeMachine("^01", {{1, '^', "^N!"}, {1, '0', "0R"}, {1, '1', "1R"}}, "101");
  machine.Program.StateComments[1] = "to the end";
  return machine;
}

TEST(TuringFile, WritesTheExampleByteForByteAndReadsItBack) {
  const TTuringMachine machine = ExampleMachine();
  const std::string bytes = BuildTuringFile(machine, Notes({"Moves to the end.", "Second note"}));
  // The file is the alphabet line, the word line, one line per state, the "cm0" marker and then
  // the notes. Each cell takes four characters (symbol, move, next-state code, space), a stop is
  // written with code 0, and the state comment follows the last cell.
  EXPECT_EQ(bytes, Lines({"^01", "101", "^N0 0R1 1R1 to the end", "cm0", "Moves to the end.", "Second note"}));

  const auto loaded = ParseTuringFile(bytes);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Program.Alphabet, "^01");
  EXPECT_EQ(loaded->Program.SymbolCount, 3);
  EXPECT_EQ(loaded->InitialWord, "101");
  EXPECT_EQ(loaded->Program.Table, machine.Program.Table);
  EXPECT_EQ(loaded->Program.StateComments, machine.Program.StateComments);
  EXPECT_EQ(loaded->CommentLines[1], "Moves to the end.");
  EXPECT_EQ(loaded->CommentLines[2], "Second note");
  EXPECT_EQ(loaded->CommentLines[3], kCommentTerminator);

  // The same bytes with every CR removed read back to the same table and notes.
  std::string lf = bytes;
  std::erase(lf, '\r');
  const auto fromLf = ParseTuringFile(lf);
  ASSERT_TRUE(fromLf);
  EXPECT_EQ(fromLf->Program.Table, machine.Program.Table);
  EXPECT_EQ(fromLf->CommentLines[2], "Second note");
}

TEST(TuringFile, NextStateCodes) {
  struct Row {
    int next;
    char code;
  };
  // Codes run from '0' to '9' for 0 to 9 and then continue from 'A', so 10 is 'A', 36 is '[' and
  // 50 is 'i'.
  const Row rows[] = {{0, '0'}, {1, '1'}, {9, '9'}, {10, 'A'}, {35, 'Z'}, {36, '['}, {41, '`'}, {50, 'i'}};
  for (const Row& row : rows) {
    TTuringMachine machine = test::MakeMachine("^a", {});
    machine.Program.Cell(1, 2) = TTuringCell{'a', 'R', static_cast<uint8_t>(row.next)};
    const std::string bytes = BuildTuringFile(machine, Notes({}));
    // The '^' column is empty and is written as four spaces before the 'a' cell.
    EXPECT_EQ(bytes, Lines({"^a", "", std::string("    aR") + row.code + " ", "cm0"})) << row.next;
    const auto loaded = ParseTuringFile(bytes);
    ASSERT_TRUE(loaded) << row.next;
    EXPECT_EQ(loaded->Program.Cell(1, 2).Next, row.next);
  }
  // 'j' would follow 'i' and name state 51, which is past the last state.
  EXPECT_FALSE(ParseTuringFile(Lines({"^a", "", "    aRj ", "cm0"}))) << "51 is no state";
}

TEST(TuringFile, ReadsHandMadeLines) {
  struct Row {
    std::string name;
    std::vector<std::string> lines;
    std::string cell12;     // FormatCell of q1 on 'a'
    std::string comment1;   // state comment of q1
    std::vector<std::string> notes;
  };
  const std::string forty(40, 'x');
  // A short state line reads with its missing cells empty, and an empty state line is an empty
  // state. Only the first two letters of the marker line are checked, notes keep their own spaces,
  // and of twelve notes only the first nine are read.
  const std::vector<Row> rows = {
      {"'!' as the move is a stop", {"^a", "a", "    a!x ", "cm0"}, "aN!", "", {}},
      {"no marker: no notes", {"^a", "a", "    aR1 note"}, "aRq1", "note", {}},
      {"a forty-character comment", {"^a", "a", "    aR1 " + forty, "cm0"}, "aRq1", forty, {}},
      {"a longer comment is cut", {"^a", "a", "    aR1 " + forty + "yz", "cm0"}, "aRq1", forty, {}},
      {"a short line reads as padded", {"^a", "a", "^N0", "cm0", "n"}, "", "", {"n"}},
      {"an empty state line is an empty state", {"^a", "a", "", "    aL2 ", "cm0"}, "", "", {}},
      {"twelve notes keep nine",
       {"^a", "", "    aR1 ", "cm0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
       "aRq1",
       "",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"the marker line only needs its first two letters", {"^a", "", "cmXYZ", " note "}, "", "", {" note "}},
  };
  for (const Row& row : rows) {
    std::string bytes;
    // Every hand-made line ends in CR LF here.
    for (const std::string& line : row.lines) bytes += line + "\r\n";
    const auto loaded = ParseTuringFile(bytes);
    ASSERT_TRUE(loaded) << row.name;
    EXPECT_EQ(FormatCell(loaded->Program, 1, 2), row.cell12) << row.name;
    EXPECT_EQ(loaded->Program.StateComments[1], row.comment1) << row.name;
    for (std::size_t i = 0; i < row.notes.size(); ++i) EXPECT_EQ(loaded->CommentLines[i + 1], row.notes[i]) << row.name;
    EXPECT_EQ(loaded->CommentLines[row.notes.size() + 1], kCommentTerminator) << row.name;
  }
  // A state comment of exactly forty characters survives a write and a read.
  auto commented = test::MakeMachine("^a", {{1, 'a', "aR"}});
  commented.Program.StateComments[1] = forty;
  const auto roundTrip = ParseTuringFile(BuildTuringFile(commented, Notes({})));
  ASSERT_TRUE(roundTrip);
  EXPECT_EQ(roundTrip->Program.StateComments[1], forty);

  // With alphabet "^ab" and one written cell, the other two columns read as empty.
  const auto padded = ParseTuringFile(Lines({"^ab", "", "^N0", "cm0"}));
  ASSERT_TRUE(padded);
  EXPECT_EQ(FormatCell(padded->Program, 1, 1), "^N!");
  EXPECT_TRUE(padded->Program.Cell(1, 2).IsEmpty());
  EXPECT_TRUE(padded->Program.Cell(1, 3).IsEmpty());
}

TEST(TuringFile, RefusesDamagedFiles) {
  // Fifty state lines and the marker read, while a fifty-first state line refuses the file.
  std::vector<std::string> fiftyOne = {"^a", ""};
  for (int q = 1; q <= 51; ++q) fiftyOne.push_back("    aR1 ");
  std::vector<std::string> fifty(fiftyOne.begin(), fiftyOne.end() - 1);
  fifty.push_back("cm0");
  ASSERT_TRUE(ParseTuringFile(Lines(fifty))) << "fifty state lines and the marker are fine";

  struct Row {
    std::string name;
    std::string bytes;
  };
  // The alphabet must start with the blank '^', hold at least one more symbol and repeat none;
  // nine symbols after the blank are refused. Spaces go before the checks, so "^a a" fails as a
  // repeat and a 31-symbol word fails even with a trailing space. A cell needs an alphabet symbol,
  // an upper-case move and a valid state code. Note lines may be neither empty nor only spaces.
  const std::vector<Row> rows = {
      {"empty file", ""},
      {"no word line", "^a\r\n"},
      {"alphabet without the blank", Lines({"a", "", "cm0"})},
      {"alphabet of the blank alone", Lines({"^", "", "cm0"})},
      {"repeated symbol", Lines({"^aa", "", "cm0"})},
      {"nine symbols", Lines({"^abcdefgh1", "", "cm0"})},
      {"a space and a repeated symbol in the alphabet", Lines({"^a a", "", "cm0"})},
      {"a space and a letter past H in the alphabet", Lines({"^a x", "", "cm0"})},
      {"word symbol outside the alphabet", Lines({"^a", "ab", "cm0"})},
      {"a space and a symbol outside the alphabet in the word", Lines({"^a", "a b", "cm0"})},
      {"31 symbols in the word once its spaces go", Lines({"^a", std::string(31, 'a') + " ", "cm0"})},
      {"word of 31 symbols", Lines({"^a", std::string(31, 'a'), "cm0"})},
      {"symbol outside the alphabet", Lines({"^a", "", "    bR1 ", "cm0"})},
      {"lower-case move", Lines({"^a", "", "    ar1 ", "cm0"})},
      {"unknown move", Lines({"^a", "", "    aX1 ", "cm0"})},
      {"symbol of an empty cell", Lines({"^a", "", "    a 1 ", "cm0"})},
      {"move without a symbol", Lines({"^a", "", "     R1 ", "cm0"})},
      {"move without a next state", Lines({"^a", "", "    aR", "cm0"})},
      // Between '9' and 'A' the state character names no state.
      {"state character ':'", Lines({"^a", "", "    aR:", "cm0"})},
      {"state character '@'", Lines({"^a", "", "    aR@", "cm0"})},
      {"state character below '0'", Lines({"^a", "", "    aR/", "cm0"})},
      {"state character past q50", Lines({"^a", "", "    aRj", "cm0"})},
      {"fifty-one state lines", Lines(fiftyOne)},
      {"blank note line", Lines({"^a", "", "    aR1 ", "cm0", "one", "", "two"})},
      {"note line of spaces", Lines({"^a", "", "    aR1 ", "cm0", "   "})},
  };
  for (const Row& row : rows) EXPECT_FALSE(ParseTuringFile(row.bytes)) << row.name;
}

// The spaces of the alphabet and word lines go, as the inputs' checks remove them.
TEST(TuringFile, AlphabetAndWordLinesLoseTheirSpaces) {
  struct Row {
    std::string alphabetLine, wordLine, alphabet, word;
  };
  const std::vector<Row> rows = {
      {"^1 ", "11 ", "^1", "11"},
      {" ^ 0 1", " 1 0 ", "^01", "10"},
      {"^01", "   ", "^01", ""},
  };
  for (const Row& row : rows) {
    // "^N0 " is the single state line, so each row also checks that cell parsing is unaffected by
    // the space removal.
    const auto loaded = ParseTuringFile(Lines({row.alphabetLine, row.wordLine, "^N0 ", "cm0"}));
    ASSERT_TRUE(loaded) << row.alphabetLine << "|" << row.wordLine;
    EXPECT_EQ(loaded->Program.Alphabet, row.alphabet);
    EXPECT_EQ(loaded->Program.SymbolCount, static_cast<int>(row.alphabet.size()));
    EXPECT_EQ(loaded->InitialWord, row.word);
    EXPECT_EQ(FormatCell(loaded->Program, 1, 1), "^N!");
  }
}

// A short state line is read as padded only when its line end follows; at the
// end of the bytes without one, the file was cut off in the middle.
TEST(TuringFile, AFileCutOffInAStateLineIsDamaged) {
  // Reads a sample program from the source tree's data folder. Cutting it at 24 or 22 bytes leaves
  // a short last state line without a line end, which refuses the whole file.
  const auto example = ReadFileBytes(std::string(TM_SOURCE_DIR) + "/data/006_reverse.trn");
  ASSERT_TRUE(example);
  ASSERT_TRUE(ParseTuringFile(*example));
  EXPECT_FALSE(ParseTuringFile(example->substr(0, 24))) << "cut after the third of six cells";
  EXPECT_FALSE(ParseTuringFile(example->substr(0, 22))) << "cut inside a cell";

  struct Row {
    std::string name, bytes;
    bool read;
  };
  // With alphabet "^ab", a full state line is twelve characters, three cells of four. A short line
  // is padded only when a CR or LF follows it, while a full line or the marker may end the bytes.
  const std::vector<Row> rows = {
      {"a short line with its line end", "^ab\r\n\r\n    aR1 \r\n", true},
      {"a short line ended by a lone CR", "^ab\r\n\r\n    aR1 \r", true},
      {"a short last line without one", "^ab\r\n\r\n    aR1 ", false},
      {"a short line without one after a complete line", "^ab\r\n\r\n    aR1 bL1 \r\n    aR1", false},
      {"a whole state line without one", "^ab\r\n\r\n    aR1 bL1 ", true},
      {"the marker without one", "^ab\r\n\r\n    aR1 bL1 \r\ncm0", true},
  };
  for (const Row& row : rows) EXPECT_EQ(ParseTuringFile(row.bytes).has_value(), row.read) << row.name;
}

// CR LF, LF and a lone CR end lines alike; a comment or note holding a line
// break is written with a space in its place, so the file reads back as written.
TEST(TuringFile, LineEndsOfEveryKind) {
  const std::string crlf = BuildTuringFile(ExampleMachine(), Notes({"first", "second"}));
  std::string lf = crlf, cr = crlf;
  std::erase(lf, '\r');
  std::erase(cr, '\n');
  // This line ends the state line with a lone CR, the marker with LF, and the notes with CR LF and
  // a final lone CR.
  const std::string mixed = Lines({"^01", "101"}) + "^N0 0R1 1R1 to the end\rcm0\nfirst\r\nsecond\r";
  for (const std::string& bytes : {crlf, lf, cr, mixed}) {
    const auto loaded = ParseTuringFile(bytes);
    ASSERT_TRUE(loaded) << testing::PrintToString(bytes);
    EXPECT_EQ(loaded->Program.Table, ExampleMachine().Program.Table);
    EXPECT_EQ(loaded->Program.StateComments[1], "to the end");
    EXPECT_EQ(loaded->CommentLines[1], "first");
    EXPECT_EQ(loaded->CommentLines[2], "second");
    EXPECT_EQ(loaded->CommentLines[3], kCommentTerminator);
  }

  TTuringMachine broken = ExampleMachine();
  // A CR or LF inside a state comment or note is written as a space, so "to the\rend\n" reads back
  // as "to the end " and "one\rtwo" as "one two".
  broken.Program.StateComments[1] = "to the\rend\n";
  const std::string written = BuildTuringFile(broken, Notes({"one\rtwo"}));
  const auto loaded = ParseTuringFile(written);
  ASSERT_TRUE(loaded) << testing::PrintToString(written);
  EXPECT_EQ(loaded->Program.StateComments[1], "to the end ");
  EXPECT_EQ(loaded->CommentLines[1], "one two");
  EXPECT_EQ(loaded->CommentLines[2], kCommentTerminator);
  TTuringMachine again = broken;
  again.Program = loaded->Program;
  EXPECT_EQ(BuildTuringFile(again, loaded->CommentLines), written) << "written again byte for byte";
}

TEST(TuringFile, WritesStateLinesUpToTheLastUsedState) {
  // States q1 to q6 are empty but are written as blank lines so that the seventh line is q7; its
  // stop is written with code 0.
  auto machine = test::MakeMachine("^a", {{7, 'a', "aL!"}});
  // For alphabet "^a", an empty state line is eight spaces, two empty cells of four.
  const std::string blank(8, ' ');
  EXPECT_EQ(BuildTuringFile(machine, Notes({})),
            Lines({"^a", "", blank, blank, blank, blank, blank, blank, "    aL0 ", "cm0"}));

  machine = test::MakeMachine("^a", {});
  // A state comment alone counts as use, so q3's line is written with it and the lines above it
  // are blank.
  machine.Program.StateComments[3] = "only a comment";
  EXPECT_EQ(BuildTuringFile(machine, Notes({})), Lines({"^a", "", blank, blank, blank + "only a comment", "cm0"}));
  // A column beyond the alphabet does not count (and the empty table still writes q1).
  machine = test::MakeMachine("^a", {});
  // Column 3 lies past the two-symbol alphabet.
  machine.Program.Cell(5, 3) = TTuringCell{'a', 'R', 1};
  EXPECT_EQ(BuildTuringFile(machine, Notes({})), Lines({"^a", "", blank, "cm0"}));
}

TEST(TuringFile, GluesANoteEndingInASpaceToTheNext) {
  struct Row {
    std::vector<std::string> notes;
    std::vector<std::string> written;
  };
  // A note ending in a space is joined with the next one ("first " and "second" give "first
  // second", and three notes can chain). It stays separate before a note starting with a space or
  // with "2. ", and a trailing space on the last note is kept.
  const std::vector<Row> rows = {
      {{"first ", "second"}, {"first second"}},
      {{"first ", "2. second"}, {"first ", "2. second"}},
      {{"first ", " second"}, {"first ", " second"}},
      {{"first", "second"}, {"first", "second"}},
      {{"a ", "b ", "c"}, {"a b c"}},
      {{"last "}, {"last "}},
  };
  const auto machine = test::MakeMachine("^a", {{1, 'a', "aR"}});
  for (const Row& row : rows) {
    std::vector<std::string> expected = {"^a", "", "    aR1 ", "cm0"};
    expected.insert(expected.end(), row.written.begin(), row.written.end());
    EXPECT_EQ(BuildTuringFile(machine, Notes(row.notes)), Lines(expected)) << row.notes[0];
  }
}

TEST(TuringFile, ReadsFromAPathAndApplies) {
  test::ScopedWorkDir dir;
  dir.Write("prog.trn", Lines({"^01", "10", "^N0 0R1 1R1 to the end", "cm0", "note"}));
  // A missing file gives an empty result.
  EXPECT_FALSE(ReadTuringFile((dir.Path() / "missing.trn").string()));
  const auto loaded = ReadTuringFile((dir.Path() / "prog.trn").string());
  ASSERT_TRUE(loaded);

  auto machine = test::MakeMachine("^ab", {{4, 'b', "aR"}}, "ab");
  machine.Modified = true;
  TRunStatus status;
  status.TopRow = 5;
  TCommentLines comments = Notes({"old"});
  std::string name = "/old.trn";
  // The loaded file replaces the alphabet and table (the old q4 cell goes), the initial word,
  // which is also placed on the tape, the notes and the file name. It then clears Modified and
  // scrolls back to row 1.
  ApplyTuringProgram(machine, status, comments, name, *loaded, "/new/prog.trn");
  EXPECT_EQ(name, "/new/prog.trn");
  EXPECT_EQ(machine.Program.Alphabet, "^01");
  EXPECT_TRUE(machine.Program.Cell(4, 3).IsEmpty());
  EXPECT_EQ(FormatCell(machine.Program, 1, 2), "0Rq1");
  EXPECT_EQ(machine.Tape.InitialWord, "10");
  // Cells is 0-based, so indexes 118 and 119 are tape positions 119 and 120, where PlaceWord puts
  // a two-symbol word.
  EXPECT_EQ(machine.Tape.Cells.substr(118, 2), "10");
  EXPECT_EQ(comments[1], "note");
  EXPECT_EQ(comments[2], kCommentTerminator);
  EXPECT_FALSE(machine.Modified);
  EXPECT_EQ(status.TopRow, 1);
}

TEST(TuringFileNames, SaveDialogNames) {
  const std::string badExtension = Win("Ошибка: неверное имя файла. Возможно, указано расширение, отличное от 'trn'.");
  const std::string reference = Win("Нельзя использовать имя, которое начинается с трех цифр и следующeго за ними знакa '_'.");
  struct Row {
    std::string chosen;
    std::string name;
    std::optional<std::string> error;
  };
  // The last path component is lower-cased and gets ".trn" when it has no extension, while
  // directories keep their case. Another extension, a doubled ".trn" or a ".trn" directory gives
  // the extension error. A file name of three digits and '_' gives the other error though the name
  // is still completed, but a directory named that way is allowed.
  const std::vector<Row> rows = {
      {"Prog", "prog.trn", std::nullopt},
      {"Lab.TRN", "lab.trn", std::nullopt},
      {"/home/U/My.Dir/prog", "/home/U/My.Dir/prog.trn", std::nullopt},
      {"/home/U/Dir/Prog.Trn", "/home/U/Dir/prog.trn", std::nullopt},
      {"/home/u/prog.txt", "/home/u/prog.txt", badExtension},
      {"/home/u/prog.trn.trn", "/home/u/prog.trn.trn", badExtension},
      {"/home/u/a.trn/prog.trn", "/home/u/a.trn/prog.trn", badExtension},
      {"/home/u/005_Sample", "/home/u/005_sample.trn", reference},
      {"/home/005_u/sample", "/home/005_u/sample.trn", std::nullopt},
  };
  for (const Row& row : rows) {
    const TSaveName result = CompleteTuringSaveName(row.chosen);
    EXPECT_EQ(result.Name, row.name) << row.chosen;
    EXPECT_EQ(result.Error, row.error) << row.chosen;
  }
}

TEST(TuringFileNames, OpenDialogNames) {
  test::ScopedWorkDir dir;
  dir.Write("005_sample.trn", "^a\r\n\r\ncm0\r\n");
  dir.Write("x.trn.trn", "");
  // Opening accepts an existing ".trn" file even with a three-digit name; a doubled ".trn", an
  // absent file and a directory are refused.
  EXPECT_TRUE(IsTuringOpenName((dir.Path() / "005_sample.trn").string()));
  EXPECT_FALSE(IsTuringOpenName((dir.Path() / "x.trn.trn").string()));
  EXPECT_FALSE(IsTuringOpenName((dir.Path() / "absent.trn").string()));
  EXPECT_FALSE(IsTuringOpenName(dir.Path().string()));
}

TEST(TuringSession, RemembersTheLastProgram) {
  test::ScopedWorkDir dir;
  // The state file is read from and written to the scoped work directory, so at first nothing is
  // found.
  EXPECT_FALSE(ReadTuringSession()) << "no state file";
  const std::string path = "/home/u/Задачи/prog.trn";  // kept in UTF-8
  WriteTuringSession(path);
  // The path is written as a single CR LF-ended line with its bytes unchanged.
  EXPECT_EQ(dir.Read(kTuringSessionFile), path + "\r\n");
  EXPECT_EQ(ReadTuringSession(), path);

  // Refused are an empty file, an empty first line, a path not ending in ".trn", a doubled ".trn",
  // and a path that appears only on the second line.
  for (const std::string& bytes : {std::string(""), std::string("\r\n"), std::string("/a/b.txt\r\n"),
                                   std::string("/a/b.trn.trn\n"), std::string("\n/a/b.trn\n")}) {
    dir.Write(kTuringSessionFile, bytes);
    EXPECT_FALSE(ReadTuringSession()) << bytes;
  }
  // Only the first line counts, and an LF alone ends it.
  dir.Write(kTuringSessionFile, "/a/b.trn\nsecond line\n");
  EXPECT_EQ(ReadTuringSession(), "/a/b.trn");
  DeleteTuringSession();
  EXPECT_FALSE(dir.Exists(kTuringSessionFile));
}

}  // namespace
}  // namespace emu
