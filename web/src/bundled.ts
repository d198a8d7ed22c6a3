// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The example programs and task files of data/, built into the page.
const programs = import.meta.glob('@data/*.trn', { query: '?url', import: 'default', eager: true }) as Record<string, string>;
const tasks = import.meta.glob('@data/*.trt', { query: '?url', import: 'default', eager: true }) as Record<string, string>;
const markovPrograms = import.meta.glob('@data/*.mar', { query: '?url', import: 'default', eager: true }) as Record<string, string>;
const markovTasks = import.meta.glob('@data/*.mrt', { query: '?url', import: 'default', eager: true }) as Record<string, string>;

export interface Bundled { name: string; url: string }

const list = (files: Record<string, string>): Bundled[] =>
  Object.entries(files)
    .map(([path, url]) => ({ name: path.slice(path.lastIndexOf('/') + 1), url }))
    .sort((a, b) => a.name.localeCompare(b.name));

export const bundledPrograms = list(programs);
export const bundledTasks = list(tasks);
export const bundledMarkovPrograms = list(markovPrograms);
export const bundledMarkovTasks = list(markovTasks);

export async function fetchBytes(url: string): Promise<Uint8Array> {
  return new Uint8Array(await (await fetch(url)).arrayBuffer());
}
