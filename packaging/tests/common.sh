# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the packaging tests: skipping when a validator is missing, failing
# with a message, and reading the size of a PNG picture.

# need PROGRAM PACKAGE: skips the test (exit 77) when PROGRAM is not installed.
need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIPPED: $1 is missing (Debian package $2; scripts/install-deps.sh installs it)"
    exit 77
  fi
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# png_size FILE: prints "WIDTH HEIGHT" from the picture's header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
