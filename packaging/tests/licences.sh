# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every place that states the licence states the same: the licences the Debian
# copyright file, the AppStream metadata and the README name are exactly those
# with a text in LICENSES/; the copyright file's catch-all and the checker's
# --version give the code's licence; the holder is the same everywhere.
# Arguments: the checker, the source tree, the metainfo file.
set -eu
. "$(dirname "$0")/common.sh"
checker=$1 source=$2 metainfo=$3
holder="2026 The turing-markov developers"
code=GPL-3.0-or-later
texts=$(cd "$source/LICENSES" && ls | sed 's/\.txt$//' | sort)

copyright="$source/packaging/debian/copyright"
named=$(sed -n 's/^License: *//p' "$copyright" | sort -u)
[ "$named" = "$texts" ] || fail "debian/copyright names $(echo $named), LICENSES/ holds $(echo $texts)"
catch_all=$(sed -n '/^Files: \*$/,/^$/s/^License: *//p' "$copyright")
[ "$catch_all" = "$code" ] || fail "debian/copyright gives the files '$catch_all', not $code"
bad=$(sed -n 's/^Copyright: *//p' "$copyright" | grep -v -x -F "$holder" || true)
[ -z "$bad" ] || fail "debian/copyright names another holder: $bad"

metadata=$(sed -n 's/.*<\(metadata\|project\)_license>\(.*\)<\/.*/\2/p' "$metainfo" | sed 's/ AND /\n/g' | sort -u)
[ "$metadata" = "$texts" ] || fail "the metadata's licences are $(echo $metadata), LICENSES/ holds $(echo $texts)"

for id in $texts; do
  grep -q "\`$id\`" "$source/README.md" || fail "the README's licence section does not name $id"
done

version=$("$checker" --version)
echo "$version" | grep -q -x -F "Copyright (C) $holder" || fail "--version gives another copyright: $version"
echo "$version" | grep -q "^License $code:" || fail "--version gives another licence: $version"
echo "the same licences everywhere: $(echo $texts)"
