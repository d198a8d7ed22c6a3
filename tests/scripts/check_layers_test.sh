#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layer check passes on this checkout and fails on small trees that include
# up or across (desktop/ from common/, one emulator from the other), Qt
# outside desktop/, and our headers named with ../ or in angle brackets.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-layers.sh"
fail=0
"$check" "$root" >/dev/null || { echo "FAIL: the checkout itself breaks a floor"; "$check" "$root"; fail=1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# case: folder, file contents, expected exit status
run_case() {
  local folder="$1" text="$2" expected="$3"
  rm -rf "${tmp:?}"/*
  mkdir -p "$tmp/$folder"
  printf '%s\n' "// a file" "$text" > "$tmp/$folder/x.cpp"
  "$check" "$tmp" >/dev/null
  local got=$?
  if [ "$got" -ne "$expected" ]; then
    echo "FAIL: $folder/x.cpp with '$text': exit $got, expected $expected"
    fail=1
  fi
}
run_case common '#include "desktop/start_screen.h"' 1
run_case markov '#include "turing/execution.h"' 1
run_case turing '  #  include "markov/model.h"' 1
run_case exercises '#include "analysis/lint.h"' 1
run_case analysis '#include <QString>' 1
run_case turing '#include <QWidget>' 1
run_case web '#include <QString>' 1
run_case cli '#include "desktop/start_screen.h"' 1
run_case desktop '#include "cli/programs.h"' 1
run_case web '#include "cli/programs.h"' 1
run_case cli '#include "web/bindings.h"' 1
run_case web '#include "translations/catalogues.h"' 1
run_case common '#include "translations/catalogues.h"' 1
run_case translations '#include "cli/commands.h"' 1
run_case turing '#include "../common/text_utils.h"' 1
run_case tests '#include "../support/x.h"' 1
run_case markov '#include <common/text_utils.h>' 1
run_case platform '#include "common/shared_state.h"' 0
run_case analysis '#include "markov/execution.h"' 0
run_case cli '#include "analysis/lint.h"' 0
run_case cli '#include "translations/catalogues.h"' 0
run_case desktop '#include "translations/catalogues.h"' 0
run_case translations '#include "analysis/text_tables.h"' 0
run_case desktop '#include <QWidget>' 0
run_case desktop '#include "analysis/diagram.h"' 0
run_case translations '#include "desktop/start_screen.h"' 1
run_case tests '#include "desktop/start_screen.h"' 0
run_case tests '#include "support/test_support.h"' 0
exit $fail
