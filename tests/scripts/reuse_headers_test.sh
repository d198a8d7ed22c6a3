#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/reuse-headers.sh on a small repository of every kind of file: each
# gets its lines in the comment its format holds (after a shebang, an XML
# declaration or a doctype), or a FILE.license when it holds none; files of
# .reuse/dep5 and line ends, modes and bytes of data are kept; a second run
# changes nothing, and reuse lint then passes.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! command -v reuse >/dev/null 2>&1; then
  echo "SKIPPED: reuse is missing (Debian package reuse; scripts/install-deps.sh installs it)"
  exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail=0
FAIL() { echo "FAIL: $*"; fail=1; }

repo="$tmp/repo"
mkdir -p "$repo/scripts" "$repo/.reuse"
cp "$root/scripts/reuse-headers.sh" "$repo/scripts/"
cp -r "$root/LICENSES" "$repo/"
cp "$root/.reuse/dep5" "$repo/.reuse/"
put() { mkdir -p "$(dirname "$repo/$1")" && printf "$2" >"$repo/$1"; }
# REUSE-IgnoreStart
put core/a.cpp '// What a does.\nint a;\n'
put core/crlf.h '// Windows line ends.\r\n#pragma once\r\n'
put scripts/go.sh '#!/bin/sh\n# Goes.\necho go\n'
chmod +x "$repo/scripts/go.sh"
put docs/guide.ru.md '# Руководство\n'
put man/ru/man1/x.1 '.TH X 1\n.SH NAME\n'
put man/ru/man1/y.1 '.so man1/x.1\n'
put web/index.html '<!doctype html>\n<html lang="ru"></html>\n'
put web/src/page.css 'body { margin: 0; }\n'
put web/package.json '{ "name": "x" }\n'
put app.metainfo.xml '<?xml version="1.0" encoding="UTF-8"?>\n<component/>\n'
put tests/guide/fixtures/001.trt '\xe0\xe1 \xe1\xe0\r\n'
put data/009.trt '\xe0\xe1 \xe1\xe0\r\n'
put done.cmake '# SPDX-FileCopyrightText: 2026 Someone else\n# SPDX-License-Identifier: GPL-3.0-or-later\nset(x 1)\n'
# REUSE-IgnoreEnd
(cd "$repo" && git init -q && git add -A) || { echo "FAIL: git"; exit 1; }
cp -r "$repo" "$tmp/before"

"$repo/scripts/reuse-headers.sh" >"$tmp/first" || FAIL "the first run failed: $(cat "$tmp/first")"

holder="SPDX-FileCopyrightText: 2026 The turing-markov developers"
# REUSE-IgnoreStart
# case: file, line number, the line expected there
while IFS='|' read -r file line expected; do
  got=$(sed -n "${line}p" "$repo/$file")
  [ "$got" = "$expected" ] || FAIL "$file line $line is '$got', expected '$expected'"
done <<EOT
core/a.cpp|1|// $holder
core/a.cpp|2|// SPDX-License-Identifier: GPL-3.0-or-later
core/a.cpp|3|
core/a.cpp|4|// What a does.
core/crlf.h|2|// SPDX-License-Identifier: GPL-3.0-or-later$(printf '\r')
core/crlf.h|4|// Windows line ends.$(printf '\r')
scripts/go.sh|1|#!/bin/sh
scripts/go.sh|3|# SPDX-License-Identifier: GPL-3.0-or-later
scripts/go.sh|5|# Goes.
docs/guide.ru.md|2|<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->
man/ru/man1/x.1|2|.\\" SPDX-License-Identifier: CC-BY-SA-4.0
man/ru/man1/x.1|3|.TH X 1
man/ru/man1/y.1.license|2|SPDX-License-Identifier: CC-BY-SA-4.0
web/index.html|1|<!doctype html>
web/index.html|3|<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
web/src/page.css|2|/* SPDX-License-Identifier: GPL-3.0-or-later */
web/package.json.license|1|$holder
web/package.json.license|2|SPDX-License-Identifier: GPL-3.0-or-later
app.metainfo.xml|3|<!-- SPDX-License-Identifier: CC0-1.0 -->
tests/guide/fixtures/001.trt.license|2|SPDX-License-Identifier: CC0-1.0
EOT
# REUSE-IgnoreEnd
for same in man/ru/man1/y.1 web/package.json tests/guide/fixtures/001.trt data/009.trt done.cmake; do
  cmp -s "$tmp/before/$same" "$repo/$same" || FAIL "$same was changed"
done
[ ! -e "$repo/data/009.trt.license" ] || FAIL "a file of .reuse/dep5 got a .license"
[ -x "$repo/scripts/go.sh" ] || FAIL "scripts/go.sh lost its executable mode"

(cd "$repo" && git add -A) && "$repo/scripts/reuse-headers.sh" >"$tmp/second" || FAIL "the second run failed"
[ "$(tail -n 1 "$tmp/second")" = "0 file(s) given a licence" ] || FAIL "the second run changed: $(cat "$tmp/second")"
reuse --root "$repo" lint >"$tmp/lint" 2>&1 || { FAIL "reuse lint after the script:"; cat "$tmp/lint"; }
[ "$fail" -eq 0 ] && echo "every kind of file got its lines; the second run changed nothing"
exit "$fail"
