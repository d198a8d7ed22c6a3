# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The screenshot tool draws the Turing window with a program open into a PNG.
# Arguments: the tool, a Turing program.
set -eu
. "$(dirname "$0")/common.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$2" "$out/shot.png" || fail "the screenshot tool failed"
[ "$(head -c 8 "$out/shot.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "not a PNG picture"
set -- $(png_size "$out/shot.png")
[ "$1" -ge 640 ] && [ "$2" -ge 480 ] || fail "the picture is only $1 x $2"
echo "drawn: $1 x $2"
