// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copied homework: programs compared as programs. A Turing program's canonical
// form (columns in symbol order, states renumbered breadth-first from q1), the
// structure figure of two programs (equal cells under the best pairing of
// states found, or the longest common run of Markov rules), the shared-mistake
// figure on probe words against a model solution, and the search of a whole
// class for the pairs at or above a threshold, with their groups. Nothing here
// reads files or prints; the checker's similar command does that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "markov/model.h"
#include "turing/model.h"

namespace emu {

// A cell's next state in a canonical form that leads to a state with no
// entries: every such state behaves alike (the machine stops there), so its
// number means nothing.
inline constexpr uint8_t kToEmptyState = 255;

// A Turing program up to the numbering of its states and the order of its
// alphabet line. Column 0 is the blank, then the user symbols in byte order;
// the states with entries are numbered 1.. breadth-first from q1, a state's
// cells visited in column order, and the states no move reaches follow in their
// old order. A cell's Next is 0 (stop), a state's new number or kToEmptyState.
struct TTuringForm {
  std::string Symbols;  // the user symbols in byte order, without the blank
  int Columns = 0;      // Symbols.size() + 1
  int States = 0;
  int Filled = 0;                 // cells with an entry
  std::vector<TTuringCell> Cells;  // state s (1-based), column c: Cells[(s - 1) * Columns + c]

  const TTuringCell& Cell(int state, int column) const { return Cells[(state - 1) * Columns + column]; }
  bool operator==(const TTuringForm&) const = default;
};

TTuringForm CanonicalTuring(const TTuringProgram& program);

// One Markov rule as the comparison sees it: comments and slot numbers aside.
struct TRuleForm {
  std::string LeftPart;
  bool Terminal = false;
  std::string RightPart;
  bool operator==(const TRuleForm&) const = default;
};

// The occupied rules in slot order.
using TMarkovForm = std::vector<TRuleForm>;
TMarkovForm CanonicalMarkov(const TMarkovProgram& program);

// A share as a fraction: Part of Whole (0 of 0 reads as 0).
struct TFigure {
  int Part = 0;
  int Whole = 0;
  double Percent() const { return Whole == 0 ? 0.0 : 100.0 * Part / Whole; }
  // Part / Whole >= percent / 100, decided without rounding.
  bool AtLeast(double percent) const;
  bool operator==(const TFigure&) const = default;
};

// Equal cells (same column, symbol written, move and, under the pairing, next
// state) among the cells that either program fills, under the pairing of the
// two programs' states that makes the most cells equal (ties: the most places
// both fill). The pairing starts from the canonical forms, from a joint walk
// of both tables and from pairs grown by votes, and is improved locally
// (reassigned as a whole, partners swapped two at a time or, between near
// copies, moved round three at a time) while that adds equal cells; the best
// of the searches from either program's side is taken. A local search: on
// generated programs one changed cell costs that cell alone in all but about
// one case in 10,000.
TFigure TuringStructure(const TTuringForm& a, const TTuringForm& b);

// 2 * (longest common subsequence of the rules) of (the two rule counts).
TFigure MarkovStructure(const TMarkovForm& a, const TMarkovForm& b);

// The first `limit` words over the symbols in short-lex order (by length, then
// in the symbols' byte order), the empty word first.
std::vector<std::string> ProbeWords(const std::string& symbols, std::size_t limit = 300);

// The answers of a program on the words, each run silently as a task test is
// run: the word obtained, or "<l>" for a run that ended abnormally.
std::vector<std::string> TuringAnswers(const TTuringProgram& program, const std::vector<std::string>& words);
std::vector<std::string> MarkovAnswers(const TMarkovProgram& program, const std::vector<std::string>& words);

// The input symbols of a Markov model solution: those of its initial word, or
// when that is empty those of its left parts, in byte order.
std::string MarkovInputSymbols(const TMarkovProgram& program);

// Among the words where at least one of the two programs answers differently
// from the model, those on which both give the same wrong answer.
TFigure SharedMistakes(const std::vector<std::string>& a, const std::vector<std::string>& b,
                       const std::vector<std::string>& model);

// One program of a class as the search sees it.
struct TSimilarProgram {
  std::string Group;  // only programs of one group are paired (emulator, alphabet as a set)
  std::optional<TTuringForm> Turing;
  std::optional<TMarkovForm> Markov;
  std::string Bytes;                 // the file as it is: equal bytes make an identical pair
  std::vector<std::string> Answers;  // on the probe words, when run beside the model
};

// The group key of a Turing program (its symbols as a set) and of a Markov program.
std::string TuringGroup(const TTuringForm& form);
std::string MarkovGroup();

enum class TPairKind { Identical, Renumbered, Similar };

struct TSimilarPair {
  int A = 0;  // indices into the programs, A < B
  int B = 0;
  TFigure Structure;
  std::optional<TFigure> Mistakes;  // both programs were run beside the model
  TPairKind Kind = TPairKind::Similar;
};

struct TSimilarOptions {
  double Threshold = 90;  // percent
  // The answers of the model on the probe words, and the group of the programs
  // run beside it.
  std::optional<std::vector<std::string>> ModelAnswers;
  std::string ModelGroup;
  // A group with more distinct programs than this is searched for near copies
  // through MinHash signatures instead of pair by pair (see FindSimilar).
  std::size_t ExactLimit = 3000;
};

struct TSimilarResult {
  // Highest figure first (the higher of structure and mistakes), then the
  // structure figure, then by A and B.
  std::vector<TSimilarPair> Pairs;
  // Programs linked by reported pairs, two or more each, ordered by their first
  // member; members in index order.
  std::vector<std::vector<int>> Groups;
};

// Every pair of one group whose structure figure, or shared-mistake figure,
// is at least the threshold. Programs with nothing in them are paired with
// nothing. Copies up to renumbering are found by hashing the canonical forms;
// near copies among the distinct forms pair by pair (with a cheap bound that
// skips hopeless pairs) or, in a group larger than ExactLimit, among the pairs
// whose MinHash signatures agree on a band; either way every reported figure
// is computed exactly.
TSimilarResult FindSimilar(const std::vector<TSimilarProgram>& programs, const TSimilarOptions& options);

}  // namespace emu
