// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's service worker: it keeps the site's static files, so that the
// page opens and works without a connection once it has been loaded. The
// build writes the site's file list and its version in place of the two
// placeholders below (vite.config.ts).
const files = self.__SITE_FILES__;
const cacheName = 'turing-markov-' + self.__SITE_VERSION__;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

// A new build's worker drops the files of the builds before it.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('turing-markov-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page itself comes from the server while there is one, so a new build
  // shows at once; the other files' names change with their contents.
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() => caches.match('./index.html', { ignoreSearch: true, ignoreVary: true })));
    return;
  }
  // The server's "Vary" would keep a module script's request (it carries an
  // Origin) from matching the file kept at install. A file fetched on demand
  // (the diagram's engine) is kept when it first comes, for use offline.
  event.respondWith(caches.match(request, { ignoreSearch: true, ignoreVary: true }).then((kept) => kept ?? fetch(request)
    .then((response) => {
      if (response.ok && response.type === 'basic') {
        const copy = response.clone();
        event.waitUntil(caches.open(cacheName).then((cache) => cache.put(request, copy)));
      }
      return response;
    })));
});
