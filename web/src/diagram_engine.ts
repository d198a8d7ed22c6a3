// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Graphviz compiled to WebAssembly (@viz-js/viz), the page's layout engine for
// the state diagram. The page imports this module only when a diagram is
// first wanted, so the engine is a chunk of its own that the first load does
// not fetch.
import { instance, type Viz } from '@viz-js/viz';

let viz: Promise<Viz> | null = null;
const engine = () => (viz ??= instance());

// The layout of a DOT text as Graphviz's JSON output, which the core reads back.
export async function layOut(dot: string): Promise<string> {
  return (await engine()).renderString(dot, { format: 'json' });
}

// The diagram drawn by Graphviz as SVG, as the checker's "diagram -o x.svg".
export async function renderSvg(dot: string): Promise<string> {
  return (await engine()).renderString(dot, { format: 'svg' });
}
