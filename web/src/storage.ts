// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser keeps for the page: the program used last, the chosen
// language, the work carried over a reload, and the downloads that save.
import type { Emulator } from '@core/core.mjs';

const toBase64 = (bytes: Uint8Array) => btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
const fromBase64 = (text: string) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

// The program used last, kept in the browser's storage as turing.res and
// markov.res keep its path on the desktop: here the file's bytes and name under
// the state file's name, reopened at start.
export function keepProgram(key: string, name: string, bytes: Uint8Array): void {
  try {
    localStorage.setItem(key, JSON.stringify({ name, bytes: toBase64(bytes) }));
  } catch {
    // The storage may be full or off; the desktop's state file fails silently too.
  }
}

export function keptProgram(key: string): { name: string; bytes: Uint8Array } | null {
  try {
    const kept = JSON.parse(localStorage.getItem(key) ?? 'null');
    if (!kept || typeof kept.name !== 'string' || typeof kept.bytes !== 'string') return null;
    return { name: kept.name, bytes: fromBase64(kept.bytes) };
  } catch {
    return null;
  }
}

// The interface language chosen on this browser, null before any choice.
export function keepLanguage(language: string): void {
  try {
    localStorage.setItem('language', language);
  } catch {
    // as above: the next start asks the browser's languages again
  }
}

export function keptLanguage(): string | null {
  try {
    return localStorage.getItem('language');
  } catch {
    return null;
  }
}

// The work in hand carried over the reload a language switch makes, in this
// tab only: the page shown and each emulator's program with its name and
// whether it had unsaved changes.
export interface KeptWork { name: string; bytes: Uint8Array; modified: boolean }
export interface Work {
  page: 'start' | Emulator | 'tools';
  programs: Partial<Record<Emulator, KeptWork>>;
}

const workKey = 'work';
const emulators: Emulator[] = ['turing', 'markov'];

export function keepWork(work: Work): void {
  const programs = Object.fromEntries(Object.entries(work.programs)
    .map(([emulator, program]) => [emulator, { ...program, bytes: toBase64(program.bytes) }]));
  try {
    sessionStorage.setItem(workKey, JSON.stringify({ page: work.page, programs }));
  } catch {
    // The reload then starts afresh, as any reload does.
  }
}

// The work kept before the reload, once: it is forgotten as it is taken.
export function takeWork(): Work | null {
  try {
    const kept = JSON.parse(sessionStorage.getItem(workKey) ?? 'null');
    sessionStorage.removeItem(workKey);
    if (!kept || !['start', 'turing', 'markov', 'tools'].includes(kept.page)) return null;
    const programs: Work['programs'] = {};
    for (const emulator of emulators) {
      const program = kept.programs?.[emulator];
      if (program && typeof program.name === 'string' && typeof program.bytes === 'string')
        programs[emulator] = { name: program.name, bytes: fromBase64(program.bytes), modified: !!program.modified };
    }
    return { page: kept.page, programs };
  } catch {
    return null;
  }
}

export function forgetProgram(key: string): void {
  try {
    localStorage.removeItem(key);
  } catch {
    // as above
  }
}

// A download of the file's bytes under its name: the page's "save".
export function download(name: string, bytes: Uint8Array): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
