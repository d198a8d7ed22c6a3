#!/usr/bin/env bash
# Builds the program in Release and starts it in the user's working folder
# (TURING_MARKOV_HOME, default ~/turing-markov), seeded with the bundled examples.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target turing-markov turing-markov-check
work="${TURING_MARKOV_HOME:-$HOME/turing-markov}"
mkdir -p "$work"
# Seed the folder with our examples and tasks; a file already there is never replaced.
if [ -d "$root/data" ]; then
  for f in "$root"/data/*; do
    [ -f "$f" ] || continue
    [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
  done
fi
cd "$work"
exec "$root/build/turing-markov"
