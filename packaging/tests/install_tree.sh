# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# An install into a temporary prefix holds exactly the expected files, and its
# launcher seeds the working folder without replacing a file and starts the
# installed program there. Arguments: cmake, the build folder, the examples
# folder of the source tree, the application id.
set -eu
. "$(dirname "$0")/common.sh"
cmake=$1 build=$2 data=$3 id=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/usr"
"$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" || { cat "$root/install.log"; fail "cmake --install failed"; }

{
  printf '%s\n' bin/turing-markov bin/turing-markov-check bin/turing-markov-launch \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    share/man/man1/turing-markov.1.gz share/man/man1/turing-markov-check.1.gz \
    share/man/man1/turing-markov-launch.1.gz \
    share/man/ru/man1/turing-markov.1.gz share/man/ru/man1/turing-markov-check.1.gz \
    share/man/ru/man1/turing-markov-launch.1.gz \
    share/doc/turing-markov/copyright share/doc/turing-markov/changelog.gz
  for size in 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
  for f in "$data"/*; do echo "share/turing-markov/examples/${f##*/}"; done
} | sort >"$root/expected"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$root/installed"
diff -u "$root/expected" "$root/installed" || fail "the installed files differ from the expected ones (- missing, + unexpected)"
for program in turing-markov turing-markov-check turing-markov-launch; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
for size in 48 64 128 256; do
  [ "$(png_size "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")" = "$size $size" ] ||
    fail "the $size icon has the wrong size"
done
"$prefix/bin/turing-markov-check" --help >/dev/null || fail "the installed checker does not run"

# The launcher, with a stand-in program that records where it was started.
home="$root/home"
work="$home/turing-markov"
mkdir -p "$home"
printf '#!/bin/sh\npwd >"$HOME/started-in"\n' >"$root/program"
chmod +x "$root/program"
launch() { HOME="$home" TURING_MARKOV_PROGRAM="$root/program" "$prefix/bin/turing-markov-launch"; }
launch || fail "the launcher failed on a fresh home"
[ "$(cat "$home/started-in")" = "$work" ] || fail "the program started in $(cat "$home/started-in"), not $work"
for f in "$data"/*; do
  cmp -s "$f" "$work/${f##*/}" || fail "${f##*/} was not copied into the working folder"
done
edited=$(ls "$data" | head -n 1)
removed=$(ls "$data" | tail -n 1)
echo "a student's own text" >"$work/$edited"
rm "$work/$removed" "$home/started-in"
launch || fail "the launcher failed on a seeded home"
[ "$(cat "$work/$edited")" = "a student's own text" ] || fail "the launcher replaced the edited $edited"
cmp -s "$data/$removed" "$work/$removed" || fail "the launcher did not bring back the removed $removed"
[ "$(cat "$home/started-in")" = "$work" ] || fail "the second start was not in $work"

# Without the stand-in it starts the installed window program, which refuses to
# run without a display.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" "$prefix/bin/turing-markov-launch" \
  2>"$root/stderr" || rc=$?
[ "$rc" -eq 1 ] && grep -q '^turing-markov: ' "$root/stderr" ||
  fail "the launcher did not start the installed program (status $rc: $(cat "$root/stderr"))"
echo "installed $(wc -l <"$root/installed") files; the launcher seeds and starts in $work"
