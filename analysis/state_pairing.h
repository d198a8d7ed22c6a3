// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pairing of two Turing programs' states that makes the most cells equal:
// a quadratic assignment in general, solved here by local improvement from
// three starts, and the Hungarian method it uses for one reassignment.
#pragma once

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

TStatePairing PairStates(const TTuringForm& a, const TTuringForm& b);

}  // namespace emu
