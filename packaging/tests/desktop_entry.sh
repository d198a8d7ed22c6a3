# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry passes desktop-file-validate without a single remark.
# Arguments: the desktop file.
set -eu
. "$(dirname "$0")/common.sh"
need desktop-file-validate desktop-file-utils
report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate refused $1: $report"
[ -z "$report" ] || fail "desktop-file-validate remarks on $1: $report"
echo "valid: $1"
