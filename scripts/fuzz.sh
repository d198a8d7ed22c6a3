#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets (clang, folder build-fuzz) and runs every one of
# them for SECONDS (default 600), two at a time, from a copy of its corpus in
# fuzz/corpus/ with its format's dictionary. Prints the executions, the
# executions per second and the findings of each target; inputs that crashed,
# leaked or hung are kept in build-fuzz/findings/<target>/. Exit status 1 when
# any target found something.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build="$root/build-fuzz"
"$root/scripts/install-deps.sh"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DTM_FUZZ=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Graphviz keeps a few tables of its own to the end of the process (the
# diagram's target draws with it).
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
targets=(fuzz_trn fuzz_mar fuzz_task fuzz_cell fuzz_inputs fuzz_report fuzz_cp1251 fuzz_turing_run fuzz_markov_run
  fuzz_mutants fuzz_similarity fuzz_diagram fuzz_graphviz_json)

# The dictionary of a target's format: the run targets read program files.
dictionary() {
  case "$1" in
    turing_run | similarity | diagram) echo "$root/fuzz/dict/trn.dict" ;;
    markov_run | mutants) echo "$root/fuzz/dict/mar.dict" ;;
    *) echo "$root/fuzz/dict/$1.dict" ;;
  esac
}

run_target() {
  local target="$1" name="${1#fuzz_}"
  local corpus="$work/$name/corpus" artifacts="$work/$name/artifacts"
  mkdir -p "$corpus" "$artifacts"
  cp "$root/fuzz/corpus/$name/"* "$corpus/"
  # The run's own exit status is read from its log: a finding is reported below.
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=1024 \
    -dict="$(dictionary "$name")" -artifact_prefix="$artifacts/" "$corpus" >"$work/$name/log" 2>&1 || true
}

for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run_target "${targets[i]}" &
  if ((i + 1 < ${#targets[@]})); then run_target "${targets[i + 1]}" & fi
  wait
done

failed=0
printf '%-18s %14s %10s  %s\n' target executions exec/s findings
for target in "${targets[@]}"; do
  name="${target#fuzz_}"
  log="$work/$name/log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  findings=()
  for file in "$work/$name/artifacts/"*; do
    [ -e "$file" ] && findings+=("$(basename "$file")")
  done
  # A report without a kept input (the fuzzer itself failed) counts too.
  if [ ${#findings[@]} -eq 0 ] && { [ -z "$runs" ] || grep -qE '^(==[0-9]+==ERROR|SUMMARY: )' "$log"; }; then
    findings+=("see the log")
  fi
  if [ ${#findings[@]} -eq 0 ]; then
    printf '%-18s %14s %10s  none\n' "$target" "$runs" "$speed"
  else
    failed=1
    printf '%-18s %14s %10s  %s\n' "$target" "${runs:--}" "${speed:--}" "${findings[*]}"
    mkdir -p "$build/findings/$target"
    cp "$work/$name/artifacts/"* "$log" "$build/findings/$target/" 2>/dev/null || true
    grep -m1 -E 'ERROR|invariant broken|runtime error' "$log" | sed 's/^/    /' || true
  fi
done
exit "$failed"
