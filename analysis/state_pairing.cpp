// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pairing two Turing programs' states: starts from the canonical numbering,
// from a joint walk of both tables and from pairs grown by the votes of the
// pairs already made; each improved by whole reassignments (the Hungarian
// method on how well each pair of states agrees with the rest of the pairing),
// by swaps of two states' partners and, near a copy, by rotations of three,
// while cells are gained.
#include "analysis/state_pairing.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>

namespace emu {

std::vector<int> MaximumAssignment(const std::vector<std::vector<long>>& weight) {
  // The classic O(n^3) method with potentials, on costs max - weight.
  const int n = static_cast<int>(weight.size());
  if (n == 0) return {};
  long top = 0;
  for (const auto& row : weight)
    for (long w : row) top = std::max(top, w);
  const long inf = std::numeric_limits<long>::max() / 4;
  std::vector<long> u(n + 1, 0), v(n + 1, 0), way(n + 1, 0);
  std::vector<int> match(n + 1, 0);  // match[column] = row, 1-based
  for (int row = 1; row <= n; ++row) {
    match[0] = row;
    int column0 = 0;
    std::vector<long> least(n + 1, inf);
    std::vector<bool> used(n + 1, false);
    do {
      used[column0] = true;
      const int row0 = match[column0];
      long delta = inf;
      int column1 = 0;
      for (int column = 1; column <= n; ++column) {
        if (used[column]) continue;
        const long cost = top - weight[row0 - 1][column - 1] - u[row0] - v[column];
        if (cost < least[column]) {
          least[column] = cost;
          way[column] = column0;
        }
        if (least[column] < delta) {
          delta = least[column];
          column1 = column;
        }
      }
      for (int column = 0; column <= n; ++column) {
        if (used[column]) {
          u[match[column]] += delta;
          v[column] -= delta;
        } else {
          least[column] -= delta;
        }
      }
      column0 = column1;
    } while (match[column0] != 0);
    do {
      const int column1 = static_cast<int>(way[column0]);
      match[column0] = match[column1];
      column0 = column1;
    } while (column0 != 0);
  }
  std::vector<int> result(n, 0);
  for (int column = 1; column <= n; ++column) result[match[column] - 1] = column - 1;
  return result;
}

namespace {

bool IsStateNext(uint8_t next, int states) { return next >= 1 && next <= states; }

// Both cells filled, writing the same symbol with the same move.
bool SameAction(const TTuringCell& x, const TTuringCell& y) {
  return !x.IsEmpty() && !y.IsEmpty() && x.Symbol == y.Symbol && x.Move == y.Move;
}

class TPairingSearch {
 public:
  TPairingSearch(const TTuringForm& a, const TTuringForm& b)
      : a_(a), b_(b), n_(std::max(a.States, b.States)), predecessors_(Predecessors(a)),
        predecessorsB_(Predecessors(b)), stamp_(n_, 0) {}

  TPairingScore Quick(const TPairingScore& bound) {
    TStatePairing best;
    for (int start = 0; start < 3; ++start) {
      // The vote start (the dearest) is for tables whose canonical numberings
      // went apart; where one of the others is already near the bound, the
      // swaps below do better with it.
      if (start == 2 && best.Score.Equal * 4 >= bound.Equal * 3) break;
      std::vector<int> pairing = start == 0 ? CanonicalStart() : start == 1 ? WalkStart() : VoteStart();
      const TPairingScore score = Score(pairing);
      if (best.Pairing.empty() || best.Score < score) best = {std::move(pairing), score};
      if (best.Score == bound) return best.Score;
    }
    if (SwapThroughUnequalRows(best.Pairing)) best.Score = Score(best.Pairing);
    return best.Score;
  }

  TStatePairing Best() {
    TStatePairing best;
    for (std::vector<int> start : {CanonicalStart(), WalkStart(), VoteStart()}) {
      const TPairingScore score = Improve(start);
      if (best.Pairing.empty() || best.Score < score) best = {start, score};
    }
    return best;
  }

 private:
  struct TPlace {
    int State;  // 0-based
    int Column;
  };

  static std::vector<std::vector<TPlace>> Predecessors(const TTuringForm& form) {
    std::vector<std::vector<TPlace>> predecessors(form.States);
    for (int s = 1; s <= form.States; ++s)
      for (int c = 0; c < form.Columns; ++c) {
        const uint8_t next = form.Cell(s, c).Next;
        if (!form.Cell(s, c).IsEmpty() && IsStateNext(next, form.States) && next != s)
          predecessors[next - 1].push_back({s - 1, c});
      }
    return predecessors;
  }

  // The states a start left unpaired (-1) take the free partners in order.
  void PairTheRest(std::vector<int>& pairing, std::vector<bool>& taken) const {
    int free = 0;
    for (int s = 0; s < n_; ++s) {
      if (pairing[s] != -1) continue;
      while (taken[free]) ++free;
      pairing[s] = free;
      taken[free] = true;
    }
  }

  // Pairs grown one at a time from the first states: each new pair is the one
  // the pairs already made vote for most (a pair's cells that act alike vote
  // for pairing the states they lead to and the states that lead to them),
  // ties broken by how alike the two states' rows are.
  std::vector<int> VoteStart() const {
    std::vector<int> pairing(n_, -1);
    std::vector<bool> taken(n_, false);
    std::vector<std::vector<int>> votes(a_.States, std::vector<int>(b_.States, 0));
    std::vector<std::vector<int>> alike(a_.States, std::vector<int>(b_.States, 0));
    for (int s = 0; s < a_.States; ++s)
      for (int t = 0; t < b_.States; ++t)
        for (int c = 0; c < a_.Columns; ++c) {
          const TTuringCell& x = a_.Cell(s + 1, c);
          const TTuringCell& y = b_.Cell(t + 1, c);
          if (x.IsEmpty() && y.IsEmpty()) ++alike[s][t];
          if (SameAction(x, y) && (x.Next == s + 1) == (y.Next == t + 1) &&
              IsStateNext(x.Next, a_.States) == IsStateNext(y.Next, b_.States) &&
              (IsStateNext(x.Next, a_.States) || x.Next == y.Next))
            alike[s][t] += 2;
        }
    const auto pair = [&](int s, int t) {
      pairing[s] = t;
      taken[t] = true;
      for (int c = 0; c < a_.Columns; ++c) {
        const TTuringCell& x = a_.Cell(s + 1, c);
        const TTuringCell& y = b_.Cell(t + 1, c);
        if (SameAction(x, y) && IsStateNext(x.Next, a_.States) && IsStateNext(y.Next, b_.States))
          ++votes[x.Next - 1][y.Next - 1];
      }
      for (const TPlace& u : predecessors_[s])
        for (const TPlace& v : predecessorsB_[t])
          if (u.Column == v.Column && SameAction(a_.Cell(u.State + 1, u.Column), b_.Cell(v.State + 1, v.Column)))
            ++votes[u.State][v.State];
    };
    if (a_.States > 0 && b_.States > 0) pair(0, 0);
    for (int made = 1; made < std::min(a_.States, b_.States); ++made) {
      int bestS = -1, bestT = -1;
      for (int s = 0; s < a_.States; ++s) {
        if (pairing[s] != -1) continue;
        for (int t = 0; t < b_.States; ++t) {
          if (taken[t]) continue;
          if (bestS == -1 || std::pair(votes[s][t], alike[s][t]) > std::pair(votes[bestS][bestT], alike[bestS][bestT])) {
            bestS = s;
            bestT = t;
          }
        }
      }
      pair(bestS, bestT);
    }
    PairTheRest(pairing, taken);
    return pairing;
  }

  // Whether a's cell of state s (0-based) in column c equals b's cell of state
  // t under the pairing, with s itself taken as paired with t.
  bool Equal(const std::vector<int>& pairing, int s, int t, int c) const {
    const TTuringCell& x = a_.Cell(s + 1, c);
    const TTuringCell& y = b_.Cell(t + 1, c);
    if (!SameAction(x, y)) return false;
    if (!IsStateNext(x.Next, a_.States)) return x.Next == y.Next;
    if (!IsStateNext(y.Next, b_.States)) return false;
    const int partner = x.Next - 1 == s ? t : pairing[x.Next - 1];
    return partner == y.Next - 1;
  }

  TPairingScore RowScore(const std::vector<int>& pairing, int s) const {
    TPairingScore score;
    const int t = pairing[s];
    if (s >= a_.States || t >= b_.States) return score;
    for (int c = 0; c < a_.Columns; ++c) {
      if (a_.Cell(s + 1, c).IsEmpty() || b_.Cell(t + 1, c).IsEmpty()) continue;
      ++score.Overlap;
      if (Equal(pairing, s, t, c)) ++score.Equal;
    }
    return score;
  }

  TPairingScore Score(const std::vector<int>& pairing) const {
    TPairingScore score;
    for (int s = 0; s < a_.States; ++s) {
      const TPairingScore row = RowScore(pairing, s);
      score.Equal += row.Equal;
      score.Overlap += row.Overlap;
    }
    return score;
  }

  // Canonical number k of a with canonical number k of b.
  std::vector<int> CanonicalStart() const {
    std::vector<int> pairing(n_);
    for (int s = 0; s < n_; ++s) pairing[s] = s;
    return pairing;
  }

  // Both tables walked together from their first states: where both cells of a
  // pair of states lead to states not paired yet, those are paired. What the
  // walk leaves is paired in canonical order.
  std::vector<int> WalkStart() const {
    std::vector<int> pairing(n_, -1);
    std::vector<bool> taken(n_, false);
    std::deque<int> queue;
    if (a_.States > 0 && b_.States > 0) {
      pairing[0] = 0;
      taken[0] = true;
      queue.push_back(0);
    }
    while (!queue.empty()) {
      const int s = queue.front();
      queue.pop_front();
      const int t = pairing[s];
      for (int c = 0; c < a_.Columns; ++c) {
        const TTuringCell& x = a_.Cell(s + 1, c);
        const TTuringCell& y = b_.Cell(t + 1, c);
        if (x.IsEmpty() || y.IsEmpty() || !IsStateNext(x.Next, a_.States) || !IsStateNext(y.Next, b_.States))
          continue;
        if (pairing[x.Next - 1] != -1 || taken[y.Next - 1]) continue;
        pairing[x.Next - 1] = y.Next - 1;
        taken[y.Next - 1] = true;
        queue.push_back(x.Next - 1);
      }
    }
    PairTheRest(pairing, taken);
    return pairing;
  }

  // The score of the rows a swap of s1's and s2's partners can change.
  TPairingScore LocalScore(const std::vector<int>& pairing, const std::vector<int>& rows) const {
    TPairingScore score;
    for (int row : rows) {
      const TPairingScore part = RowScore(pairing, row);
      score.Equal += part.Equal;
      score.Overlap += part.Overlap;
    }
    return score;
  }

  // Valid until the next call.
  const std::vector<int>& AffectedRows(std::initializer_list<int> states) {
    ++round_;
    std::vector<int>& rows = rows_;
    rows.clear();
    const auto add = [&](int s) {
      if (s < a_.States && stamp_[s] != round_) {
        stamp_[s] = round_;
        rows.push_back(s);
      }
    };
    for (int s : states) {
      add(s);
      if (s < a_.States)
        for (const TPlace& place : predecessors_[s]) add(place.State);
    }
    return rows;
  }

  // Swaps of two states' partners, the first that gains taken each time,
  // until none gains.
  bool SwapUntilStable(std::vector<int>& pairing) {
    bool gained = false;
    for (bool again = true; again;) {
      again = false;
      for (int s1 = 0; s1 < a_.States; ++s1)
        for (int s2 = s1 + 1; s2 < n_; ++s2) {
          if (pairing[s1] >= b_.States && pairing[s2] >= b_.States) continue;
          const std::vector<int>& rows = AffectedRows({s1, s2});
          const TPairingScore before = LocalScore(pairing, rows);
          std::swap(pairing[s1], pairing[s2]);
          if (before < LocalScore(pairing, rows)) {
            again = gained = true;
          } else {
            std::swap(pairing[s1], pairing[s2]);
          }
        }
    }
    return gained;
  }

  // Swaps that gain, as SwapUntilStable makes them, among those that can: a
  // swap changes the rows of the two states and of those leading into them,
  // and a row equal cell for cell to its partner's cannot gain, so one of the
  // two states is an unequal row or is led into from one.
  bool SwapThroughUnequalRows(std::vector<int>& pairing) {
    // What bounds a swap's gain without making it: the cells of two rows that
    // act alike (and the places both fill) whatever their targets' pairing,
    // each row's present score, and the cells leading into a state that are
    // not equal now and so might become so.
    std::vector<int> act(static_cast<size_t>(a_.States) * b_.States, 0);
    std::vector<int> both(static_cast<size_t>(a_.States) * b_.States, 0);
    for (int s = 0; s < a_.States; ++s)
      for (int t = 0; t < b_.States; ++t)
        for (int c = 0; c < a_.Columns; ++c) {
          const TTuringCell& x = a_.Cell(s + 1, c);
          const TTuringCell& y = b_.Cell(t + 1, c);
          if (x.IsEmpty() || y.IsEmpty()) continue;
          ++both[s * b_.States + t];
          act[s * b_.States + t] += SameAction(x, y);
        }
    const auto actOf = [&](int s, int t) { return s < a_.States && t < b_.States ? act[s * b_.States + t] : 0; };
    const auto bothOf = [&](int s, int t) { return s < a_.States && t < b_.States ? both[s * b_.States + t] : 0; };
    std::vector<TPairingScore> row(n_);
    std::vector<int> intoUnequal(n_, 0);
    const auto measure = [&] {
      for (int s = 0; s < n_; ++s) row[s] = RowScore(pairing, s);
      std::fill(intoUnequal.begin(), intoUnequal.end(), 0);
      for (int s = 0; s < a_.States; ++s)
        for (const TPlace& place : predecessors_[s])
          intoUnequal[s] += !Equal(pairing, place.State, pairing[place.State], place.Column);
    };
    bool gained = false;
    for (int pass = 0; pass < 8; ++pass) {
      measure();
      std::vector<bool> candidate(n_, false);
      for (int s : UnequalRows(pairing)) {
        candidate[s] = true;
        for (int c = 0; c < a_.Columns; ++c) {
          const uint8_t next = a_.Cell(s + 1, c).Next;
          if (!a_.Cell(s + 1, c).IsEmpty() && IsStateNext(next, a_.States)) candidate[next - 1] = true;
        }
      }
      bool again = false;
      for (int s1 = 0; s1 < n_; ++s1) {
        if (!candidate[s1]) continue;
        for (int s2 = 0; s2 < n_; ++s2) {
          if (s2 == s1 || (candidate[s2] && s2 < s1)) continue;
          const int t1 = pairing[s1], t2 = pairing[s2];
          if (t1 >= b_.States && t2 >= b_.States) continue;
          const int equalGain = actOf(s1, t2) + actOf(s2, t1) - row[s1].Equal - row[s2].Equal + intoUnequal[s1] +
                                intoUnequal[s2];
          const int overlapGain = bothOf(s1, t2) + bothOf(s2, t1) - row[s1].Overlap - row[s2].Overlap;
          if (equalGain < 0 || (equalGain == 0 && overlapGain <= 0)) continue;
          const std::vector<int>& rows = AffectedRows({s1, s2});
          const TPairingScore before = LocalScore(pairing, rows);
          std::swap(pairing[s1], pairing[s2]);
          if (before < LocalScore(pairing, rows)) {
            again = gained = true;
            measure();
          } else {
            std::swap(pairing[s1], pairing[s2]);
          }
        }
      }
      if (!again) break;
    }
    return gained;
  }

  // The reassignment that best agrees with the present pairing: state s with
  // state t weighs the cells of s that would be equal with t's, and the cells
  // leading into s whose partners lead into t, with the places both fill as
  // the tie-breaker.
  std::vector<int> Reassign(const std::vector<int>& pairing) const {
    std::vector<std::vector<long>> weight(n_, std::vector<long>(n_, 0));
    for (int s = 0; s < a_.States; ++s)
      for (int t = 0; t < b_.States; ++t) {
        long agree = 0;
        long overlap = 0;
        for (int c = 0; c < a_.Columns; ++c) {
          if (a_.Cell(s + 1, c).IsEmpty() || b_.Cell(t + 1, c).IsEmpty()) continue;
          ++overlap;
          if (Equal(pairing, s, t, c)) ++agree;
        }
        for (const TPlace& place : predecessors_[s]) {
          const int partner = pairing[place.State];
          if (partner >= b_.States) continue;
          const TTuringCell& y = b_.Cell(partner + 1, place.Column);
          if (SameAction(a_.Cell(place.State + 1, place.Column), y) && y.Next == t + 1) ++agree;
        }
        weight[s][t] = agree * 64 + overlap;
      }
    return MaximumAssignment(weight);
  }

  // The states of a whose row is not equal cell for cell to its partner's.
  std::vector<int> UnequalRows(const std::vector<int>& pairing) const {
    std::vector<int> rows;
    for (int s = 0; s < a_.States; ++s) {
      const int t = pairing[s];
      int either = 0;  // cells filled in either row
      for (int c = 0; c < a_.Columns; ++c)
        either += !a_.Cell(s + 1, c).IsEmpty() || (t < b_.States && !b_.Cell(t + 1, c).IsEmpty());
      if (RowScore(pairing, s).Equal < either) rows.push_back(s);
    }
    return rows;
  }

  // A near copy (a few unequal rows) can need three partners moved round at
  // once where no swap of two gains: the first such rotation through an
  // unequal row that gains.
  bool RotateThree(std::vector<int>& pairing) {
    const std::vector<int> unequal = UnequalRows(pairing);
    if (unequal.size() > 6) return false;
    for (int s1 : unequal)
      for (int s2 = 0; s2 < n_; ++s2)
        for (int s3 = s2 + 1; s3 < n_; ++s3) {
          if (s2 == s1 || s3 == s1) continue;
          const std::vector<int>& rows = AffectedRows({s1, s2, s3});
          const TPairingScore before = LocalScore(pairing, rows);
          for (int turn = 0; turn < 2; ++turn) {
            const int t1 = pairing[s1], t2 = pairing[s2], t3 = pairing[s3];
            if (turn == 0) {
              pairing[s1] = t2, pairing[s2] = t3, pairing[s3] = t1;
            } else {
              pairing[s1] = t3, pairing[s2] = t1, pairing[s3] = t2;
            }
            if (before < LocalScore(pairing, rows)) return true;
            pairing[s1] = t1, pairing[s2] = t2, pairing[s3] = t3;
          }
        }
    return false;
  }

  TPairingScore Improve(std::vector<int>& pairing) {
    TPairingScore score = Score(pairing);
    for (int round = 0; round < 50; ++round) {
      if (SwapUntilStable(pairing)) score = Score(pairing);
      std::vector<int> next = Reassign(pairing);
      const TPairingScore nextScore = Score(next);
      if (score < nextScore) {
        pairing = std::move(next);
        score = nextScore;
      } else if (RotateThree(pairing)) {
        score = Score(pairing);
      } else {
        break;
      }
    }
    return score;
  }

  const TTuringForm& a_;
  const TTuringForm& b_;
  int n_;
  std::vector<std::vector<TPlace>> predecessors_;  // of each state of a, self-loops aside
  std::vector<std::vector<TPlace>> predecessorsB_;
  std::vector<int> stamp_;
  std::vector<int> rows_;
  int round_ = 0;
};

// What leads into each state (self-loops aside) as column, symbol and move,
// sorted: a state's in-cells as any pairing sees them.
std::vector<std::vector<uint32_t>> InKeys(const TTuringForm& form) {
  std::vector<std::vector<uint32_t>> keys(form.States);
  for (int s = 1; s <= form.States; ++s)
    for (int c = 0; c < form.Columns; ++c) {
      const TTuringCell& cell = form.Cell(s, c);
      if (cell.IsEmpty() || !IsStateNext(cell.Next, form.States) || cell.Next == s) continue;
      keys[cell.Next - 1].push_back(static_cast<uint32_t>(c) << 16 |
                                    static_cast<uint32_t>(static_cast<unsigned char>(cell.Symbol)) << 8 |
                                    static_cast<unsigned char>(cell.Move));
    }
  for (auto& list : keys) std::sort(list.begin(), list.end());
  return keys;
}

int CommonCount(const std::vector<uint32_t>& x, const std::vector<uint32_t>& y) {
  int common = 0;
  for (size_t i = 0, j = 0; i < x.size() && j < y.size();) {
    if (x[i] < y[j]) {
      ++i;
    } else if (y[j] < x[i]) {
      ++j;
    } else {
      ++common, ++i, ++j;
    }
  }
  return common;
}

}  // namespace

TStatePairing PairStates(const TTuringForm& a, const TTuringForm& b) { return TPairingSearch(a, b).Best(); }

TPairingScore QuickPairing(const TTuringForm& a, const TTuringForm& b, const TPairingScore& bound) {
  return TPairingSearch(a, b).Quick(bound);
}

TPairingScore CanonicalScore(const TTuringForm& a, const TTuringForm& b) {
  TPairingScore score;
  const int columns = std::min(a.Columns, b.Columns);
  for (int s = 1; s <= std::min(a.States, b.States); ++s)
    for (int c = 0; c < columns; ++c) {
      const TTuringCell& x = a.Cell(s, c);
      const TTuringCell& y = b.Cell(s, c);
      if (x.IsEmpty() || y.IsEmpty()) continue;
      ++score.Overlap;
      score.Equal += SameAction(x, y) && x.Next == y.Next;
    }
  return score;
}

TFormFacts FactsOf(const TTuringForm& form) {
  TFormFacts facts;
  facts.ColumnCounts.assign(form.Columns, 0);
  facts.Kinds.reserve(form.Filled);
  for (int s = 1; s <= form.States; ++s)
    for (int c = 0; c < form.Columns; ++c) {
      const TTuringCell& cell = form.Cell(s, c);
      if (cell.IsEmpty()) continue;
      ++facts.ColumnCounts[c];
      const uint32_t next = cell.Next == 0 ? 0 : cell.Next == s ? 1 : 2;
      facts.Kinds.push_back(static_cast<uint32_t>(c) << 24 |
                            static_cast<uint32_t>(static_cast<unsigned char>(cell.Symbol)) << 16 |
                            static_cast<uint32_t>(static_cast<unsigned char>(cell.Move)) << 8 | next);
    }
  std::sort(facts.Kinds.begin(), facts.Kinds.end());
  facts.InKeys = InKeys(form);
  return facts;
}

TPairingScore KindBound(const TFormFacts& a, const TFormFacts& b) {
  TPairingScore bound;
  for (size_t c = 0; c < std::min(a.ColumnCounts.size(), b.ColumnCounts.size()); ++c)
    bound.Overlap += std::min(a.ColumnCounts[c], b.ColumnCounts[c]);
  bound.Equal = CommonCount(a.Kinds, b.Kinds);
  return bound;
}

TPairingScore PairingBound(const TTuringForm& a, const TFormFacts& factsA, const TTuringForm& b,
                           const TFormFacts& factsB, const TPairingScore& kindBound) {
  TPairingScore bound = kindBound;
  const std::vector<std::vector<uint32_t>>& inA = factsA.InKeys;
  const std::vector<std::vector<uint32_t>>& inB = factsB.InKeys;
  // A cell that stops or stays in its state is equal on its row pair alone, so
  // it counts twice there; one that leads on counts once there and once where
  // it leads.
  std::vector<int> bestOfA(a.States, 0), bestOfB(b.States, 0);
  for (int s = 1; s <= a.States; ++s)
    for (int t = 1; t <= b.States; ++t) {
      int agree = CommonCount(inA[s - 1], inB[t - 1]);
      for (int c = 0; c < a.Columns; ++c) {
        const TTuringCell& x = a.Cell(s, c);
        const TTuringCell& y = b.Cell(t, c);
        if (!SameAction(x, y)) continue;
        const bool xStays = x.Next == 0 || x.Next == s;
        const bool yStays = y.Next == 0 || y.Next == t;
        if (xStays != yStays || (xStays && (x.Next == 0) != (y.Next == 0))) continue;
        agree += xStays ? 2 : 1;
      }
      bestOfA[s - 1] = std::max(bestOfA[s - 1], agree);
      bestOfB[t - 1] = std::max(bestOfB[t - 1], agree);
    }
  const int sumA = std::accumulate(bestOfA.begin(), bestOfA.end(), 0);
  const int sumB = std::accumulate(bestOfB.begin(), bestOfB.end(), 0);
  bound.Equal = std::min(std::min(sumA, sumB) / 2, kindBound.Equal);
  return bound;
}

}  // namespace emu
