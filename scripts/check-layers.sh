#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The floors of the source tree, from the bottom: the shared folders platform/,
# common/ and exercises/ (they may use each other); the emulators turing/ and
# markov/ (each on the shared folders, never on the other emulator); analysis/
# (the emulators and the shared folders, and no Qt); cli/, app/ and web/ on top
# (none on another). tests/, bench/, fuzz/ and packaging/ may use anything.
# Reads every '#include "folder/..."' line of the project's sources and prints
# each one that looks up or across; exits 1 when there is one.
# Usage: check-layers.sh [ROOT]   (ROOT defaults to this checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

shared="platform common exercises"
declare -A allowed=(
  [platform]="$shared"
  [common]="$shared"
  [exercises]="$shared"
  [turing]="$shared turing"
  [markov]="$shared markov"
  [analysis]="$shared turing markov analysis"
  [cli]="$shared turing markov analysis cli"
  [app]="$shared turing markov analysis app"
  [web]="$shared turing markov analysis web"
)
# Folders whose code must not include Qt (the core): analysis/ holds no window code.
no_qt="analysis"

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r -d '' file; do
    rel="${file#"$root"/}"
    lineno=0
    while IFS= read -r line || [ -n "$line" ]; do
      lineno=$((lineno + 1))
      if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([A-Za-z0-9_]+)/ ]]; then
        target="${BASH_REMATCH[1]}"
        ok=0
        for a in ${allowed[$folder]}; do
          [ "$a" = "$target" ] && ok=1
        done
        if [ $ok -eq 0 ]; then
          echo "$rel:$lineno: $folder/ may not include $target/: $line"
          status=1
        fi
      elif [[ " $no_qt " == *" $folder "* && "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<Q ]]; then
        echo "$rel:$lineno: $folder/ includes no Qt: $line"
        status=1
      fi
    done < "$file"
  done < <(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
if [ $status -eq 0 ]; then
  echo "layers: every include looks down"
fi
exit $status
