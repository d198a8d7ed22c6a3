# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metadata passes appstreamcli, its newest release is the
# project's version, it names no web address (the project has no public home
# yet, and an address must really serve what it names) and its metadata_license
# is the file's own SPDX licence. Arguments: the metainfo file, the version.
set -eu
. "$(dirname "$0")/common.sh"
need appstreamcli appstream
metainfo=$1 version=$2
# Infos count too: a missing content rating is only one.
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli refused $metainfo: $report"
if echo "$report" | grep -q '^I:'; then fail "appstreamcli remarks on $metainfo: $report"; fi

newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the newest release is '$newest', the project's version is $version"

address=$(grep -o 'https\?://[^<"]*' "$metainfo" || true)
[ -z "$address" ] || fail "the metadata names a web address the project does not have: $address"
# The metadata's own licence is the one its SPDX line gives.
# REUSE-IgnoreStart
metadata=$(sed -n 's/.*<metadata_license>\(.*\)<\/metadata_license>.*/\1/p' "$metainfo")
grep -q "SPDX-License-Identifier: $metadata " "$metainfo" ||
  fail "metadata_license $metadata is not the file's SPDX-License-Identifier"
# REUSE-IgnoreEnd
echo "valid: $metainfo (release $newest, metadata licence $metadata)"
