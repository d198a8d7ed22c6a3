// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MinHash signatures of feature sets and the pairs whose signatures agree on a
// whole band: the candidates for near copies in a class too large to compare
// pair by pair. Two sets whose Jaccard similarity is J agree on one signature
// row with probability J, on a band of r rows with J^r, so on some band of b
// with 1 - (1 - J^r)^b.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace emu {

struct TBanding {
  int Bands = 40;
  int Rows = 4;
};

// A well-mixed 64-bit value of x (splitmix64's finaliser).
uint64_t MixBits(uint64_t x);

// The multiset of features as a set: the k-th copy of a feature becomes a
// feature of its own.
std::vector<uint64_t> DistinctFeatures(std::vector<uint64_t> features);

// Bands * Rows minima, one per hash function; of an empty set all maximal.
std::vector<uint64_t> MinHashSignature(const std::vector<uint64_t>& features, const TBanding& banding);

// The pairs (i < j) of signatures equal on at least one band, sorted, each once.
std::vector<std::pair<int, int>> BandCandidates(const std::vector<std::vector<uint64_t>>& signatures,
                                                const TBanding& banding);

}  // namespace emu
