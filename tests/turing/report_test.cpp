// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text report of a Turing program.
#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "tests/turing/machine_builder.h"
#include "turing/report.h"

namespace emu {
namespace {

using test::W;

// Unlike test::Lines, this passes each line through W before adding CR LF, so expected report text
// can be written as typed here.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += W(line) + "\r\n";
  return out;
}

TCommentLines Notes(const std::vector<std::string>& lines) {
  TCommentLines comments;
  for (std::size_t i = 0; i < lines.size(); ++i) comments[i + 1] = lines[i];
  comments[lines.size() + 1] = kCommentTerminator;
  return comments;
}

TEST(TuringReport, WorkedExample) {
  auto machine = test::MakeMachine("^ab", {{1, '^', "^N!"}, {1, 'a', "bR"}});
  machine.Program.StateComments[1] = "start";
  const std::string rule(39, '-');
  // The report opens with two lines of a single space, the file line, a spacer, the notes and
  // another spacer. The table has a state column 5 wide and symbol columns 7 wide. When any state
  // has a comment, a last column sized to it follows (" start ", 7 wide), which makes the rule 39
  // dashes.
  EXPECT_EQ(BuildTuringReport(machine.Program, "/lab/p1.trn", Notes({"Task 3"}), 1),
            Lines({" ", " ", " Файл /lab/p1.trn", " ", "Task 3", " ", rule, "¦     ¦   ^   ¦   a   ¦   b   ¦       ¦",
                   rule, "¦ q1  ¦ ^N!   ¦ bRq1  ¦       ¦ start ¦", rule}));
}

TEST(TuringReport, WithoutNameCommentsOrStateComments) {
  // Without state comments the last column is gone and the rule is 23 dashes. Rows run to q10, the
  // last used state, with empty rows between, an empty name prints as Noname, and "aL3" shows as
  // "aLq3".
  auto machine = test::MakeMachine("^a", {{3, 'a', "aRq12"}, {9, '^', "aL3"}, {10, 'a', "aN!"}});
  const std::string rule(23, '-');
  const std::string empty = "¦       ¦       ¦";
  EXPECT_EQ(BuildTuringReport(machine.Program, "", Notes({}), 0),
            Lines({" ", " ", " Файл Noname", " ", " ", rule, "¦     ¦   ^   ¦   a   ¦", rule, "¦ q1  " + empty,
                   "¦ q2  " + empty, "¦ q3  ¦       ¦ aRq12 ¦", "¦ q4  " + empty, "¦ q5  " + empty,
                   "¦ q6  " + empty, "¦ q7  " + empty, "¦ q8  " + empty, "¦ q9  ¦ aLq3  ¦       ¦",
                   "¦ q10 ¦       ¦ aN!   ¦", rule}));
}

TEST(TuringReport, HeaderAndCommentLines) {
  const auto machine = test::MakeMachine("^a", {});
  // The path is converted to Windows-1251; the comment lines follow the memo's count.
  const std::string report =
      BuildTuringReport(machine.Program, "/home/u/Лаба/p.trn", Notes({"one", "two", "three"}), 2);
  EXPECT_EQ(report.find(Lines({" ", " ", " Файл /home/u/Лаба/p.trn", " ", "one", "two", " "})), 0u);
  // With a count of 2, the third note is never printed.
  EXPECT_EQ(report.find("three"), std::string::npos);
  // An empty table still shows q1.
  EXPECT_NE(report.find(W("¦ q1  ¦       ¦       ¦")), std::string::npos);
}

}  // namespace
}  // namespace emu
