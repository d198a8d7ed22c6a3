// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher page's figures: time from navigation to the teacher's page ready
// for its files on localhost in headless Chromium; mutants on a bundled task
// in the page's worker against the native checker; a class of 300 programs
// graded against a 10-test task through the page's worker (click to table),
// and the longest main-thread task while grading and while mutants of a
// 50-state, 8-symbol model run.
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
// In the teacher's worker as the page runs them, from the job posted to its
// answer; a first job loads the tools module and is not timed.
const browserRuns = await page.evaluate(async ([m, mName, t, tName]) => {
  const job = { kind: 'mutants', model: { name: mName, bytes: new Uint8Array(m) },
    task: { name: tName, bytes: new Uint8Array(t) }, length: 6, budget: 10 };
  await window.tmToolsJob(job);
  const runs = [];
  let out = '';
  for (let i = 0; i < 5; ++i) {
    const start = performance.now();
    out = (await window.tmToolsJob(job)).out;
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
// 300 programs over 8 symbols through 50 states, each keeping its word but for
// one cell; a task of 10 tests that the unchanged machine passes.
const symbols = 'abcdefgh';
const machine = (changed) => {
  const rows = Array.from({ length: 50 }, (_, s) => '^N0 ' + [...symbols].map((x, c) =>
    `${s * 8 + c === changed ? 'a' : x}R${(s + 1) % 50 + 1}`.padEnd(4)).join(''));
  return [...Buffer.from(['^' + symbols, 'abc', ...rows, 'cm0', ''].join('\r\n'), 'latin1')];
};
const tests = ['abc abc', 'hgfe hgfe', '<> <>', 'a a', 'bbbb bbbb', 'hhhhhhhh hhhhhhhh', 'abcdefgh abcdefgh',
  'gfedcbahgfedcba gfedcbahgfedcba', 'ddd ddd', 'ha ha'];
const sameTask = [...Buffer.from(['Same word', '{a,b,c,d,e,f,g,h}', ...tests, ''].join('\r\n'), 'latin1')];
const programs = Array.from({ length: 300 }, (_, i) => ({ name: `class/p${String(i).padStart(3, '0')}.trn`, bytes: machine(i) }));

const worked = await page.evaluate(async ([programs, task, model]) => {
  const longest = [];
  new PerformanceObserver((list) => longest.push(...list.getEntries().map((e) => e.duration)))
    .observe({ type: 'longtask' });
  const tools = document.querySelector('#teacher');
  const chosen = (selector, files) => {
    const input = tools.querySelector(selector);
    const list = new DataTransfer();
    for (const file of files) list.items.add(new File([new Uint8Array(file.bytes)], file.name));
    input.files = list.files;
    input.dispatchEvent(new Event('change'));
  };
  const settled = (selector) => new Promise((resolve) => {
    const poll = () => (/^[012]$/.test(tools.querySelector(selector).dataset.status ?? '') ? resolve() : setTimeout(poll, 5));
    poll();
  });
  chosen('[data-pick="task"] input', [{ name: 'same.trt', bytes: task }]);
  chosen('.class-files input', programs);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const grading = [];
  let gradeLongest = 0;
  for (let i = 0; i < 5; ++i) {
    longest.length = 0;
    tools.querySelector('.seed').value = '5';
    const start = performance.now();
    tools.querySelector('.run-grade').click();
    await settled('[data-command="grade"]');
    grading.push(performance.now() - start);
    await new Promise((resolve) => setTimeout(resolve, 100));
    gradeLongest = Math.max(gradeLongest, ...longest, 0);
  }
  const rows = tools.querySelectorAll('[data-command="grade"] tbody tr').length;
  chosen('[data-pick="model"] input', [{ name: 'big.trn', bytes: model }]);
  await new Promise((resolve) => setTimeout(resolve, 200));
  longest.length = 0;
  tools.querySelector('.length').value = '3';
  tools.querySelector('.budget').value = '5';
  const start = performance.now();
  tools.querySelector('.run-mutants').click();
  await settled('[data-command="mutants"]');
  const mutants = performance.now() - start;
  await new Promise((resolve) => setTimeout(resolve, 100));
  return { grading, gradeLongest, rows, mutants, mutantsLongest: Math.max(...longest, 0),
    mutantsFirst: tools.querySelector('[data-command="mutants"]').dataset.out.split('\n')[0] };
}, [programs, sameTask, machine(-1)]);
console.log(`grade, 300 programs (${worked.rows} rows) against a 10-test task in the worker, click to table: ` +
  `median ${median(worked.grading).toFixed(0)} ms (of ${worked.grading.map((t) => t.toFixed(0)).join(', ')}); ` +
  `longest main-thread task while grading: ${worked.gradeLongest.toFixed(0)} ms (none when 0)`);
console.log(`mutants of the 50-state, 8-symbol model (--length 3 --budget 5, ${worked.mutantsFirst}): ` +
  `${worked.mutants.toFixed(0)} ms; longest main-thread task meanwhile: ${worked.mutantsLongest.toFixed(0)} ms`);
await browser.close();
site.stop();
