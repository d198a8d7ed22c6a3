// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page works offline once loaded: the built site's service worker (sw.js)
// keeps its files. The development server has no such worker.
export function registerOffline(): void {
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('./sw.js').catch(() => {
    // Without a worker (a file:// page, a browser that refuses it) the page works online as before.
  });
}
