#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the web edition (the core as WebAssembly with Debian's emscripten,
# then the page with Vite) into build-web/site/ and serves it on
# http://127.0.0.1:8080. With --build-only it stops after the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Debian's emscripten runs its JavaScript tools with the machine's Node.js and
# finds Debian's node modules only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$root/build-web/wasm" -DTM_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$root/build-web/wasm" -j"$(nproc)"
cd "$root/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
npm run --silent build
if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi
echo "Serving build-web/site/ on http://127.0.0.1:8080 (Ctrl+C stops)"
exec node node_modules/vite/bin/vite.js preview --outDir "$root/build-web/site" --host 127.0.0.1 --port 8080 --strictPort
