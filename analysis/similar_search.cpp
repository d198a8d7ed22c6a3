// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search of a class for similar pairs: copies by the hash of the canonical
// form, near copies pair by pair behind a cheap bound or among MinHash
// candidates, pairs with shared mistakes through the wrong answers they share,
// and the groups the pairs link.
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <unordered_map>

#include "analysis/minhash.h"
#include "analysis/state_pairing.h"
#include "analysis/similarity.h"

namespace emu {

namespace {

uint64_t HashText(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

uint64_t Combine(uint64_t seed, uint64_t value) { return MixBits(seed ^ MixBits(value)); }

bool IsEmptyProgram(const TSimilarProgram& program) {
  return program.Turing ? program.Turing->Filled == 0 : !program.Markov || program.Markov->empty();
}

// The canonical form as bytes: equal keys, equal forms.
std::string FormKey(const TSimilarProgram& program) {
  std::string key;
  if (program.Turing) {
    const TTuringForm& form = *program.Turing;
    key = "T" + form.Symbols + '\n';
    for (const TTuringCell& cell : form.Cells) {
      key += cell.Symbol;
      key += cell.Move;
      key += static_cast<char>(cell.Next);
    }
  } else if (program.Markov) {
    key = "M";
    for (const TRuleForm& rule : *program.Markov) {
      key += std::to_string(rule.LeftPart.size()) + ':' + rule.LeftPart + (rule.Terminal ? '|' : '-') +
             std::to_string(rule.RightPart.size()) + ':' + rule.RightPart;
    }
  }
  return key;
}

// What a Turing cell can be equal to under any pairing: column, symbol, move
// and whether it stops, stays in its own state or leads to another.
uint64_t TuringKind(const TTuringCell& cell, int state, int column) {
  const uint64_t next = cell.Next == 0 ? 0 : cell.Next == state ? 2 : 3;
  return (static_cast<uint64_t>(column) << 24) | (static_cast<uint64_t>(static_cast<unsigned char>(cell.Symbol)) << 16) |
         (static_cast<uint64_t>(static_cast<unsigned char>(cell.Move)) << 8) | next;
}

uint64_t RuleKind(const TRuleForm& rule) {
  return Combine(Combine(HashText(rule.LeftPart), rule.Terminal ? 1 : 2), HashText(rule.RightPart));
}

// What the bound reads of one program: its cells' or rules' kinds with their
// counts, and (Turing) the cells filled in each column.
struct TShape {
  std::vector<std::pair<uint64_t, int>> Kinds;  // sorted by kind
  std::array<int, 10> Columns{};
  int Size = 0;  // cells filled, or rules
};

TShape ShapeOf(const TSimilarProgram& program) {
  TShape shape;
  std::vector<uint64_t> kinds;
  if (program.Turing) {
    const TTuringForm& form = *program.Turing;
    for (int s = 1; s <= form.States; ++s)
      for (int c = 0; c < form.Columns; ++c)
        if (!form.Cell(s, c).IsEmpty()) {
          kinds.push_back(TuringKind(form.Cell(s, c), s, c));
          ++shape.Columns[c];
        }
    shape.Size = form.Filled;
  } else {
    for (const TRuleForm& rule : *program.Markov) kinds.push_back(RuleKind(rule));
    shape.Size = static_cast<int>(program.Markov->size());
  }
  std::sort(kinds.begin(), kinds.end());
  for (uint64_t kind : kinds) {
    if (shape.Kinds.empty() || shape.Kinds.back().first != kind) shape.Kinds.push_back({kind, 0});
    ++shape.Kinds.back().second;
  }
  return shape;
}

// No pairing makes more cells equal than the kinds the two share, and none
// makes fewer places filled in either than the columns force: a figure no
// pairing can beat. For Markov rules, the common rules bound the common run.
TFigure Bound(const TShape& a, const TShape& b, bool turing) {
  int common = 0;
  for (size_t i = 0, j = 0; i < a.Kinds.size() && j < b.Kinds.size();) {
    if (a.Kinds[i].first < b.Kinds[j].first) {
      ++i;
    } else if (b.Kinds[j].first < a.Kinds[i].first) {
      ++j;
    } else {
      common += std::min(a.Kinds[i++].second, b.Kinds[j++].second);
    }
  }
  if (!turing) return {2 * common, a.Size + b.Size};
  int overlap = 0;
  for (size_t c = 0; c < a.Columns.size(); ++c) overlap += std::min(a.Columns[c], b.Columns[c]);
  return {common, a.Size + b.Size - overlap};
}

// The features whose MinHash signatures find near copies: of every Turing
// cell, its kind with the shape of its own state's row, and its kind with the
// shape of the row it leads to; so the features do not depend on the numbering,
// and a changed cell changes only those of its state and of the cells leading
// there. Of every Markov rule, the rule.
std::vector<uint64_t> FeaturesOf(const TSimilarProgram& program) {
  std::vector<uint64_t> features;
  if (program.Turing) {
    const TTuringForm& form = *program.Turing;
    std::vector<uint64_t> rows(form.States + 1, 0);
    for (int s = 1; s <= form.States; ++s) {
      uint64_t row = 7;
      for (int c = 0; c < form.Columns; ++c)
        row = Combine(row, form.Cell(s, c).IsEmpty() ? 0 : TuringKind(form.Cell(s, c), s, c) + 1);
      rows[s] = row;
    }
    for (int s = 1; s <= form.States; ++s)
      for (int c = 0; c < form.Columns; ++c) {
        const TTuringCell& cell = form.Cell(s, c);
        if (cell.IsEmpty()) continue;
        const uint64_t kind = TuringKind(cell, s, c);
        features.push_back(Combine(Combine(1, kind), rows[s]));
        const bool toState = cell.Next >= 1 && cell.Next <= form.States;
        features.push_back(Combine(Combine(2, kind), toState ? rows[cell.Next] : 0));
      }
  } else {
    for (const TRuleForm& rule : *program.Markov) features.push_back(RuleKind(rule));
  }
  return DistinctFeatures(std::move(features));
}

class TSearch {
 public:
  TSearch(const std::vector<TSimilarProgram>& programs, const TSimilarOptions& options)
      : programs_(programs), options_(options), bucketOf_(programs.size(), -1), facts_(programs.size()) {}

  TSimilarResult Run() {
    std::map<std::string, std::vector<int>> groups;
    for (int i = 0; i < static_cast<int>(programs_.size()); ++i)
      if (!IsEmptyProgram(programs_[i])) groups[programs_[i].Group].push_back(i);
    for (const auto& [group, members] : groups) SearchGroup(group, members);
    return Finish();
  }

 private:
  // Programs of one bucket are the same program; a pair across buckets is
  // recorded for the buckets' first members alone.
  void Record(int a, int b, const TFigure& structure) {
    if (a > b) std::swap(a, b);
    TSimilarPair pair{a, b, structure, std::nullopt, TPairKind::Similar};
    if (bucketOf_[a] == bucketOf_[b] || (structure.Whole > 0 && structure.Part == structure.Whole))
      pair.Kind = !programs_[a].Bytes.empty() && programs_[a].Bytes == programs_[b].Bytes ? TPairKind::Identical
                                                                                         : TPairKind::Renumbered;
    pairs_.push_back(pair);
  }

  // The structure figure of two first members of buckets when it reaches the
  // threshold; the same search whichever pass asks.
  std::optional<TFigure> StructureAtLeast(int a, int b) const {
    const TSimilarProgram& x = programs_[a];
    const TSimilarProgram& y = programs_[b];
    if (x.Turing) return TuringStructureAtLeast(*x.Turing, Facts(a), *y.Turing, Facts(b), options_.Threshold);
    const TFigure figure = MarkovStructure(*x.Markov, *y.Markov);
    if (!figure.AtLeast(options_.Threshold)) return std::nullopt;
    return figure;
  }

  const TFormFacts& Facts(int i) const {
    std::optional<TFormFacts>& facts = facts_[i];
    if (!facts) facts = FactsOf(*programs_[i].Turing);
    return *facts;
  }

  TFigure Structure(int a, int b) const {
    if (const auto figure = StructureAtLeast(a, b)) return *figure;
    const TSimilarProgram& x = programs_[a];
    const TSimilarProgram& y = programs_[b];
    return x.Turing ? TuringStructure(*x.Turing, *y.Turing) : MarkovStructure(*x.Markov, *y.Markov);
  }

  void SearchGroup(const std::string& group, const std::vector<int>& members) {
    // Copies up to renumbering: one bucket per canonical form. Each member is
    // recorded with the bucket's first alone; the group line says the rest.
    std::unordered_map<std::string, int> bucketByKey;
    std::vector<std::vector<int>> buckets;
    for (int i : members) {
      const auto [it, added] = bucketByKey.emplace(FormKey(programs_[i]), static_cast<int>(buckets.size()));
      if (added) buckets.emplace_back();
      buckets[it->second].push_back(i);
      bucketOf_[i] = nextBucket_ + it->second;
    }
    nextBucket_ += static_cast<int>(buckets.size());
    bucketByKey.clear();
    for (const std::vector<int>& bucket : buckets) {
      const TSimilarProgram& first = programs_[bucket.front()];
      const int size = first.Turing ? first.Turing->Filled : 2 * static_cast<int>(first.Markov->size());
      for (size_t k = 1; k < bucket.size(); ++k) Record(bucket.front(), bucket[k], {size, size});
    }

    // Near copies among the distinct forms.
    std::vector<int> firsts;
    for (const std::vector<int>& bucket : buckets) firsts.push_back(bucket.front());
    std::vector<TShape> shapes;
    shapes.reserve(firsts.size());
    for (int i : firsts) shapes.push_back(ShapeOf(programs_[i]));
    const bool turing = programs_[members.front()].Turing.has_value();
    const auto consider = [&](size_t x, size_t y) {
      if (!Bound(shapes[x], shapes[y], turing).AtLeast(options_.Threshold)) return;
      if (const auto figure = StructureAtLeast(firsts[x], firsts[y])) Record(firsts[x], firsts[y], *figure);
    };
    if (firsts.size() <= options_.ExactLimit) {
      for (size_t x = 0; x < firsts.size(); ++x)
        for (size_t y = x + 1; y < firsts.size(); ++y) consider(x, y);
    } else {
      const TBanding banding;
      std::vector<std::vector<uint64_t>> signatures;
      signatures.reserve(firsts.size());
      for (int i : firsts) signatures.push_back(MinHashSignature(FeaturesOf(programs_[i]), banding));
      for (const auto& [x, y] : BandCandidates(signatures, banding)) consider(x, y);
    }

    if (options_.ModelAnswers && group == options_.ModelGroup) SearchMistakes(firsts);
  }

  // Pairs of first members that share a wrong answer to some word: the only
  // ones whose shared-mistake figure is above zero. Copies answer alike, so
  // the first member of a bucket answers for all of it.
  void SearchMistakes(const std::vector<int>& firsts) {
    const std::vector<TProbeAnswer>& model = *options_.ModelAnswers;
    std::vector<int> run;
    for (int i : firsts)
      if (programs_[i].Answers.size() == model.size()) run.push_back(i);
    std::unordered_map<std::string, std::vector<int>> sharing;  // word and wrong answer -> programs
    const auto wrongKey = [&](int i, size_t w) {
      const TProbeAnswer& answer = programs_[i].Answers[w];
      return std::to_string(w) + (answer.Abnormal ? '!' : '=') + answer.Word;
    };
    for (int i : run)
      for (size_t w = 0; w < model.size(); ++w)
        if (programs_[i].Answers[w] != model[w]) sharing[wrongKey(i, w)].push_back(i);
    std::vector<int> seen(programs_.size(), -1);
    for (int i : run)
      for (size_t w = 0; w < model.size(); ++w) {
        if (programs_[i].Answers[w] == model[w]) continue;
        for (int j : sharing[wrongKey(i, w)]) {
          if (j <= i || seen[j] == i) continue;
          seen[j] = i;
          if (SharedMistakes(programs_[i].Answers, programs_[j].Answers, model).AtLeast(options_.Threshold))
            Record(i, j, Structure(i, j));
        }
      }
  }

  static double Highest(const TSimilarPair& pair) {
    return std::max(pair.Structure.Percent(), pair.Mistakes ? pair.Mistakes->Percent() : 0.0);
  }

  TSimilarResult Finish() {
    TSimilarResult result;
    result.Pairs = std::move(pairs_);
    // A pair both passes found is kept once, with the figure both computed alike.
    std::sort(result.Pairs.begin(), result.Pairs.end(),
              [](const TSimilarPair& x, const TSimilarPair& y) { return std::pair(x.A, x.B) < std::pair(y.A, y.B); });
    const auto samePrograms = [](const TSimilarPair& x, const TSimilarPair& y) { return x.A == y.A && x.B == y.B; };
    result.Pairs.erase(std::unique(result.Pairs.begin(), result.Pairs.end(), samePrograms), result.Pairs.end());
    if (options_.ModelAnswers) {
      const std::vector<TProbeAnswer>& model = *options_.ModelAnswers;
      for (TSimilarPair& pair : result.Pairs)
        if (programs_[pair.A].Group == options_.ModelGroup && programs_[pair.A].Answers.size() == model.size() &&
            programs_[pair.B].Answers.size() == model.size())
          pair.Mistakes = SharedMistakes(programs_[pair.A].Answers, programs_[pair.B].Answers, model);
    }
    std::stable_sort(result.Pairs.begin(), result.Pairs.end(), [](const TSimilarPair& x, const TSimilarPair& y) {
      if (Highest(x) != Highest(y)) return Highest(x) > Highest(y);
      return x.Structure.Percent() > y.Structure.Percent();
    });
    std::vector<int> parent(programs_.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int i) {
      while (parent[i] != i) i = parent[i] = parent[parent[i]];
      return i;
    };
    for (const TSimilarPair& pair : result.Pairs) parent[root(pair.B)] = root(pair.A);
    std::map<int, std::vector<int>> components;  // by smallest member
    std::vector<bool> linked(programs_.size(), false);
    for (const TSimilarPair& pair : result.Pairs) linked[pair.A] = linked[pair.B] = true;
    std::map<int, int> firstOf;  // root -> smallest member
    for (int i = 0; i < static_cast<int>(programs_.size()); ++i) {
      if (!linked[i]) continue;
      const int r = root(i);
      const int first = firstOf.emplace(r, i).first->second;
      components[first].push_back(i);
    }
    for (auto& [first, members] : components) result.Groups.push_back(std::move(members));
    return result;
  }

  const std::vector<TSimilarProgram>& programs_;
  const TSimilarOptions& options_;
  std::vector<int> bucketOf_;  // program -> bucket (over all groups), -1 for none
  mutable std::vector<std::optional<TFormFacts>> facts_;  // of first members, once asked for
  int nextBucket_ = 0;
  std::vector<TSimilarPair> pairs_;
};

}  // namespace

TSimilarResult FindSimilar(const std::vector<TSimilarProgram>& programs, const TSimilarOptions& options) {
  return TSearch(programs, options).Run();
}

}  // namespace emu
