// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's long work off the page's thread: grade, similar and mutants
// run by the tools module (a core of the worker's own, which the page's first
// load does without), telling the page how far it has come.
import createTools from '@core/tools.mjs';

export interface NamedBytes { name: string; bytes: Uint8Array }
export type ToolsJob =
  | { kind: 'grade'; task: NamedBytes; programs: NamedBytes[]; seed: string }
  | { kind: 'similar'; programs: NamedBytes[]; model: NamedBytes | null; threshold: number }
  | { kind: 'mutants'; model: NamedBytes; task: NamedBytes; length: number; budget: number };
// done of total so far, or the command's answer.
export type ToolsReply = { progress: [number, number] } | { result: unknown };

const core = createTools();
// Progress is posted at most this often: the page redraws its bar, no more.
const kProgressEvery = 50;

self.onmessage = async (event: MessageEvent<ToolsJob>) => {
  const job = event.data;
  const loaded = await core;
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
