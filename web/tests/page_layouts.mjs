// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lays out every stored diagram text of tests/diagram/page_layouts/ (<name>.dot)
// with the page's Graphviz engine into <name>.json, the layouts the C++ test
// compares with the desktop's. Run after a change of the DOT text or of the
// engine: node tests/page_layouts.mjs (in web/). With --check it writes
// nothing and exits 1 when a stored layout is not the engine's.
import { instance } from '@viz-js/viz';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const layoutsDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../tests/diagram/page_layouts');

export async function layOutStored() {
  const viz = await instance();
  const layouts = new Map();
  for (const name of readdirSync(layoutsDir).filter((n) => n.endsWith('.dot')).sort()) {
    const dot = readFileSync(path.join(layoutsDir, name), 'utf8');
    layouts.set(name.replace(/\.dot$/, '.json'), viz.renderString(dot, { format: 'json' }));
  }
  return layouts;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const check = process.argv.includes('--check');
  let stale = 0;
  for (const [name, json] of await layOutStored()) {
    if (check) {
      if (readFileSync(path.join(layoutsDir, name), 'utf8') !== json) (stale++, console.log(`${name} is stale`));
    } else {
      writeFileSync(path.join(layoutsDir, name), json);
    }
  }
  process.exit(stale ? 1 : 0);
}
