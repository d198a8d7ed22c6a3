// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pairing of two Turing programs' states that makes the most cells equal:
// a quadratic assignment in general, solved here by local improvement from
// three starts, and the Hungarian method it uses for one reassignment.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/similarity.h"

namespace emu {

// The rows' assignment that maximises the sum of weight[row][assigned column]
// over a square matrix; result[row] is the column.
std::vector<int> MaximumAssignment(const std::vector<std::vector<long>>& weight);

struct TPairingScore {
  int Equal = 0;    // cells equal under the pairing
  int Overlap = 0;  // places where both programs fill a cell
  auto operator<=>(const TPairingScore&) const = default;
};

// The best pairing found and its score; pairing[s] is the state of b paired
// with state s + 1 of a (0-based), a value of b.States or more for none.
struct TStatePairing {
  std::vector<int> Pairing;
  TPairingScore Score;
};

// The whole search: every start, improved until nothing gains.
TStatePairing PairStates(const TTuringForm& a, const TTuringForm& b);

// The cheap part of it: the canonical, walk and vote starts, the best of them
// improved by swaps through the rows not yet equal cell for cell; it stops as
// soon as the score meets `bound` (PairingBound's: nothing can do better).
// Between near copies this finds the pairing PairStates finds, at a small part
// of its cost.
TPairingScore QuickPairing(const TTuringForm& a, const TTuringForm& b, const TPairingScore& bound);

// What the bounds read of one form, worked out once for all its pairs.
struct TFormFacts {
  std::vector<uint32_t> Kinds;  // of each filled cell: column, symbol, move, stops/stays/leads on; sorted
  std::vector<int> ColumnCounts;  // filled cells per column
  std::vector<std::vector<uint32_t>> InKeys;  // per state: column, symbol and move of each cell leading in; sorted
};
TFormFacts FactsOf(const TTuringForm& form);

// The score of pairing canonical number k of a with canonical number k of b.
TPairingScore CanonicalScore(const TTuringForm& a, const TTuringForm& b);

// What no pairing can beat, cheaply: no more equal cells than the two have
// cells alike in column, symbol, move and whether they stop, stay in their
// state or lead on; no more places both fill than the column counts' minima.
TPairingScore KindBound(const TFormFacts& a, const TFormFacts& b);

// The same, tighter (it takes the kind bound given): each
// equal cell agrees with its pair of rows on what it does and with its
// target's pair on what leads there, so twice the equal cells are at most the
// sum over a's states of the best such agreement any state of b offers (and
// the same from b's side).
TPairingScore PairingBound(const TTuringForm& a, const TFormFacts& factsA, const TTuringForm& b,
                           const TFormFacts& factsB, const TPairingScore& kindBound);

// TuringStructureAtLeast with the two forms' facts at hand.
std::optional<TFigure> TuringStructureAtLeast(const TTuringForm& a, const TFormFacts& factsA, const TTuringForm& b,
                                              const TFormFacts& factsB, double threshold);

}  // namespace emu
