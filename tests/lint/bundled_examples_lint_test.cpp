// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lint on every bundled example program, alone and against its own task: no
// finding but the ones listed here with their reasons.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/bundled_examples.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

// The code and place of every finding lint prints, one per line.
std::string Places(const std::string& out) {
  std::string places;
  size_t start = 0;
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    places += line.substr(0, line.find('\t', line.find('\t') + 1)) + "\n";
  }
  return places;
}

TEST(BundledExamplesLintTest, ExamplesHaveOnlyTheExpectedFindings) {
  // Findings with the task, by program.
  const std::map<std::string, std::string> expected = {
      // The stop on a blank in q1 serves a word without "+"; the task adds two
      // numbers joined by "+", so none of its words reaches it.
      {"003_add_unary.trn", "unused-by-tests\tq1:^\n"},
  };
  int examples = 0;
  for (const test::TBundledExample& example : test::BundledExamples()) {
    const std::string& name = example.Name;
    ++examples;
    std::string out;
    std::string err;
    EXPECT_EQ(test::RunChecker({"lint", example.Program.string()}, &out, &err), 0) << name << "\n" << out << err;
    const auto listed = expected.find(name);
    const std::string withTask = listed == expected.end() ? "" : listed->second;
    EXPECT_EQ(test::RunChecker({"lint", example.Program.string(), example.Task.string()}, &out, &err),
              withTask.empty() ? 0 : 1)
        << name << "\n" << out << err;
    EXPECT_EQ(Places(out), withTask) << name << "\n" << out;
  }
  EXPECT_GE(examples, 13) << "examples found in data/";
}

}  // namespace
}  // namespace emu
