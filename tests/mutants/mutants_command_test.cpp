// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's mutants command: what it finds on small models and weak tasks,
// that the test lines it suggests do kill the survivors, its CSV, and its
// refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

// The binary increment: to the end of the number, then back, carrying.
const std::vector<std::string> kIncrement = {"^01", "1011", "^L2 0R1 1R1 ", "1N0 1N0 0L2 ", "cm0"};

class MutantsCommandTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    // The task never carries past the first digit and never meets a leading 0.
    dir_.Write("inc.trn", Lines(kIncrement));
    dir_.Write("inc.trt", Lines({"inc", "{0,1}", "0 1", "10 11", "101 110"}));
    // Erases every a; q2 is out of reach.
    dir_.Write("erase.trn", Lines({"^a", "", "^N0 ^R1 ", "    aR2 ", "cm0"}));
    dir_.Write("erase.trt", Lines({"erase", "{a}", "a <>", "aa <>", "<> <>"}));
    dir_.Write("wrong.trt", Lines({"erase", "{a}", "a <>", "aa a", "<> <>"}));
    // Rule 1 must come before rule 2, but no test word holds "ab".
    dir_.Write("ab.mar", Lines({"ab", "ab --> x ", "a --> y ", "  "}));
    dir_.Write("ab.mrt", Lines({"weak", "-", "a y", "b b"}));
    dir_.Write("empty.mar", Lines({"ab", "  "}));
    dir_.Write("other.trt", Lines({"t", "{1}", "1 1", "<> <>"}));
    dir_.Write("broken.mrt", Lines({"t", "-", "ab"}));
  }

  // Appends test lines to a task file.
  void Append(const std::string& task, const std::vector<std::string>& lines) {
    dir_.Write(task, dir_.Read(task) + Lines(lines));
  }
};

TEST_F(MutantsCommandTest, FindsWhatATuringTaskMissesAndItsLinesKillTheSurvivors) {
  EXPECT_EQ(Check({"mutants", "inc.trn", "inc.trt"}), 1);
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_,
            "mutants: 40\n"
            "killed: 30\n"
            "equivalent: 4\n"
            "survived: 6\n"
            "add: <> 1\tkills 5\n"
            "add: 00 01\tkills 1\n"
            // Erasing a 0 on the way right changes only a leading 0.
            "q1:0\t0R1 → ^R1\t00 01\n"
            // The carry past the first digit, which only the word of no digits
            // (and words of ones alone) reach.
            "q2:^\t1N! → ^N!\t<> 1\n"
            "q2:^\t1N! → 0N!\t<> 1\n"
            "q2:^\t1N! → 1N1\t<> 1\n"
            "q2:^\t1N! → 1N2\t<> 1\n"
            "q2:^\temptied\t<> 1\n");

  // Two of the survivors pass the task; each fails it with its line added.
  std::vector<std::string> leadingZero = kIncrement;
  leadingZero[2] = "^L2 ^R1 1R1 ";
  std::vector<std::string> noCarry = kIncrement;
  noCarry[3] = "0N0 1N0 0L2 ";
  dir_.Write("zero.trn", Lines(leadingZero));
  dir_.Write("carry.trn", Lines(noCarry));
  for (const char* mutant : {"zero.trn", "carry.trn"}) EXPECT_EQ(Check({"test", mutant, "inc.trt"}), 0) << mutant;
  Append("inc.trt", {"<> 1", "00 01"});
  for (const char* mutant : {"zero.trn", "carry.trn"}) EXPECT_EQ(Check({"test", mutant, "inc.trt"}), 1) << mutant;
  EXPECT_EQ(Check({"test", "inc.trn", "inc.trt"}), 0);
  // With the lines added, nothing survives.
  EXPECT_EQ(Check({"mutants", "inc.trn", "inc.trt"}), 0);
  EXPECT_EQ(out_, "mutants: 40\nkilled: 36\nequivalent: 4\nsurvived: 0\n");
}

TEST_F(MutantsCommandTest, CountsMutantsNoWordTellsApartAsEquivalent) {
  // The five mutants of the unreachable q2:a, and four of the stop in q1:^
  // that leave the same word (moving after the stop, going to the empty q2,
  // or emptying it): the task kills every other mutant.
  EXPECT_EQ(Check({"mutants", "erase.trn", "erase.trt"}), 0);
  EXPECT_EQ(out_, "mutants: 16\nkilled: 7\nequivalent: 9\nsurvived: 0\n");
  EXPECT_EQ(err_, "");
}

TEST_F(MutantsCommandTest, FindsTheWordThatShowsAMarkovRuleOrderAndTheLineKillsTheSwap) {
  EXPECT_EQ(Check({"mutants", "ab.mar", "ab.mrt"}), 1);
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_,
            "mutants: 25\n"
            "killed: 11\n"
            // left "ab" → "yb": y comes only from an a, and "ab" becomes "yb" first.
            "equivalent: 1\n"
            "survived: 13\n"
            "add: aab yx\tkills 12\n"
            "add: aa yy\tkills 1\n"
            "1\tdeleted\taab yx\n"
            "1\tswapped with 2\taab yx\n"
            "1\tterminal\taab yx\n"
            "1\tleft \"ab\" → \"bb\"\taab yx\n"
            "1\tleft \"ab\" → \"xb\"\taab yx\n"
            "1\tleft \"ab\" → \"aa\"\taab yx\n"
            "1\tleft \"ab\" → \"ax\"\taab yx\n"
            "1\tleft \"ab\" → \"ay\"\taab yx\n"
            "1\tright \"x\" → \"\"\taab yx\n"
            "1\tright \"x\" → \"a\"\taab yx\n"
            "1\tright \"x\" → \"b\"\taab yx\n"
            "1\tright \"x\" → \"y\"\taab yx\n"
            "2\tterminal\taa yy\n");
  dir_.Write("swapped.mar", Lines({"ab", "a --> y ", "ab --> x ", "  "}));
  EXPECT_EQ(Check({"test", "swapped.mar", "ab.mrt"}), 0);
  Append("ab.mrt", {"aab yx"});
  EXPECT_EQ(Check({"test", "swapped.mar", "ab.mrt", "--seed", "1"}), 1);
  EXPECT_NE(out_.find("aab\tyx\tyyb\tfail"), std::string::npos) << out_;
}

TEST_F(MutantsCommandTest, LengthBoundsTheSearch) {
  // Only the empty word: the leading 0 goes unseen and its mutant counts as
  // equivalent.
  EXPECT_EQ(Check({"mutants", "inc.trn", "inc.trt", "--length", "0"}), 1);
  EXPECT_EQ(out_,
            "mutants: 40\nkilled: 30\nequivalent: 5\nsurvived: 5\nadd: <> 1\tkills 5\n"
            "q2:^\t1N! → ^N!\t<> 1\nq2:^\t1N! → 0N!\t<> 1\nq2:^\t1N! → 1N1\t<> 1\nq2:^\t1N! → 1N2\t<> 1\n"
            "q2:^\temptied\t<> 1\n");
  EXPECT_EQ(Check({"mutants", "ab.mar", "ab.mrt", "--length", "0"}), 0);
  EXPECT_EQ(out_, "mutants: 25\nkilled: 11\nequivalent: 14\nsurvived: 0\n");
  // The longest word the window takes: 30 symbols for a Turing machine, 44 for a Markov algorithm.
  EXPECT_EQ(Check({"mutants", "inc.trn", "inc.trt", "--length", "30"}), 1);
  EXPECT_EQ(Check({"mutants", "ab.mar", "ab.mrt", "--length", "44"}), 1);
}

TEST_F(MutantsCommandTest, ABudgetSpentLeavesMutantsUndecidedAndFails) {
  // No time at all: nothing is run, nothing is called equivalent.
  EXPECT_EQ(Check({"mutants", "erase.trn", "erase.trt", "--budget", "0"}), 1);
  EXPECT_EQ(out_, "mutants: 16\nkilled: 0\nequivalent: 0\nsurvived: 0\nundecided: 16\n");
  EXPECT_EQ(err_, "") << "no progress line when standard error is no terminal";
  EXPECT_EQ(Check({"mutants", "erase.trn", "erase.trt", "--budget", "0", "--csv"}), 1);
  EXPECT_EQ(out_, "where,change,test\r\n");
  // A budget the work fits in changes nothing.
  EXPECT_EQ(Check({"mutants", "erase.trn", "erase.trt", "--budget", "1000"}), 0);
  EXPECT_EQ(out_, "mutants: 16\nkilled: 7\nequivalent: 9\nsurvived: 0\n");
  for (const char* budget : {"-1", "x"}) {
    EXPECT_EQ(Check({"mutants", "erase.trn", "erase.trt", "--budget", budget}), 2) << budget;
    EXPECT_NE(err_.find("--budget"), std::string::npos) << err_;
  }
}

TEST_F(MutantsCommandTest, SaysWhenTheLinesToAddWouldMakeMoreTestsThanATaskHolds) {
  // Ten tests that all end in 0 leave the carry past the first digit unseen.
  dir_.Write("even.trt", Lines({"inc", "{0,1}", "0 1", "10 11", "100 101", "110 111", "1000 1001", "1010 1011",
                                "1100 1101", "1110 1111", "10000 10001", "10010 10011"}));
  EXPECT_EQ(Check({"mutants", "inc.trn", "even.trt"}), 1);
  const std::string counts = out_.substr(0, out_.find("add:"));
  EXPECT_EQ(counts.substr(counts.find("survived:")),
            "survived: 12\ntoo-many: 11 test lines (10 in the task, 1 to add), a task file holds 10\n");
  EXPECT_EQ(Check({"mutants", "inc.trn", "inc.trt"}), 1);
  EXPECT_EQ(out_.find("too-many:"), std::string::npos) << out_;
}

TEST_F(MutantsCommandTest, CsvHasAHeaderAndQuotesAsRfc4180) {
  EXPECT_EQ(Check({"mutants", "ab.mar", "ab.mrt", "--csv"}), 1);
  const std::string rows = out_;
  EXPECT_EQ(rows.substr(0, rows.find("1,\"left")),
            "where,change,test\r\n1,deleted,aab yx\r\n1,swapped with 2,aab yx\r\n1,terminal,aab yx\r\n");
  EXPECT_NE(rows.find("1,\"left \"\"ab\"\" → \"\"bb\"\"\",aab yx\r\n"), std::string::npos) << rows;
  EXPECT_NE(rows.find("1,\"right \"\"x\"\" → \"\"\"\"\",aab yx\r\n"), std::string::npos) << rows;
  EXPECT_EQ(rows.substr(rows.size() - 20), "\r\n2,terminal,aa yy\r\n");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 14);
  // No survivor: the header alone.
  EXPECT_EQ(Check({"mutants", "erase.trn", "erase.trt", "--csv"}), 0);
  EXPECT_EQ(out_, "where,change,test\r\n");
}

TEST_F(MutantsCommandTest, AModelThatFailsItsTaskIsRefusedWithTheTestNamed) {
  EXPECT_EQ(Check({"mutants", "erase.trn", "wrong.trt"}), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "wrong.trt:4: Тест «aa» не пройден: получено «<>», ожидалось «a».\n");
}

TEST_F(MutantsCommandTest, RefusesWhatTestRefuses) {
  ExpectRefusals({
      {{"mutants", "absent.mar", "ab.mrt"}, "absent.mar: no such file\n"},
      {{"mutants", "ab.txt", "ab.mrt"}, "ab.txt: not a program file (expected a .trn or .mar file)\n"},
      {{"mutants", "ab.mar", "ab.txt"}, "ab.txt: not a task file (expected a .trt or .mrt file)\n"},
      {{"mutants", "ab.mar", "inc.trt"}, "a Markov program cannot be tested against the Turing task", true},
      {{"mutants", "inc.trn", "ab.mrt"}, "a Turing program cannot be tested against the Markov task", true},
      {{"mutants", "ab.mar", "absent.mrt"}, "absent.mrt", true},
      {{"mutants", "ab.mar", "broken.mrt"}, "broken.mrt: line 3: ", true},
      {{"mutants", "empty.mar", "ab.mrt"}, "Нет программы. Тестирование невозможно.\n"},
      {{"mutants", "inc.trn", "other.trt"}, "не совпадает с алфавитом символов текущей программы", true},
      {{"mutants", "inc.trn", "inc.trt", "--length", "31"}, "--length must be from 0 to 30", true},
      {{"mutants", "ab.mar", "ab.mrt", "--length", "45"}, "--length must be from 0 to 44", true},
      {{"mutants", "ab.mar", "ab.mrt", "--length", "-1"}, "--length must be from 0 to 44", true},
  });
  EXPECT_EQ(Check({"mutants", "ab.mar", "ab.mrt", "--length", "x"}), 2);
  EXPECT_NE(err_.find("--length"), std::string::npos) << err_;
  EXPECT_EQ(Check({"mutants", "ab.mar"}), 2) << "a missing task is bad usage";
}

TEST_F(MutantsCommandTest, HelpDescribesMutants) {
  EXPECT_EQ(Check({"--help"}), 0);
  EXPECT_NE(out_.find("mutants"), std::string::npos) << out_;
  EXPECT_EQ(Check({"mutants", "--help"}), 0);
  for (const char* word : {"--length", "--budget", "--csv", "killed", "equivalent", "survived", "undecided", "too-many", "add:",
                           "short-lex"})
    EXPECT_NE(out_.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace emu
