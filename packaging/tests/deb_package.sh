# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack builds the Debian package: section education, dependencies found by
# dpkg-shlibdeps, the menu entry inside, no homepage the project does not have,
# and lintian finds no error or warning (its infos are shown). Arguments: cpack,
# the build folder, the application id.
set -eu
. "$(dirname "$0")/common.sh"
need dpkg-shlibdeps dpkg-dev
need lintian lintian
cpack=$1 build=$2 id=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/*.deb)
dpkg-deb -f "$deb" Package Version Architecture Section Depends
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the section is not education"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the dependencies lack Qt 6 Widgets"
dpkg-deb -f "$deb" Depends | grep -q 'libgvc6' || fail "the dependencies lack Graphviz's libgvc6"
dpkg-deb -c "$deb" | grep "\./usr/share/applications/$id\.desktop$" >/dev/null || fail "the menu entry is not in the package"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "the package names a homepage the project does not have"
lintian --fail-on error,warning --display-level '>=info' "$deb" 2>&1 ||
  fail "lintian found errors or warnings in $(basename "$deb")"
echo "built and checked: $(basename "$deb")"
