// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing programs as programs: the canonical form of a Turing program, the
// structure figures of both emulators, the probe words and the shared-mistake
// figure, and the search of a class for its pairs and groups.
#include "analysis/similarity.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "markov/program_file.h"
#include "tests/similar/program_texts.h"
#include "tests/similar/random_programs.h"
#include "turing/program_file.h"

namespace emu {
namespace {

using test::DataFile;
using test::Lines;
using test::TTrnFile;

TTuringProgram TuringOf(const std::string& bytes) {
  const auto loaded = ParseTuringFile(bytes);
  EXPECT_TRUE(loaded.has_value()) << bytes;
  return loaded ? loaded->Program : TTuringProgram{};
}

TTuringForm FormOf(const std::string& bytes) { return CanonicalTuring(TuringOf(bytes)); }

TMarkovForm MarkovFormOf(const std::vector<std::string>& lines) {
  const auto loaded = ParseMarkovFile(Lines(lines));
  EXPECT_TRUE(loaded.has_value());
  return loaded ? CanonicalMarkov(loaded->Program) : TMarkovForm{};
}

// Rewrites of the bundled string reversal that leave the program as it is.
TEST(SimilarityTest, CanonicalFormIgnoresNumberingAlphabetOrderCommentsAndEmptyStates) {
  const std::string original = DataFile("006_reverse.trn");
  TTrnFile renumbered(original);
  renumbered.Renumber({1, 6, 4, 2, 5, 3});
  renumbered.SetComment(2, "something else");
  renumbered.SetNotes({"A note of my own."});
  TTrnFile reordered(original);
  reordered.ReorderAlphabet("^*BAba");
  const TTuringForm form = FormOf(original);
  EXPECT_EQ(FormOf(renumbered.Bytes()), form);
  EXPECT_EQ(FormOf(reordered.Bytes()), form);
  TTrnFile changed(original);
  changed.SetCell(3, 2, "aR4");
  EXPECT_NE(FormOf(changed.Bytes()), form);
  // Empty states (q2 and q3, one with a comment) count for nothing.
  EXPECT_EQ(FormOf(Lines({"^1", "1", "1R4 1R1 ", "        a comment", "        ", "^L1     ", "cm0"})),
            FormOf(Lines({"^1", "", "1R2 1R1 ", "^L1     ", "cm0"})));
}

TEST(SimilarityTest, CanonicalFormNumbersStatesBreadthFirstAndUnreachedLast) {
  // q1 leads to q4 on the blank and to q3 on 1; q2 is never reached; q4 leads
  // to q5, which has no entries but is a state all the same.
  const TTuringForm form = FormOf(Lines({"^1", "", "^R4 1R3 ", "1N0     ", "^L1     ", "1R5     ", "cm0"}));
  EXPECT_EQ(form.Symbols, "1");
  ASSERT_EQ(form.States, 5);
  EXPECT_EQ(form.Filled, 5);
  const std::vector<TTuringCell> expected = {
      {'^', 'R', 2}, {'1', 'R', 3},  // q1
      {'1', 'R', 4}, {' ', ' ', 0},  // old q4
      {'^', 'L', 1}, {' ', ' ', 0},  // old q3
      {' ', ' ', 0}, {' ', ' ', 0},  // old q5, without entries
      {'1', 'N', 0}, {' ', ' ', 0},  // old q2, never reached
  };
  EXPECT_EQ(form.Cells, expected);
}

// States no move from q1 reaches, renumbered among themselves: q3 leads to q4
// and q5, q4 back to q3; then two alike states (q6, q7) of which only one is
// led into (from q8), so that which of them comes first decides the form.
TEST(SimilarityTest, CanonicalFormOrdersUnreachedStatesByWhatTheyHold) {
  const std::string original =
      Lines({"^1", "", "^R2 1N0 ", "^L1     ", "1R4 ^R5 ", "^L3 1N0 ", "1L5     ", "1N0     ", "1N0     ",
             "^R6     ", "cm0"});
  const TTuringForm form = FormOf(original);
  for (const std::vector<int>& number : std::vector<std::vector<int>>{
           {1, 2, 5, 3, 4, 6, 7, 8}, {1, 2, 4, 5, 3, 6, 7, 8}, {1, 2, 3, 4, 5, 7, 6, 8}, {1, 8, 6, 3, 7, 2, 5, 4}}) {
    TTrnFile renumbered(original);
    renumbered.Renumber(number);
    EXPECT_EQ(FormOf(renumbered.Bytes()), form) << testing::PrintToString(number);
  }
  // Twelve alike dead states (too many to try in every order), one of them led
  // into from q14: which one that is must not matter.
  std::vector<std::string> lines = {"^1", "", "1R1     "};
  for (int q = 2; q <= 13; ++q) lines.push_back("^N0     ");
  lines.insert(lines.end(), {"^R5     ", "cm0"});
  const TTuringForm dead = FormOf(Lines(lines));
  for (const std::vector<int>& number : std::vector<std::vector<int>>{
           {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 14}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2, 14}}) {
    TTrnFile renumbered(Lines(lines));
    renumbered.Renumber(number);
    EXPECT_EQ(FormOf(renumbered.Bytes()), dead) << testing::PrintToString(number);
  }
  // A dead state leading into six states without entries: they are numbered
  // by the walk from it, in its column order, whatever their numbers.
  const std::string fan = Lines({"^abAB*", "", "^N0                     ", "^R3 aR4 bR5 AR6 BR7 *R8 ", "cm0"});
  const TTuringForm fanned = FormOf(fan);
  for (const std::vector<int>& number :
       std::vector<std::vector<int>>{{1, 2, 8, 7, 6, 5, 4, 3}, {1, 2, 5, 3, 8, 4, 7, 6}}) {
    TTrnFile renumbered(fan);
    renumbered.Renumber(number);
    EXPECT_EQ(FormOf(renumbered.Bytes()), fanned) << testing::PrintToString(number);
  }
}

// A state whose cells are all gone is still a state: a cell that leads into it
// equals a cell that leads into the state paired with it.
TEST(SimilarityTest, AStateWithoutEntriesIsPairedLikeAnyOther) {
  struct TCase {
    const char* Name;
    std::vector<std::string> A, B;
    TFigure Expected;
  };
  const std::vector<TCase> cases = {
      {"q1 emptied, q2 leading into it", {"^1", "", "1R2     ", "1R1     ", "cm0"},
       {"^1", "", "        ", "1R1     ", "cm0"}, {1, 2}},
      {"the last state emptied", {"^1", "", "^R2 1R1 ", "^L3     ", "1N0     ", "cm0"},
       {"^1", "", "^R2 1R1 ", "^L3     ", "        ", "cm0"}, {3, 4}},
      {"the last state emptied and renumbered", {"^1", "", "^R2 1R1 ", "^L3     ", "1N0     ", "cm0"},
       {"^1", "", "^R3 1R1 ", "        ", "^L2     ", "cm0"}, {3, 4}},
      {"two states emptied, each led into once", {"^1", "", "^R2 1R3 ", "1N0     ", "^N0     ", "cm0"},
       {"^1", "", "^R3 1R2 ", "        ", "        ", "cm0"}, {2, 4}},
  };
  for (const TCase& c : cases) {
    const TTuringForm a = FormOf(Lines(c.A));
    const TTuringForm b = FormOf(Lines(c.B));
    EXPECT_EQ(TuringStructure(a, b), c.Expected) << c.Name;
    EXPECT_EQ(TuringStructure(b, a), c.Expected) << c.Name;
  }
}

TEST(SimilarityTest, OneChangedCellCostsThatCellAlone) {
  struct TCase {
    const char* Name;
    const char* Example;
    int State, Column;
    std::string Text;
    int LostPart, AddedWhole;
  };
  const std::vector<TCase> cases = {
      {"a symbol written", "006_reverse.trn", 3, 2, "bR3", 1, 0},
      {"a move", "004_copy_unary.trn", 4, 2, "1L4", 1, 0},
      // q5 was numbered third, from q2's blank; now no move reaches it and q6
      // takes its place in the breadth-first order.
      {"a next state that reorders the numbering", "006_reverse.trn", 2, 1, "^R6", 1, 0},
      {"a next state that reorders the numbering", "004_copy_unary.trn", 2, 1, "^R4", 1, 0},
      {"a cell cleared", "006_reverse.trn", 3, 3, "", 1, 0},
      {"a cell added", "003_add_unary.trn", 3, 1, "1L2", 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " in " + c.Example);
    const std::string original = DataFile(c.Example);
    TTrnFile changed(original);
    changed.SetCell(c.State, c.Column, c.Text);
    const TTuringForm a = FormOf(original);
    const int filled = TTrnFile(original).Filled();
    const TFigure expected{filled - c.LostPart, filled + c.AddedWhole};
    EXPECT_EQ(TuringStructure(a, FormOf(changed.Bytes())), expected);
    EXPECT_EQ(TuringStructure(FormOf(changed.Bytes()), a), expected);
    if (changed.States() < 3) continue;
    std::vector<int> number(changed.States());  // and the copy renumbered on top
    std::iota(number.begin(), number.end(), 1);
    std::reverse(number.begin() + 1, number.end());
    changed.Renumber(number);
    EXPECT_EQ(TuringStructure(a, FormOf(changed.Bytes())), expected);
  }
}

// Random programs of 10 to 20 states, renumbered, with one cell's move or next
// state changed: no pairing can do better than losing that cell, and the one
// found loses no more.
TEST(SimilarityTest, OneChangedCellCostsOneCellInRandomPrograms) {
  std::mt19937 random(20261216);
  for (int trial = 0; trial < 300; ++trial) {
    const TTuringProgram a = test::RandomTuringProgram(random, "^01x");
    TTuringProgram b = test::RenumberedProgram(a, random);
    const int states = test::LastState(b);
    const int s = 1 + static_cast<int>(random() % states);
    TTuringCell& cell = b.Table[s][1];
    if (random() % 2 == 0) {
      cell.Move = cell.Move == 'L' ? 'R' : 'L';
    } else {
      cell.Next = static_cast<uint8_t>(1 + (cell.Next + random() % (states - 1)) % states);
    }
    const TTuringForm formA = CanonicalTuring(a);
    const TFigure figure = TuringStructure(formA, CanonicalTuring(b));
    EXPECT_EQ(figure.Whole, formA.Filled) << "trial " << trial;
    EXPECT_GE(figure.Part, formA.Filled - 1) << "trial " << trial;
  }
}

TEST(SimilarityTest, MarkovRulesAreComparedAsSequences) {
  const std::vector<std::string> reverse = SplitFileLines(DataFile("006_reverse.mar"));  // eleven rules
  std::vector<std::string> moved = reverse;
  std::rotate(moved.begin() + 1, moved.begin() + 2, moved.begin() + 5);  // rule 1 after rule 4
  moved[4] = "*aa --> a*a";                                              // its comment gone
  std::vector<std::string> commented = reverse;
  for (int rule = 1; rule <= 11; ++rule) commented[rule] += " (mine)";
  commented.back() = "Another note.";
  std::vector<std::string> changed = reverse;
  changed[7] = "*# --> ";  // terminal no more
  std::vector<std::string> shorter(reverse.begin(), reverse.begin() + 5);
  shorter.push_back("  ");
  struct TCase {
    const char* Name;
    std::vector<std::string> Lines;
    TFigure Expected;
  };
  const std::vector<TCase> cases = {
      {"the same rules, other comments and notes", commented, {22, 22}},
      {"a rule moved and its comment dropped", moved, {20, 22}},
      {"a rule ordinary instead of terminal", changed, {20, 22}},
      {"the first four rules alone", shorter, {8, 15}},
  };
  const TMarkovForm original = MarkovFormOf(reverse);
  for (const TCase& c : cases) EXPECT_EQ(MarkovStructure(original, MarkovFormOf(c.Lines)), c.Expected) << c.Name;
}

TEST(SimilarityTest, ProbeWordsAreShortLexOverTheSortedSymbols) {
  EXPECT_EQ(ProbeWords("10", 7), (std::vector<std::string>{"", "0", "1", "00", "01", "10", "11"}));
  EXPECT_EQ(ProbeWords("", 300), std::vector<std::string>{""});
  const std::vector<std::string> words = ProbeWords("abc");
  ASSERT_EQ(words.size(), 300u);
  EXPECT_EQ(words[13], "aaa");
  EXPECT_EQ(words.back().size(), 5u);
  // "<>" is the empty word's notation in a test, so it is never asked.
  EXPECT_EQ(ProbeWords("<>", 7), (std::vector<std::string>{"", "<", ">", "<<", "><", ">>", "<<<"}));
}

// Answers written as a test writes them: "<l>" for an abnormal end.
std::vector<TProbeAnswer> Answers(const std::vector<std::string>& written) {
  std::vector<TProbeAnswer> answers;
  for (const std::string& word : written) answers.push_back(word == "<l>" ? TProbeAnswer{true, ""} : TProbeAnswer{false, word});
  return answers;
}

TEST(SimilarityTest, SharedMistakesCountIdenticalWrongAnswersWhereEitherIsWrong) {
  const std::vector<std::string> model = {"0", "1", "0", "1"};
  struct TCase {
    const char* Name;
    std::vector<std::string> A, B;
    TFigure Expected;
  };
  const std::vector<TCase> cases = {
      {"both correct", model, model, {0, 0}},
      {"the same mistakes", {"1", "1", "<l>", "1"}, {"1", "1", "<l>", "1"}, {2, 2}},
      {"one wrong alone", {"1", "1", "0", "1"}, model, {0, 1}},
      {"wrong differently", {"1", "1", "0", "1"}, {"", "1", "0", "1"}, {0, 1}},
      {"one shared, one not", {"1", "1", "1", "1"}, {"1", "1", "0", "0"}, {1, 3}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SharedMistakes(Answers(c.A), Answers(c.B), Answers(model)), c.Expected) << c.Name;
}

TEST(SimilarityTest, ProbeRunsAnswerAsTestsDo) {
  // Stands on an a for ever, stops at once on the blank.
  const TTuringProgram walk = TuringOf(Lines({"^a", "", "^N0 aN1 ", "cm0"}));
  EXPECT_EQ(TuringAnswers(walk, {"", "a"}), Answers({"", "<l>"}));
  const auto erase = ParseMarkovFile(Lines({"abcab", "a --> ", "  "}));
  ASSERT_TRUE(erase);
  EXPECT_EQ(MarkovAnswers(erase->Program, {"", "ab", "ba"}), Answers({"", "b", "b"}));
  EXPECT_EQ(MarkovInputSymbols(erase->Program), "abc");
  const auto noWord = ParseMarkovFile(Lines({"", "*b --> a*", "ba |-> ", "  "}));
  ASSERT_TRUE(noWord);
  EXPECT_EQ(MarkovInputSymbols(noWord->Program), "*ab");
}

// A Markov program may stop with the very word "<l>"; that is an answer like
// any other, not the end of one that loops.
TEST(SimilarityTest, AWordSpelledLikeAnAbnormalEndIsNotOne) {
  const auto model = ParseMarkovFile(Lines({"a", "a |-> b", "  "}));
  const auto spells = ParseMarkovFile(Lines({"a", "a |-> <l>", "  "}));
  const auto loops = ParseMarkovFile(Lines({"a", "a --> a", "  "}));
  ASSERT_TRUE(model && spells && loops);
  const std::vector<std::string> words = {"a"};
  const std::vector<TProbeAnswer> spelled = MarkovAnswers(spells->Program, words);
  const std::vector<TProbeAnswer> looped = MarkovAnswers(loops->Program, words);
  EXPECT_EQ(spelled, (std::vector<TProbeAnswer>{{false, "<l>"}}));
  EXPECT_EQ(looped, (std::vector<TProbeAnswer>{{true, ""}}));
  EXPECT_EQ(SharedMistakes(spelled, looped, MarkovAnswers(model->Program, words)), (TFigure{0, 1}));
}

TSimilarProgram TuringEntry(const std::string& bytes) {
  TSimilarProgram program;
  program.Turing = FormOf(bytes);
  program.Group = TuringGroup(*program.Turing);
  program.Bytes = bytes;
  return program;
}

TSimilarProgram MarkovEntry(const std::string& bytes) {
  TSimilarProgram program;
  program.Markov = CanonicalMarkov(ParseMarkovFile(bytes)->Program);
  program.Group = MarkovGroup();
  program.Bytes = bytes;
  return program;
}

// A class of the bundled examples with copies among them, searched pair by
// pair and through MinHash signatures alike.
TEST(SimilarityTest, FindSimilarReportsPairsAndGroups) {
  const std::string reverse = DataFile("006_reverse.trn");
  TTrnFile renumbered(reverse);
  renumbered.Renumber({1, 5, 3, 4, 2, 6});
  TTrnFile changed(reverse);
  changed.SetCell(2, 1, "^R6");
  const std::string copyUnary = DataFile("004_copy_unary.trn");
  TTrnFile copyReordered(copyUnary);
  copyReordered.ReorderAlphabet("^*a1");
  std::vector<TSimilarProgram> programs = {
      TuringEntry(reverse),                      // 0
      TuringEntry(DataFile("002_inc_binary.trn")),  // 1
      TuringEntry(renumbered.Bytes()),           // 2
      MarkovEntry(DataFile("006_reverse.mar")),  // 3
      TuringEntry(copyUnary),                    // 4
      TuringEntry(changed.Bytes()),              // 5
      TuringEntry(reverse),                      // 6
      MarkovEntry(DataFile("006_reverse.mar")),  // 7
      TuringEntry(copyReordered.Bytes()),        // 8
      TuringEntry(Lines({"^abAB*", "", "cm0"})),  // 9: empty, paired with nothing
      TuringEntry(Lines({"^abAB*", "", "", "cm0"})),  // 10: empty as well
  };
  const int filled = renumbered.Filled();
  const int copyFilled = copyReordered.Filled();
  // 0, 2 and 6 are one program: paired through 0 alone, and 5 with 0 alone.
  const std::vector<TSimilarPair> expected = {
      {0, 2, {filled, filled}, std::nullopt, TPairKind::Renumbered},
      {0, 6, {filled, filled}, std::nullopt, TPairKind::Identical},
      {3, 7, {22, 22}, std::nullopt, TPairKind::Identical},
      {4, 8, {copyFilled, copyFilled}, std::nullopt, TPairKind::Renumbered},
      {0, 5, {filled - 1, filled}, std::nullopt, TPairKind::Similar},
  };
  const std::vector<std::vector<int>> groups = {{0, 2, 5, 6}, {3, 7}, {4, 8}};
  for (const size_t exactLimit : {size_t{3000}, size_t{0}}) {
    SCOPED_TRACE(exactLimit == 0 ? "MinHash" : "pair by pair");
    TSimilarOptions options;
    options.ExactLimit = exactLimit;
    const TSimilarResult result = FindSimilar(programs, options);
    ASSERT_EQ(result.Pairs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(result.Pairs[i].A, expected[i].A) << i;
      EXPECT_EQ(result.Pairs[i].B, expected[i].B) << i;
      EXPECT_EQ(result.Pairs[i].Structure, expected[i].Structure) << i;
      EXPECT_EQ(result.Pairs[i].Kind, expected[i].Kind) << i;
      EXPECT_FALSE(result.Pairs[i].Mistakes) << i;
    }
    EXPECT_EQ(result.Groups, groups);
  }
}

TEST(SimilarityTest, AThresholdOfZeroPairsEveryProgramOfAGroupAndNoOther) {
  const std::vector<TSimilarProgram> programs = {
      TuringEntry(DataFile("002_inc_binary.trn")),  // ^01
      MarkovEntry(DataFile("004_sort_ab.mar")),
      TuringEntry(DataFile("005_parity.trn")),     // ^01
      TuringEntry(DataFile("001_inc_unary.trn")),  // ^1
      MarkovEntry(DataFile("005_erase_a.mar")),
  };
  TSimilarOptions options;
  options.Threshold = 0;
  const TSimilarResult result = FindSimilar(programs, options);
  std::vector<std::pair<int, int>> pairs;
  for (const TSimilarPair& pair : result.Pairs) pairs.emplace_back(pair.A, pair.B);
  std::sort(pairs.begin(), pairs.end());
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 2}, {1, 4}}));
}

}  // namespace
}  // namespace emu
