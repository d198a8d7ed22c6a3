// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The normal Markov algorithm the emulator holds: fifty rule slots, the initial
// word, and the state of a run (the word, the transformation log, the rule found
// and its occurrence), with the operations on them that no single command owns.
#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "common/shared_state.h"

namespace emu {

inline constexpr int MaxRules = 50;
inline constexpr int RuleFieldCapacity = 40;  // longer text is cut when stored
inline constexpr int MaxPartLength = 15;      // longest part the editor accepts
inline constexpr int ShortCommentLimit = 21;  // a longer comment clears ShortComments
inline constexpr int MaxInitialWordLength = 44;
inline constexpr int MaxRunWordLength = 87;  // a word of 88 or more ends a run
inline constexpr int WordRowLength = 44;     // characters per row of the word display

inline const std::string kOrdinaryMarker = " --> ";
inline const std::string kTerminalMarker = " |-> ";
inline const std::string EmptySlotMarker = "     ";

struct TMarkovRule {
  std::string LeftPart;                  // no spaces; may be empty
  std::string RuleType = EmptySlotMarker;  // " --> ", " |-> " or five spaces
  std::string RightPart;                 // no spaces; may be empty
  std::string Comment;                   // spaces collapsed, trimmed
  bool operator==(const TMarkovRule&) const = default;
};

// Slot predicates: a slot takes part in execution when its marker holds ">", is
// terminal when it holds "|", and is free when it is five spaces.
// (Inline: the rule search asks every slot on every step.)
inline bool IsOccupied(const TMarkovRule& rule) { return rule.RuleType.find('>') != std::string::npos; }
inline bool IsTerminal(const TMarkovRule& rule) { return rule.RuleType.find('|') != std::string::npos; }
inline bool IsEmptySlot(const TMarkovRule& rule) {
  return rule.RuleType.size() == 5 && std::memcmp(rule.RuleType.data(), "     ", 5) == 0;  // EmptySlotMarker
}

struct TMarkovProgram {
  std::array<TMarkovRule, MaxRules + 1> Rules{};  // slots 1..50; index 0 unused
  std::string InitialWord;                         // 0..44 characters, no spaces
  bool HasComments = false;                        // some slot has a comment
  bool ShortComments = true;                       // every comment is at most 21 characters

  TMarkovRule& Rule(int slot) { return Rules[slot]; }
  const TMarkovRule& Rule(int slot) const { return Rules[slot]; }
};

// The state of a run. Running, Halted, Overflow, StepLimitHit, StopNoAsk,
// StepCount and TopRow live in the shared TRunStatus.
struct TMarkovRun {
  std::string CurrentWord;        // at most 87 characters while a run goes on
  std::string TransformationLog;  // "ab (1,1)-> bb (2,2)-> cb"
  int CurrentRule = 0;            // 0 none found yet, or none applies
  int MatchStart = 0;             // characters before the occurrence
  int MatchEnd = 0;               // 1-based index of the first character after it
  int PreviousRule = 0;           // the row highlighted before CurrentRule
  bool StepMode = false;
  bool StopRequested = false;
  bool NoRuleApplicable = false;
};

// The one algorithm of the Markov window, with the window-level flags kept with it.
struct TMarkovAlgorithm {
  TMarkovProgram Program;
  TMarkovRun Run;
  bool Modified = false;
  bool OpenFailed = false;
};

// New-program defaults: every slot free, initial and current word empty, no
// comments (CommentLines back to the terminator alone), no file name, no run
// (the whole run state cleared, Running false), not modified, HasComments
// false, ShortComments true; TopRow 1.
void ResetProgram(TMarkovAlgorithm& algorithm, TRunStatus& status, TCommentLines& comments,
                  std::string& programFileName);

// True when every slot holds the free-slot marker (notes and the word do not count).
bool IsProgramEmpty(const TMarkovProgram& program);

// Moves the occupied slots, in order, to slots 1..n and frees the rest.
void CompactRules(TMarkovProgram& program);

// Stores a rule's fields as the model keeps them: spaces removed from the parts,
// the comment collapsed and trimmed, the marker as given, each cut to 40
// characters. A non-empty comment sets HasComments, one longer than 21 clears
// ShortComments; neither is touched otherwise (whoever stores a whole program
// sets ShortComments and clears HasComments first).
void StoreRule(TMarkovProgram& program, int slot, const std::string& leftPart, const std::string& ruleType,
               const std::string& rightPart, const std::string& comment);

// Removes the spaces of a typed initial word (in place), then checks it: at
// most 44 characters, none of them one the files cannot hold (kForeignSymbol;
// a Markov program has no alphabet, so the message speaks of the word).
// Returns the message (Windows-1251), or nothing when the word is valid.
std::optional<std::string> CheckInitialWordText(std::string& word);

// A typed initial word: spaces removed; false (nothing changed) when the check
// refuses it; otherwise InitialWord and CurrentWord both take it.
bool AcceptInitialWord(TMarkovAlgorithm& algorithm, const std::string& typed);

}  // namespace emu
