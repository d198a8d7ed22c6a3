// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Padding, space squeezing, the reference-example name rule, comment lines and
// the editor pane layout.
#include <gtest/gtest.h>

#include "common/text_utils.h"

namespace emu {
namespace {

// Mode 0 drops every space. Mode 1 collapses inner runs to one space and drops runs at the ends.
// Mode 2 collapses every run, ends included, to one space: "  a   b  " gives "ab", "a b" and " a b
// ".
TEST(SqueezeSpaces, ModesOnInnerLeadingAndTrailingRuns) {
  struct Row {
    std::string in;
    int mode;
    std::string out;
  };
  // An all-space string is a single run, so mode 2 leaves one space and modes 0 and 1 leave
  // nothing.
  const Row rows[] = {
      {"  a   b  ", 0, "ab"},
      {"  a   b  ", 1, "a b"},
      {"  a   b  ", 2, " a b "},
      {"     ", 0, ""},
      {"     ", 1, ""},
      {"     ", 2, " "},
      {"", 0, ""},
      {"", 1, ""},
      {"", 2, ""},
      {"a\t \tb", 1, "a\t \tb"},  // a tab is an ordinary character
      {"x", 1, "x"},
      {" x", 2, " x"},
  };
  // The input is copied because SqueezeSpaces changes its argument in place.
  for (const auto& r : rows) {
    std::string s = r.in;
    SqueezeSpaces(s, r.mode);
    EXPECT_EQ(s, r.out) << "'" << r.in << "' mode " << r.mode;
  }
}

// A width at or below the length, negative included, returns the text unchanged.
TEST(PadRight, PadsButNeverCuts) {
  EXPECT_EQ(PadRight("abc", 2), "abc");
  EXPECT_EQ(PadRight("", 3), "   ");
  EXPECT_EQ(PadRight("ab", 5), "ab   ");
  EXPECT_EQ(PadRight("ab", -1), "ab");
}

// Only the part after the last '\' or '/' counts. It must begin with exactly three digits and '_':
// "001" lacks the underscore, "C:\\0071_x.trn" has four digits, and "042_dir\\task.trn" has the
// digits on a directory.
TEST(IsReferenceExample, LooksAtTheNameAfterTheLastSeparator) {
  struct Row {
    std::string path;
    bool expected;
  };
  const Row rows[] = {
      {"001_", true},
      {"123_", true},
      {"001", false},
      {"00a_x", false},
      {"12_a.trn", false},
      {"dir\\sub\\042_task.trn", true},
      {"042_dir\\task.trn", false},
      {"C:\\work\\007_copy.trn", true},
      {"C:\\0071_x.trn", false},
      {"abc\\12a_.trn", false},
      {"/home/student/turing/042_task.trn", true},
      {"/home/042_dir/task.trn", false},
      {"042_dir/task.trn", false},
      {"dir/sub\\042_x.trn", true},
      {"dir\\042_sub/x.trn", false},
      {"/home/001", false},
      {"/home/", false},
      {"", false},
  };
  for (const auto& r : rows) EXPECT_EQ(IsReferenceExample(r.path), r.expected) << r.path;
}

// Appending the number keeps GCC 12's optimiser from a false -Wrestrict alarm
// that "text" + std::to_string(i) raises in Release builds.
std::string Numbered(std::string prefix, int i) { return prefix.append(std::to_string(i)); }

// Every entry starts as "stale", so a test can tell which entries CommitComments wrote and which
// it left alone.
TCommentLines StaleComments() {
  TCommentLines c;
  for (auto& line : c) line = "stale";
  return c;
}

TEST(CommitComments, KeepsTheFirstNineNonBlankLinesAndTerminates) {
  std::vector<std::string> memo;
  for (int i = 1; i <= 12; ++i) {
    memo.push_back(Numbered("line ", i));
    if (i == 3) memo.push_back("   ");  // blank lines do not use up a place
  }
  TCommentLines comments = StaleComments();
  CommitComments(memo, comments);
  ASSERT_EQ(memo.size(), 9u);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(comments[i], Numbered("line ", i));
    EXPECT_EQ(memo[i - 1], comments[i]);
  }
  EXPECT_EQ(comments[10], kCommentTerminator);
  EXPECT_EQ(CommentLineCount(comments), 9);
  // Reading the entries back gives the committed memo again.
  EXPECT_EQ(RestoreComments(comments), memo);
}

// An all-blank memo is emptied and entry 1 becomes the terminator, so no lines are counted.
TEST(CommitComments, BlankOrEmptyMemoLeavesOnlyTheTerminator) {
  std::vector<std::string> blank = {"", "  ", "     ", ""};
  TCommentLines comments = StaleComments();
  CommitComments(blank, comments);
  EXPECT_TRUE(blank.empty());
  EXPECT_EQ(comments[1], kCommentTerminator);
  EXPECT_EQ(CommentLineCount(comments), 0);
  EXPECT_TRUE(RestoreComments(comments).empty());

  // With an empty memo only entry 1 is written. Entry 2 still reads "stale", so the entries after
  // the terminator are not cleared.
  std::vector<std::string> none;
  comments = StaleComments();
  CommitComments(none, comments);
  EXPECT_EQ(comments[1], kCommentTerminator);
  EXPECT_EQ(comments[2], "stale");
}

// Committing gives the same result as SqueezeSpaces mode 2: a run at either end shrinks to one
// space instead of vanishing, and the memo is rewritten to match.
TEST(CommitComments, CollapsesSpaceRunsToSingleSpaces) {
  std::vector<std::string> memo = {"  two   spaces  ", "ok"};
  TCommentLines comments = StaleComments();
  CommitComments(memo, comments);
  EXPECT_EQ(comments[1], " two spaces ");
  EXPECT_EQ(comments[2], "ok");
  EXPECT_EQ(comments[3], kCommentTerminator);
  EXPECT_EQ(memo, (std::vector<std::string>{" two spaces ", "ok"}));
}

TEST(RestoreComments, StopsAtTheTerminatorOrAfterNineLines) {
  TCommentLines comments = StaleComments();
  comments[1] = "first";
  comments[2] = " second";
  comments[3] = kCommentTerminator;
  // Restoring keeps a line's leading space as stored.
  EXPECT_EQ(RestoreComments(comments), (std::vector<std::string>{"first", " second"}));
  EXPECT_EQ(CommentLineCount(comments), 2);

  // Nine lines fill the memo; entry 10 is never read.
  for (int i = 1; i <= 10; ++i) comments[i] = Numbered("c", i);
  // With no terminator in entries 1 to 10, reading stops after nine lines.
  EXPECT_EQ(RestoreComments(comments).size(), 9u);
  EXPECT_EQ(CommentLineCount(comments), 9);
}

// Loaded lines run up to the terminator and keep their indentation. A terminator in entry 1 gives
// no lines.
TEST(LoadedNoteLines, RunUpToTheTerminatorItself) {
  TCommentLines comments = StaleComments();
  comments[1] = "first";
  comments[2] = "  indented";
  comments[3] = "last";
  comments[4] = kCommentTerminator;
  EXPECT_EQ(LoadedNoteLines(comments), (std::vector<std::string>{"first", "  indented", "last"}));
  comments[1] = kCommentTerminator;
  EXPECT_TRUE(LoadedNoteLines(comments).empty());
}

// Height 540 with help shown: buttons at 311, scroll box 254 high, help at 335 and 194 high.
// Hiding the help moves everything by the same 205: 516 - 311 = 459 - 254 = 540 - 335. The help's
// height stays 194 either way.
TEST(LayoutEditorPanes, PaneShownAndHiddenAt540) {
  const TEditorPanes shown = LayoutEditorPanes(540, true);
  EXPECT_EQ(shown.ButtonTop, 311);
  EXPECT_EQ(shown.ScrollBoxHeight, 254);
  EXPECT_EQ(shown.HelpTop, 335);
  EXPECT_EQ(shown.HelpHeight, 194);

  const TEditorPanes hidden = LayoutEditorPanes(540, false);
  EXPECT_EQ(hidden.ButtonTop, 516);
  EXPECT_EQ(hidden.ScrollBoxHeight, 459);
  EXPECT_EQ(hidden.HelpTop, 540);
  EXPECT_EQ(hidden.HelpHeight, 194);
}

}  // namespace
}  // namespace emu
