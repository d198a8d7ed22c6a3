#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything and runs every test headless. With TM_SANITIZE=1 the build
# uses AddressSanitizer and UndefinedBehaviorSanitizer (folder build-sanitize).
# Without it, the web edition is built too and its browser tests and the
# differential test (WebAssembly core against the checker) run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
if [ "${TM_SANITIZE:-0}" = "1" ]; then
  build="$root/build-sanitize"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTM_SANITIZE=ON -DTM_BENCH=OFF >/dev/null
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  build="$root/build-test"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
if [ "${TM_SANITIZE:-0}" != "1" ]; then
  "$root/scripts/web.sh" --build-only
  cd "$root/web"
  TM_CHECKER="$build/turing-markov-check" npm test
fi
