// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher page's figures: time from navigation to the teacher's page ready
// for its files on localhost in headless Chromium, and mutants on a bundled
// task in the browser against the native checker.
// Run after scripts/web.sh --build-only:  node bench/web_tools_figures.mjs [CHECKER]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { serveSite, launchBrowser, dataDir, checker } from '../web/tests/support.mjs';

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const site = await serveSite();
const browser = await launchBrowser();
const page = await browser.context.newPage();
const ready = [];
for (let i = 0; i < 5; ++i) {
  await page.goto(site.url);
  // The start page shows once the core is loaded; the click waits for it.
  await page.click('#open-tools');
  await page.locator('#teacher .file-button').first().waitFor();
  ready.push(await page.evaluate(() => Math.round(performance.now())));
}
console.log(`navigation to the teacher's page ready: median ${median(ready)} ms (of ${ready.join(', ')})`);

const model = process.argv[2] ?? '004_copy_unary.trn';
const task = model.slice(0, 3) + (model.endsWith('.trn') ? '.trt' : '.mrt');
const bytes = (name) => [...readFileSync(path.join(dataDir, name))];
const browserRuns = await page.evaluate(([m, mName, t, tName]) => {
  const runs = [];
  let out = '';
  for (let i = 0; i < 5; ++i) {
    const start = performance.now();
    out = window.tmCore.checkerMutants(new Uint8Array(m), mName, new Uint8Array(t), tName, 6).out;
    runs.push(performance.now() - start);
  }
  return { runs, out };
}, [bytes(model), model, bytes(task), task]);
const nativeRuns = [];
let nativeOut = '';
for (let i = 0; i < 5; ++i) {
  const start = process.hrtime.bigint();
  try {
    nativeOut = execFileSync(path.resolve(checker), ['mutants', model, task], { cwd: dataDir, encoding: 'utf8' });
  } catch (e) {
    nativeOut = e.stdout;
  }
  nativeRuns.push(Number(process.hrtime.bigint() - start) / 1e6);
}
if (nativeOut !== browserRuns.out) throw new Error('the browser and the checker disagree');
console.log(`mutants ${model} ${task} (${nativeOut.split('\n')[0]}): browser median ${median(browserRuns.runs).toFixed(1)} ms, ` +
  `native checker (the whole process) median ${median(nativeRuns).toFixed(1)} ms`);
await browser.close();
site.stop();
