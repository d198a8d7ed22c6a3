// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's test, grade and task commands on Markov programs and tasks.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

// Swaps a and b with a marker that walks from the front to the end.
const std::string kSwap = Lines({"ab", "*a --> b* ", "*b --> a* ", "* |->  ", " --> * ", "  ", "Swaps a and b."});
// Never ends while the word holds an a; any other word is left as it is.
const std::string kLoop = Lines({"ab", "a --> a "});
// Puts an a in front until the word is too long.
const std::string kGrow = Lines({"", " --> a "});
// Its one rule never applies to a word of a and b: every word stays as it is.
const std::string kKeep = Lines({"ab", "x --> x "});

const std::string kTaskText = "Поменять a и b местами";

std::string Task(const std::vector<std::string>& tests) {
  std::vector<std::string> lines = {W(kTaskText), "-"};
  lines.insert(lines.end(), tests.begin(), tests.end());
  return Lines(lines);
}

const std::string kEmptyMessage = "Нет программы. Тестирование невозможно.\n";

class MarkovTaskCommandsTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    dir_.Write("swap.mar", kSwap);
    dir_.Write("loop.mar", kLoop);
    dir_.Write("grow.mar", kGrow);
    dir_.Write("keep.mar", kKeep);
    dir_.Write("empty.mar", Lines({"ab", "  ", "Only a note."}));
    dir_.Write("broken.mar", Lines({"ab", "no separator here"}));
    dir_.Write("swap.trn", Lines({"^ab", "ab", "^N0 bR1 aR1 ", "cm0"}));
    dir_.Write("good.mrt", Task({"ab ba", "aab bba", "<> <>", "b <!>", "ba <@>"}));
    dir_.Write("bad.mrt", Task({"ab ba", "bb bb", "a <l>"}));
    // A word of 87 symbols may start a run, one of 88 may not.
    dir_.Write("long.mrt", Task({std::string(87, 'a') + " " + std::string(87, 'a'), std::string(88, 'a') + " <l>",
                                 std::string(88, 'b') + " " + std::string(88, 'b')}));
    dir_.Write("good.trt", Lines({"t", "{a,b}", "ab ba", "b a"}));
  }
};

TEST_F(MarkovTaskCommandsTest, TestRunsEveryTestAndJudgesIt) {
  const std::string a87(87, 'a'), a88(88, 'a'), b88(88, 'b');
  ExpectTestRuns(
      {
          {"swap.mar", "good.mrt", 0,
           {"ab\tba\tba\tpass", "aab\tbba\tbba\tpass", "<>\t<>\t<>\tpass", "b\t<!>\ta\tpass", "ba\t<@>\tab\tpass"},
           "passed: 5 of 5"},
          {"swap.mar", "bad.mrt", 1, {"ab\tba\tba\tpass", "bb\tbb\taa\tfail", "a\t<l>\tb\tfail"}, "passed: 1 of 3"},
          // The step limit: a word with an a loops; no rule applies to the others.
          {"loop.mar", "good.mrt", 1,
           {"ab\tba\t<l>\tfail", "aab\tbba\t<l>\tfail", "<>\t<>\t<>\tpass", "b\t<!>\tb\tpass", "ba\t<@>\t<l>\tfail"},
           "passed: 2 of 5"},
          // The word length: every run grows too long, from the empty word too.
          {"grow.mar", "bad.mrt", 1, {"ab\tba\t<l>\tfail", "bb\tbb\t<l>\tfail", "a\t<l>\t<l>\tpass"}, "passed: 1 of 3"},
          {"keep.mar", "long.mrt", 1,
           {a87 + "\t" + a87 + "\t" + a87 + "\tpass", a88 + "\t<l>\t<l>\tpass", b88 + "\t" + b88 + "\t<l>\tfail"},
           "passed: 2 of 3"},
      },
      kTaskText);
}

TEST_F(MarkovTaskCommandsTest, TestRefusesWhatTheWindowRefuses) {
  dir_.Write("short.mrt", Task({"ab ba"}));
  dir_.Write("nospace.mrt", Task({"ab ba", "abba"}));
  ExpectRefusals({
      {{"test", "empty.mar", "good.mrt"}, kEmptyMessage},
      // Emptiness is checked before the task is read.
      {{"test", "empty.mar", "absent.mrt"}, kEmptyMessage},
      {{"test", "broken.mar", "good.mrt"}, "Файл broken.mar поврежден.\n"},
      {{"test", "swap.mar", "short.mrt"}, "short.mrt: line 3: ", true},
      {{"test", "swap.mar", "nospace.mrt"}, "nospace.mrt: line 4: ", true},
      {{"test", "swap.mar", "absent.mrt"}, "absent.mrt", true},
      {{"test", "swap.mar", "good.trt"}, "a Markov program cannot be tested against the Turing task good.trt", true},
      {{"test", "swap.trn", "good.mrt"}, "a Turing program cannot be tested against the Markov task good.mrt", true},
  });
}

TEST_F(MarkovTaskCommandsTest, TestAcceptsAReferenceExample) {
  dir_.Write("001_swap.mar", kSwap);
  EXPECT_EQ(Check({"test", "001_swap.mar", "good.mrt"}), 0) << err_;
}

TEST_F(MarkovTaskCommandsTest, SeedFixesTheDrawAndPicksEitherPairOfAnAlternative) {
  dir_.Write("alt.mrt", Task({"ab ba bbb aaa", "a b", "b a", "aa bb", "bb aa"}));
  ExpectSeedFixesTheDraw("swap.mar", "alt.mrt", "ab\tba\tba\tpass", "bbb\taaa\taaa\tpass", "passed: 5 of 5");
}

TEST_F(MarkovTaskCommandsTest, GradeGivesOneLinePerProgramAndGoesOnAfterErrors) {
  dir_.Write("with,comma.mar", kLoop);
  const std::vector<std::string> programs = {"swap.mar", "broken.mar", "with,comma.mar", "empty.mar",
                                             "swap.trn", "absent.mar", "keep.mar"};
  std::vector<std::string> args = {"grade", "good.mrt", "--seed", "11"};
  args.insert(args.end(), programs.begin(), programs.end());

  EXPECT_EQ(Check(args), 0);
  EXPECT_EQ(err_, "");
  const std::string mismatch = "swap.trn: a Turing program cannot be tested against the Markov task good.mrt";
  std::string expected = "swap.mar\t5\t5\n";
  expected += "broken.mar\terror\tФайл broken.mar поврежден.\n";
  expected += "with,comma.mar\t2\t5\n";
  expected += "empty.mar\terror\t" + kEmptyMessage;
  expected += "swap.trn\terror\t" + mismatch + "\n";
  const size_t absent = expected.size();
  EXPECT_EQ(out_.substr(0, absent), expected);
  EXPECT_EQ(out_.substr(absent, 17), "absent.mar\terror\t");
  // keep.mar passes the patterns "<>", "<!>" and "<@>" only.
  EXPECT_EQ(out_.substr(out_.size() - 14), "\nkeep.mar\t3\t5\n");

  args.push_back("--csv");
  EXPECT_EQ(Check(args), 0);
  std::string csv = "file,passed,total,error\r\n";
  csv += "swap.mar,5,5,\r\n";
  csv += "broken.mar,,,Файл broken.mar поврежден.\r\n";
  csv += "\"with,comma.mar\",2,5,\r\n";
  csv += "empty.mar,,," + kEmptyMessage.substr(0, kEmptyMessage.size() - 1) + "\r\n";
  csv += "swap.trn,,," + mismatch + "\r\n";
  EXPECT_EQ(out_.substr(0, csv.size()), csv);
  EXPECT_EQ(out_.substr(csv.size(), 13), "absent.mar,,,");
  EXPECT_EQ(out_.substr(out_.size() - 15), "keep.mar,3,5,\r\n");
}

TEST_F(MarkovTaskCommandsTest, GradeGivesEveryProgramTheSameDrawAndStopsOnABadTask) {
  // swap.mar passes only the first pair of the alternative and keep.mar only the second.
  dir_.Write("alt.mrt", Task({"ab ba ab ab", "<> <>"}));
  ExpectOneDrawForAll("alt.mrt", "swap.mar", "keep.mar");

  dir_.Write("short.mrt", Task({"ab ba"}));
  for (const char* task : {"absent.mrt", "short.mrt"}) {
    EXPECT_EQ(Check({"grade", task, "swap.mar"}), 2) << task;
    EXPECT_EQ(out_, "") << task;
    EXPECT_NE(err_.find(task), std::string::npos) << err_;
  }
}

// A Markov task has no alphabet: its second line is not read, whatever it holds.
TEST_F(MarkovTaskCommandsTest, TaskListsTheFileWithoutAnAlphabet) {
  dir_.Write("001.mrt", Task({"ab ba", " x", "aab bba bab bab  ", "b <!>", "", "not read"}));
  dir_.Write("002.mrt", Lines({W(kTaskText), "{", "ab ba", "b a"}));
  EXPECT_EQ(Check({"task", "001.mrt"}), 0) << err_;
  EXPECT_EQ(out_, "task: " + kTaskText +
                      "\n"
                      "3\tab\tba\n"
                      "4\t\tx\n"
                      "5\taab\tbba\tbab\tbab\n"
                      "6\tb\t<!>\n");
  EXPECT_EQ(err_, "");
  EXPECT_EQ(Check({"task", "002.mrt"}), 0) << err_;
  EXPECT_EQ(out_, "task: " + kTaskText + "\n3\tab\tba\n4\tb\ta\n");

  dir_.Write("003.mrt", Task({"ab ba", "b a", "ab ba bab"}));
  EXPECT_EQ(Check({"task", "003.mrt"}), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_.rfind("003.mrt: line 5: ", 0), 0u) << err_;
}

// A TAB, CR, LF or backslash inside a word, a task text or a path is written
// \t, \r, \n or \\ in every TAB-separated line, so no field or record splits.
TEST_F(MarkovTaskCommandsTest, TabsAndBackslashesInsideFieldsAreEscaped) {
  dir_.Write("tab.mrt", Lines({"Tab\there \\ there", "-", "a\tb \\b", "x\\y x\\y"}));
  // Its one rule never applies to these words.
  dir_.Write("back\\slash.mar", Lines({"ab", "q --> q "}));

  EXPECT_EQ(Check({"task", "tab.mrt"}), 0) << err_;
  EXPECT_EQ(out_, "task: Tab\\there \\\\ there\n3\ta\\tb\t\\\\b\n4\tx\\\\y\tx\\\\y\n");

  EXPECT_EQ(Check({"test", "back\\slash.mar", "tab.mrt", "--seed", "1"}), 1) << err_;
  const test::TTestOutput parsed = test::ParseTestOutput(out_);
  EXPECT_EQ(parsed.TaskLine, "task: Tab\\there \\\\ there");
  EXPECT_EQ(parsed.Rows, (std::multiset<std::string>{"a\\tb\t\\\\b\ta\\tb\tfail", "x\\\\y\tx\\\\y\tx\\\\y\tpass"}));

  EXPECT_EQ(Check({"grade", "tab.mrt", "back\\slash.mar", "--seed", "1"}), 0) << err_;
  EXPECT_EQ(out_, "back\\\\slash.mar\t1\t2\n");
  dir_.Write("line\nbreak\r.mar", Lines({"ab", "q --> q "}));
  EXPECT_EQ(Check({"grade", "tab.mrt", "line\nbreak\r.mar", "--seed", "1"}), 0) << err_;
  EXPECT_EQ(out_, "line\\nbreak\\r.mar\t1\t2\n");

  // test-fails: the code, the line, and a text naming the words.
  EXPECT_EQ(Check({"lint", "back\\slash.mar", "tab.mrt"}), 1) << err_;
  const size_t at = out_.find("test-fails");
  ASSERT_NE(at, std::string::npos) << out_;
  const std::string finding = out_.substr(at, out_.find('\n', at) - at);
  EXPECT_EQ(std::count(finding.begin(), finding.end(), '\t'), 2) << finding;
  EXPECT_NE(finding.find("a\\tb"), std::string::npos) << finding;
}

}  // namespace
}  // namespace emu
