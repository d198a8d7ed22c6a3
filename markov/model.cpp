// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov algorithm model: the new-program defaults, compacting the rules,
// storing a rule and accepting a typed initial word.
#include "markov/model.h"

#include "common/text_utils.h"
#include "markov/texts.h"
#include "platform/cp1251.h"

namespace emu {

namespace {

// Counts bytes of the string. For example, a 45-character field keeps its first 40, and anything
// of 40 or fewer is left as it is.
void CutToCapacity(std::string& field) {
  if (field.size() > static_cast<size_t>(RuleFieldCapacity)) field.resize(RuleFieldCapacity);
}

}  // namespace

void ResetProgram(TMarkovAlgorithm& algorithm, TRunStatus& status, TCommentLines& comments,
                  std::string& programFileName) {
  algorithm.Program = TMarkovProgram{};
  algorithm.Run = TMarkovRun{};
  algorithm.Modified = false;

  for (auto& line : comments) line.clear();
  // The terminator is written after every line is cleared, so it ends up as the only line.
  comments[1] = kCommentTerminator;
  programFileName.clear();

  status.Running = false;
  status.TopRow = 1;
}

bool IsProgramEmpty(const TMarkovProgram& program) {
  for (int s = 1; s <= MaxRules; ++s)
    if (!IsEmptySlot(program.Rules[s])) return false;
  return true;
}

void CompactRules(TMarkovProgram& program) {
  // t is the next slot to fill. It only advances past kept rules, so it never overtakes s.
  int t = 1;
  for (int s = 1; s <= MaxRules; ++s) {
    // A slot is dropped only when it holds exactly the free marker, so any other marker is kept,
    // even one without '>'.
    if (IsEmptySlot(program.Rules[s])) continue;
    if (s != t) program.Rules[t] = program.Rules[s];
    ++t;
  }
  // For example, with slots 2 and 5 in use they become 1 and 2, and slots 3 to 50 get the default
  // rule, whose marker is the free one.
  for (; t <= MaxRules; ++t) program.Rules[t] = TMarkovRule{};
}

void StoreRule(TMarkovProgram& program, int slot, const std::string& leftPart, const std::string& ruleType,
               const std::string& rightPart, const std::string& comment) {
  TMarkovRule& rule = program.Rules[slot];
  rule.LeftPart = leftPart;
  // Spaces go before the cut, so the 40-character limit counts only the text that remains.
  SqueezeSpaces(rule.LeftPart, 0);
  CutToCapacity(rule.LeftPart);
  rule.RuleType = ruleType;
  CutToCapacity(rule.RuleType);
  rule.RightPart = rightPart;
  SqueezeSpaces(rule.RightPart, 0);
  CutToCapacity(rule.RightPart);
  rule.Comment = comment;
  SqueezeSpaces(rule.Comment, 1);
  CutToCapacity(rule.Comment);

  // Both flags only move one way here: HasComments only turns on, ShortComments only turns off.
  if (!rule.Comment.empty()) program.HasComments = true;
  if (rule.Comment.size() > static_cast<size_t>(ShortCommentLimit)) program.ShortComments = false;
}

std::optional<std::string> CheckInitialWordText(std::string& word) {
  // The length limit counts the word without its spaces. For example, 46 typed characters with two
  // spaces pass, and the symbol check only runs on a word that passed the length check.
  SqueezeSpaces(word, 0);
  if (word.size() > static_cast<size_t>(MaxInitialWordLength))
    return FillName(Text(TMarkovText::WordTooLongInput), std::to_string(MaxInitialWordLength));
  return RefuseForeignSymbol(word, Text(TCommonText::ErrorPrefix), Text(TMarkovText::ForeignInWord));
}

bool AcceptInitialWord(TMarkovAlgorithm& algorithm, const std::string& typed) {
  std::string word = typed;
  // Any message means refusal, and nothing in the algorithm has been touched at that point.
  if (CheckInitialWordText(word)) return false;
  algorithm.Program.InitialWord = word;
  algorithm.Run.CurrentWord = word;
  return true;
}

}  // namespace emu
