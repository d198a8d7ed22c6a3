// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's test, grade and task commands on Turing programs and tasks.
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

// Swaps a and b moving right, stops on the first blank.
const std::string kSwap = Lines({"^ab", "ab", "^N0 bR1 aR1 ", "cm0"});
// Leaves every symbol as it is.
const std::string kKeep = Lines({"^ab", "ab", "^N0 aR1 bR1 ", "cm0"});
// Runs right until it leaves the tape.
const std::string kRight = Lines({"^ab", "a", "^R1 aR1 bR1 ", "cm0"});

const std::string kTaskText = "Поменять a и b местами";

// Builds a Turing task: the task text, an alphabet line ("{a,b}" by default), then one test per
// line as input and expected word.
std::string Task(const std::vector<std::string>& tests, const std::string& alphabet = "{a,b}") {
  std::vector<std::string> lines = {W(kTaskText), alphabet};
  lines.insert(lines.end(), tests.begin(), tests.end());
  return Lines(lines);
}

// The checker's stderr is compared byte for byte, so this text must match the checker's exactly,
// newline included.
const std::string kAlphabetMessage =
    "Алфавит символов теста (ab) не совпадает с алфавитом символов текущей программы (ba). Теcтиpoвание невозможнo.\n";
const std::string kEmptyMessage = "Нет программы. Тестирование невозможно.\n";

class TaskCommandsTest : public test::CheckerFixture {
 protected:
  // ba.trn lists its alphabet as "ba" against the task's "ab". empty.trn and empty_ba.trn have no
  // table. prog.mar is a Markov program, used for the kind mismatch.
  void SetUp() override {
    dir_.Write("swap.trn", kSwap);
    dir_.Write("keep.trn", kKeep);
    dir_.Write("right.trn", kRight);
    dir_.Write("ba.trn", Lines({"^ba", "ab", "^N0 aR1 bR1 ", "cm0"}));
    dir_.Write("empty.trn", Lines({"^ab", "", "cm0"}));
    dir_.Write("empty_ba.trn", Lines({"^ba", "", "cm0"}));
    dir_.Write("broken.trn", Lines({"^ab", "a", "    ar1 ", "cm0"}));
    dir_.Write("prog.mar", "a\r\n");
    // "<>", "<!>" and "<@>" are the patterns that keep.trn passes, and "<l>" is what right.trn
    // gives for every test.
    dir_.Write("good.trt", Task({"ab ba", "aab bba", "<> <>", "b <!>", "ba <@>"}));
    dir_.Write("bad.trt", Task({"ab ba", "bb bb", "a <l>"}));
  }
};

// A row reads as program, task, exit code, result lines "input\texpected\tgot\tverdict" and
// summary. right.trn leaves the tape on every input, so it passes only where "<l>" is expected: 1
// of 3 on bad.trt and 0 of 5 on good.trt.
TEST_F(TaskCommandsTest, TestRunsEveryTestAndJudgesIt) {
  ExpectTestRuns(
      {
          {"swap.trn", "good.trt", 0,
           {"ab\tba\tba\tpass", "aab\tbba\tbba\tpass", "<>\t<>\t<>\tpass", "b\t<!>\ta\tpass", "ba\t<@>\tab\tpass"},
           "passed: 5 of 5"},
          {"swap.trn", "bad.trt", 1, {"ab\tba\tba\tpass", "bb\tbb\taa\tfail", "a\t<l>\tb\tfail"}, "passed: 1 of 3"},
          {"right.trn", "bad.trt", 1, {"ab\tba\t<l>\tfail", "bb\tbb\t<l>\tfail", "a\t<l>\t<l>\tpass"}, "passed: 1 of 3"},
          {"right.trn", "good.trt", 1,
           {"ab\tba\t<l>\tfail", "aab\tbba\t<l>\tfail", "<>\t<>\t<l>\tfail", "b\t<!>\t<l>\tfail",
            "ba\t<@>\t<l>\tfail"},
           "passed: 0 of 5"},
      },
      kTaskText);
}

TEST_F(TaskCommandsTest, TestRefusesWhatTheWindowRefuses) {
  dir_.Write("nobrace.trt", Lines({"t", "a,b", "a b", "b a"}));
  dir_.Write("task.mrt", Lines({"t", "", "a b", "b a"}));
  ExpectRefusals({
      {{"test", "ba.trn", "good.trt"}, kAlphabetMessage},
      {{"test", "empty.trn", "good.trt"}, kEmptyMessage},
      // Emptiness is checked before the task is read or its alphabet compared.
      {{"test", "empty_ba.trn", "good.trt"}, kEmptyMessage},
      {{"test", "empty.trn", "absent.trt"}, kEmptyMessage},
      {{"test", "broken.trn", "good.trt"}, "Файл broken.trn поврежден.\n"},
      {{"test", "swap.trn", "nobrace.trt"}, "nobrace.trt: line 2: ", true},
      {{"test", "swap.trn", "absent.trt"}, "absent.trt", true},
      {{"test", "swap.trn", "task.mrt"}, "Markov", true},
      {{"test", "prog.mar", "good.trt"}, "Markov", true},
      {{"test", "swap.trn", "good.txt"}, "good.txt", true},
  });
}

TEST_F(TaskCommandsTest, TestAcceptsAReferenceExample) {
  // A numbered prefix such as "001_" in the program's name does not stop the test.
  dir_.Write("001_swap.trn", kSwap);
  EXPECT_EQ(Check({"test", "001_swap.trn", "good.trt"}), 0) << err_;
}

TEST_F(TaskCommandsTest, SeedFixesTheDrawAndPicksEitherPairOfAnAlternative) {
  // Either pair passes on swap.trn; only the chosen one is run.
  dir_.Write("alt.trt", Task({"ab ba bbb aaa", "a b", "b a", "aa bb", "bb aa"}));
  // The two expected rows are the two possible outcomes of the alternative line. Either gives 5 of
  // 5.
  ExpectSeedFixesTheDraw("swap.trn", "alt.trt", "ab\tba\tba\tpass", "bbb\taaa\taaa\tpass", "passed: 5 of 5");
}

// A seed out of range or not a number would silently give some other draw.
TEST_F(TaskCommandsTest, SeedIsAWholeNumberThatFitsSixtyFourBits) {
  // 18446744073709551615 is 2^64-1, the largest accepted, and the next number is refused. A sign,
  // fraction, letters or an empty value are refused too.
  const struct {
    const char* seed;
    bool accepted;
  } cases[] = {{"0", true},      {"18446744073709551615", true}, {"18446744073709551616", false},
               {"-1", false},    {"1.5", false},                 {"abc", false},
               {"", false},      {"+3", false},                  {"12x", false}};
  for (const auto& c : cases) {
    for (const char* command : {"test", "grade"}) {
      // test takes the program before the task, while grade takes the task before its programs.
      const std::vector<std::string> args =
          command == std::string("test") ? std::vector<std::string>{"test", "swap.trn", "good.trt", "--seed", c.seed}
                                         : std::vector<std::string>{"grade", "good.trt", "swap.trn", "--seed", c.seed};
      const int exit = Check(args);
      if (c.accepted) {
        EXPECT_EQ(exit, 0) << command << " " << c.seed << err_;
      } else {
        // A refused seed gives exit 2, an error naming --seed, and no output at all.
        EXPECT_EQ(exit, 2) << command << " " << c.seed;
        EXPECT_NE(err_.find("--seed"), std::string::npos) << command << " " << c.seed << ": " << err_;
        EXPECT_EQ(out_, "") << command << " " << c.seed;
      }
    }
  }
}

// grade exits 0 although most programs fail. Each program gets its own line, and an error on one
// does not stop the next.
TEST_F(TaskCommandsTest, GradeGivesOneLinePerProgramAndGoesOnAfterErrors) {
  // The comma and the quotes in these names exercise CSV quoting below. say"hi".trn is also a
  // damaged file.
  dir_.Write("with,comma.trn", kRight);
  dir_.Write("say\"hi\".trn", Lines({"^ab", "a", "    ar1 ", "cm0"}));
  const std::vector<std::string> programs = {"swap.trn", "broken.trn",     "with,comma.trn", "ba.trn",
                                             "empty.trn", "say\"hi\".trn", "absent.trn",     "prog.mar",
                                             "keep.trn"};
  // A fixed seed keeps the draw of alternatives the same across both runs.
  std::vector<std::string> args = {"grade", "good.trt", "--seed", "11"};
  args.insert(args.end(), programs.begin(), programs.end());

  EXPECT_EQ(Check(args), 0);
  EXPECT_EQ(err_, "");
  std::string expected = "swap.trn\t5\t5\n";
  expected += "broken.trn\terror\tФайл broken.trn поврежден.\n";
  expected += "with,comma.trn\t0\t5\n";
  expected += "ba.trn\terror\t" + kAlphabetMessage;
  expected += "empty.trn\terror\t" + kEmptyMessage;
  expected += "say\"hi\".trn\terror\tФайл say\"hi\".trn поврежден.\n";
  // For absent.trn only the first 17 bytes, its name and error field, are compared.
  const size_t absent = expected.size();
  EXPECT_EQ(out_.substr(0, absent), expected);
  EXPECT_EQ(out_.substr(absent, 17), "absent.trn\terror\t");
  // prog.mar's message is checked only for the word "Markov". Then everything after that line must
  // be keep.trn's line.
  const size_t markov = out_.find("\nprog.mar\terror\t");
  ASSERT_NE(markov, std::string::npos) << out_;
  EXPECT_NE(out_.find("Markov", markov), std::string::npos);
  // keep.trn passes the patterns "<>", "<!>" and "<@>" only.
  EXPECT_EQ(out_.substr(out_.find('\n', markov + 1) + 1), "keep.trn\t3\t5\n");

  args.push_back("--csv");
  EXPECT_EQ(Check(args), 0);
  // The CSV has a header, CRLF line ends, empty counts for an error row and the message without
  // its newline. A field holding a comma or quote is quoted, with inner quotes doubled.
  std::string csv = "file,passed,total,error\r\n";
  csv += "swap.trn,5,5,\r\n";
  csv += "broken.trn,,,Файл broken.trn поврежден.\r\n";
  csv += "\"with,comma.trn\",0,5,\r\n";
  csv += "ba.trn,,," + kAlphabetMessage.substr(0, kAlphabetMessage.size() - 1) + "\r\n";
  csv += "empty.trn,,," + kEmptyMessage.substr(0, kEmptyMessage.size() - 1) + "\r\n";
  csv += "\"say\"\"hi\"\".trn\",,,\"Файл say\"\"hi\"\".trn поврежден.\"\r\n";
  EXPECT_EQ(out_.substr(0, csv.size()), csv);
  // The 13 bytes are "absent.trn,,,", and the final 15 are "keep.trn,3,5,\r\n".
  EXPECT_EQ(out_.substr(csv.size(), 13), "absent.trn,,,");
  EXPECT_EQ(out_.substr(out_.size() - 15), "keep.trn,3,5,\r\n");
}

TEST_F(TaskCommandsTest, GradeGivesEveryProgramTheSameDraw) {
  // Of the alternative, swap.trn passes only the first pair and keep.trn only the second.
  dir_.Write("alt.trt", Task({"ab ba ab ab", "<> <>"}));
  // In "ab ba ab ab", ab→ba passes only on swap.trn and ab→ab only on keep.trn. So each program's
  // count shows which pair was drawn.
  ExpectOneDrawForAll("alt.trt", "swap.trn", "keep.trn");
}

TEST_F(TaskCommandsTest, GradeStopsWhenTheTaskCannotBeUsed) {
  // A missing task, or one with a single test, stops grade with exit 2 before any program line is
  // printed.
  dir_.Write("short.trt", Task({"ab ba"}));
  for (const char* task : {"absent.trt", "short.trt"}) {
    EXPECT_EQ(Check({"grade", task, "swap.trn", "keep.trn"}), 2) << task;
    EXPECT_EQ(out_, "") << task;
    EXPECT_NE(err_.find(task), std::string::npos) << err_;
  }
  // grade also needs at least one program file after the task.
  EXPECT_EQ(Check({"grade", "good.trt"}), 2) << "at least one program";
}

TEST_F(TaskCommandsTest, TaskListsTheFileAsWritten) {
  // The alphabet "{a b}" is listed as "ab". " x" gives an empty input with x expected, and
  // trailing blanks are dropped. The empty line ends the list, so "not read" is never listed. Rows
  // are numbered by file line, starting at 3.
  dir_.Write("001.trt", Task({"ab ba", " x", "aab bba bab bab  ", "b <!>", "", "not read"}, "{a b}"));
  EXPECT_EQ(Check({"task", "001.trt"}), 0) << err_;
  EXPECT_EQ(out_, "task: " + kTaskText +
                      "\nalphabet: ab\n"
                      "3\tab\tba\n"
                      "4\t\tx\n"
                      "5\taab\tbba\tbab\tbab\n"
                      "6\tb\t<!>\n");
  EXPECT_EQ(err_, "");
}

TEST_F(TaskCommandsTest, TaskNamesTheLineAndReasonOfARefusal) {
  std::vector<std::string> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back("a" + std::string(i, 'a') + " b");
  std::vector<std::string> tenAndEmpty(eleven.begin(), eleven.begin() + 10);
  tenAndEmpty.push_back("");
  struct Row {
    std::string bytes;
    std::string where;  // "file: line N: "
    std::string reason;
  };
  const std::vector<Row> rows = {
      {Task({"ab ba", "abba", "b a"}), "line 4: ", "no space"},
      {Task(eleven), "line 13: ", "more than ten"},
      {Task(tenAndEmpty), "line 13: ", "more than ten"},
      {Task({"ab ba"}), "line 3: ", "fewer than two"},
      {Task({"ab ba", "", "b a"}), "line 4: ", "fewer than two"},
      {Task({"ab ba", "b a"}, "a,b}"), "line 2: ", "\"{\""},
      {Task({"ab ba", "b a"}, "{a,b"), "line 2: ", "\"}\""},
      {Task({"ab ba", "b a"}, "}a,b{"), "line 2: ", "\"}\""},
      {Task({"ab ba", "b a", "ab ba bab"}), "line 5: ", "second"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where + row.reason);
    dir_.Write("002.trt", row.bytes);
    EXPECT_EQ(Check({"task", "002.trt"}), 2);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_.rfind("002.trt: " + row.where, 0), 0u) << err_;
    EXPECT_NE(err_.find(row.reason), std::string::npos) << err_;
    // The refusal is a single line: its only newline is the last byte.
    EXPECT_EQ(err_.find('\n'), err_.size() - 1) << err_;
  }
  EXPECT_EQ(Check({"task", "absent.trt"}), 2);
  EXPECT_NE(err_.find("absent.trt"), std::string::npos) << err_;
}

}  // namespace
}  // namespace emu
