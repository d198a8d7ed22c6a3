# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metadata passes appstreamcli, its newest release is the
# project's version, and its screenshot is a picture of the repository with the
# size it states. Arguments: the metainfo file, the source tree, the version.
set -eu
. "$(dirname "$0")/common.sh"
need appstreamcli appstream
metainfo=$1 source=$2 version=$3
# Infos count too: a missing content rating is only one.
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli refused $metainfo: $report"
if echo "$report" | grep -q '^I:'; then fail "appstreamcli remarks on $metainfo: $report"; fi

newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the newest release is '$newest', the project's version is $version"

image=$(sed -n 's/.*<image[^>]*>\(.*\)<\/image>.*/\1/p' "$metainfo")
[ -n "$image" ] || fail "no screenshot image"
picture="$source/${image#*/main/}"
[ -f "$picture" ] || fail "the screenshot $image is not in the repository (looked for $picture)"
stated=$(sed -n 's/.*<image[^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$metainfo")
actual=$(png_size "$picture")
[ "$stated" = "$actual" ] || fail "the screenshot is $actual, the metadata says $stated"
echo "valid: $metainfo (release $newest, screenshot $picture)"
