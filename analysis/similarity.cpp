// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copied homework: canonical forms, the structure and shared-mistake figures,
// and the search of a class for similar pairs (see similarity.h).
#include "analysis/similarity.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "analysis/minhash.h"
#include "analysis/state_pairing.h"
#include "markov/execution.h"
#include "turing/execution.h"

namespace emu {

namespace {

// A word a test run reads as written; "<>" is the empty word there.
std::string AsTestWord(const std::string& word) { return word.empty() ? kEmptyWordPattern : word; }

TProbeAnswer AnswerOf(const TTestRunResult& result) {
  return result.Abnormal ? TProbeAnswer{true, ""} : TProbeAnswer{false, result.Obtained};
}

}  // namespace

namespace {

// The numbering of a canonical form as it is built: old state -> new number
// (0 while unnumbered) and the old states in new order.
struct TNumbering {
  std::array<int, StateCount + 1> Number{};
  std::vector<int> States;
};

class TCanonicalBuilder {
 public:
  TCanonicalBuilder(const TTuringProgram& program, const std::vector<int>& order)
      : program_(program), order_(order) {
    for (int state = 1; state <= StateCount; ++state)
      for (int column : order_) {
        const TTuringCell& cell = program_.Table[state][column];
        if (cell.IsEmpty()) continue;
        inForm_[state] = true;
        if (cell.Next >= 1 && cell.Next <= StateCount) inForm_[cell.Next] = true;
      }
  }

  TNumbering Build() {
    TNumbering numbering;
    if (inForm_[1]) Walk(numbering, 1);
    budget_ = 256;
    NumberTheRest(numbering);
    return numbering;
  }

 private:
  // Numbers `root` and, breadth-first in column order, every unnumbered state
  // the cells of the states numbered from it lead to.
  void Walk(TNumbering& numbering, int root) const {
    size_t i = numbering.States.size();
    numbering.States.push_back(root);
    numbering.Number[root] = static_cast<int>(numbering.States.size());
    for (; i < numbering.States.size(); ++i)
      for (int column : order_) {
        const TTuringCell& cell = program_.Table[numbering.States[i]][column];
        if (cell.IsEmpty() || cell.Next < 1 || cell.Next > StateCount || numbering.Number[cell.Next] != 0) continue;
        numbering.States.push_back(cell.Next);
        numbering.Number[cell.Next] = static_cast<int>(numbering.States.size());
      }
  }

  // The rows of the states numbered from `first` on, as the form will hold them.
  std::vector<uint32_t> Rows(const TNumbering& numbering, size_t first) const {
    std::vector<uint32_t> rows;
    for (size_t i = first; i < numbering.States.size(); ++i)
      for (int column : order_) {
        const TTuringCell& cell = program_.Table[numbering.States[i]][column];
        if (cell.IsEmpty()) {
          rows.push_back(0);
          continue;
        }
        const uint32_t next = cell.Next >= 1 && cell.Next <= StateCount ? numbering.Number[cell.Next] : 0;
        rows.push_back(1u << 24 | static_cast<uint32_t>(static_cast<unsigned char>(cell.Symbol)) << 16 |
                       static_cast<uint32_t>(static_cast<unsigned char>(cell.Move)) << 8 | next);
      }
    return rows;
  }

  // The states no move from q1 reaches, numbered so that their old numbers do
  // not matter: walks from each candidate root, the one whose rows come out
  // least taken first. The candidates are the states no other unnumbered
  // state leads into (a walk from those numbers the rest), or all of them
  // where only cycles are left. Candidates that tie are tried one by one
  // (within a budget; past it the lowest old number wins), keeping the least
  // numbering of all the rest.
  void NumberTheRest(TNumbering& numbering) {
    std::vector<int> roots;
    std::array<bool, StateCount + 1> ledInto{};
    for (int state = 1; state <= StateCount; ++state) {
      if (!inForm_[state] || numbering.Number[state] != 0) continue;
      roots.push_back(state);
      for (int column : order_) {
        const TTuringCell& cell = program_.Table[state][column];
        if (!cell.IsEmpty() && cell.Next >= 1 && cell.Next <= StateCount && cell.Next != state)
          ledInto[cell.Next] = true;
      }
    }
    if (roots.empty()) return;
    std::vector<int> sources;
    for (int root : roots)
      if (!ledInto[root]) sources.push_back(root);
    if (!sources.empty()) roots = std::move(sources);
    const size_t first = numbering.States.size();
    std::vector<int> least;
    std::vector<uint32_t> leastRows;
    for (int root : roots) {
      TNumbering trial = numbering;
      Walk(trial, root);
      std::vector<uint32_t> rows = Rows(trial, first);
      if (least.empty() || rows < leastRows) {
        least = {root};
        leastRows = std::move(rows);
      } else if (rows == leastRows) {
        least.push_back(root);
      }
    }
    if (least.size() > 1) least = Interchangeable(numbering, std::move(least));
    if (least.size() > 1 && budget_ > 0) {
      std::optional<TNumbering> best;
      std::vector<uint32_t> bestRows;
      for (int root : least) {
        if (budget_ <= 0 && best) break;
        --budget_;
        TNumbering trial = numbering;
        Walk(trial, root);
        NumberTheRest(trial);
        std::vector<uint32_t> rows = Rows(trial, first);
        if (!best || rows < bestRows) {
          best = std::move(trial);
          bestRows = std::move(rows);
        }
      }
      numbering = std::move(*best);
      return;
    }
    Walk(numbering, least.front());
    NumberTheRest(numbering);
  }

  // Of roots whose walks come out alike, those that no other unnumbered state
  // leads into are interchangeable (taking either first gives the same form),
  // so one of them stands for all: identical dead states would otherwise have
  // to be tried in every order.
  std::vector<int> Interchangeable(const TNumbering& numbering, std::vector<int> roots) const {
    std::vector<int> kept;
    bool freeKept = false;
    for (int root : roots) {
      TNumbering trial = numbering;
      Walk(trial, root);
      bool ledInto = false;
      for (int state = 1; state <= StateCount && !ledInto; ++state) {
        if (!inForm_[state] || trial.Number[state] != 0) continue;
        for (int column : order_) {
          const TTuringCell& cell = program_.Table[state][column];
          if (!cell.IsEmpty() && cell.Next >= 1 && cell.Next <= StateCount && trial.Number[cell.Next] != 0 &&
              numbering.Number[cell.Next] == 0)
            ledInto = true;
        }
      }
      if (ledInto || !freeKept) kept.push_back(root);
      freeKept = freeKept || !ledInto;
    }
    return kept;
  }

  const TTuringProgram& program_;
  const std::vector<int>& order_;
  std::array<bool, StateCount + 1> inForm_{};
  int budget_ = 0;
};

}  // namespace

TTuringForm CanonicalTuring(const TTuringProgram& program) {
  const int columns = std::clamp(program.SymbolCount, 1, std::min<int>(9, static_cast<int>(program.Alphabet.size())));
  // Original columns (1-based) in canonical order: the blank, then the symbols by byte.
  std::vector<int> order(columns);
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin() + 1, order.end(), [&](int x, int y) {
    return static_cast<unsigned char>(program.Alphabet[x - 1]) < static_cast<unsigned char>(program.Alphabet[y - 1]);
  });
  TTuringForm form;
  form.Columns = columns;
  for (int i = 1; i < columns; ++i) form.Symbols += program.Alphabet[order[i] - 1];

  const TNumbering numbering = TCanonicalBuilder(program, order).Build();
  form.States = static_cast<int>(numbering.States.size());
  form.Cells.reserve(numbering.States.size() * columns);
  for (int state : numbering.States)
    for (int column : order) {
      const TTuringCell& cell = program.Table[state][column];
      if (cell.IsEmpty()) {
        form.Cells.push_back(TTuringCell{' ', ' ', 0});
        continue;
      }
      ++form.Filled;
      const bool toState = cell.Next >= 1 && cell.Next <= StateCount;
      const int next = toState ? numbering.Number[cell.Next] : 0;
      form.Cells.push_back(TTuringCell{cell.Symbol, cell.Move, static_cast<uint8_t>(next)});
    }
  return form;
}

TMarkovForm CanonicalMarkov(const TMarkovProgram& program) {
  TMarkovForm form;
  for (int slot = 1; slot <= MaxRules; ++slot) {
    const TMarkovRule& rule = program.Rule(slot);
    if (IsOccupied(rule)) form.push_back({rule.LeftPart, IsTerminal(rule), rule.RightPart});
  }
  return form;
}

bool TFigure::AtLeast(double percent) const {
  if (Whole == 0) return percent <= 0;
  return static_cast<long double>(Part) * 100 >= static_cast<long double>(percent) * Whole - 1e-9L;
}

namespace {

TFigure FigureOf(const TTuringForm& a, const TTuringForm& b, const TPairingScore& score) {
  return {score.Equal, a.Filled + b.Filled - score.Overlap};
}

// The pair in one order whichever way it was given, so that the cheap search,
// which looks from one side, gives the figure of a and b for b and a as well.
bool InOrder(const TTuringForm& a, const TTuringForm& b) {
  if (a.States != b.States || a.Filled != b.Filled)
    return std::pair(a.States, a.Filled) < std::pair(b.States, b.Filled);
  const auto key = [](const TTuringCell& cell) { return std::tuple(cell.Symbol, cell.Move, cell.Next); };
  for (size_t i = 0; i < a.Cells.size() && i < b.Cells.size(); ++i)
    if (key(a.Cells[i]) != key(b.Cells[i])) return key(a.Cells[i]) < key(b.Cells[i]);
  return true;
}

// The staged search: a bound no pairing can beat, below the threshold when
// one is given; then the cheap search, whose figure is taken when it meets the
// bound or when a threshold is given (the whole search, from both sides, runs
// only for TuringStructure, so a class is searched at the cheap search's cost
// and its figures do not depend on the threshold).
TFigure Structure(const TTuringForm& a, const TFormFacts& factsA, const TTuringForm& b, const TFormFacts& factsB,
                  std::optional<double> threshold, bool* below) {
  if (a == b) return {a.Filled, a.Filled};
  const TPairingScore kindBound = KindBound(factsA, factsB);
  if (threshold && !FigureOf(a, b, kindBound).AtLeast(*threshold)) {
    *below = true;
    return FigureOf(a, b, kindBound);
  }
  const TPairingScore canonical = CanonicalScore(a, b);
  if (canonical == kindBound) return FigureOf(a, b, canonical);
  const TPairingScore bound = PairingBound(a, factsA, b, factsB, kindBound);
  if (threshold && !FigureOf(a, b, bound).AtLeast(*threshold)) {
    *below = true;
    return FigureOf(a, b, bound);
  }
  const TPairingScore score = QuickPairing(a, b, bound);
  if (threshold) {
    *below = !FigureOf(a, b, score).AtLeast(*threshold);
    return FigureOf(a, b, score);
  }
  if (score == bound) return FigureOf(a, b, score);
  return FigureOf(a, b, std::max({score, PairStates(a, b).Score, PairStates(b, a).Score}));
}

}  // namespace

TFigure TuringStructure(const TTuringForm& a, const TTuringForm& b) {
  if (a.Filled == 0 && b.Filled == 0) return {};
  bool below = false;
  const TFormFacts factsA = FactsOf(a);
  const TFormFacts factsB = FactsOf(b);
  return InOrder(a, b) ? Structure(a, factsA, b, factsB, std::nullopt, &below)
                       : Structure(b, factsB, a, factsA, std::nullopt, &below);
}

std::optional<TFigure> TuringStructureAtLeast(const TTuringForm& a, const TFormFacts& factsA, const TTuringForm& b,
                                              const TFormFacts& factsB, double threshold) {
  if (a.Filled == 0 && b.Filled == 0) return TFigure{}.AtLeast(threshold) ? std::optional(TFigure{}) : std::nullopt;
  bool below = false;
  const TFigure figure = InOrder(a, b) ? Structure(a, factsA, b, factsB, threshold, &below)
                                       : Structure(b, factsB, a, factsA, threshold, &below);
  if (below) return std::nullopt;
  return figure;
}

std::optional<TFigure> TuringStructureAtLeast(const TTuringForm& a, const TTuringForm& b, double threshold) {
  return TuringStructureAtLeast(a, FactsOf(a), b, FactsOf(b), threshold);
}

TFigure MarkovStructure(const TMarkovForm& a, const TMarkovForm& b) {
  std::vector<int> row(b.size() + 1, 0);
  for (const TRuleForm& rule : a) {
    int diagonal = 0;
    for (size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = rule == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
      diagonal = above;
    }
  }
  return {2 * row[b.size()], static_cast<int>(a.size() + b.size())};
}

std::vector<std::string> ProbeWords(const std::string& symbols, std::size_t limit) {
  std::string sorted = symbols;
  std::sort(sorted.begin(), sorted.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<std::string> words;
  if (limit == 0) return words;
  words.push_back("");
  // Words of one length after another, each the previous length's words extended.
  for (size_t first = 0; !sorted.empty() && words.size() < limit;) {
    const size_t end = words.size();
    for (size_t i = first; i < end && words.size() < limit; ++i)
      for (char symbol : sorted) {
        if (words.size() >= limit) break;
        std::string word = words[i] + symbol;
        // "<>" is how a test writes the empty word, so it cannot be asked.
        if (word != kEmptyWordPattern) words.push_back(std::move(word));
      }
    first = end;
  }
  return words;
}

std::vector<TProbeAnswer> TuringAnswers(const TTuringProgram& program, const std::vector<std::string>& words) {
  TTuringMachine machine;
  machine.Program = program;
  TRunStatus status;
  std::vector<TProbeAnswer> answers;
  answers.reserve(words.size());
  for (const std::string& word : words) answers.push_back(AnswerOf(RunTestWord(machine, status, AsTestWord(word))));
  return answers;
}

std::vector<TProbeAnswer> MarkovAnswers(const TMarkovProgram& program, const std::vector<std::string>& words) {
  TMarkovAlgorithm algorithm;
  algorithm.Program = program;
  CompactRules(algorithm.Program);
  TRunStatus status;
  std::vector<TProbeAnswer> answers;
  answers.reserve(words.size());
  for (const std::string& word : words)
    answers.push_back(AnswerOf(RunTestWord(algorithm, status, AsTestWord(word))));
  return answers;
}

std::string MarkovInputSymbols(const TMarkovProgram& program) {
  std::string symbols = program.InitialWord;
  if (symbols.empty())
    for (int slot = 1; slot <= MaxRules; ++slot)
      if (IsOccupied(program.Rule(slot))) symbols += program.Rule(slot).LeftPart;
  std::sort(symbols.begin(), symbols.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
  return symbols;
}

TFigure SharedMistakes(const std::vector<TProbeAnswer>& a, const std::vector<TProbeAnswer>& b,
                       const std::vector<TProbeAnswer>& model) {
  TFigure figure;
  const size_t words = std::min({a.size(), b.size(), model.size()});
  for (size_t i = 0; i < words; ++i) {
    const bool aWrong = a[i] != model[i];
    const bool bWrong = b[i] != model[i];
    if (!aWrong && !bWrong) continue;
    ++figure.Whole;
    if (aWrong && bWrong && a[i] == b[i]) ++figure.Part;
  }
  return figure;
}

std::string TuringGroup(const TTuringForm& form) { return "turing:" + form.Symbols; }
std::string MarkovGroup() { return "markov"; }

}  // namespace emu
