#!/usr/bin/env bash
# Start-up against the floor: builds the window program (Release, build-startup/)
# and a bare Qt 6 Widgets program with one 1150 x 920 main window and a menu bar,
# starts each ten times in turn under Xvfb at 1280 x 1024, and prints the median
# time from start to the first visible window (polled every 5 ms), the median
# resident memory 0.5 s after it shows, and ours / bare for both. Then the first
# showing of the Turing and of the Markov window from the start screen (a click
# on its line, to the emulator window visible), medians of ten.
# Run by hand (needs xvfb, xdotool): bench/startup.sh [RUNS]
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

work="$(mktemp -d)"
cp "$root"/data/* "$work/"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
sleep 1

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Waits (5 ms polls, 10 s at most) for a visible window whose title matches $1,
# of process $2 when given; prints its id.
wait_window() {
  local name="$1" pid="${2:-}" id="" i
  for ((i = 0; i < 2000; i++)); do
    if [ -n "$pid" ]; then
      id="$(xdotool search --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -1 || true)"
    else
      id="$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)"
    fi
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.005
  done
  return 1
}

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

median() { sort -n | awk '{a[NR] = $1} END {if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One start: prints "<ms to the first visible window> <RSS in kB 0.5 s later>".
measure_start() {
  local exe="$1" title="$2" t0 pid t1 rss
  t0=$(now_ms)
  (cd "$work" && exec "$exe") >/dev/null 2>&1 &
  pid=$!
  wait_window "$title" "$pid" >/dev/null
  t1=$(now_ms)
  sleep 0.5
  rss=$(rss_kb "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$((t1 - t0)) $rss"
}

# One first showing of an emulator window: click its line on the start screen.
# $1 is 7 (Turing) or 8 (Markov): the link's line on the start screen.
measure_window() {
  local line="$1" title="$2" pid start x y t0 t1
  (cd "$work" && exec "$build/turing-markov") >/dev/null 2>&1 &
  pid=$!
  start="$(wait_window "ЭМУЛЯТОР|Эмулятор" "$pid")"
  sleep 0.3
  # At 1280 x 1024 the two links stand 160 px from the left, their tops at 668
  # and 708 (the start screen's layout on a working screen of that size).
  eval "$(xdotool getwindowgeometry --shell "$start")"
  x=$((X + 180))
  if [ "$line" = 7 ]; then y=$((Y + 678)); else y=$((Y + 718)); fi
  xdotool mousemove "$x" "$y"
  sleep 0.1
  t0=$(now_ms)
  xdotool click 1
  wait_window "$title" "$pid" >/dev/null
  t1=$(now_ms)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $((t1 - t0))
}

ours_t=(); ours_m=(); bare_t=(); bare_m=()
for ((r = 0; r < runs; r++)); do
  read -r t m < <(measure_start "$build/bare-window" "^bare$")
  bare_t+=("$t"); bare_m+=("$m")
  read -r t m < <(measure_start "$build/turing-markov" "ЭМУЛЯТОР|Эмулятор")
  ours_t+=("$t"); ours_m+=("$m")
done
bt=$(printf '%s\n' "${bare_t[@]}" | median); bm=$(printf '%s\n' "${bare_m[@]}" | median)
ot=$(printf '%s\n' "${ours_t[@]}" | median); om=$(printf '%s\n' "${ours_m[@]}" | median)
echo "first visible window: ours ${ot} ms, bare ${bt} ms, ratio $(awk -v a="$ot" -v b="$bt" 'BEGIN {printf "%.2f", a / b}')"
echo "resident memory:      ours $((om / 1024)) MB, bare $((bm / 1024)) MB, ratio $(awk -v a="$om" -v b="$bm" 'BEGIN {printf "%.2f", a / b}')"

tw=(); mw=()
for ((r = 0; r < runs; r++)); do
  tw+=("$(measure_window 7 "Машины Тьюринга")")
  mw+=("$(measure_window 8 "алгоритмы Маркова")")
done
echo "first showing: Turing window $(printf '%s\n' "${tw[@]}" | median) ms, Markov window $(printf '%s\n' "${mw[@]}" | median) ms"
