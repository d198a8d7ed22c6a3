// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker run in a fresh working folder, its output kept for the test, the
// reading of what its test command printed, and the checks the Turing and the
// Markov task commands share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace emu::test {

// What `test` printed: the task line, the test rows without their numbers
// (the order is drawn at random), whether the numbers ran 1..T, and the total.
struct TTestOutput {
  std::string TaskLine;
  std::multiset<std::string> Rows;
  bool Numbered = true;
  std::string Total;
};

inline TTestOutput ParseTestOutput(const std::string& out) {
  TTestOutput parsed;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(out.substr(start, end - start));
  if (lines.size() < 2) return parsed;
  parsed.TaskLine = lines.front();
  parsed.Total = lines.back();
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string number = std::to_string(i) + "\t";
    if (lines[i].rfind(number, 0) != 0) parsed.Numbered = false;
    parsed.Rows.insert(lines[i].substr(std::min(number.size(), lines[i].size())));
  }
  return parsed;
}

class CheckerFixture : public ::testing::Test {
 protected:
  // Runs the checker in the working folder with no locale variables but
  // those of environment; returns its exit status.
  int Check(const std::vector<std::string>& args, const std::vector<std::string>& environment = {}) {
    out_.clear();
    err_.clear();
    return RunChecker(args, &out_, &err_, dir_.Path(), environment);
  }

  // `test` with seed 3 on each program and task: its exit status, no error,
  // the task line, the test rows in any order and the total.
  struct TTestRun {
    std::string Program, Task;
    int Exit = 0;
    std::multiset<std::string> Rows;
    std::string Total;
  };
  void ExpectTestRuns(const std::vector<TTestRun>& runs, const std::string& taskText) {
    for (const TTestRun& run : runs) {
      SCOPED_TRACE(run.Program + " " + run.Task);
      EXPECT_EQ(Check({"test", run.Program, run.Task, "--seed", "3"}), run.Exit);
      EXPECT_EQ(err_, "");
      const TTestOutput parsed = ParseTestOutput(out_);
      EXPECT_EQ(parsed.TaskLine, "task: " + taskText);
      EXPECT_TRUE(parsed.Numbered) << out_;
      EXPECT_EQ(parsed.Rows, run.Rows);
      EXPECT_EQ(parsed.Total, run.Total);
    }
  }

  // A command refused with exit status 2, nothing on standard output and one
  // line on standard error: the whole message, or a part of it when partial.
  struct TRefusal {
    std::vector<std::string> Args;
    std::string Err;
    bool Partial = false;
  };
  void ExpectRefusals(const std::vector<TRefusal>& refusals) {
    for (const TRefusal& refusal : refusals) {
      SCOPED_TRACE(testing::PrintToString(refusal.Args));
      EXPECT_EQ(Check(refusal.Args), 2);
      EXPECT_EQ(out_, "");
      if (refusal.Partial)
        EXPECT_NE(err_.find(refusal.Err), std::string::npos) << err_;
      else
        EXPECT_EQ(err_, refusal.Err);
      EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << "one line: " << err_;
    }
  }

  // A task whose first line is an alternative, either pair of which the
  // program passes, and whose every test it passes: the same seed gives the
  // same output, some seed picks each pair, and seeds vary the order.
  void ExpectSeedFixesTheDraw(const std::string& program, const std::string& task, const std::string& firstPair,
                              const std::string& secondPair, const std::string& total) {
    std::set<std::string> chosen;
    std::set<std::string> outputs;
    for (int seed = 0; seed < 40 && (chosen.size() < 2 || outputs.size() < 3); ++seed) {
      const std::string n = std::to_string(seed);
      ASSERT_EQ(Check({"test", program, task, "--seed", n}), 0) << out_ << err_;
      const std::string first = out_;
      Check({"test", program, task, "--seed", n});
      EXPECT_EQ(out_, first) << "seed " << n;
      outputs.insert(first);
      const TTestOutput parsed = ParseTestOutput(first);
      EXPECT_EQ(parsed.Total, total);
      const bool isFirst = parsed.Rows.count(firstPair) == 1;
      EXPECT_NE(isFirst, parsed.Rows.count(secondPair) == 1) << first;
      chosen.insert(isFirst ? "first" : "second");
    }
    EXPECT_EQ(chosen.size(), 2u) << "some seed picks each pair";
    EXPECT_GE(outputs.size(), 3u) << "seeds vary the order as well";
  }

  // A task of an alternative and one more test, where the first program passes
  // only the first pair and the second only the second: with one draw for all
  // programs exactly one of them passes it, and either pair is drawn.
  void ExpectOneDrawForAll(const std::string& task, const std::string& first, const std::string& second) {
    std::set<std::string> firstScores;
    for (int seed = 0; seed < 12; ++seed) {
      ASSERT_EQ(Check({"grade", task, first, second, first, "--seed", std::to_string(seed)}), 0);
      const auto lines = [&](const char* a, const char* b) {
        return first + "\t" + a + "\t2\n" + second + "\t" + b + "\t2\n" + first + "\t" + a + "\t2\n";
      };
      EXPECT_TRUE(out_ == lines("2", "1") || out_ == lines("1", "2")) << "seed " << seed << ":\n" << out_;
      firstScores.insert(out_.substr(0, out_.find('\n')));
    }
    EXPECT_EQ(firstScores.size(), 2u) << "both pairs were drawn";
  }

  ScopedWorkDir dir_;
  std::string out_;
  std::string err_;
};

}  // namespace emu::test
