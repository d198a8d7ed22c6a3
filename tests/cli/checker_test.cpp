// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's run and report commands on Turing programs, and its refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp1251.h"
#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"
#include "turing/program_file.h"
#include "turing/report.h"

namespace emu {
namespace {

using test::Lines;

// Binary increment: runs to the end of the word, then adds one from the right.
const std::string kIncrement =
    Lines({"^01", "1011", "^L2 0R1 1R1 to the end", "1N0 1N0 0L2 carry", "cm0", "Binary plus one."});

class CheckerTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    // The increment program lists its symbols as ^01, so each rule row has columns for blank, 0
    // and 1: state 1 moves right over digits and turns left at the blank, and state 2 turns 1 into
    // 0 going left and stops on the first 0 or blank, which it writes as 1.
    dir_.Write("inc.trn", kIncrement);
    // Moves right on blank and on a alike and never stops, so the word grows until the tape runs
    // out.
    dir_.Write("right.trn", Lines({"^a", "a", "aR1 aR1 ", "cm0"}));
    // States 1 and 2 hand the cell to each other without moving, a loop that only the step limit
    // ends.
    dir_.Write("loop.trn", Lines({"^a", "a", "    aN2 ", "    aN1 ", "cm0"}));
    // Has the same shape as loop.trn, but the move is written as a lowercase r, and the checker
    // refuses the file as damaged.
    dir_.Write("broken.trn", Lines({"^a", "a", "    ar1 ", "cm0"}));
    // A sound program whose doubled extension alone makes its name unacceptable.
    dir_.Write("twice.trn.trn", kIncrement);
  }
};

TEST_F(CheckerTest, RunPrintsWordStepsAndEnd) {
  struct Row {
    std::vector<std::string> args;
    int exit;
    std::string out;
  };
  // Traced from the rules: 1011 takes four moves right, a turn at the blank, two carries and a
  // final write, which is 8 steps to 1100. With --word "1 1 1" the result and step count match the
  // word 111, and the empty word gives blank to 1 in 2 steps. Status 1 marks a run that went off
  // the tape or hit the step limit.
  const std::vector<Row> rows = {
      {{"run", "inc.trn"}, 0, "word: 1100\nsteps: 8\nend: halted\n"},
      {{"run", "inc.trn", "--word", "1 1 1"}, 0, "word: 1000\nsteps: 8\nend: halted\n"},
      {{"run", "inc.trn", "--word", ""}, 0, "word: 1\nsteps: 2\nend: halted\n"},
      {{"run", "right.trn"}, 1, "word: " + std::string(122, 'a') + "\nsteps: 121\nend: off-tape\n"},
      {{"run", "loop.trn"}, 1, "word: a\nsteps: 500\nend: step-limit\n"},
  };
  for (const Row& row : rows) {
    // The last argument labels a failure with the file or the --word value.
    EXPECT_EQ(Check(row.args), row.exit) << row.args.back();
    EXPECT_EQ(out_, row.out) << row.args.back();
    EXPECT_EQ(err_, "") << row.args.back();
  }
}

TEST_F(CheckerTest, RunRefusesAWordAsTheWindowDoes) {
  // Я is not among the program's symbols. The expected text is built in Windows-1251 and then
  // converted, so it must match the checker's UTF-8 output byte for byte.
  EXPECT_EQ(Check({"run", "inc.trn", "--word", "10Я1"}), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, Cp1251ToUtf8(Win("Ошибка: символа '") + Win("Я") + "'" + Win(" нет в алфавите.")) + "\n");

  // 31 ones is one more than the 30 the message names, even though every symbol in the word is
  // allowed.
  EXPECT_EQ(Check({"run", "inc.trn", "--word", std::string(31, '1')}), 2);
  EXPECT_EQ(err_, Cp1251ToUtf8(Win("Ошибка: допустимo не более ") + "30" + Win(" символов.")) + "\n");

  // A character the files cannot hold is named as typed, never as "?".
  dir_.Write("mark.trn", Lines({"^1?", "1", "1N0 ", "cm0"}));
  // mark.trn allows ? as a symbol, so a checker that turned an unrepresentable character into ?
  // would accept these words. Well-formed UTF-8 characters must come back as typed, and bytes that
  // are not valid UTF-8 must come back as backslash escapes.
  const std::vector<std::pair<std::string, std::string>> foreign = {
      {"1→1", "→"}, {"1 中", "中"}, {"1\xFF" "1", "\\xFF"}, {"?\xC3", "\\xC3"}, {"1\xC2\x98", "\xC2\x98"}};
  for (const auto& [word, named] : foreign) {
    EXPECT_EQ(Check({"run", "mark.trn", "--word", word}), 2) << word;
    EXPECT_EQ(out_, "");
    // This message is a plain UTF-8 literal rather than converted text, because the named part
    // cannot pass through Windows-1251.
    EXPECT_EQ(err_, "Ошибка: символа '" + named + "' нет в алфавите.\n") << word;
  }
}

TEST_F(CheckerTest, RefusesFilesItCannotUse) {
  const std::string damaged = Cp1251ToUtf8(Win("Файл ") + "broken.trn" + Win(" поврежден.")) + "\n";
  // Both commands answer each cause with status 2: damaged contents, a missing file or a rejected
  // name.
  for (const char* command : {"run", "report"}) {
    EXPECT_EQ(Check({command, "broken.trn"}), 2) << command;
    EXPECT_EQ(err_, damaged) << command;
    EXPECT_EQ(out_, "");

    EXPECT_EQ(Check({command, "absent.trn"}), 2) << command;
    // For a missing file only the file's name is required in the message, not its wording.
    EXPECT_NE(err_.find("absent.trn"), std::string::npos) << err_;

    // A sound file under a name the open dialog refuses is not called damaged.
    EXPECT_EQ(Check({command, "twice.trn.trn"}), 2) << command;
    EXPECT_EQ(err_, Cp1251ToUtf8(Win("Неверное имя файла.")) + "\n") << command;
  }
  EXPECT_EQ(Check({"run"}), 2) << "a missing argument is bad usage";
  EXPECT_EQ(Check({"frobnicate"}), 2);
}

TEST_F(CheckerTest, ReportToStandardOutputAndToAFile) {
  const auto loaded = ParseTuringFile(kIncrement);
  ASSERT_TRUE(loaded);
  const std::string path = (dir_.Path() / "inc.trn").lexically_normal().string();
  // The expected report is built by the report library itself for the file's normalized full path,
  // so this test pins how the command reaches the report rather than the report's layout.
  const std::string expected = BuildTuringReport(loaded->Program, path, loaded->CommentLines, 1);
  // Guards the expectation itself: the note line must be in it, ending in CRLF.
  ASSERT_NE(expected.find("Binary plus one.\r\n"), std::string::npos);

  EXPECT_EQ(Check({"report", "inc.trn"}), 0);
  EXPECT_EQ(out_, expected);

  // An existing file longer than nothing shows that -o replaces it whole, since a leftover tail
  // would break the equality below.
  dir_.Write("report.txt", "old text that is longer than nothing");
  EXPECT_EQ(Check({"report", "inc.trn", "-o", "report.txt"}), 0);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(dir_.Read("report.txt"), expected) << "the file is replaced";

  EXPECT_EQ(Check({"report", "inc.trn", "-o", "no/such/dir/report.txt"}), 2);
}

TEST_F(CheckerTest, ReportKeepsEveryNoteOfTheFile) {
  // The second line, the word, is empty, and the notes after cm0 include an indented one.
  dir_.Write("notes.trn", Lines({"^a", "", "aN0 ", "cm0", "first", "  indented", "third"}));
  EXPECT_EQ(Check({"report", "notes.trn"}), 0);
  // The notes keep their order and leading spaces, framed by lines holding one space, all ending
  // in CRLF.
  EXPECT_NE(out_.find(" \r\nfirst\r\n  indented\r\nthird\r\n \r\n"), std::string::npos) << out_;
}

// Paths with Cyrillic folders and file names reach every line that names them
// as they were given (UTF-8), never read as Windows-1251 text.
TEST_F(CheckerTest, CyrillicPathsStayAsGivenInEveryCommand) {
  std::filesystem::create_directories(dir_.Path() / "Решения");
  std::filesystem::create_directories(dir_.Path() / "Задачи");
  // Both the folders and the files have Cyrillic names, so every command meets non-ASCII paths in
  // its arguments and its output.
  const std::string program = "Решения/Программа.trn", copy = "Решения/Копия.trn", task = "Задачи/Задача.trt";
  dir_.Write(program, Lines({"^a", "a", "^N0 aR1 ", "cm0"}));
  dir_.Write(copy, Lines({"^a", "a", "^N0 aR1 ", "cm0"}));
  // The program leaves "a" as it was: line 3 fails.
  dir_.Write(task, Lines({"Task", "{a}", "a aa", "<> <>"}));
  struct Row {
    std::vector<std::string> args;
    int exit;
    // An empty part matches anywhere, because find of an empty string returns 0, so it leaves that
    // stream unchecked.
    std::string out, err;  // a part of each
  };
  // grade takes the task before the program, similar is given the folder and must name the copy,
  // and run names the missing path exactly as it was passed.
  const std::vector<Row> rows = {
      {{"lint", program, task}, 1, "test-fails\t" + task + ":3\t", ""},
      {{"mutants", program, task}, 2, "", task + ":3: "},
      {{"grade", task, program, "--seed", "1"}, 0, program + "\t1\t2\n", ""},
      {{"test", program, task, "--seed", "1"}, 1, "task: Task\n", ""},
      {{"similar", "Решения"}, 1, copy, ""},
      {{"run", "Решения/Нет.trn"}, 2, "", "Решения/Нет.trn: no such file"},
      {{"diagram", program, "-o", "Решения/Схема.dot"}, 0, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args[0]);
    EXPECT_EQ(Check(row.args), row.exit) << err_;
    EXPECT_NE(out_.find(row.out), std::string::npos) << out_;
    EXPECT_NE(err_.find(row.err), std::string::npos) << err_;
  }
  // The diagram row writes to a file, so its arrival is checked on disk under the Cyrillic name.
  EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "Решения/Схема.dot"));
}

}  // namespace
}  // namespace emu
