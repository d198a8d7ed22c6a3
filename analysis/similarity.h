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

// A Turing program up to the numbering of its states and the order of its
// alphabet line. Column 0 is the blank, then the user symbols in byte order.
// The form holds the states with entries and the states a move leads into
// (those may have none: a state like any other, where the machine stops).
// They are numbered 1.. breadth-first from q1, a state's cells visited in
// column order; the states no move from q1 reaches follow, walked the same way
// from the root whose rows come out least, so that their old numbers do not
// matter either. A cell's Next is 0 (stop) or a state's new number.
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
//
// The search is staged: a bound that no pairing can beat, then the cheap starts
// improved through the unequal rows; only when these two differ does the whole
// search run.
TFigure TuringStructure(const TTuringForm& a, const TTuringForm& b);

// The figure as a class's search gives it when it reaches `threshold`, else
// nothing: bounds first (the kinds of cells both have and the cells each
// column holds, then what each pair of rows could agree on), a pair below
// them skipped before any pairing; then only the cheap search (canonical,
// walk and vote starts, swaps through the unequal rows), whose figure is
// given. It meets the bound, or is the best the whole search finds, between
// near copies all but always, and it does not depend on the threshold or on
// the order of the two forms.
std::optional<TFigure> TuringStructureAtLeast(const TTuringForm& a, const TTuringForm& b, double threshold);

// 2 * (longest common subsequence of the rules) of (the two rule counts).
TFigure MarkovStructure(const TMarkovForm& a, const TMarkovForm& b);

// The first `limit` words over the symbols in short-lex order (by length, then
// in the symbols' byte order), the empty word first.
std::vector<std::string> ProbeWords(const std::string& symbols, std::size_t limit = 300);

// How a probe run ended: the word obtained, or an abnormal end (step limit,
// off the tape, word too long), which is no word: a Markov program may well
// stop with the word "<l>" that a test writes for such an end.
struct TProbeAnswer {
  bool Abnormal = false;
  std::string Word;  // empty after an abnormal end
  bool operator==(const TProbeAnswer&) const = default;
};

// The answers of a program on the words, each run silently as a task test is run.
std::vector<TProbeAnswer> TuringAnswers(const TTuringProgram& program, const std::vector<std::string>& words);
std::vector<TProbeAnswer> MarkovAnswers(const TMarkovProgram& program, const std::vector<std::string>& words);

// The input symbols of a Markov model solution: those of its initial word, or
// when that is empty those of its left parts, in byte order.
std::string MarkovInputSymbols(const TMarkovProgram& program);

// Among the words where at least one of the two programs answers differently
// from the model, those on which both give the same wrong answer.
TFigure SharedMistakes(const std::vector<TProbeAnswer>& a, const std::vector<TProbeAnswer>& b,
                       const std::vector<TProbeAnswer>& model);

// One program of a class as the search sees it.
struct TSimilarProgram {
  std::string Group;  // only programs of one group are paired (emulator, alphabet as a set)
  std::optional<TTuringForm> Turing;
  std::optional<TMarkovForm> Markov;
  std::string Bytes;                 // the file as it is: equal bytes make an identical pair
  std::vector<TProbeAnswer> Answers;       // on the probe words, when run beside the model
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
  std::optional<std::vector<TProbeAnswer>> ModelAnswers;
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
// is at least the threshold, said once: programs with the same canonical form
// (identical or renumbered copies) are one program to the search, so such a
// set is reported as its first program paired with each of the others, and a
// pair of near copies between two such sets as the sets' first programs; the
// groups list every program all the same. Programs with nothing in them are
// paired with nothing. Near copies among the distinct forms are sought pair
// by pair behind cheap bounds (the kinds of cells both have, the cells each
// column holds) or, in a group larger than ExactLimit, among the pairs whose
// MinHash signatures agree on a band; a pair's figure is that of
// TuringStructureAtLeast or MarkovStructure.
TSimilarResult FindSimilar(const std::vector<TSimilarProgram>& programs, const TSimilarOptions& options);

}  // namespace emu
