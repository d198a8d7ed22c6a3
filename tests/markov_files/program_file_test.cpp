// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ".mar" file: bytes written, files read (and refused), the dialog name
// rules and the state file "markov.res".
#include <gtest/gtest.h>

#include <algorithm>

#include "markov/program_file.h"
#include "platform/cp1251.h"
#include "tests/markov_files/notes.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::Notes;

// Collects the notes back out of a comment table: index 1 holds the first note, as Notes stores
// them, and the loop stops only at kCommentTerminator, so the table must contain one.
std::vector<std::string> NotesOf(const TCommentLines& comments) {
  std::vector<std::string> lines;
  for (int i = 1; comments[i] != kCommentTerminator; ++i) lines.push_back(comments[i]);
  return lines;
}

// Slots are numbered from 1 here; the rule is moved into the slot and replaces whatever was there.
void Put(TMarkovProgram& program, int slot, TMarkovRule rule) { program.Rule(slot) = std::move(rule); }

// A value-initialised rule; a slot that holds no rule compares equal to it after reading.
const TMarkovRule kEmptySlot{};

// Each rule line is left part, marker, right part, one blank, comment: "a" + " --> " + "b" + " " +
// "swap". Slot 2 is free and gives no line. The line of two blanks ends the rules, and the notes
// follow it.
TEST(MarkovFile, WritesTheExampleByteForByteAndReadsItBack) {
  TMarkovProgram program;
  program.InitialWord = "abba";
  Put(program, 1, {"a", " --> ", "b", "swap"});
  Put(program, 3, {"b", " |-> ", "", ""});
  const std::string bytes = BuildMarkovFile(program, Notes({"Test"}));
  EXPECT_EQ(bytes, "abba\r\na --> b swap\r\nb |->  \r\n  \r\nTest\r\n");

  const auto loaded = ParseMarkovFile(bytes);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Program.InitialWord, "abba");
  EXPECT_EQ(loaded->Program.Rule(1), (TMarkovRule{"a", " --> ", "b", "swap"}));
  // Reading packs the rules from slot 1 upward, so the rule written from slot 3 comes back in slot
  // 2.
  EXPECT_EQ(loaded->Program.Rule(2), (TMarkovRule{"b", " |-> ", "", ""})) << "renumbered";
  EXPECT_EQ(loaded->Program.Rule(3), kEmptySlot);
  // "swap" sets HasComments, and at 4 characters it is within the 21 that CommentFlags shows still
  // count as short.
  EXPECT_TRUE(loaded->Program.HasComments);
  EXPECT_TRUE(loaded->Program.ShortComments);
  EXPECT_EQ(NotesOf(loaded->CommentLines), std::vector<std::string>{"Test"});
}

// Slot 50 checks that a rule in a high slot is written and comes back like the others.
TEST(MarkovFile, FreeSlotsAreSkippedAndTheRulesComeBackInOrder) {
  TMarkovProgram program;
  const std::vector<int> used = {1, 3, 4, 6, 50};
  for (int slot : used) Put(program, slot, {"l" + std::to_string(slot), " --> ", "r" + std::to_string(slot), ""});
  Put(program, 4, {"", " --> ", "", ""});  // the empty rule: its marker, then the blank
  const std::string bytes = BuildMarkovFile(program, Notes({}));
  // The empty initial word gives an empty first line. Slot 4's empty rule is written as "" + " -->
  // " + "" + " " + "", which is " -->  ".
  EXPECT_EQ(bytes, Lines({"", "l1 --> r1 ", "l3 --> r3 ", " -->  ", "l6 --> r6 ", "l50 --> r50 ", "  "}));

  const auto loaded = ParseMarkovFile(bytes);
  ASSERT_TRUE(loaded);
  // Rule n of the loaded program is the rule from the n-th used slot, taken in ascending slot
  // order.
  for (int n = 1; n <= static_cast<int>(used.size()); ++n)
    EXPECT_EQ(loaded->Program.Rule(n), program.Rule(used[n - 1])) << n;
  // Five rules come back, so slot 6 and every slot after it must be empty.
  for (int slot = 6; slot <= MaxRules; ++slot) EXPECT_EQ(loaded->Program.Rule(slot), kEmptySlot) << slot;
  // No rule has a comment, and Notes({}) stores only the terminator, so the file has no note lines
  // after the separator.
  EXPECT_FALSE(loaded->Program.HasComments);
  EXPECT_EQ(loaded->CommentLines[1], kCommentTerminator);
}

TEST(MarkovFile, ReadsRuleLines) {
  struct Row {
    std::string line;
    TMarkovRule rule;
  };
  // forty is the longest comment kept: in the row that adds "dd", those two characters are
  // dropped. In the last row the 45-character left part is cut to 40, which leaves the letters a
  // to t with a blank after each; removing the blanks then gives 20 letters.
  const std::string forty(40, 'c');
  const std::vector<Row> rows = {
      {"a -->b", {"a", " -->b", "", ""}},  // the marker keeps what follows the arrow
      {"a --> b c d", {"a", " --> ", "b", "c d"}},
      {"a -->", {"a", " -->", "", ""}},
      {"x |-> y   two   words  ", {"x", " |-> ", "y", "two words"}},
      {"b |->  ", {"b", " |-> ", "", ""}},
      // An editor that strips trailing blanks leaves the terminal marker short.
      {"b |->", {"b", " |->", "", ""}},
      {"b |-> ", {"b", " |-> ", "", ""}},
      {" |->", {"", " |->", "", ""}},
      {" -->  ", {"", " --> ", "", ""}},
      {"a b --> c", {"ab", " --> ", "c", ""}},
      // Whichever marker comes first is the rule's; the other belongs to the comment.
      {"a |-> b then --> next", {"a", " |-> ", "b", "then --> next"}},
      {"a --> b then |-> next", {"a", " --> ", "b", "then |-> next"}},
      {"a |-> b |-> c", {"a", " |-> ", "b", "|-> c"}},
      {"a --> b " + forty + "dd", {"a", " --> ", "b", forty}},
      {std::string(45, 'l') + " --> " + std::string(45, 'r'), {std::string(40, 'l'), " --> ", std::string(40, 'r'), ""}},
      // Fields are cut to 40 before their spaces go.
      {"a b c d e f g h i j k l m n o p q r s t u v w --> z", {"abcdefghijklmnopqrst", " --> ", "z", ""}},
  };
  // Each row is read as the only rule line of a file, after the word "w" and before the separator,
  // so only Rule(1) is filled.
  for (const Row& row : rows) {
    const auto loaded = ParseMarkovFile(Lines({"w", row.line, "  "}));
    ASSERT_TRUE(loaded) << row.line;
    EXPECT_EQ(loaded->Program.Rule(1), row.rule) << row.line;
  }
}

// A comment may hold either marker: every rule comes back as it was written.
TEST(MarkovFile, CommentsHoldingAMarkerRoundTrip) {
  TMarkovProgram program;
  // The third rule has empty left and right parts, so its line starts with the marker itself. Its
  // comment holds both markers, and the writer and parser must still agree on which one is the
  // rule's.
  const std::vector<TMarkovRule> rules = {
      {"a", " |-> ", "b", "then --> next"},
      {"c", " --> ", "d", "not |-> this"},
      {"", " |-> ", "", "--> and |-> both"},
  };
  for (size_t i = 0; i < rules.size(); ++i) Put(program, static_cast<int>(i) + 1, rules[i]);
  const auto loaded = ParseMarkovFile(BuildMarkovFile(program, Notes({})));
  ASSERT_TRUE(loaded);
  for (size_t i = 0; i < rules.size(); ++i) EXPECT_EQ(loaded->Program.Rule(static_cast<int>(i) + 1), rules[i]) << i;
}

TEST(MarkovFile, LongPartsAndCommentsRoundTrip) {
  TMarkovProgram program;
  // The comment is 40 characters with one inner blank, the longest a comment can be without being
  // cut. The right part has 15 characters.
  const TMarkovRule rule{"abc", " --> ", std::string(15, 'r'), std::string(20, 'x') + " " + std::string(19, 'y')};
  ASSERT_EQ(rule.Comment.size(), 40u);
  Put(program, 1, rule);
  const std::string bytes = BuildMarkovFile(program, Notes({}));
  EXPECT_EQ(bytes, Lines({"", "abc --> " + rule.RightPart + " " + rule.Comment, "  "}));
  const auto loaded = ParseMarkovFile(bytes);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Program.Rule(1), rule);
  // A 40-character comment is more than 21, so ShortComments is cleared.
  EXPECT_FALSE(loaded->Program.ShortComments);
}

TEST(MarkovFile, CommentFlags) {
  struct Row {
    std::vector<std::string> lines;
    bool hasComments;
    bool shortComments;
  };
  // c21 is the longest comment still counted as short and c22 the shortest that is not. The second
  // and third rows show that one long comment on any rule clears ShortComments. The files have no
  // separator line, which reading accepts.
  const std::string c21(21, 'x');
  const std::string c22(22, 'x');
  const std::vector<Row> rows = {
      {{"a --> b "}, false, true},
      {{"a --> b " + c21, "b --> c x"}, true, true},
      {{"a --> b x", "b --> c " + c22}, true, false},
      {{"a --> b " + c21 + "   "}, true, true},  // trailing blanks are trimmed first
      {{"a --> b     "}, false, true},           // a comment of blanks is no comment
  };
  for (const Row& row : rows) {
    std::vector<std::string> lines = {"w"};
    lines.insert(lines.end(), row.lines.begin(), row.lines.end());
    const auto loaded = ParseMarkovFile(Lines(lines));
    ASSERT_TRUE(loaded) << row.lines.back();
    EXPECT_EQ(loaded->Program.HasComments, row.hasComments) << row.lines.back();
    EXPECT_EQ(loaded->Program.ShortComments, row.shortComments) << row.lines.back();
  }
}

TEST(MarkovFile, InitialWordLineAndLineEnds) {
  // 44 characters is the longest initial word accepted; one more makes the whole file refused.
  const std::string w44(44, 'a');
  const auto longest = ParseMarkovFile(Lines({w44, "a --> b "}));
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->Program.InitialWord, w44);
  EXPECT_FALSE(ParseMarkovFile(Lines({w44 + "a", "a --> b "}))) << "45 characters";

  // A file of one line is a valid program with no rules and no notes.
  const auto spaced = ParseMarkovFile(Lines({"a b  c"}));
  ASSERT_TRUE(spaced);
  EXPECT_EQ(spaced->Program.InitialWord, "abc") << "a word never holds spaces";

  // A lone line end reads as an empty initial word, no rules and no notes.
  const auto emptyWord = ParseMarkovFile("\r\n");
  ASSERT_TRUE(emptyWord);
  EXPECT_EQ(emptyWord->Program.InitialWord, "");

  const std::vector<std::string> lines = {"ab", "a --> b x", "  ", "one", "two"};
  std::string lf;
  for (const std::string& line : lines) lf += line + "\n";
  // Bare LF line ends are read, and writing the program back gives CRLF, which Lines produces.
  const auto fromLf = ParseMarkovFile(lf);
  ASSERT_TRUE(fromLf);
  EXPECT_EQ(BuildMarkovFile(fromLf->Program, fromLf->CommentLines), Lines(lines));
  std::string cr = lf;
  // Bare CR line ends are read the same way.
  std::replace(cr.begin(), cr.end(), '\n', '\r');
  const auto fromCr = ParseMarkovFile(cr);
  ASSERT_TRUE(fromCr);
  EXPECT_EQ(BuildMarkovFile(fromCr->Program, fromCr->CommentLines), Lines(lines));

  // A comment or note holding a line break is written with a space in its
  // place, so the file reads back as written.
  TMarkovProgram broken = fromLf->Program;
  // A CR, an LF and CR LF all end up as single blanks when read back: "x\ry\nz" becomes "x y z".
  broken.Rule(1).Comment = "x\ry\nz";
  TCommentLines notes = fromLf->CommentLines;
  notes[1] = "one\rtwo";
  const std::string written = BuildMarkovFile(broken, notes);
  const auto withCr = ParseMarkovFile(written);
  ASSERT_TRUE(withCr) << testing::PrintToString(written);
  EXPECT_EQ(withCr->Program.Rule(1).Comment, "x y z");
  EXPECT_EQ(withCr->CommentLines[1], "one two");
  // Writing the program that was read back gives the same bytes again, so the replacement of line
  // breaks holds across repeated saves.
  EXPECT_EQ(BuildMarkovFile(withCr->Program, withCr->CommentLines), written);
}

// Editors that drop the final line break are common among hand edits: a last
// rule line without its line end reads as it stands.
TEST(MarkovFile, ALastRuleLineWithoutItsLineEndReadsAsItStands) {
  const auto loaded = ParseMarkovFile("ab\r\nab --> c");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Program.Rule(1).LeftPart, "ab");
  EXPECT_EQ(loaded->Program.Rule(1).RightPart, "c");
  // A last line without its line end still needs a marker.
  EXPECT_FALSE(ParseMarkovFile("ab\r\nab -"));  // no marker at all
}

TEST(MarkovFile, NoteLines) {
  // With no separator line, there are no notes, and the terminator sits at index 1.
  const auto noSeparator = ParseMarkovFile(Lines({"ab", "a --> b "}));
  ASSERT_TRUE(noSeparator);
  EXPECT_EQ(noSeparator->CommentLines[1], kCommentTerminator);

  std::vector<std::string> ten = {"ab", "a --> b ", "  "};
  for (int i = 1; i <= 10; ++i) ten.push_back("note " + std::to_string(i));
  const auto nine = ParseMarkovFile(Lines(ten));
  ASSERT_TRUE(nine);
  // Ten note lines are written, but only the first nine are kept, "note 1" to "note 9"; the tenth
  // is dropped without refusing the file.
  EXPECT_EQ(NotesOf(nine->CommentLines), std::vector<std::string>(ten.begin() + 3, ten.end() - 1));

  // Notes are kept as they stand, an indented one too; the separator only
  // needs its first two blanks.
  const auto indented = ParseMarkovFile(Lines({"ab", "   ignored", "  indented ", "x"}));
  ASSERT_TRUE(indented);
  EXPECT_EQ(NotesOf(indented->CommentLines), (std::vector<std::string>{"  indented ", "x"}));
}

// Only the first row is joined, giving "ab cd". A next note that begins with a blank or with "2."
// stays on its own line, and so does a note that does not end in a blank.
TEST(MarkovFile, GluesANoteEndingInASpaceToTheNext) {
  struct Row {
    std::vector<std::string> notes;
    std::vector<std::string> written;
  };
  const std::vector<Row> rows = {
      {{"ab ", "cd"}, {"ab cd"}},
      {{"ab ", "2. cd"}, {"ab ", "2. cd"}},
      {{"ab ", " cd"}, {"ab ", " cd"}},
      {{"ab", "cd"}, {"ab", "cd"}},
  };
  TMarkovProgram program;
  Put(program, 1, {"a", " --> ", "b", ""});
  for (const Row& row : rows) {
    // Each expected file has an empty initial word, the one rule and the separator, followed by
    // the written notes.
    std::vector<std::string> expected = {"", "a --> b ", "  "};
    expected.insert(expected.end(), row.written.begin(), row.written.end());
    EXPECT_EQ(BuildMarkovFile(program, Notes(row.notes)), Lines(expected)) << row.notes[0] << "|" << row.notes[1];
  }
}

TEST(MarkovFile, RefusesDamagedFiles) {
  std::vector<std::string> fifty = {"w"};
  // Fifty rule lines is the most a file may hold; fiftyOne adds one more and must be refused.
  for (int n = 1; n <= 50; ++n) fifty.push_back("a --> b ");
  ASSERT_TRUE(ParseMarkovFile(Lines(fifty))) << "fifty rule lines are fine";
  std::vector<std::string> fiftyOne = fifty;
  fiftyOne.push_back("a --> b ");

  struct Row {
    std::string name;
    std::string bytes;
  };
  const std::vector<Row> rows = {
      {"empty file", ""},
      {"word of 45 characters", Lines({std::string(45, 'a')})},
      {"no separator in a rule line", Lines({"w", "a -> b"})},
      {"arrow without its blank", Lines({"w", "a--> b"})},
      {"an empty line among the rules", Lines({"w", "a --> b ", "", "  "})},
      {"a line of one blank among the rules", Lines({"w", " "})},
      {"fifty-one rule lines", Lines(fiftyOne)},
      {"an empty note line", Lines({"w", "a --> b ", "  ", "one", "", "two"})},
      {"a note line of blanks", Lines({"w", "a --> b ", "  ", "   "})},
      {"an empty line at the end", Lines({"w", "  ", "one", ""})},
  };
  // A refused file reads as an empty result, not as a partial program.
  for (const Row& row : rows) EXPECT_FALSE(ParseMarkovFile(row.bytes)) << row.name;
}

TEST(MarkovFile, ReadsFromAPathAndApplies) {
  test::ScopedWorkDir dir;
  dir.Write("prog.mar", Lines({"ab", "a |-> c note", "  ", "first"}));
  dir.Write("broken.mar", Lines({"ab", "no rule"}));
  TFileReadError error{};
  // When an error pointer is passed, it tells a missing file (CannotOpen) apart from one that
  // opens but fails to parse (Damaged). The third call passes none.
  EXPECT_FALSE(ReadMarkovFile((dir.Path() / "missing.mar").string(), &error));
  EXPECT_EQ(error, TFileReadError::CannotOpen);
  EXPECT_FALSE(ReadMarkovFile((dir.Path() / "broken.mar").string(), &error));
  EXPECT_EQ(error, TFileReadError::Damaged);
  const auto loaded = ReadMarkovFile((dir.Path() / "prog.mar").string());
  ASSERT_TRUE(loaded);

  TMarkovAlgorithm algorithm;
  // Slot 7, the current word, the log, Modified and TopRow are all set beforehand, so each one
  // visibly changes when the loaded program is applied.
  Put(algorithm.Program, 7, {"x", " --> ", "y", ""});
  algorithm.Run.CurrentWord = "old";
  algorithm.Run.TransformationLog = "old (1,7)-> y";
  algorithm.Modified = true;
  TRunStatus status;
  status.TopRow = 5;
  TCommentLines comments = Notes({"old", "notes"});
  std::string name = "/old.mar";
  // Applying replaces the whole program (slot 7 is emptied) and the notes. It restarts the run
  // from the new initial word with an empty log, takes the new name, clears Modified and scrolls
  // the status back to row 1.
  ApplyMarkovProgram(algorithm, status, comments, name, *loaded, "/new/prog.mar");
  EXPECT_EQ(name, "/new/prog.mar");
  EXPECT_EQ(algorithm.Program.Rule(1), (TMarkovRule{"a", " |-> ", "c", "note"}));
  EXPECT_EQ(algorithm.Program.Rule(7), kEmptySlot);
  EXPECT_TRUE(algorithm.Program.HasComments);
  EXPECT_EQ(algorithm.Program.InitialWord, "ab");
  EXPECT_EQ(algorithm.Run.CurrentWord, "ab");
  EXPECT_EQ(algorithm.Run.TransformationLog, "");
  EXPECT_EQ(comments[1], "first");
  EXPECT_EQ(comments[2], kCommentTerminator);
  EXPECT_FALSE(algorithm.Modified);
  EXPECT_EQ(status.TopRow, 1);
}

TEST(MarkovFileNames, SaveDialogNames) {
  const std::string badExtension = Win("Ошибка: неверное имя файла. Возможно, указано расширение, отличное от 'mar'.");
  const std::string reference =
      Win("Нельзя использовать имя, которое начинается с трех цифр и следующeго за ними знакa '_'.");
  struct Row {
    std::string chosen;
    std::string name;
    std::optional<std::string> error;
  };
  // Only the file-name part is lower-cased and given ".mar" if it has none; Name is filled in even
  // when there is an error. Three digits and '_' are refused only at the start of the file name,
  // not in a directory name, and backslash paths are split the same way.
  const std::vector<Row> rows = {
      {"Prog", "prog.mar", std::nullopt},
      {"/home/U/Work/Prog", "/home/U/Work/prog.mar", std::nullopt},
      // Only the file-name part is completed and lower-cased.
      {"/home/U/My.Dir/Prog", "/home/U/My.Dir/prog.mar", std::nullopt},
      {"/home/U/Test.MAR", "/home/U/test.mar", std::nullopt},
      {"/home/u/prog.trn", "/home/u/prog.trn", badExtension},
      {"/home/u/prog.mar.mar", "/home/u/prog.mar.mar", badExtension},
      {"/home/u/a.mar/prog.mar", "/home/u/a.mar/prog.mar", badExtension},
      {"/home/u/005_Sample", "/home/u/005_sample.mar", reference},
      {"C:\\Work\\042_Task.mar", "C:\\Work\\042_task.mar", reference},
      {"/home/005_u/sample", "/home/005_u/sample.mar", std::nullopt},
  };
  for (const Row& row : rows) {
    const TSaveName result = CompleteMarkovSaveName(row.chosen);
    EXPECT_EQ(result.Name, row.name) << row.chosen;
    EXPECT_EQ(result.Error, row.error) << row.chosen;
  }
}

TEST(MarkovFileNames, OpenDialogNames) {
  test::ScopedWorkDir dir;
  // The files hold only a line end, because opening checks the name and not the content.
  dir.Write("005_sample.mar", "\r\n");
  dir.Write("Test.MAR", "\r\n");
  dir.Write("x.mar.mar", "\r\n");
  // A name starting with three digits and '_' may be opened, though CompleteMarkovSaveName refuses
  // it for saving.
  EXPECT_TRUE(IsMarkovOpenName((dir.Path() / "005_sample.mar").string()));
  EXPECT_FALSE(IsMarkovOpenName((dir.Path() / "Test.MAR").string())) << "the ending is case-sensitive";
  EXPECT_FALSE(IsMarkovOpenName((dir.Path() / "x.mar.mar").string()));
  EXPECT_FALSE(IsMarkovOpenName((dir.Path() / "absent.mar").string()));
  // A directory is refused even though it exists.
  EXPECT_FALSE(IsMarkovOpenName(dir.Path().string()));
}

TEST(MarkovSession, RemembersTheLastProgram) {
  test::ScopedWorkDir dir;
  // The state file is kMarkovSessionFile in the ScopedWorkDir, so a run without one starts with
  // none.
  EXPECT_FALSE(ReadMarkovSession()) << "no state file";
  const std::string path = "/home/u/Задачи/prog.mar";  // kept in UTF-8
  WriteMarkovSession(path);
  EXPECT_EQ(dir.Read(kMarkovSessionFile), path) << "no line end after the name";
  EXPECT_EQ(ReadMarkovSession(), path);

  // Refused contents: nothing, a bare line end, a name not ending in ".mar", a doubled ".mar", and
  // a valid name on the second line behind an empty first line.
  for (const std::string& bytes : {std::string(""), std::string("\r\n"), std::string("/a/b.txt"),
                                   std::string("/a/b.mar.mar"), std::string("/a/b.trn"), std::string("\n/a/b.mar")}) {
    dir.Write(kMarkovSessionFile, bytes);
    EXPECT_FALSE(ReadMarkovSession()) << bytes;
  }
  // Only the first line is taken; whatever follows it is ignored.
  dir.Write(kMarkovSessionFile, "/a/b.mar\r\nsecond line\r\n");
  EXPECT_EQ(ReadMarkovSession(), "/a/b.mar");
  DeleteMarkovSession();
  EXPECT_FALSE(dir.Exists(kMarkovSessionFile));
  DeleteMarkovSession();  // nothing to delete is no error
}

}  // namespace
}  // namespace emu
