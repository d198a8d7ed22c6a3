#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up against the floor: builds the window program (Release, build-startup/)
# and a bare Qt 6 Widgets program with one 1150 x 920 main window and a menu bar,
# starts each ten times in turn under Xvfb at 1280 x 1024, and prints the median
# time from start to the first visible window, the median resident memory 0.5 s
# after it shows, and ours / bare for both. Then the first showing of the Turing
# and of the Markov window from the start screen (from a click on its line to
# the emulator window visible), medians of ten.
# A window counts as visible when the X server maps it: a small listener
# (bench/startup/wait_mapped.c) hears the map event, so the figure does not
# depend on a polling interval.
# Run by hand (needs xvfb, xdotool, libx11-dev): bench/startup.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
build="$root/build-startup"
display=":${TM_STARTUP_DISPLAY:-77}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTM_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target turing-markov >/dev/null
# shellcheck disable=SC2046
g++ -O2 -fPIC -std=c++20 "$root/bench/startup/bare_window.cpp" -o "$build/bare-window" \
  $(pkg-config --cflags --libs Qt6Widgets)
gcc -O2 "$root/bench/startup/wait_mapped.c" -o "$build/wait-mapped" -lX11

work="$(mktemp -d)"
cp "$root"/data/* "$work/"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
sleep 1

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts a listener for the mapping of a window titled with $1 and returns once
# it listens; its pid is in $listener, the time it heard the map goes to $work/mapped.
listen_for() {
  rm -f "$work/mapped" "$work/ready"
  "$build/wait-mapped" "$1" 15 >"$work/mapped" 2>"$work/ready" &
  listener=$!
  while [ ! -s "$work/ready" ]; do
    kill -0 "$listener" 2>/dev/null || { echo "cannot listen on display $DISPLAY" >&2; exit 1; }
    sleep 0.002
  done
}

# Waits for the listener; the time it heard the map is then in $mapped_at.
heard() {
  wait "$listener" || { echo "no window titled as expected was mapped" >&2; exit 1; }
  mapped_at="$(cat "$work/mapped")"
}

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

median() { sort -n | awk '{a[NR] = $1} END {if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One start: prints "<ms to the first visible window> <RSS in kB 0.5 s later>".
measure_start() {
  local exe="$1" title="$2" t0 pid t1 rss
  listen_for "$title"
  t0=$(now_ms)
  (cd "$work" && exec "$exe") >/dev/null 2>&1 &
  pid=$!
  heard
  t1=$mapped_at
  sleep 0.5
  rss=$(rss_kb "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$((t1 - t0)) $rss"
}

# One first showing of an emulator window: a click on its line of the start
# screen ($1 is the line's top at 1280 x 1024: 668 Turing, 708 Markov; both
# lines start 160 px from the left), to the emulator window mapped.
measure_window() {
  local top="$1" title="$2" pid t0 t1 X Y
  listen_for "Эмулятор Машин"
  (cd "$work" && exec "$build/turing-markov") >/dev/null 2>&1 &
  pid=$!
  heard
  sleep 0.3
  eval "$(xdotool search --pid "$pid" --name "Эмулятор Машин" getwindowgeometry --shell | grep -E '^(X|Y)=')"
  xdotool mousemove "$((X + 180))" "$((Y + top + 10))"
  sleep 0.1
  listen_for "$title"
  t0=$(now_ms)
  xdotool click 1
  heard
  t1=$mapped_at
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $((t1 - t0))
}

ours_t=(); ours_m=(); bare_t=(); bare_m=()
for ((r = 0; r < runs; r++)); do
  read -r t m < <(measure_start "$build/bare-window" "bare")
  bare_t+=("$t"); bare_m+=("$m")
  read -r t m < <(measure_start "$build/turing-markov" "Эмулятор Машин")
  ours_t+=("$t"); ours_m+=("$m")
done
bt=$(printf '%s\n' "${bare_t[@]}" | median); bm=$(printf '%s\n' "${bare_m[@]}" | median)
ot=$(printf '%s\n' "${ours_t[@]}" | median); om=$(printf '%s\n' "${ours_m[@]}" | median)
echo "first visible window: ours ${ot} ms, bare ${bt} ms, ratio $(awk -v a="$ot" -v b="$bt" 'BEGIN {printf "%.2f", a / b}')"
echo "resident memory:      ours $((om / 1024)) MB, bare $((bm / 1024)) MB, ratio $(awk -v a="$om" -v b="$bm" 'BEGIN {printf "%.2f", a / b}')"

tw=(); mw=()
for ((r = 0; r < runs; r++)); do
  tw+=("$(measure_window 668 "Машины Тьюринга")")
  mw+=("$(measure_window 708 "алгоритмы Маркова")")
done
echo "first showing: Turing window $(printf '%s\n' "${tw[@]}" | median) ms, Markov window $(printf '%s\n' "${mw[@]}" | median) ms"
