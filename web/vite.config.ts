// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's build: static files in build-web/site/ that any static server
// can serve; the core module comes from the emscripten build (TM_CORE_DIR).
import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const coreDir = process.env.TM_CORE_DIR ?? path.join(here, '../build-web/wasm/web');

export default defineConfig({
  root: here,
  base: './',
  resolve: { alias: { '@core': coreDir, '@data': path.join(here, '../data') } },
  build: {
    outDir: process.env.TM_SITE_DIR ?? path.join(here, '../build-web/site'),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    target: 'es2022',
  },
  server: { fs: { allow: [path.join(here, '..')] } },
});
