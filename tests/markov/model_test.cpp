// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov model: what a slot's marker means, the empty program, compacting
// the rules, storing a rule, the typed initial word and the new-program defaults.
#include <gtest/gtest.h>

#include "tests/markov/algorithm_builder.h"

namespace emu {
namespace {

using test::MakeAlgorithm;

// The three predicates are independent: the last two rows show a marker that is terminal without
// being occupied, and one that is neither occupied nor an empty slot.
TEST(SlotPredicates, ReadTheMarker) {
  struct Row {
    std::string type;
    bool occupied;
    bool terminal;
    bool empty;
  };
  const Row rows[] = {
      {kOrdinaryMarker, true, false, false}, {kTerminalMarker, true, true, false},
      {EmptySlotMarker, false, false, true},
      {" -->b", true, false, false},  // a file line without the blank after the arrow
      {"  |  ", false, true, false},  {"    ", false, false, false},
  };
  for (const Row& row : rows) {
    TMarkovRule rule;
    rule.RuleType = row.type;
    EXPECT_EQ(IsOccupied(rule), row.occupied) << "'" << row.type << "'";
    EXPECT_EQ(IsTerminal(rule), row.terminal) << "'" << row.type << "'";
    EXPECT_EQ(IsEmptySlot(rule), row.empty) << "'" << row.type << "'";
  }
}

// Only slot markers count; neither the initial word nor the comments flag makes a program
// non-empty.
TEST(IsProgramEmpty, OnlyTheSlotsCount) {
  TMarkovAlgorithm algorithm = MakeAlgorithm({}, "abc");
  algorithm.Program.HasComments = true;
  EXPECT_TRUE(IsProgramEmpty(algorithm.Program)) << "an initial word alone is no program";

  // A rule with both parts empty still occupies its slot.
  StoreRule(algorithm.Program, 50, "", kOrdinaryMarker, "", "");
  EXPECT_FALSE(IsProgramEmpty(algorithm.Program)) << "a rule with both parts empty in the last slot";

  // Once the marker is back to EmptySlotMarker, the comment left in the slot does not count.
  algorithm.Program.Rules[50].RuleType = EmptySlotMarker;
  algorithm.Program.Rules[50].Comment = "note";
  EXPECT_TRUE(IsProgramEmpty(algorithm.Program)) << "a free slot with a comment";
}

// Occupied slots 3, 7 and 50 move to 1, 2 and 3 in their old order, with comments and markers
// kept.
TEST(CompactRules, MovesOccupiedSlotsDownInOrder) {
  TMarkovProgram program;
  StoreRule(program, 3, "a", kOrdinaryMarker, "b", "first");
  StoreRule(program, 7, "", kTerminalMarker, "", "");
  StoreRule(program, 50, "c", kOrdinaryMarker, "d", "last");
  // Slot 12 is free, so its stray text is dropped: every slot from 4 on ends up equal to a default
  // rule.
  program.Rules[12].LeftPart = "stray";  // text in a free slot goes with the slot
  const TMarkovRule first = program.Rules[3];
  const TMarkovRule second = program.Rules[7];
  const TMarkovRule third = program.Rules[50];

  CompactRules(program);
  EXPECT_EQ(program.Rules[1], first);
  EXPECT_EQ(program.Rules[2], second);
  EXPECT_EQ(program.Rules[3], third);
  for (int s = 4; s <= MaxRules; ++s) EXPECT_EQ(program.Rules[s], TMarkovRule{}) << "slot " << s;

  // Compacting again changes nothing.
  CompactRules(program);
  EXPECT_EQ(program.Rules[3], third) << "a compact program stays as it is";
}

// Spaces are removed from both parts, the comment is trimmed with inner runs of spaces collapsed
// to one, and each field is cut to 40 characters.
TEST(StoreRule, NormalisesAndCutsEachField) {
  const std::string fortyFive(45, 'x');
  struct Row {
    std::string left, type, right, comment;
    TMarkovRule stored;
  };
  // The marker is not checked or normalised; the odd " -->b" is stored as it was given.
  const Row rows[] = {
      {"a b", kOrdinaryMarker, " c d ", "  two   words  ", {"ab", kOrdinaryMarker, "cd", "two words"}},
      {"", kTerminalMarker, "", "", {"", kTerminalMarker, "", ""}},
      {fortyFive, kOrdinaryMarker, fortyFive, fortyFive,
       {std::string(40, 'x'), kOrdinaryMarker, std::string(40, 'x'), std::string(40, 'x')}},
      {"a", " -->b", "", "", {"a", " -->b", "", ""}},  // the marker is stored as given
  };
  for (const Row& row : rows) {
    TMarkovProgram program;
    StoreRule(program, 4, row.left, row.type, row.right, row.comment);
    EXPECT_EQ(program.Rules[4], row.stored) << row.left << row.type << row.right;
  }
}

// HasComments is set by any non-blank comment; ShortComments holds while every comment is at most
// 21 characters after trimming, and 22 clears it.
TEST(StoreRule, KeepsTheCommentFlags) {
  struct Row {
    std::string comment;
    bool hasComments;
    bool shortComments;
  };
  const Row rows[] = {
      {"", false, true},
      {"   ", false, true},
      {std::string(21, 'c'), true, true},
      {std::string(22, 'c'), true, false},
      {" " + std::string(21, 'c') + "  ", true, true},  // measured after trimming
  };
  for (const Row& row : rows) {
    TMarkovProgram program;
    StoreRule(program, 1, "a", kOrdinaryMarker, "b", row.comment);
    EXPECT_EQ(program.HasComments, row.hasComments) << "'" << row.comment << "'";
    EXPECT_EQ(program.ShortComments, row.shortComments) << "'" << row.comment << "'";
  }

  // Both flags only move one way, so a later rule without a comment does not undo them.
  TMarkovProgram program;
  StoreRule(program, 1, "a", kOrdinaryMarker, "b", std::string(30, 'c'));
  StoreRule(program, 2, "a", kOrdinaryMarker, "b", "");
  EXPECT_TRUE(program.HasComments) << "a later rule without a comment does not clear the flag";
  EXPECT_FALSE(program.ShortComments);
}

// Spaces are removed before the length check, so up to 44 letters are accepted; 44 a's plus " b"
// is 45 letters and is refused.
TEST(AcceptInitialWord, RemovesSpacesAndRefusesLongWords) {
  struct Row {
    std::string typed;
    bool accepted;
    std::string word;  // InitialWord and CurrentWord afterwards
  };
  const std::string fortyFour(44, 'a');
  const Row rows[] = {
      {"a b", true, "ab"},
      {"", true, ""},
      {"   ", true, ""},
      {fortyFour, true, fortyFour},
      {" " + fortyFour + " ", true, fortyFour},
      {std::string(45, 'a'), false, "old"},
      {fortyFour + " b", false, "old"},
  };
  // A refused word leaves both words at "old", and acceptance never sets Modified.
  for (const Row& row : rows) {
    TMarkovAlgorithm algorithm = MakeAlgorithm({}, "old");
    EXPECT_EQ(AcceptInitialWord(algorithm, row.typed), row.accepted) << "'" << row.typed << "'";
    EXPECT_EQ(algorithm.Program.InitialWord, row.word) << "'" << row.typed << "'";
    EXPECT_EQ(algorithm.Run.CurrentWord, row.word) << "'" << row.typed << "'";
    EXPECT_FALSE(algorithm.Modified);
  }
}

// Everything is set to something stale first, so each check below shows ResetProgram clearing it.
TEST(ResetProgram, GivesAnEmptyNewProgram) {
  TMarkovAlgorithm algorithm = MakeAlgorithm({{1, "a", kOrdinaryMarker, "b"}}, "ab");
  StoreRule(algorithm.Program, 9, "x", kTerminalMarker, "y", std::string(30, 'c'));
  algorithm.Modified = true;
  algorithm.Run.TransformationLog = "ab (1,1)-> bb";
  algorithm.Run.CurrentRule = 1;
  TRunStatus status;
  status.TopRow = 7;
  TCommentLines comments;
  comments[1] = "note";
  comments[2] = kCommentTerminator;
  std::string fileName = "/home/student/a.mar";

  ResetProgram(algorithm, status, comments, fileName);
  EXPECT_TRUE(IsProgramEmpty(algorithm.Program));
  for (int s = 1; s <= MaxRules; ++s) EXPECT_EQ(algorithm.Program.Rules[s], TMarkovRule{}) << "slot " << s;
  EXPECT_EQ(algorithm.Program.InitialWord, "");
  EXPECT_EQ(algorithm.Run.CurrentWord, "");
  EXPECT_EQ(algorithm.Run.TransformationLog, "");
  EXPECT_EQ(algorithm.Run.CurrentRule, 0);
  EXPECT_FALSE(algorithm.Program.HasComments);
  EXPECT_TRUE(algorithm.Program.ShortComments);
  EXPECT_FALSE(algorithm.Modified);
  EXPECT_EQ(comments[1], kCommentTerminator);
  EXPECT_EQ(comments[2], "");
  EXPECT_EQ(fileName, "");
  EXPECT_FALSE(status.Running);
  EXPECT_EQ(status.TopRow, 1);
}

}  // namespace
}  // namespace emu
