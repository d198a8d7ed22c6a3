// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MinHash signatures and banding (see minhash.h).
#include "analysis/minhash.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace emu {

uint64_t MixBits(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::vector<uint64_t> DistinctFeatures(std::vector<uint64_t> features) {
  // Sorting puts equal features next to each other, so a repeat is found by comparing a feature
  // with the one before it.
  std::sort(features.begin(), features.end());
  uint64_t copy = 0;
  for (size_t i = 0; i < features.size(); ++i) {
    copy = i > 0 && features[i] == features[i - 1] ? copy + 1 : 0;
    if (copy > 0) features[i] = MixBits(features[i] ^ MixBits(copy));
  }
  return features;
}

std::vector<uint64_t> MinHashSignature(const std::vector<uint64_t>& features, const TBanding& banding) {
  const int length = banding.Bands * banding.Rows;
  // Every slot starts at the maximum, so the first hash always replaces it; an empty feature list
  // leaves all slots maximal.
  std::vector<uint64_t> signature(length, std::numeric_limits<uint64_t>::max());
  for (uint64_t feature : features) {
    const uint64_t base = MixBits(feature);
    for (int i = 0; i < length; ++i)
      signature[i] = std::min(signature[i], MixBits(base ^ (0x51ed270b27a3f1c9ULL * static_cast<uint64_t>(i + 1))));
  }
  return signature;
}

std::vector<std::pair<int, int>> BandCandidates(const std::vector<std::vector<uint64_t>>& signatures,
                                                const TBanding& banding) {
  std::vector<std::pair<int, int>> pairs;
  std::unordered_map<uint64_t, std::vector<int>> buckets;
  for (int band = 0; band < banding.Bands; ++band) {
    // Buckets hold one band at a time, so only signatures agreeing on the same band are paired.
    buckets.clear();
    for (int i = 0; i < static_cast<int>(signatures.size()); ++i) {
      uint64_t key = MixBits(static_cast<uint64_t>(band));
      for (int row = 0; row < banding.Rows; ++row) key = MixBits(key ^ signatures[i][band * banding.Rows + row]);
      buckets[key].push_back(i);
    }
    for (const auto& [key, members] : buckets)
      for (size_t x = 0; x < members.size(); ++x)
        for (size_t y = x + 1; y < members.size(); ++y) pairs.emplace_back(members[x], members[y]);
  }
  // A pair agreeing on several bands was added once per band; sorting then unique keeps one.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

}  // namespace emu
