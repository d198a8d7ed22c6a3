// The checker run in a fresh working folder, its output kept for the test.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace emu::test
