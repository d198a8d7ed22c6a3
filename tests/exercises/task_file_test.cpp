// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task files: the reader's formats and refusals, the random alternatives and
// shuffle, the verdicts, the task list and the inspection for teachers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "exercises/task_file.h"
#include "support/test_support.h"

namespace emu {
namespace {

using test::ScopedWorkDir;
using test::W;

// Seeds whose first draw picks the first (even) or the second (odd) pair.
constexpr unsigned kFirstPairSeed = 0;
constexpr unsigned kSecondPairSeed = 1;

// Everything one LoadTaskFile call leaves behind, kept together so a test can check the refusal
// line and the kept task text even when Ok is false.
struct Loaded {
  bool Ok = false;
  TTaskSuite Suite;
  std::string Alphabet;
  // Filled when loading is refused: Line is the 1-based file line that broke a rule, 0 when the
  // file cannot be read at all.
  TTaskFileError Error;
};

// Writes the bytes under the name in the scratch directory, then loads them with a fresh
// std::mt19937 seeded from seed, so one seed always gives one draw and one shuffle. The alphabet
// starts as alphabetBefore ("zz") so a test can see whether the loader replaced it: a Markov file
// leaves it as "zz".
Loaded Load(const ScopedWorkDir& dir, const std::string& name, const std::string& bytes,
            unsigned seed = 7, const std::string& alphabetBefore = "zz") {
  dir.Write(name, bytes);
  Loaded out;
  out.Alphabet = alphabetBefore;
  std::mt19937 random(seed);
  out.Ok = LoadTaskFile(out.Suite, name, out.Alphabet, random, &out.Error);
  return out;
}

// Collects tests 1..TestCount as (initial word, expected) pairs in a multiset, so a comparison
// ignores the order the shuffle left them in but still counts duplicates.
std::multiset<std::pair<std::string, std::string>> TestsOf(const TTaskSuite& suite) {
  std::multiset<std::pair<std::string, std::string>> tests;
  for (int i = 1; i <= suite.TestCount; ++i) tests.insert({suite.Tests[i].InitialWord, suite.Tests[i].Expected});
  return tests;
}

// Builds count CRLF-ended test lines; for example Lines(2) is "w1 r1\r\nw2 r2\r\n".
std::string Lines(int count, const std::string& prefix = "w") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + " r" + std::to_string(i) + "\r\n";
  return text;
}

TEST(TaskFileTest, AlphabetLine) {
  struct Case {
    std::string name, line2;
    bool ok;
    std::string alphabet;
  };
  const std::vector<Case> cases = {
      {"003.trt", "{a,b}", true, "ab"},
      {"003.mrt", "{a,b}", true, "zz"},  // a Markov task ignores line 2
      {"004.trt", "{a,b,c}", true, "abc"},
      {"005.trt", "{0 1}", true, "01"},
      {"006.trt", "{abc}", true, "ac"},
      {"007.trt", "{}", true, "}"},
      {"008.trt", "x{a,b}y}", true, "ab"},
      {"009.trt", "}{a}", false, ""},
      {"010.trt", "{a,b", false, ""},
      {"011.trt", "a,b}", false, ""},
      {"011.mrt", "a,b}", true, "zz"},
      {"x.trt.bak", "{a}", true, "a"},  // ".trt" anywhere in the name makes a Turing task
  };
  ScopedWorkDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.line2);
    const Loaded got = Load(dir, c.name, "task\r\n" + c.line2 + "\r\na b\r\nc d\r\n");
    EXPECT_EQ(got.Ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(got.Alphabet, c.alphabet);
    } else {
      EXPECT_EQ(got.Error.Line, 2);
    }
    EXPECT_EQ(got.Suite.TaskText, "task");  // kept even when the rest is bad
  }
}

TEST(TaskFileTest, HowManyTestsAndWhereTheListEnds) {
  struct Case {
    std::string what, body;
    int count;  // -1: refused
    int errorLine;
  };
  const std::vector<Case> cases = {
      {"one test", Lines(1), -1, 3},
      {"two tests", Lines(2), 2, 0},
      {"ten tests, final line end", Lines(10), 10, 0},
      {"ten tests, no final line end", Lines(10).substr(0, Lines(10).size() - 2), 10, 0},
      {"ten tests and an empty line", Lines(10) + "\r\n", -1, 13},
      {"ten tests and a blank line", Lines(10) + "   \r\n", -1, 13},
      {"eleven tests", Lines(11), -1, 13},
      {"empty line ends the list", Lines(2) + "\r\nmore text\r\nx y\r\n", 2, 0},
      {"spaces-only line ends the list", Lines(2) + "    \r\nx y\r\n", 2, 0},
      {"empty line before any test", "\r\n" + Lines(3), -1, 3},
      {"LF line ends", "a b\nc d\n", 2, 0},
      {"lone CR line ends", "a b\rc d\r\rx y\r", 2, 0},
      {"a line without a space", Lines(2) + "abc\r\n", -1, 5},
  };
  ScopedWorkDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Loaded got = Load(dir, "001.mrt", "task\r\nignored\r\n" + c.body);
    EXPECT_EQ(got.Ok, c.count >= 0);
    // A refused file reports no tests, so a refusal is compared with a count of 0.
    EXPECT_EQ(got.Suite.TestCount, std::max(c.count, 0));
    if (c.count < 0) {
      EXPECT_EQ(got.Error.Line, c.errorLine) << got.Error.Reason;
    }
  }
}

TEST(TaskFileTest, FileTooShortOrMissing) {
  ScopedWorkDir dir;
  std::string alphabet;
  TTaskSuite suite;
  suite.TaskText = "old";
  TTaskFileError error;
  std::mt19937 random(1);
  EXPECT_FALSE(LoadTaskFile(suite, "404.trt", alphabet, random, &error));
  EXPECT_EQ(error.Line, 0);
  EXPECT_EQ(suite.TaskText, "old");

  const Loaded oneLine = Load(dir, "002.trt", "only the task\r\n");
  EXPECT_FALSE(oneLine.Ok);
  EXPECT_EQ(oneLine.Error.Line, 2);
  EXPECT_EQ(oneLine.Suite.TaskText, "only the task");

  const Loaded empty = Load(dir, "003.trt", "");
  EXPECT_FALSE(empty.Ok);
  EXPECT_EQ(empty.Error.Line, 1);
}

TEST(TaskFileTest, TestLineFields) {
  struct Case {
    std::string line, initial, expected;
  };
  const std::vector<Case> cases = {
      {"aab <!>", "aab", "<!>"},
      {"aab <!>     ", "aab", "<!>"},  // trailing spaces are ignored
      {" x", "", "x"},                  // a leading space: the empty initial word
      {"<> <>", "<>", "<>"},
  };
  ScopedWorkDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Loaded got = Load(dir, "001.mrt", "t\r\n\r\n" + c.line + "\r\n" + c.line + "\r\n");
    ASSERT_TRUE(got.Ok) << got.Error.Reason;
    EXPECT_EQ(got.Suite.Tests[1].InitialWord, c.initial);
    EXPECT_EQ(got.Suite.Tests[1].Expected, c.expected);
  }
  // Trailing spaces go before the space is looked for.
  EXPECT_FALSE(Load(dir, "002.mrt", "t\r\n\r\nab  \r\nc d\r\n").Ok);
}

// 230 "b"s on the expected side come back as the first 200.
TEST(TaskFileTest, ExpectedResultIsCutTo200Characters) {
  ScopedWorkDir dir;
  const std::string longWord(230, 'b');
  const Loaded got = Load(dir, "001.mrt", "t\r\n\r\na " + longWord + "\r\nc " + longWord + "\r\n");
  ASSERT_TRUE(got.Ok);
  EXPECT_EQ(got.Suite.Tests[1].Expected, std::string(200, 'b'));
}

// Four fields on one line make two pairs, and the seeded draw keeps one of them. The other test, "
// <>", is the empty initial word expecting "<>".
TEST(TaskFileTest, AlternativeLinePicksOnePairBySeed) {
  ScopedWorkDir dir;
  const std::string body = "t\r\n{a,b}\r\nab ba aab baa\r\n <>\r\n";
  const Loaded first = Load(dir, "001.trt", body, kFirstPairSeed);
  ASSERT_TRUE(first.Ok);
  EXPECT_EQ(TestsOf(first.Suite), (std::multiset<std::pair<std::string, std::string>>{{"ab", "ba"}, {"", "<>"}}));
  const Loaded second = Load(dir, "001.trt", body, kSecondPairSeed);
  ASSERT_TRUE(second.Ok);
  EXPECT_EQ(TestsOf(second.Suite), (std::multiset<std::pair<std::string, std::string>>{{"aab", "baa"}, {"", "<>"}}));

  // The second expected result is the whole rest of the line.
  const Loaded rest = Load(dir, "002.trt", "t\r\n{a,b}\r\nab ba aab b a a\r\n <>\r\n", kSecondPairSeed);
  // With the second pair drawn, its expected result keeps its inner spaces.
  ASSERT_TRUE(rest.Ok);
  EXPECT_EQ(TestsOf(rest.Suite).count({"aab", "b a a"}), 1u);
}

TEST(TaskFileTest, ThreeFieldsLoadOrFailByTheDraw) {
  ScopedWorkDir dir;
  const std::string body = "t\r\n\r\na b c\r\nx y\r\n";
  const Loaded first = Load(dir, "001.mrt", body, kFirstPairSeed);
  ASSERT_TRUE(first.Ok);
  EXPECT_EQ(TestsOf(first.Suite), (std::multiset<std::pair<std::string, std::string>>{{"a", "b"}, {"x", "y"}}));
  const Loaded second = Load(dir, "001.mrt", body, kSecondPairSeed);
  EXPECT_FALSE(second.Ok);
  EXPECT_EQ(second.Error.Line, 3);
  EXPECT_EQ(second.Suite.TestCount, 0);
}

// Eight plain lines plus two alternative lines make ten tests. Loading twice with one seed must
// give the same order and picks. Every seed keeps each plain pair exactly once. At least one of
// the 30 seeds must move w1 off the first place, showing that the shuffle reorders.
TEST(TaskFileTest, SameSeedSameDrawAndShufflePermutes) {
  ScopedWorkDir dir;
  const std::string body = "t\r\n\r\n" + Lines(8) + "p q r s\r\nu v w x\r\n";
  bool moved = false;
  for (unsigned seed = 0; seed < 30; ++seed) {
    const Loaded a = Load(dir, "001.mrt", body, seed);
    const Loaded b = Load(dir, "001.mrt", body, seed);
    ASSERT_TRUE(a.Ok);
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(a.Suite.Tests[i].InitialWord, b.Suite.Tests[i].InitialWord);
      EXPECT_EQ(a.Suite.Tests[i].Expected, b.Suite.Tests[i].Expected);
    }
    auto tests = TestsOf(a.Suite);
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(tests.count({"w" + std::to_string(i), "r" + std::to_string(i)}), 1u);
    if (a.Suite.Tests[1].InitialWord != "w1") moved = true;
  }
  EXPECT_TRUE(moved);
}

// Across 40 seeds, the test whose initial word is the empty string stays at index 2 with its
// expected "2". The one written as "<>" must move at least once.
TEST(TaskFileTest, ShuffleKeepsEmptyInitialWordInPlace) {
  TTaskSuite suite;
  suite.TestCount = 4;
  suite.Tests[1] = {"a", "1", "", ""};
  suite.Tests[2] = {"", "2", "", ""};
  suite.Tests[3] = {"<>", "3", "", ""};
  suite.Tests[4] = {"c", "4", "", ""};
  bool emptyWordPatternMoved = false;
  for (unsigned seed = 0; seed < 40; ++seed) {
    TTaskSuite copy = suite;
    std::mt19937 random(seed);
    ShuffleTests(copy, random);
    EXPECT_EQ(copy.Tests[2].InitialWord, "");
    EXPECT_EQ(copy.Tests[2].Expected, "2");
    if (copy.Tests[3].InitialWord != "<>") emptyWordPatternMoved = true;  // "<>" is written, so it moves
  }
  EXPECT_TRUE(emptyWordPatternMoved);
}

// EvaluateTest stores an outcome text and the obtained word for one test, and TestPassed gives the
// verdict. By the cases, "<@>" passes any normal end, "<l>" only an abnormal end, "<>" only the
// empty word, "<!>" only a non-empty word, and any other text only an exact match. An abnormal end
// always shows the obtained word as three spaces.
TEST(TaskFileTest, Verdicts) {
  struct Case {
    std::string expected, word;
    bool abnormal;
    std::string outcome, obtained;
    bool passed;
  };
  const std::vector<Case> cases = {
      {"<@>", "xyz", false, "<@>", "xyz", true},
      {"<@>", "", false, "<@>", "", true},
      {"<@>", "xyz", true, "<l>", "   ", false},
      {"<l>", "", true, "<l>", "   ", true},
      {"<l>", "ab", false, "ab", "ab", false},
      {"<l>", "<l>", false, " <l>", "<l>", false},  // writing the text "<l>" is not looping
      {"<>", "", false, "<>", "", true},
      {"<>", "a", false, "!!!", "a", false},
      {"<>", "", true, "!!!", "   ", false},
      {"<!>", "a", false, "<!>", "a", true},
      {"<!>", "", false, "!!!", "", false},
      {"<!>", "a", true, "!!!", "   ", false},
      {"ba", "ba", false, "ba", "ba", true},
      {"ba", "ab", false, "ab", "ab", false},
      {"ba", "ba", true, "<l>", "   ", false},
      {"!!!", "", false, "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected + " / " + c.word + (c.abnormal ? " / abnormal" : ""));
    TTaskSuite suite;
    // Test 2 is judged with TestCount 2, so the index lies within the count.
    suite.TestCount = 2;
    suite.Tests[2].Expected = c.expected;
    EvaluateTest(suite, c.word, 2, c.abnormal);
    EXPECT_EQ(suite.Tests[2].Outcome, c.outcome);
    EXPECT_EQ(suite.Tests[2].ObtainedWord, c.obtained);
    EXPECT_EQ(TestPassed(suite, 2), c.passed);
  }
}

// ScanTaskList lists the files with the given extension in file-number order. It writes their
// numbers into numbers from index 1, and the stale 77 at slot 5 is cleared. Each entry is the
// position right-aligned in three places, a dot and the file's first line. "1.trt" is left out.
TEST(TaskFileTest, TaskListOfPresentFiles) {
  ScopedWorkDir dir;
  dir.Write("002.trt", W("Удвоить слово") + "\r\n{a}\r\n");
  dir.Write("010.trt", "second\r\n{a}\r\n");
  dir.Write("005.mrt", "markov\r\n");
  dir.Write("1.trt", "no\r\n");
  std::array<int, MaxTaskNumber + 1> numbers{};
  numbers[5] = 77;
  EXPECT_EQ(ScanTaskList(".trt", numbers), (std::vector<std::string>{"  1." + W("Удвоить слово"), "  2.second"}));
  EXPECT_EQ(numbers[1], 2);
  EXPECT_EQ(numbers[2], 10);
  EXPECT_EQ(numbers[5], 0);
  // TaskBaseNameOf pads a number back to three digits: 10 gives "010".
  EXPECT_EQ(TaskBaseNameOf(numbers[2]), "010");

  // Ten more files, 100 to 109, after 005 make eleven entries. Position 10 shows as " 10.", and
  // slot 11 holds 109.
  for (int n = 100; n < 110; ++n) dir.Write(std::to_string(n) + ".mrt", "");
  const std::vector<std::string> lines = ScanTaskList(".mrt", numbers);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "  1.markov");
  EXPECT_EQ(lines[1], "  2.");  // an empty file shows an empty text
  EXPECT_EQ(lines[9], " 10.");
  EXPECT_EQ(numbers[11], 109);
}

// InspectTaskFile takes no generator, so an alternative line keeps both its pairs and each entry
// records its file line. A refusal carries its line, and DescribeTaskFileError puts the file name
// and the line before the reason.
TEST(TaskFileTest, InspectionShowsBothPairsAndWhyAFileIsRefused) {
  ScopedWorkDir dir;
  dir.Write("001.trt", "task\r\n{a,b}\r\nab ba aab baa\r\n <>\r\n");
  const TTaskFileInfo info = InspectTaskFile("001.trt");
  ASSERT_FALSE(info.Error) << info.Error->Reason;
  EXPECT_EQ(info.Alphabet, "ab");
  ASSERT_EQ(info.Lines.size(), 2u);
  EXPECT_TRUE(info.Lines[0].Alternative);
  EXPECT_EQ(info.Lines[0].InitialWord + "|" + info.Lines[0].Expected + "|" + info.Lines[0].InitialWord2 + "|" +
                info.Lines[0].Expected2,
            "ab|ba|aab|baa");
  EXPECT_EQ(info.Lines[1].Line, 4);
  EXPECT_FALSE(info.Lines[1].Alternative);

  struct Case {
    std::string bytes;
    int line;
    std::string description;
  };
  const std::vector<Case> cases = {
      {"t\r\n{a}\r\na b c\r\nx y\r\n", 3, "009.trt: line 3: the second pair of the alternative line has no space"},
      {"t\r\n{a}\r\nx y\r\nxy\r\n", 4, "009.trt: line 4: the test line has no space"},
      {"t\r\na}\r\nx y\r\nx y\r\n", 2, "009.trt: line 2: the alphabet line lacks \"{\" or \"}\", or \"}\" comes first"},
      {"t\r\n{a}\r\nx y\r\n", 3, "009.trt: line 3: fewer than two tests"},
      {"t\r\n{a}\r\n" + Lines(10) + "\r\n", 13, "009.trt: line 13: more than ten tests"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    dir.Write("009.trt", c.bytes);
    const TTaskFileInfo bad = InspectTaskFile("009.trt");
    ASSERT_TRUE(bad.Error);
    EXPECT_EQ(bad.Error->Line, c.line);
    EXPECT_EQ(DescribeTaskFileError("009.trt", *bad.Error), c.description);
  }
  // A file that cannot be read is described without a line number.
  const TTaskFileInfo missing = InspectTaskFile("404.trt");
  ASSERT_TRUE(missing.Error);
  EXPECT_EQ(DescribeTaskFileError("404.trt", *missing.Error), "404.trt: the file cannot be read");
}

}  // namespace
}  // namespace emu
