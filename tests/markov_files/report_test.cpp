// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text report of a Markov program, and writing a report over a file or
// after its old content.
#include <gtest/gtest.h>

#include "common/report_common.h"
#include "markov/report.h"
#include "tests/markov_files/notes.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Notes;
using test::W;

// Each expected line goes through W, as the report's text does, and ends with CRLF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += W(line) + "\r\n";
  return out;
}

// Rule 1 has a comment and rule 3 is terminal with an empty right part; slot 2 is free and gets no
// report line.
TMarkovProgram Doubling() {
  TMarkovProgram program;
  program.Rule(1) = {"a", " --> ", "bb", "x"};
  program.Rule(3) = {"ccc", " |-> ", "", ""};
  return program;
}

// The left column is the longest left part plus three: "ccc" gives 6. Next comes the marker
// without its first blank, then one blank and the right part padded to the longest right part, 2
// for "bb". That is followed by one blank, or by three blanks, "| " and the comment.
TEST(MarkovReport, WorkedExample) {
  EXPECT_EQ(BuildMarkovReport(Doubling(), "C:\\Prak\\t1.mar", Notes({"Doubling"})),
            Lines({" ", " Файл C:\\Prak\\t1.mar", " ", "Doubling", " ", "  1)  a     -->  bb   | x",
                   "  3)  ccc   |->     ", " "}));
}

TEST(MarkovReport, WithoutNameRulesOrNotes) {
  // An empty name is reported as "Noname", and an empty program gives only the header lines.
  EXPECT_EQ(BuildMarkovReport(TMarkovProgram{}, "", Notes({})), Lines({" ", " Файл Noname", " ", " ", " "}));
  // The path is converted to Windows-1251; every stored note is written, an
  // indented one too, and nothing after the terminator.
  TCommentLines notes = Notes({"one", "  two"});
  // Index 3 already holds the terminator, so "stale" at index 4 must not appear.
  notes[4] = "stale";
  EXPECT_EQ(BuildMarkovReport(TMarkovProgram{}, "/home/u/Лаба/t.mar", notes),
            Lines({" ", " Файл /home/u/Лаба/t.mar", " ", "one", "  two", " ", " "}));
}

TEST(MarkovReport, RuleLines) {
  TMarkovProgram program;
  program.Rule(2) = {"ab", " --> ", "", "   "};          // a comment of blanks: no " | " part
  program.Rule(5) = {"", EmptySlotMarker, "", "alone"};   // a comment without a rule has its line
  program.Rule(9) = {"", " -->b", "", ""};                // a marker as read from « -->b»
  program.Rule(12) = {"", " |-> ", "c", ""};
  program.Rule(20) = {"", EmptySlotMarker, "", ""};
  EXPECT_EQ(BuildMarkovReport(program, "", Notes({})),
            Lines({" ", " Файл Noname", " ", " ", "  2)  ab   -->    ", "  5)                | alone",
                   "  9)       -->b   ", " 12)       |->  c ", " "}));
}

// Rule 40 is a free slot with no comment; it neither gets a line nor widens a column, so the
// widths stay those of Doubling.
TEST(MarkovReport, WidthsFollowTheLongestParts) {
  TMarkovProgram program = Doubling();
  program.Rule(40) = {"", EmptySlotMarker, "", ""};
  const std::string before = BuildMarkovReport(program, "", Notes({}));
  ASSERT_NE(before.find(W("  1)  a     -->  bb   | x\r\n")), std::string::npos) << before;

  // Adding rule 50 widens the left column to 8 + 3 = 11 and the right column to 10, and every
  // line, not only rule 50's, is padded again.
  program.Rule(50) = {"abcdefgh", " --> ", "long right", ""};
  const std::string after = BuildMarkovReport(program, "", Notes({}));
  EXPECT_NE(after.find(W("  1)  a          -->  bb           | x\r\n")), std::string::npos) << after;
  EXPECT_NE(after.find(W("  3)  ccc        |->             \r\n")), std::string::npos) << after;
  EXPECT_NE(after.find(W(" 50)  abcdefgh   -->  long right \r\n")), std::string::npos) << after;
}

TEST(ReportFile, ReplacesOrAppends) {
  test::ScopedWorkDir dir;
  const std::string first = BuildMarkovReport(Doubling(), "/a/first.mar", Notes({}));
  const std::string second = BuildMarkovReport(TMarkovProgram{}, "", Notes({"second"}));
  dir.Write("report.txt", "old content that is replaced\r\n");
  // With append false, the old content is replaced entirely.
  ASSERT_TRUE(WriteReportFile((dir.Path() / "report.txt").string(), first, false));
  EXPECT_EQ(dir.Read("report.txt"), first);
  ASSERT_TRUE(WriteReportFile((dir.Path() / "report.txt").string(), second, true));
  EXPECT_EQ(dir.Read("report.txt"), first + second) << "a whole report, its blank line first, after the old one";

  ASSERT_TRUE(WriteReportFile((dir.Path() / "new.txt").string(), second, true)) << "appending creates the file";
  EXPECT_EQ(dir.Read("new.txt"), second);
  // A path in a directory that does not exist makes the write return false instead of creating the
  // directory.
  EXPECT_FALSE(WriteReportFile((dir.Path() / "no/such/dir.txt").string(), first, false));
}

}  // namespace
}  // namespace emu
