// The checker run in a fresh working folder, its output kept for the test, and
// the reading of what its test command printed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace emu::test {

class CheckerFixture : public ::testing::Test {
 protected:
  // Runs the checker in the working folder; returns its exit status.
  int Check(const std::vector<std::string>& args) {
    out_.clear();
    err_.clear();
    return RunChecker(args, &out_, &err_, dir_.Path());
  }
  ScopedWorkDir dir_;
  std::string out_;
  std::string err_;
};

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

}  // namespace emu::test
