# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Russian manual pages are written by hand, so this keeps them from falling
# behind the checker: the checker's page has a subsection for every command its
# --help lists, naming every option of that command's --help, and every page is
# rendered by man without a warning. Arguments: the checker, the folder of the
# Russian pages.
set -eu
. "$(dirname "$0")/common.sh"
checker=$1 pages=$2
page="$pages/turing-markov-check.1"
[ -f "$page" ] || fail "$page is missing"

# The text of one subsection of the page, from its .SS line to the next heading.
subsection() {
  awk -v name="$1" '
    /^\.S[SH] / { inside = (index($0, ".SS \"" name " ") == 1) }
    inside' "$page"
}
# The options of a --help text ("  -o TEXT", "  --word TEXT", "  -h,--help"),
# one a line, without the help option.
options() {
  sed -n 's/^  \(-[-a-z]*\(,--[-a-z]*\)\{0,1\}\).*/\1/p' | tr ',' '\n' | grep -vx -e -h -e --help || true
}

commands=$("$checker" --help | sed -n '/^Subcommands:/,$s/^  \([a-z][-a-z0-9]*\) .*/\1/p')
[ -n "$commands" ] || fail "no command found in the checker's --help"
for command in $commands; do
  text=$(subsection "$command")
  [ -n "$text" ] || fail "the Russian page has no subsection for the command $command"
  for option in $("$checker" "$command" --help | options); do
    printf '%s\n' "$text" | grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" ||
      fail "the Russian page does not name $option of the command $command"
  done
done
for option in $("$checker" --help | options); do
  grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" ||
    fail "the Russian page does not name the option $option"
done
for status in 0 1 2; do
  sed -n '/^\.SH "КОД ЗАВЕРШЕНИЯ"/,/^\.SH /p' "$page" | grep -qx "\.B $status" ||
    fail "the Russian page does not explain the exit status $status"
done

if command -v man >/dev/null 2>&1; then
  # Laid out as installed, so that a ".so man1/..." page finds its target.
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  mkdir "$tree/man1"
  cp "$pages"/*.1 "$tree/man1/"
  for file in "$tree"/man1/*.1; do
    warnings=$(cd "$tree" && LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) ||
      fail "man cannot render ${file##*/}"
    [ -z "$warnings" ] || fail "man warns about ${file##*/}: $warnings"
  done
else
  echo "man is missing (Debian package man-db): the pages were not rendered"
fi
echo "the Russian page covers the checker's commands: $(echo $commands)"
