# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The screenshot tool draws each window of the README's screenshots into a PNG
# (the Turing window, the state diagram beside it, the Markov window) and
# refuses what it cannot draw. Arguments: the tool, the examples folder.
set -eu
. "$(dirname "$0")/common.sh"
tool=$1 data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# case: name, the tool's arguments before the output
while read -r name args; do
  # shellcheck disable=SC2086 # the arguments are words on purpose
  "$tool" $args "$out/$name.png" >/dev/null || fail "the screenshot tool failed on $args"
  [ "$(head -c 8 "$out/$name.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "$name: not a PNG picture"
  set -- $(png_size "$out/$name.png")
  [ "$1" -ge 640 ] && [ "$2" -ge 480 ] || fail "$name is only $1 x $2"
  echo "$name: $1 x $2"
done <<EOT
turing $data/006_reverse.trn
diagram --diagram $data/006_reverse.trn
markov $data/006_reverse.mar
EOT
# The diagram stands beside the Turing window, as tall.
set -- $(png_size "$out/turing.png") $(png_size "$out/diagram.png")
[ "$3" -ge $(($1 + 300)) ] && [ "$4" -eq "$2" ] || fail "the diagram picture ($3 x $4) holds no diagram beside the Turing window ($1 x $2)"

for args in "--diagram $data/006_reverse.mar" "$data/006.trt" "$data/006_reverse.trn"; do
  rc=0
  # shellcheck disable=SC2086
  "$tool" $args 2>/dev/null || rc=$?
  [ "$rc" -eq 2 ] || fail "'$args' gave status $rc, not the usage error 2"
done
