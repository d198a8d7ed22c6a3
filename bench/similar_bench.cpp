// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The similar search on generated classes of Turing programs (10 to 20 states
// over ^01x): mostly independent programs, with renumbered copies and near
// copies (renumbered, then up to a tenth of the cells changed) among them;
// and classes of look-alikes, where every program is one solution of one task
// renumbered with a few cells changed, so that most pairs are near copies.
// Counters: the pairs reported, the planted near copies at or above the
// threshold, and how many of those the search reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "analysis/similarity.h"
#include "tests/similar/random_programs.h"

namespace {

using namespace emu;

const std::string kAlphabet = "^01x";

// Changes `changes` filled cells anywhere: a move or a next state (or, with
// `symbols`, the symbol written as a third kind of change).
TTuringProgram Changed(TTuringProgram program, int changes, std::mt19937& random, bool symbols = false) {
  const int states = test::LastState(program);
  for (int k = 0; k < changes; ++k) {
    int s = 0;
    int c = 0;
    do {
      s = 1 + static_cast<int>(random() % states);
      c = 1 + static_cast<int>(random() % program.SymbolCount);
    } while (program.Table[s][c].IsEmpty());
    TTuringCell& cell = program.Table[s][c];
    const unsigned kind = random() % (symbols ? 3 : 2);
    if (kind == 0)
      cell.Move = cell.Move == 'L' ? 'R' : 'L';
    else if (kind == 1)
      cell.Next = static_cast<uint8_t>(1 + random() % states);
    else
      cell.Symbol = kAlphabet[(kAlphabet.find(cell.Symbol) + 1 + random() % (kAlphabet.size() - 1)) % kAlphabet.size()];
  }
  return program;
}

struct TClass {
  std::vector<TTuringProgram> Programs;
  std::vector<std::pair<int, int>> NearCopies;  // planted, either way of the threshold
};

// Of every 20 programs: 17 independent, 2 renumbered copies, 1 near copy.
TClass MakeClass(int size) {
  std::mt19937 random(2026);
  TClass made;
  while (static_cast<int>(made.Programs.size()) < size) {
    const int index = static_cast<int>(made.Programs.size());
    const int slot = index % 20;
    if (slot < 17 || index < 20) {
      made.Programs.push_back(test::RandomTuringProgram(random, kAlphabet));
      continue;
    }
    const int source = static_cast<int>(random() % (index - 1));
    TTuringProgram copy = test::RenumberedProgram(made.Programs[source], random);
    if (slot == 19) {
      const int filled = CanonicalTuring(copy).Filled;
      copy = Changed(copy, 1 + static_cast<int>(random() % std::max(1, filled / 10)), random);
      made.NearCopies.emplace_back(source, index);
    }
    made.Programs.push_back(copy);
  }
  return made;
}

void SearchClass(benchmark::State& state, std::size_t exactLimit) {
  const TClass made = MakeClass(static_cast<int>(state.range(0)));
  TSimilarResult result;
  for (auto _ : state) {
    std::vector<TSimilarProgram> programs(made.Programs.size());
    for (size_t i = 0; i < programs.size(); ++i) {
      programs[i].Turing = CanonicalTuring(made.Programs[i]);
      programs[i].Group = TuringGroup(*programs[i].Turing);
    }
    TSimilarOptions options;
    options.ExactLimit = exactLimit;
    result = FindSimilar(programs, options);
    benchmark::DoNotOptimize(result.Pairs.data());
  }
  std::set<std::pair<int, int>> reported;
  for (const TSimilarPair& pair : result.Pairs) reported.insert({pair.A, pair.B});
  // A pair is reported for the first programs of the sets of copies it joins.
  std::map<std::string, int> firstOf;
  std::vector<int> first(made.Programs.size());
  for (size_t i = 0; i < made.Programs.size(); ++i) {
    const TTuringForm form = CanonicalTuring(made.Programs[i]);
    std::string key;
    for (const TTuringCell& cell : form.Cells) key += {cell.Symbol, cell.Move, static_cast<char>(cell.Next)};
    first[i] = firstOf.emplace(key, static_cast<int>(i)).first->second;
  }
  int above = 0;
  int found = 0;
  for (auto [a, b] : made.NearCopies) {
    if (a > b) std::swap(a, b);
    const TFigure figure =
        TuringStructure(CanonicalTuring(made.Programs[a]), CanonicalTuring(made.Programs[b]));
    if (!figure.AtLeast(90)) continue;
    ++above;
    found += reported.count({std::min(first[a], first[b]), std::max(first[a], first[b])}) > 0;
  }
  state.counters["pairs"] = static_cast<double>(result.Pairs.size());
  state.counters["near_at_90"] = above;
  state.counters["near_found"] = found;
}

// One solution of one task, and `size` programs each that solution renumbered
// with 1 to `most` cells changed.
std::vector<TTuringProgram> LookAlikes(int size, int most) {
  std::mt19937 random(1216);
  const TTuringProgram solution = test::RandomTuringProgram(random, kAlphabet);
  std::vector<TTuringProgram> programs;
  programs.reserve(size);
  for (int i = 0; i < size; ++i) {
    const int changes = 1 + static_cast<int>(random() % most);
    programs.push_back(test::RenumberedProgram(Changed(solution, changes, random, true), random));
  }
  return programs;
}

void SearchLookAlikes(benchmark::State& state, int most) {
  const std::vector<TTuringProgram> made = LookAlikes(static_cast<int>(state.range(0)), most);
  size_t pairs = 0;
  size_t groups = 0;
  for (auto _ : state) {
    std::vector<TSimilarProgram> programs(made.size());
    for (size_t i = 0; i < programs.size(); ++i) {
      programs[i].Turing = CanonicalTuring(made[i]);
      programs[i].Group = TuringGroup(*programs[i].Turing);
    }
    const TSimilarResult result = FindSimilar(programs, TSimilarOptions{});
    pairs = result.Pairs.size();
    groups = result.Groups.size();
    benchmark::DoNotOptimize(result.Pairs.data());
  }
  state.counters["pairs"] = static_cast<double>(pairs);
  state.counters["groups"] = static_cast<double>(groups);
}

// A class that copied one solution: each program with up to three cells changed.
void BM_SimilarLookAlikes(benchmark::State& state) { SearchLookAlikes(state, 3); }
BENCHMARK(BM_SimilarLookAlikes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every program one cell away from the solution: many are the same program.
void BM_SimilarOneCellVariants(benchmark::State& state) { SearchLookAlikes(state, 1); }
BENCHMARK(BM_SimilarOneCellVariants)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The default: pair by pair up to 3000 distinct programs, MinHash above.
void BM_SimilarClass(benchmark::State& state) { SearchClass(state, TSimilarOptions{}.ExactLimit); }
BENCHMARK(BM_SimilarClass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every pair of distinct forms behind the bound alone, to see what MinHash misses.
void BM_SimilarClassPairByPair(benchmark::State& state) { SearchClass(state, SIZE_MAX); }
BENCHMARK(BM_SimilarClassPairByPair)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// MinHash even for a thousand.
void BM_SimilarClassMinHash(benchmark::State& state) { SearchClass(state, 0); }
BENCHMARK(BM_SimilarClassMinHash)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
