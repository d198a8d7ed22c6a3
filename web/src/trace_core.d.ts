// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core module's trace of one test of a graded program (web/trace_bindings.cpp).
declare module '@core/core.mjs' {
  export interface Core {
    // What test --trace prints for the test numbered number (from 1, in the
    // order the seed's draw runs them: give the seed the grading used), failed
    // or not: its "trace:" line and its run. Status 2 and one line on err when
    // refused as test refuses, or when the task has no such test (russianErr:
    // the page's Russian line of a refusal).
    checkerTestTrace(program: Uint8Array, programName: string, task: Uint8Array, taskName: string,
      seed: string | number, number: number): CheckerAnswer;
  }
}
