// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mutants on every bundled example against its own task: what the README says
// of them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/bundled_examples.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

std::string Counts(int mutants, int killed, int equivalent, int survived) {
  return "mutants: " + std::to_string(mutants) + "\nkilled: " + std::to_string(killed) +
         "\nequivalent: " + std::to_string(equivalent) + "\nsurvived: " + std::to_string(survived) + "\n";
}

TEST(BundledExamplesMutantsTest, TasksKillEveryMutantButTheListedOnes) {
  const std::map<std::string, std::string> expected = {
      {"001_inc_unary.trn", Counts(9, 6, 3, 0)},
      {"002_inc_binary.trn", Counts(40, 36, 4, 0)},
      // The stop on a word without "+", which the task's words never reach.
      {"003_add_unary.trn", Counts(45, 33, 9, 3) +
                                "add: 1 1\tkills 3\n"
                                "q1:^\t^N! → 1N!\t1 1\n"
                                "q1:^\t^N! → +N!\t1 1\n"
                                "q1:^\t^N! → ^N2\t1 1\n"},
      {"004_copy_unary.trn", Counts(161, 154, 7, 0)},
      {"005_parity.trn", Counts(42, 38, 4, 0)},
      {"006_reverse.trn", Counts(348, 331, 17, 0)},
      {"007_even_length.trn", Counts(22, 18, 4, 0)},
      // Only one "+" is erased; the task's words have one "+" each.
      {"001_add_unary.mar", Counts(3, 2, 0, 1) +
                                "add: ++ +\tkills 1\n"
                                "1\tordinary\t++ +\n"},
      {"002_double_unary.mar", Counts(21, 21, 0, 0)},
      {"003_binary_to_unary.mar", Counts(34, 33, 1, 0)},
      {"004_sort_ab.mar", Counts(9, 9, 0, 0)},
      {"005_erase_a.mar", Counts(4, 4, 0, 0)},
      // Changes to the rules that move the markers, seen only on words that
      // already hold a marker, which the task's words over a and b never do.
      {"006_reverse.mar", Counts(214, 204, 5, 5) +
                              "too-many: 12 test lines (8 in the task, 4 to add), a task file holds 10\n"
                              "add: *#*b# #b\tkills 2\n"
                              "add: #a# a#\tkills 1\n"
                              "add: *#*a *a\tkills 1\n"
                              "add: **ab ba\tkills 1\n"
                              "5\tleft \"*a#\" → \"#a#\"\t#a# a#\n"
                              "6\tswapped with 7\t*#*b# #b\n"
                              "6\tleft \"*b#\" → \"#b#\"\t*#*b# #b\n"
                              "7\tswapped with 8\t*#*a *a\n"
                              "8\tswapped with 9\t**ab ba\n"},
  };
  int examples = 0;
  for (const test::TBundledExample& example : test::BundledExamples()) {
    ++examples;
    const auto listed = expected.find(example.Name);
    ASSERT_NE(listed, expected.end()) << example.Name << " is missing from the list";
    std::string out;
    std::string err;
    const int survivors = listed->second.find("survived: 0\n") == std::string::npos ? 1 : 0;
    EXPECT_EQ(test::RunChecker({"mutants", example.Program.string(), example.Task.string()}, &out, &err), survivors)
        << example.Name << "\n" << err;
    EXPECT_EQ(out, listed->second) << example.Name;
  }
  EXPECT_EQ(examples, static_cast<int>(expected.size()));
}

}  // namespace
}  // namespace emu
