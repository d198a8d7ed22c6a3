#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail
packages=(qt6-base-dev qt6-translations-l10n libgtest-dev libbenchmark-dev libcli11-dev cmake g++ make
  fonts-dejavu-core libgraphviz-dev pkg-config librsvg2-bin help2man dpkg-dev file desktop-file-utils appstream lintian reuse clang-14 libclang-rt-14-dev
  emscripten chromium python3 gettext)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The web edition's page is built and tested with Node.js and npm; a Node.js
# installed from elsewhere brings its own npm, so these go by their commands.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
