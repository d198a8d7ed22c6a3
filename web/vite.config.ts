// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's build: static files in build-web/site/ that any static server
// can serve; the core module comes from the emscripten build (TM_CORE_DIR).
import { defineConfig, type Plugin, type Rollup } from 'vite';
import { fileURLToPath } from 'node:url';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const coreDir = process.env.TM_CORE_DIR ?? path.join(here, '../build-web/wasm/web');

// The files the teacher's worker's own build writes: its chunk and the tools
// module's wasm (the worker loads nothing the page loads).
const workerFiles = new Set<string>();
function workerFileList(): Plugin {
  return {
    name: 'tm-worker-files',
    generateBundle(_options, bundle) {
      for (const name of Object.keys(bundle)) workerFiles.add(name);
    },
  };
}

// sw.js with the list of the build's files and a version that changes with
// their contents, so the worker keeps exactly this build's files. What the
// first load does not fetch is left out of the list: the state diagram's
// layout engine, the teacher's worker with the tools module, and the
// languages' catalogues; the service worker keeps each once it has been
// fetched (a diagram opened, the teacher's long work (grade, similar, mutants)
// run, the language chosen).
const isOnDemand = (name: string, file: Rollup.OutputChunk | Rollup.OutputAsset) => workerFiles.has(name) ||
  (file.type === 'chunk'
    ? file.isDynamicEntry && Object.keys(file.modules).some((id) => id.includes('@viz-js'))
    : file.originalFileNames.some((n) => /(^|[\\/])catalogues[\\/]\w+\.json$/.test(n)));

function serviceWorker(): Plugin {
  return {
    name: 'tm-service-worker',
    apply: 'build',
    enforce: 'post',
    generateBundle(_options, bundle) {
      const hash = createHash('sha256');
      const files = new Set(['./', './index.html']);
      for (const [name, file] of Object.entries(bundle).sort(([a], [b]) => a.localeCompare(b))) {
        if (!isOnDemand(name, file)) files.add('./' + name);
        hash.update(name).update(file.type === 'chunk' ? file.code : file.source);
      }
      const source = readFileSync(path.join(here, 'sw.js'), 'utf8')
        .replace('self.__SITE_FILES__', JSON.stringify([...files]))
        .replace('self.__SITE_VERSION__', JSON.stringify(hash.digest('hex').slice(0, 16)));
      this.emitFile({ type: 'asset', fileName: 'sw.js', source });
    },
  };
}

export default defineConfig({
  plugins: [serviceWorker()],
  root: here,
  base: './',
  resolve: { alias: { '@core': coreDir, '@data': path.join(here, '../data') } },
  build: {
    outDir: process.env.TM_SITE_DIR ?? path.join(here, '../build-web/site'),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    target: 'es2022',
    // The diagram's engine (Graphviz with its WebAssembly inside) is one
    // chunk of about 1.3 MB that only F11 fetches.
    chunkSizeWarningLimit: 1500,
  },
  // The teacher's worker loads the tools module, an ES module as the page's core.
  worker: { format: 'es', plugins: () => [workerFileList()] },
  server: { fs: { allow: [path.join(here, '..')] } },
});
