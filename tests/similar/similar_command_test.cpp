// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's similar command on a class made from the bundled examples:
// copies renumbered, reordered or with a cell changed, programs that share
// their mistakes against a model, Markov rules moved, damaged files skipped,
// and its CSV and help.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/cli/checker_fixture.h"
#include "tests/support/permission_checks.h"
#include "tests/similar/program_texts.h"

namespace emu {
namespace {

using test::DataFile;
using test::Lines;
using test::TTrnFile;
using test::W;

// Formats part out of whole as a percentage with one decimal, the way the command prints its
// figures; for example 29 of 30 gives 100.0 * 29 / 30 = 96.66… and so "96.7".
std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 100.0 * part / whole);
  return text;
}

// Builds a class of six files from the bundled string reversal and two unrelated examples, one of
// them in a subfolder, and keeps the changed copy's count of filled cells for the expected figure.
class SimilarCommandTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.Path() / "class" / "late");
    const std::string reverse = DataFile("006_reverse.trn");
    TTrnFile renumbered(reverse);
    // Old q2 becomes q4, q3 becomes q6, q4 becomes q2, q5 becomes q3 and q6 becomes q5, while q1
    // keeps its number; next states in every cell are rewritten to match.
    renumbered.Renumber({1, 4, 6, 2, 3, 5});
    // The comment and notes are set after renumbering, so row 3 now holds the old q5; differing
    // comments and notes still leave the copy at 100.0.
    renumbered.SetComment(3, W("мой комментарий"));
    renumbered.SetNotes({W("Моя программа.")});
    TTrnFile reordered(reverse);
    // The blank stays in the first column, and each state's cells move with their symbols.
    reordered.ReorderAlphabet("^BA*ba");
    // q5, numbered third from q2's blank, is no longer reached.
    TTrnFile changed(reverse);
    // The text is padded to a four-character cell, "^R6 ".
    changed.SetCell(2, 1, "^R6");
    // A filled cell is replaced rather than added or cleared, so this count equals the original's,
    // and the changed copy's figure is one cell short of it.
    filled_ = changed.Filled();
    dir_.Write("class/a_reverse.trn", reverse);
    dir_.Write("class/b_renumbered.trn", renumbered.Bytes());
    // The copy sits in a subfolder so that the search over "class" has to descend into it.
    dir_.Write("class/late/c_alphabet.trn", reordered.Bytes());
    dir_.Write("class/d_changed.trn", changed.Bytes());
    // Parity and binary increment are unrelated to the reversal and fall below the default
    // threshold, so neither appears in the output.
    dir_.Write("class/e_parity.trn", DataFile("005_parity.trn"));
    dir_.Write("class/f_inc.trn", DataFile("002_inc_binary.trn"));
  }
  int filled_ = 0;
};

TEST_F(SimilarCommandTest, FindsRenumberedAndChangedCopies) {
  const std::string near = Percent(filled_ - 1, filled_);
  // An exit code of 1 means pairs were found. Each row holds the two paths, the structure figure,
  // "-" for mistakes when no model is given, and the kind.
  EXPECT_EQ(Check({"similar", "class"}), 1) << err_;
  // Every copy is paired with a_reverse alone, not with the other copies, while the group line
  // lists all four members in path order.
  EXPECT_EQ(out_,
            "class/a_reverse.trn\tclass/b_renumbered.trn\t100.0\t-\trenumbered\n"
            "class/a_reverse.trn\tclass/late/c_alphabet.trn\t100.0\t-\trenumbered\n"
            "class/a_reverse.trn\tclass/d_changed.trn\t" + near + "\t-\tsimilar\n"
            "group:\tclass/a_reverse.trn\tclass/b_renumbered.trn\tclass/d_changed.trn\tclass/late/c_alphabet.trn\n");
  EXPECT_EQ(err_, "");
  // A threshold above the changed copy's figure leaves the exact copies; the
  // same file named twice counts once, and an identical copy says so.
  dir_.Write("copy.trn", DataFile("006_reverse.trn"));
  // At 99 the changed copy's figure falls short of the threshold. class/./a_reverse.trn names the
  // same file as class/a_reverse.trn, so it adds no row.
  EXPECT_EQ(Check({"similar", "class/d_changed.trn", "class/a_reverse.trn", "copy.trn", "class/./a_reverse.trn",
                   "--threshold", "99"}),
            1);
  EXPECT_EQ(out_,
            "class/a_reverse.trn\tcopy.trn\t100.0\t-\tidentical\n"
            "group:\tclass/a_reverse.trn\tcopy.trn\n");
  // Two programs with nothing in common give an exit code of 0 and no output.
  EXPECT_EQ(Check({"similar", "class/e_parity.trn", "class/f_inc.trn"}), 0);
  EXPECT_EQ(out_, "");
}

TEST_F(SimilarCommandTest, CsvRowsCarryTheirGroup) {
  // The comma in this file name makes the CSV writer quote the field.
  dir_.Write("with,comma.trn", DataFile("006_reverse.trn"));
  EXPECT_EQ(Check({"similar", "class/a_reverse.trn", "with,comma.trn", "class/d_changed.trn", "--csv"}), 1);
  const std::string near = Percent(filled_ - 1, filled_);
  // The CSV header row is followed by one row per pair, with CRLF line ends, an empty mistakes
  // field and the group's number.
  EXPECT_EQ(out_,
            "a,b,structure,mistakes,kind,group\r\n"
            "class/a_reverse.trn,\"with,comma.trn\",100.0,,identical,1\r\n"
            "class/a_reverse.trn,class/d_changed.trn," + near + ",,similar,1\r\n");
}

// The bundled parity check as the model; a correct solution of our own that
// works from the far end; a mistake (an odd count answered 0) in each.
class SimilarMistakesTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.Path() / "works");
    const std::string parity = DataFile("005_parity.trn");
    dir_.Write("model.trn", parity);
    TTrnFile wrong(parity);
    // "0N0" stops on the blank in q2 and writes 0, so an odd count is answered 0.
    wrong.SetCell(2, 1, "0N0");
    dir_.Write("works/wrong1.trn", wrong.Bytes());
    // wrong2 differs from wrong1 only in a comment and its notes.
    wrong.SetComment(1, "even");
    wrong.SetNotes({"Mine."});
    dir_.Write("works/wrong2.trn", wrong.Bytes());
    // A correct parity check of its own; wrong_alt changes q3's blank cell to answer 0 as well.
    dir_.Write("works/alt.trn", Lines({"^01", "", "^L2 0R1 1R1 ", "0N0 ^L2 ^L3 ", "1N0 ^L3 ^L2 ", "cm0"}));
    dir_.Write("works/wrong_alt.trn", Lines({"^01", "", "^L2 0R1 1R1 ", "0N0 ^L2 ^L3 ", "0N0 ^L3 ^L2 ", "cm0"}));
    dir_.Write("parity.trn", parity);
  }
};

TEST_F(SimilarMistakesTest, CopiesOfAWrongProgramShareTheirMistakes) {
  // wrong_alt shares only 22.2 of its structure with wrong1, but it makes the same mistakes on
  // every probe, giving 100.0, and that is enough to pair them. alt makes no mistakes and so is
  // not paired.
  EXPECT_EQ(Check({"similar", "works", "--model", "model.trn"}), 1) << err_;
  EXPECT_EQ(out_,
            "works/wrong1.trn\tworks/wrong2.trn\t100.0\t100.0\trenumbered\n"
            "works/wrong1.trn\tworks/wrong_alt.trn\t22.2\t100.0\tsimilar\n"
            "group:\tworks/wrong1.trn\tworks/wrong2.trn\tworks/wrong_alt.trn\n");
  EXPECT_EQ(err_, "");
}

TEST_F(SimilarMistakesTest, TwoCorrectSolutionsScoreNothing) {
  // Both programs are correct, so the mistakes figure is 0.0, and only a threshold of 0 lets their
  // 22.2 of shared structure pair them.
  EXPECT_EQ(Check({"similar", "parity.trn", "works/alt.trn", "--model", "model.trn", "--threshold", "0"}), 1);
  EXPECT_EQ(out_,
            "parity.trn\tworks/alt.trn\t22.2\t0.0\tsimilar\n"
            "group:\tparity.trn\tworks/alt.trn\n");
  // A threshold of 23 lies above both 22.2 and 0.0.
  EXPECT_EQ(Check({"similar", "parity.trn", "works/alt.trn", "--model", "model.trn", "--threshold", "23"}), 0);
  EXPECT_EQ(out_, "");
}

TEST(SimilarMarkovTest, RulesMovedAndCommentedDifferently) {
  test::ScopedWorkDir dir;
  std::vector<std::string> lines = SplitFileLines(DataFile("006_reverse.mar"));
  dir.Write("original.mar", Lines(lines));
  std::rotate(lines.begin() + 1, lines.begin() + 2, lines.begin() + 5);  // rule 1 after rule 4
  for (size_t rule = 1; rule <= 11; ++rule) lines[rule] += W(" (своими словами)");
  dir.Write("moved.mar", Lines(lines));
  dir.Write("sort.mar", DataFile("004_sort_ab.mar"));
  std::string out;
  std::string err;
  EXPECT_EQ(test::RunChecker({"similar", "."}, &out, &err, dir.Path()), 1);
  // Moving a rule costs 2 of 22, and 20 / 22 gives 90.9. Added comments cost nothing, and sort.mar
  // stays unpaired.
  EXPECT_EQ(out, "./moved.mar\t./original.mar\t90.9\t-\tsimilar\ngroup:\t./moved.mar\t./original.mar\n");
  EXPECT_EQ(test::RunChecker({"similar", ".", "--threshold", "91"}, &out, &err, dir.Path()), 0);
  EXPECT_EQ(out, "");
}

TEST(SimilarFilesTest, DamagedFilesAreSkippedWithTheirReason) {
  test::ScopedWorkDir dir;
  std::filesystem::create_directories(dir.Path() / "class");
  dir.Write("class/a.trn", DataFile("003_add_unary.trn"));
  dir.Write("class/b.trn", DataFile("003_add_unary.trn"));
  // A lone alphabet line and an empty file are both reported as damaged, in path order. notes.txt
  // is passed over without any message.
  dir.Write("class/broken.trn", Lines({"^1+"}));
  dir.Write("class/broken.mar", "");
  dir.Write("class/notes.txt", "not a program");
  // Both kinds and two alphabets, with every pair reported: only programs of
  // one emulator and one alphabet are paired.
  dir.Write("class/add.mar", DataFile("001_add_unary.mar"));
  // Even at threshold 0, add.mar and inc.trn pair with neither a.trn nor b.trn, because pairs need
  // the same emulator and the same alphabet.
  dir.Write("class/inc.trn", DataFile("001_inc_unary.trn"));
  std::string out;
  std::string err;
  EXPECT_EQ(test::RunChecker({"similar", "class", "absent.trn", "--threshold", "0"}, &out, &err, dir.Path()), 1);
  EXPECT_EQ(out,
            "class/a.trn\tclass/b.trn\t100.0\t-\tidentical\n"
            "group:\tclass/a.trn\tclass/b.trn\n");
  EXPECT_EQ(err, "Файл class/broken.mar поврежден.\nФайл class/broken.trn поврежден.\nabsent.trn: no such file\n");
  // When no named file holds a readable program the exit code is 2.
  EXPECT_EQ(test::RunChecker({"similar", "class/broken.trn", "class/notes.txt"}, &out, &err, dir.Path()), 2);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("no program could be read"), std::string::npos) << err;
}

// A file or a folder that may not be read is reported with its reason, the
// rest of the class compared all the same.
TEST(SimilarFilesTest, WhatMayNotBeReadIsReportedAndSkipped) {
  test::ScopedWorkDir dir;
  std::filesystem::create_directories(dir.Path() / "class" / "locked");
  dir.Write("class/a.trn", DataFile("003_add_unary.trn"));
  dir.Write("class/b.trn", DataFile("003_add_unary.trn"));
  dir.Write("class/closed.trn", DataFile("003_add_unary.trn"));
  dir.Write("class/locked/c.trn", DataFile("003_add_unary.trn"));
  std::filesystem::permissions(dir.Path() / "class/closed.trn", std::filesystem::perms::none);
  std::filesystem::permissions(dir.Path() / "class/locked", std::filesystem::perms::none);
  std::string out;
  std::string err;
  {
    test::ScopedPermissionChecks checks;
    // Under root, permissions cannot block reading, so the test is skipped.
    if (!checks.Active()) GTEST_SKIP() << "running as root without the right to lay down its rights";
    EXPECT_EQ(test::RunChecker({"similar", "class"}, &out, &err, dir.Path()), 1);
  }
  std::filesystem::permissions(dir.Path() / "class/locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(out,
            "class/a.trn\tclass/b.trn\t100.0\t-\tidentical\n"
            "group:\tclass/a.trn\tclass/b.trn\n");
  // The folder's message carries the system's reason, while the file's message does not.
  EXPECT_EQ(err,
            "class/locked: the folder cannot be read (Permission denied)\n"
            "class/closed.trn: the file cannot be read\n");
}

TEST(SimilarFilesTest, RefusesBadUsage) {
  test::ScopedWorkDir dir;
  dir.Write("a.trn", DataFile("003_add_unary.trn"));
  std::string out;
  std::string err;
  // Each of these calls exits with 2 and writes nothing to the output: no file given, a threshold
  // above 100, one that is not a number, NaN, a negative threshold, and a model that does not
  // exist.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"similar"},
           {"similar", "a.trn", "--threshold", "101"},
           {"similar", "a.trn", "--threshold", "x"},
           {"similar", "a.trn", "--threshold", "nan"},
           {"similar", "a.trn", "--threshold", "-0.5"},
           {"similar", "a.trn", "--model", "absent.trn"},
       }) {
    EXPECT_EQ(test::RunChecker(args, &out, &err, dir.Path()), 2) << testing::PrintToString(args);
    EXPECT_EQ(out, "");
  }
}

TEST(SimilarFilesTest, HelpTellsWhatTheFiguresMean) {
  std::string out;
  EXPECT_EQ(test::RunChecker({"similar", "--help"}, &out), 0);
  // The help text has to explain both figures, give a worked reading of a figure, and cover every
  // option and the group line.
  for (const char* text : {"STRUCTURE", "MISTAKES", "93 means", "--threshold", "--model", "--csv", "group:"})
    EXPECT_NE(out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace emu
