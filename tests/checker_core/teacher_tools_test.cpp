// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher's page takes from the checker's commands beside their
// printed lines: the refusals in Russian while the checker's own lines stay,
// grade's rows and similar's pairs as records, how far the work has come, and
// two programs side by side.
#include <gtest/gtest.h>

#include "analysis/checker_commands.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;

// Swaps a and b moving right, stops on the first blank.
const std::string kSwap = Lines({"^ab", "ab", "^N0 bR1 aR1 ", "cm0"});
// The same machine with a detour through a state 2 that does what 1 does.
const std::string kSwapTwoStates = Lines({"^ab", "ab", "^N0 bR2 aR2 ", "^N0 bR1 aR1 ", "cm0"});
// kSwapTwoStates with its states' numbers exchanged and one cell changed.
const std::string kSwapRenumberedChanged = Lines({"^ab", "ab", "^N0 bR2 aR2 ", "^N0 bR1 bR1 ", "cm0"});
// Writes each symbol back, so of kTask it passes only the <> test.
const std::string kKeep = Lines({"^ab", "ab", "^N0 aR1 bR1 ", "cm0"});
const std::string kEmpty = Lines({"^ab", "", "cm0"});
const std::string kErase = Lines({"aab", "x --> y ", "a --> b "});
// kErase with a rule c --> d inserted before a --> b, which becomes rule 3.
const std::string kEraseMore = Lines({"aab", "x --> y ", "c --> d ", "a --> b "});
const std::string kTask = Lines({"Swap", "{a,b}", "ab ba", "aab bba", "<> <>"});

// A file as a command receives it; an unread file carries no bytes.
TNamedBytes File(const std::string& name, const std::string& bytes = "", TFileRead read = TFileRead::Read) {
  return {name, bytes, read};
}

// The page shows a refusal in Russian; the checker's line, its contract, stays as it was.
TEST(TeacherTools, RefusalsInRussianBesideTheCheckersLines) {
  // Each case holds a finished result, run as the list is built, beside the English Err and the
  // RussianErr expected of it.
  struct Case {
    std::string Label;
    TCheckerResult Result;
    std::string Err, RussianErr;
  };
  TMutantsOptions tooLong;
  tooLong.Length = 31;
  // Err stays the checker's English line while RussianErr gives the page's. A line already in
  // Russian is left alone, and where a command adds its own line after a file's, only that added
  // line is translated.
  const std::vector<Case> cases = {
      {"program name", LintCommand(File("notes.txt", kSwap), std::nullopt),
       "notes.txt: not a program file (expected a .trn or .mar file)\n",
       "notes.txt: это не файл программы (нужен файл .trn или .mar).\n"},
      {"task name", TaskCommand(File("t.txt", kTask)), "t.txt: not a task file (expected a .trt or .mrt file)\n",
       "t.txt: это не файл задачи (нужен файл .trt или .mrt).\n"},
      {"Markov program, Turing task", TestCommand(File("e.mar", kErase), File("t.trt", kTask), {}),
       "e.mar: a Markov program cannot be tested against the Turing task t.trt\n",
       "e.mar: программу алгоритма Маркова нельзя проверять задачей машины Тьюринга t.trt.\n"},
      {"Turing program, Markov task", MutantsCommand(File("s.trn", kSwap), File("t.mrt", kTask), {}),
       "s.trn: a Turing program cannot be tested against the Markov task t.mrt\n",
       "s.trn: программу машины Тьюринга нельзя проверять задачей алгоритма Маркова t.mrt.\n"},
      {"task line", TaskCommand(File("t.trt", Lines({"Swap", "{a,b}", "ab ba", "nospace"}))),
       "t.trt: line 4: the test line has no space\n", "t.trt: строка 4: в строке теста нет пробела.\n"},
      {"task of lint", LintCommand(File("s.trn", kSwap), File("t.trt", Lines({"Swap", "{a,b}", "ab ba"}))),
       "t.trt: line 3: fewer than two tests\n", "t.trt: строка 3: меньше двух тестов.\n"},
      {"length", MutantsCommand(File("s.trn", kSwap), File("t.trt", kTask), tooLong),
       "--length must be from 0 to 30, the longest initial word of s.trn's emulator\n",
       "Длина слов должна быть от 0 до 30.\n"},
      {"already Russian", TestCommand(File("e.trn", kEmpty), File("t.trt", kTask), {}),
       "Нет программы. Тестирование невозможно.\n", "Нет программы. Тестирование невозможно.\n"},
      {"no program read", SimilarCommand({File("gone.trn", "", TFileRead::Missing)}, std::nullopt, {}),
       "gone.trn: no such file\nno program could be read\n",
       "gone.trn: no such file\nНи одну программу не удалось прочитать.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(c.Result.Status, kExitError);
    EXPECT_EQ(c.Result.Err, c.Err);
    EXPECT_EQ(c.Result.RussianErr, c.RussianErr);
  }
}

TEST(TeacherTools, GradeRowsAreWhatItPrintsAndItTellsEachProgram) {
  const std::vector<TNamedBytes> programs = {File("swap.trn", kSwap), File("keep.trn", kKeep),
                                             File("e.mar", kErase)};
  TGradeOptions options;
  options.Seed = 3;
  options.Csv = true;
  // Progress is called with the count done and the total, and each call is recorded here for
  // comparison.
  std::vector<std::pair<int, int>> told;
  options.Progress = [&](int done, int total) { told.emplace_back(done, total); };
  const TGradeResult result = GradeCommand(File("t.trt", kTask), programs, options);
  // Three programs make three calls, counting 1 to 3 of 3, the refused Markov program included.
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  ASSERT_EQ(result.Rows.size(), 3u);
  // The rows match what the CSV prints: swap passes 3 of 3 and keep passes 1.
  EXPECT_EQ(result.Out.substr(0, result.Out.find("e.mar")),
            "file,passed,total,error\r\nswap.trn,3,3,\r\nkeep.trn,1,3,\r\n");
  ASSERT_TRUE(result.Rows[1].Tests);
  EXPECT_EQ(result.Rows[1].Tests->Passed, 1);
  // The columns are the same tests in the same order for every program.
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(result.Rows[0].Tests->Rows[t].Initial, result.Rows[1].Tests->Rows[t].Initial);
    EXPECT_TRUE(result.Rows[0].Tests->Rows[t].Passed);
    // keep.trn passes only the <> column, wherever the draw puts it.
    EXPECT_EQ(result.Rows[1].Tests->Rows[t].Passed, result.Rows[1].Tests->Rows[t].Initial == "<>");
  }
  // A refused program has a row without Tests; its refusal keeps the kind, the English line as
  // printed (CSV-quoted in Out) and a Russian line.
  EXPECT_FALSE(result.Rows[2].Tests);
  EXPECT_EQ(result.Rows[2].Refused.Kind, TRefusal::Kinds);
  EXPECT_NE(result.Out.find(CsvField(result.Rows[2].Refused.Line)), std::string::npos);
  EXPECT_EQ(result.Rows[2].Refused.RussianLine().rfind("e.mar: программу алгоритма Маркова", 0), 0u);
}

TEST(TeacherTools, SimilarGivesItsPairsByIndexAndTellsItsWork) {
  // a.trn and c.trn share bytes, gone.trn cannot be read, and b.trn has the model's bytes.
  const std::vector<TNamedBytes> files = {File("a.trn", kSwapTwoStates), File("gone.trn", "", TFileRead::Missing),
                                          File("b.trn", kSwap), File("c.trn", kSwapTwoStates)};
  TSimilarCommandOptions options;
  int last = 0, total = 0;
  // Progress must rise with every call and end at its total.
  options.Progress = [&](int done, int of) {
    EXPECT_GT(done, last);
    last = done;
    total = of;
  };
  const TSimilarCommandResult result = SimilarCommand(files, File("m.trn", kSwap), options);
  EXPECT_EQ(last, total) << "the work is told to its end";
  // Names lists only the programs read, so pair indices skip gone.trn: 0 is a.trn, 1 is b.trn and
  // 2 is c.trn.
  EXPECT_EQ(result.Names, (std::vector<std::string>{"a.trn", "b.trn", "c.trn"}));
  ASSERT_FALSE(result.Found.Pairs.empty());
  const TSimilarPair& first = result.Found.Pairs.front();
  // The first pair is the two identical files, a.trn and c.trn, which also make the first line
  // printed.
  EXPECT_EQ(result.Names[first.A] + " " + result.Names[first.B], "a.trn c.trn");
  EXPECT_EQ(result.Out.rfind("a.trn\tc.trn\t", 0), 0u) << result.Out;
}

// Cells that differ are marked once the states are paired, whatever their numbers.
TEST(TeacherTools, SideBySideMarksOnlyTheChangedCells) {
  std::string refusal;
  // The two programs differ in one cell only; SideBySide fills refusal when it returns nothing.
  const auto turing = SideBySide(File("a.trn", kSwapTwoStates), File("b.trn", kSwapRenumberedChanged), refusal);
  ASSERT_TRUE(turing) << refusal;
  EXPECT_TRUE(turing->Turing);
  // Columns are the alphabet's symbols with the blank first; rows are paired states, each labelled
  // on both sides.
  EXPECT_EQ(turing->Columns, (std::vector<std::string>{"^", "a", "b"}));
  ASSERT_EQ(turing->Rows.size(), 2u);
  int differing = 0;
  for (const TSideBySideRow& row : turing->Rows) {
    EXPECT_FALSE(row.LabelA.empty());
    EXPECT_FALSE(row.LabelB.empty());
    for (size_t c = 0; c < row.Differs.size(); ++c)
      if (row.Differs[c]) {
        ++differing;
        EXPECT_NE(row.A[c], row.B[c]);
      }
  }
  EXPECT_EQ(differing, 1);

  // kEraseMore has one rule more, so the rows align rule by rule with a gap on A's side.
  const auto markov = SideBySide(File("a.mar", kErase), File("b.mar", kEraseMore), refusal);
  ASSERT_TRUE(markov) << refusal;
  ASSERT_EQ(markov->Rows.size(), 3u);
  EXPECT_EQ(markov->Rows[1].LabelA, "") << "the inserted rule stands alone";
  EXPECT_EQ(markov->Rows[1].B[0], "c --> d");
  // Rule 2 of A pairs with rule 3 of B and their equal text marks no difference, while the
  // inserted rule standing alone is marked.
  EXPECT_EQ(markov->Rows[2].LabelA + " " + markov->Rows[2].LabelB, "2 3");
  EXPECT_FALSE(markov->Rows[2].Differs[0]);
  EXPECT_TRUE(markov->Rows[1].Differs[0]);

  // A Turing program and a Markov program are not compared, and refusal holds the page's Russian
  // message.
  EXPECT_FALSE(SideBySide(File("a.trn", kSwap), File("b.mar", kErase), refusal));
  EXPECT_EQ(refusal, "Программы разных эмуляторов или разных алфавитов не сравниваются.");
}

}  // namespace
}  // namespace emu
