// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's long work off the page's thread: grade, similar and mutants
// run by the tools module (a core of the worker's own, which the page's first
// load does without), telling the page how far it has come.
import createTools from '@core/tools.mjs';
import type { CatalogueText } from '@core/core.mjs';

export interface NamedBytes { name: string; bytes: Uint8Array }
type ToolsWork =
  | { kind: 'grade'; task: NamedBytes; programs: NamedBytes[]; seed: string }
  | { kind: 'similar'; programs: NamedBytes[]; model: NamedBytes | null; threshold: number }
  | { kind: 'mutants'; model: NamedBytes; task: NamedBytes; length: number; budget: number };
// The page's language and its catalogue: the texts the worker's core returns
// are in it (the page has fetched the catalogue; the worker keeps no copy).
export type ToolsJob = ToolsWork & { language?: { code: string; texts: CatalogueText[] } | null };
// done of total so far, or the command's answer.
export type ToolsReply = { progress: [number, number] } | { result: unknown };

const core = createTools();
// Progress is posted at most this often: the page redraws its bar, no more.
const kProgressEvery = 50;

self.onmessage = async (event: MessageEvent<ToolsJob>) => {
  const job = event.data;
  const loaded = await core;
  const language = job.language;
  if (language && loaded.language() !== language.code) {
    loaded.addCatalogue(language.code, language.texts);
    loaded.setLanguage(language.code);
  }
  let last = -kProgressEvery;
  const tell = (done: number, total: number) => {
    const now = performance.now();
    if (now - last < kProgressEvery && done < total) return;
    last = now;
    postMessage({ progress: [done, total] } satisfies ToolsReply);
  };
  let result: unknown;
  if (job.kind === 'grade') {
    result = loaded.checkerGrade(job.task.bytes, job.task.name, job.programs, job.seed, tell);
  } else if (job.kind === 'similar') {
    const model = job.model ?? { name: '', bytes: new Uint8Array() };
    result = loaded.checkerSimilar(job.programs, model.bytes, model.name, job.threshold, tell);
  } else {
    result = loaded.checkerMutants(job.model.bytes, job.model.name, job.task.bytes, job.task.name, job.length,
      job.budget, (mutants: number, decided: number) => tell(decided, mutants));
  }
  postMessage({ result } satisfies ToolsReply);
};
