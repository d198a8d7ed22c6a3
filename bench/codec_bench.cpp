// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows-1251 codec on a line of the program's own text.
#include <benchmark/benchmark.h>

#include "platform/cp1251.h"

static void BM_Cp1251RoundTrip(benchmark::State& state) {
  std::string text = emu::Win("Машины Тьюринга и Нормальные алгоритмы Маркова");
  for (auto _ : state) benchmark::DoNotOptimize(emu::Utf8ToCp1251(emu::Cp1251ToUtf8(text)));
}
BENCHMARK(BM_Cp1251RoundTrip);

BENCHMARK_MAIN();
