// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page works offline once loaded: the built site's service worker (sw.js)
// keeps its files, and the language's catalogue once it has come through it.
// The development server has no such worker.
export function registerOffline(catalogue: string | null): void {
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return;
  // On the first visit the catalogue came before the worker: fetched again
  // once the worker takes the page, it is kept with the site's files.
  if (catalogue && !navigator.serviceWorker.controller) {
    navigator.serviceWorker.addEventListener('controllerchange', () => void fetch(catalogue).catch(() => {}), { once: true });
  }
  navigator.serviceWorker.register('./sw.js').catch(() => {
    // Without a worker (a file:// page, a browser that refuses it) the page works online as before.
  });
}
