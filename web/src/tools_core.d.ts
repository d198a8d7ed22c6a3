// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core module's teacher tools and reports (web/tools_bindings.cpp).
declare module '@core/core.mjs' {
  // What a checker command printed and its exit status (0, 1 or 2).
  export interface CheckerAnswer { out: string; err: string; status: number }
  export type Emulator = 'turing' | 'markov';
  export interface Core {
    checkerTask(task: Uint8Array, taskName: string): CheckerAnswer;
    // Without a task when taskName is empty.
    checkerLint(program: Uint8Array, programName: string, task: Uint8Array, taskName: string): CheckerAnswer;
    checkerMutants(program: Uint8Array, programName: string, task: Uint8Array, taskName: string,
      length: number, budgetSeconds: number): CheckerAnswer;
    // The text report's bytes, or null when the program's bytes are damaged.
    report(emulator: Emulator, program: Uint8Array, programName: string): Uint8Array | null;
  }
}
