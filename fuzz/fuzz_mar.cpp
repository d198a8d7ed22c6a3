// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program-file reader on any bytes: it refuses or reads, and what it
// reads is a program the window can hold; written and read back it is the same
// program. (A marker cut short at the end of its line, " -->", is kept as read
// and written so, and reads back whole: the bytes may change once, the rules
// do not.)
#include "fuzz/fuzz_check.h"
#include "markov/program_file.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto loaded = ParseMarkovFile(fuzz::Bytes(data, size));
  if (!loaded) return 0;
  const TMarkovProgram& program = loaded->Program;
  fuzz::Require(program.InitialWord.size() <= static_cast<size_t>(MaxInitialWordLength), "word of at most 44");
  fuzz::Require(program.InitialWord.find(' ') == std::string::npos, "no space in the word");
  for (int slot = 1; slot <= MaxRules; ++slot) {
    const TMarkovRule& rule = program.Rule(slot);
    fuzz::Require(rule.LeftPart.size() <= static_cast<size_t>(RuleFieldCapacity), "left part fits");
    fuzz::Require(rule.RightPart.size() <= static_cast<size_t>(RuleFieldCapacity), "right part fits");
    fuzz::Require(rule.Comment.size() <= static_cast<size_t>(RuleFieldCapacity), "comment fits");
    fuzz::Require(rule.LeftPart.find(' ') == std::string::npos && rule.RightPart.find(' ') == std::string::npos,
                  "no space in the parts");
  }

  TMarkovAlgorithm algorithm;
  TRunStatus status;
  TCommentLines comments;
  std::string name;
  ApplyMarkovProgram(algorithm, status, comments, name, *loaded, "fuzz.mar");
  const std::string written = BuildMarkovFile(algorithm.Program, comments);
  const auto reread = ParseMarkovFile(written);
  fuzz::Require(reread.has_value(), "a written file reads back");
  const TMarkovProgram& back = reread->Program;
  fuzz::Require(back.InitialWord == algorithm.Program.InitialWord, "the same word");
  // Notes joined on one file line read back as one: they write the same lines.
  fuzz::Require(BuildNoteLines(reread->CommentLines) == BuildNoteLines(comments), "the same note lines");
  int slot = 0;
  for (int from = 1; from <= MaxRules; ++from) {
    const TMarkovRule& rule = algorithm.Program.Rule(from);
    if (IsEmptySlot(rule)) continue;
    const TMarkovRule& again = back.Rule(++slot);
    fuzz::Require(again.LeftPart == rule.LeftPart && again.RightPart == rule.RightPart, "the same parts");
    fuzz::Require(again.Comment == rule.Comment, "the same comment");
    fuzz::Require(IsOccupied(again) == IsOccupied(rule) && IsTerminal(again) == IsTerminal(rule), "the same kind");
  }
  return 0;
}
