// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core module's teacher tools and reports (web/tools_bindings.cpp), and
// the tools module's long work for the worker (web/worker_bindings.cpp).
declare module '@core/core.mjs' {
  // What a checker command printed and its exit status (0, 1 or 2).
  // russianErr: err as the page shows it, in Russian.
  export interface CheckerAnswer { out: string; err: string; status: number; russianErr: string }
  export interface SideBySideRow { labelA: string; labelB: string; a: string[]; b: string[]; differs: boolean[] }
  export type SideBySide = { error: string } | { turing: boolean; columns: string[]; rows: SideBySideRow[] };
  export type Emulator = 'turing' | 'markov';
  export interface Core {
    checkerTask(task: Uint8Array, taskName: string): CheckerAnswer;
    // Without a task when taskName is empty.
    checkerLint(program: Uint8Array, programName: string, task: Uint8Array, taskName: string): CheckerAnswer;
    sideBySide(a: Uint8Array, nameA: string, b: Uint8Array, nameB: string): SideBySide;
    // The text report's bytes, or null when the program's bytes are damaged.
    report(emulator: Emulator, program: Uint8Array, programName: string): Uint8Array | null;
    // What test --trace prints for the test numbered number (from 1, in the
    // order the seed's draw runs them: give the seed the grading used), failed
    // or not: its "trace:" line and its run. Status 2 and one line on err when
    // refused as test refuses, or when the task has no such test (russianErr:
    // the page's Russian line of a refusal).
    checkerTestTrace(program: Uint8Array, programName: string, task: Uint8Array, taskName: string,
      seed: string | number, number: number): CheckerAnswer;
  }
}

declare module '@core/tools.mjs' {
  import type { CatalogueText, CheckerAnswer } from '@core/core.mjs';
  export interface GradeTest { initial: string; expected: string; obtained: string; passed: boolean }
  // passed, total and tests when the program was tested, else error (the checker's) and russianError.
  export interface GradeRow {
    name: string; passed?: number; total?: number; tests?: GradeTest[]; error?: string; russianError?: string;
  }
  export interface GradeAnswer extends CheckerAnswer { rows: GradeRow[] }
  export type PairKind = 'identical' | 'renumbered' | 'similar';
  // a and b index names; mistakes is null without a model.
  export interface SimilarPair { a: number; b: number; structure: number; mistakes: number | null; kind: PairKind }
  export interface SimilarAnswer extends CheckerAnswer { names: string[]; pairs: SimilarPair[]; groups: number[][] }
  export interface ToolsCore {
    // progress, when given, is told how many mutants there are, how many are decided and how many words were run.
    checkerMutants(program: Uint8Array, programName: string, task: Uint8Array, taskName: string,
      length: number, budgetSeconds: number,
      progress?: ((mutants: number, decided: number, words: number) => void) | null): CheckerAnswer;
    // grade --csv: out is the CSV; a row per program in the order given. The seed as test takes it.
    checkerGrade(task: Uint8Array, taskName: string, programs: { name: string; bytes: Uint8Array }[],
      seed: string | number | null, progress?: ((done: number, total: number) => void) | null): GradeAnswer;
    // similar beside the model when modelName is not empty.
    checkerSimilar(programs: { name: string; bytes: Uint8Array }[], model: Uint8Array, modelName: string,
      threshold: number, progress?: ((done: number, total: number) => void) | null): SimilarAnswer;
    // The page's language, as the page's core has it (core.d.ts).
    addCatalogue(language: string, texts: CatalogueText[]): boolean;
    setLanguage(language: string): boolean;
    language(): string;
  }
  const createTools: () => Promise<ToolsCore>;
  export default createTools;
}
