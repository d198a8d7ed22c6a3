#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that has no licence yet its copyright and licence
# lines, so that `reuse lint` passes: a comment at the top of a file that can
# hold one, else a FILE.license beside it. Files that .reuse/dep5 covers (the
# example programs and task files, the fuzzers' corpora) are left alone, and so
# is a file that already names its licence, so running it again changes nothing.
# Prints each file it changes or adds. Usage: scripts/reuse-headers.sh
#
# The licence follows the path: small test fixtures, fuzz corpora and
# dictionaries and the AppStream metadata are CC0-1.0; the examples and task
# files, the documentation (Markdown, docs/, manual pages) and the screenshots
# are CC-BY-SA-4.0; the code and everything else is GPL-3.0-or-later.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

holder="2026 The turing-markov developers"

licence_for() {
  case "$1" in
    */fixtures/*|fixtures/*|*/corpus/*|fuzz/dict/*|*.metainfo.xml) echo CC0-1.0 ;;
    *.c|*.h|*.cc|*.cpp|*.hpp|*.ts|*.tsx|*.js|*.mjs|*.cjs|*.sh|*.py|*.cmake|*CMakeLists.txt|*.css|*.html)
      echo GPL-3.0-or-later ;;
    data/*|docs/*|*.md|*.[1-9]|*.h2m|packaging/screenshots/*) echo CC-BY-SA-4.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

# The comment a file can hold its lines in: "PREFIX|SUFFIX", "roff", or nothing
# when it can hold none (a .license file then). Files of the CI runner are left
# byte for byte.
comment_for() {
  local path=$1 first
  first=$(head -n 1 -- "$path" | tr -d '\r')
  case "$path" in
    .ci/*) return ;;
  esac
  if [[ $first == '#!'* ]]; then echo '# |'; return; fi
  case "$path" in
    *.c|*.h|*.cc|*.cpp|*.hpp|*.ts|*.tsx|*.js|*.mjs|*.cjs) echo '// |' ;;
    *.sh|*.bash|*.py|*.cmake|*CMakeLists.txt|*.gitignore|*.gitattributes|*.supp|*.dict|*.desktop|*.h2m|*.yml|*.yaml|*.toml)
      echo '# |' ;;
    *.css) echo '/* | */' ;;
    *.md|*.html|*.htm|*.xml|*.svg) echo '<!-- | -->' ;;
    *.[1-9])
      # A page that only sources another (.so) stays as it is.
      [[ $first == .so* ]] || echo roff ;;
  esac
}

# Patterns of the Files: fields of .reuse/dep5.
dep5_patterns=()
if [ -f .reuse/dep5 ]; then
  while read -r field rest; do
    [ "$field" = "Files:" ] && read -ra words <<<"$rest" && dep5_patterns+=("${words[@]}")
  done <.reuse/dep5
fi

covered() {
  local pattern
  [ -f "$1.license" ] && return 0
  for pattern in "${dep5_patterns[@]}"; do
    # shellcheck disable=SC2053 # the pattern is a glob on purpose
    [[ $1 == $pattern ]] && return 0
  done
  # The tags are looked for in the first lines only, where this script puts them.
  head -n 8 -- "$1" | grep -q 'SPDX-License-Identifier:'
}

add_header() {
  local path=$1 licence=$2 style=$3 eol="" first skip=0 tmp
  first=$(head -n 1 -- "$path")
  [[ $first == *$'\r' ]] && eol=$'\r'
  # A shebang, an XML declaration or a doctype stays the first line.
  case "$(tr '[:upper:]' '[:lower:]' <<<"$first")" in
    '#!'*|'<?xml'*|'<!doctype'*) skip=1 ;;
  esac
  tmp=$(mktemp)
  {
    head -n "$skip" -- "$path"
    # REUSE-IgnoreStart
    if [ "$style" = roff ]; then
      printf '.\\" SPDX-FileCopyrightText: %s%s\n' "$holder" "$eol"
      printf '.\\" SPDX-License-Identifier: %s%s\n' "$licence" "$eol"
    else
      local prefix=${style%%|*} suffix=${style#*|}
      printf '%sSPDX-FileCopyrightText: %s%s%s\n' "$prefix" "$holder" "$suffix" "$eol"
      printf '%sSPDX-License-Identifier: %s%s%s\n' "$prefix" "$licence" "$suffix" "$eol"
      # A blank line parts the lines from the file's own opening comment.
      [ -n "$(sed -n "$((skip + 1))p" -- "$path" | tr -d '\r')" ] && printf '%s\n' "$eol"
    fi
    # REUSE-IgnoreEnd
    tail -n "+$((skip + 1))" -- "$path"
  } >"$tmp"
  cat "$tmp" >"$path"  # keeps the file's mode
  rm -f "$tmp"
}

changed=0
while IFS= read -r -d '' path; do
  case "$path" in
    LICENSES/*|.reuse/*|*.license) continue ;;
  esac
  [ -f "$path" ] && [ ! -L "$path" ] || continue
  covered "$path" && continue
  licence=$(licence_for "$path")
  style=$(comment_for "$path")
  if [ -n "$style" ]; then
    add_header "$path" "$licence" "$style"
    echo "header: $path ($licence)"
  else
    # REUSE-IgnoreStart
    printf 'SPDX-FileCopyrightText: %s\nSPDX-License-Identifier: %s\n' "$holder" "$licence" >"$path.license"
    # REUSE-IgnoreEnd
    echo "added: $path.license ($licence)"
  fi
  changed=$((changed + 1))
done < <(git ls-files -z)
echo "$changed file(s) given a licence"
