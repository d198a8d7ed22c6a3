# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tree is REUSE-compliant: every file names its
# copyright and licence (a header, a FILE.license or .reuse/dep5) and every
# licence named has its text in LICENSES/. Arguments: the source tree.
set -eu
. "$(dirname "$0")/common.sh"
need reuse reuse
report=$(reuse --root "$1" lint 2>&1) || fail "reuse lint: $report
(scripts/reuse-headers.sh gives new files their lines)"
echo "$report" | tail -n 1
