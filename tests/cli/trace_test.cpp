// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// test --trace on deliberately wrong copies of bundled examples: exactly the
// failed tests are traced, in the order run, and the checker prints byte for
// byte what the core's functions give the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "analysis/checker_commands.h"
#include "tests/cli/checker_fixture.h"

namespace emu {
namespace {

std::string DataFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(TM_SOURCE_DIR) / "data" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The numbers of the failed rows and of the traced tests, in their order.
struct TTraced {
  std::vector<int> Failed, Traced;
  int Rows = 0;
};

TTraced ReadTraced(const std::string& out) {
  TTraced read;
  std::istringstream lines(out);
  bool counted = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("passed: ")) {
      counted = true;
    } else if (line.starts_with("trace: ")) {
      read.Traced.push_back(std::stoi(line.substr(7)));
    } else if (!counted && !line.starts_with("task: ")) {
      ++read.Rows;
      if (line.ends_with("\tfail")) read.Failed.push_back(std::stoi(line));
    }
  }
  return read;
}

class TraceTest : public test::CheckerFixture {};

TEST_F(TraceTest, WrongCopiesOfBundledExamples) {
  struct Case {
    std::string Example, Task, From, To;  // the wrong copy has To where the example has From
  };
  const std::vector<Case> cases = {
      {"006_reverse.trn", "006.trt", "bL6 aR4 ", "bL6 ^R4 "},  // q4 erases an a it should keep
      {"006_reverse.mar", "006.mrt", "*bb --> b*b", "*bb --> b*a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Example);
    const std::string example = DataFile(c.Example);
    std::string wrong = example;
    const size_t at = wrong.find(c.From);
    ASSERT_NE(at, std::string::npos);
    wrong.replace(at, c.From.size(), c.To);
    const std::string wrongName = "wrong" + c.Example.substr(c.Example.size() - 4);
    dir_.Write(c.Example, example);
    dir_.Write(wrongName, wrong);
    dir_.Write(c.Task, DataFile(c.Task));

    for (const uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(seed);
      const std::string n = std::to_string(seed);
      EXPECT_EQ(Check({"test", c.Example, c.Task, "--seed", n, "--trace"}), 0);
      EXPECT_TRUE(ReadTraced(out_).Traced.empty()) << out_;

      EXPECT_EQ(Check({"test", wrongName, c.Task, "--seed", n, "--trace"}), 1);
      EXPECT_EQ(err_, "");
      const TTraced read = ReadTraced(out_);
      EXPECT_FALSE(read.Failed.empty());
      EXPECT_LT(read.Failed.size(), static_cast<size_t>(read.Rows)) << "some tests pass";
      EXPECT_EQ(read.Traced, read.Failed) << out_;

      TTestOptions options;
      options.Seed = seed;
      const TNamedBytes program{wrongName, wrong};
      const TNamedBytes task{c.Task, DataFile(c.Task)};
      std::string page = TestCommand(program, task, options).Out;
      for (const int number : read.Failed) page += TestTraceCommand(program, task, options, number).Out;
      EXPECT_EQ(out_, page) << "test's lines, then the page's trace of each failed test";
    }
  }
}

}  // namespace
}  // namespace emu
