#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The floors of the source tree, from the bottom: the shared folders platform/,
# common/ and exercises/ (they may use each other); the emulators turing/ and
# markov/ (each on the shared folders, never on the other emulator); analysis/
# (the emulators and the shared folders); translations/, the compiled
# catalogues, on the core; the front ends cli/, desktop/ and web/ on top (none
# on another; the checker and the desktop load the catalogues, the page fetches
# its own). tests/, bench/ and fuzz/ may use anything.
# Only desktop/ includes Qt (and tests/ and bench/, which drive it). Our own
# headers are included by their path from the top, in double quotes: neither
# "../x.h" nor <turing/x.h>.
# Reads every #include line of the project's sources and prints each one that
# breaks a rule; exits 1 when there is one.
# Usage: check-layers.sh [ROOT]   (ROOT defaults to this checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

shared="platform common exercises"
core="$shared turing markov analysis"
declare -A allowed=(
  [platform]="$shared"
  [common]="$shared"
  [exercises]="$shared"
  [turing]="$shared turing"
  [markov]="$shared markov"
  [analysis]="$core"
  [translations]="$core translations"
  [cli]="$core translations cli"
  [desktop]="$core translations desktop"
  [web]="$core web"
  [tests]="any"
  [bench]="any"
  [fuzz]="any"
)
# The folders that may include Qt.
qt_allowed="desktop tests bench"
own="platform|common|exercises|turing|markov|analysis|translations|cli|desktop|web|tests|bench|fuzz"

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r -d '' file; do
    rel="${file#"$root"/}"
    lineno=0
    while IFS= read -r line || [ -n "$line" ]; do
      lineno=$((lineno + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include ]] || continue
      if [[ "$line" =~ include[[:space:]]*\"\.\./ ]]; then
        echo "$rel:$lineno: include our headers by their path from the top, not with ../: $line"
        status=1
      elif [[ "$line" =~ include[[:space:]]*\<($own)/ ]]; then
        echo "$rel:$lineno: include our headers in double quotes, not angle brackets: $line"
        status=1
      elif [[ "$line" =~ include[[:space:]]*\"([A-Za-z0-9_]+)/ ]]; then
        target="${BASH_REMATCH[1]}"
        ok=0
        for a in ${allowed[$folder]}; do
          [ "$a" = "any" ] || [ "$a" = "$target" ] && ok=1
        done
        if [ $ok -eq 0 ]; then
          echo "$rel:$lineno: $folder/ may not include $target/: $line"
          status=1
        fi
      elif [[ " $qt_allowed " != *" $folder "* && "$line" =~ include[[:space:]]*\<Q ]]; then
        echo "$rel:$lineno: only desktop/ includes Qt: $line"
        status=1
      fi
    done < "$file"
  done < <(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.cc' \) -print0)
done
if [ $status -eq 0 ]; then
  echo "layers: every include looks down"
fi
exit $status
