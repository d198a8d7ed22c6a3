// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every bundled reference example, Turing and Markov, passes every test of its
// task, whatever the draw of alternatives and order.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/support/test_support.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

TEST(BundledExamplesTest, EachProgramPassesItsTask) {
  const fs::path data = fs::path(TM_SOURCE_DIR) / "data";
  const std::regex exampleName(R"((\d{3})_.*\.(trn|mar))");
  int examples[2] = {0, 0};
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, exampleName)) continue;
    const bool turing = match[2] == "trn";
    ++examples[turing ? 0 : 1];
    const fs::path task = data / (match[1].str() + (turing ? ".trt" : ".mrt"));
    ASSERT_TRUE(fs::exists(task)) << name << " has no task";
    for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
      std::string out;
      std::string err;
      const int exit = test::RunChecker({"test", entry.path().string(), task.string(), "--seed", seed}, &out, &err);
      EXPECT_EQ(exit, 0) << name << " seed " << seed << "\n" << out << err;
    }
  }
  EXPECT_GT(examples[0], 0) << "no Turing examples found in " << data;
  EXPECT_GE(examples[1], 6) << "Markov examples found in " << data;
}

}  // namespace
}  // namespace emu
