#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program in Release and starts it in the user's working folder
# (TURING_MARKOV_HOME, default ~/turing-markov) through the menu entry's launcher,
# seeded with the examples of this source tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target turing-markov turing-markov-check
TURING_MARKOV_EXAMPLES="$root/data" TURING_MARKOV_PROGRAM="$root/build/turing-markov" \
  exec "$root/build/turing-markov-launch"
