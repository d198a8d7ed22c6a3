// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program used last, kept in the browser's storage as turing.res and
// markov.res keep its path on the desktop: here the file's bytes and name under
// the state file's name, reopened at start.
export function keepProgram(key: string, name: string, bytes: Uint8Array): void {
  try {
    localStorage.setItem(key, JSON.stringify({ name, bytes: btoa(String.fromCharCode(...bytes)) }));
  } catch {
    // The storage may be full or off; the desktop's state file fails silently too.
  }
}

export function keptProgram(key: string): { name: string; bytes: Uint8Array } | null {
  try {
    const kept = JSON.parse(localStorage.getItem(key) ?? 'null');
    if (!kept || typeof kept.name !== 'string' || typeof kept.bytes !== 'string') return null;
    return { name: kept.name, bytes: Uint8Array.from(atob(kept.bytes), (c) => c.charCodeAt(0)) };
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
