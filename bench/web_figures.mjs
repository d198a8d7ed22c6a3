// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's figures: the compressed sizes of the module and the page's
// JavaScript, the first load without the state diagram's engine and the
// teacher's tools, and their own sizes; the time from navigation to an
// interactive page on localhost in headless Chromium, the Markov page's
// opening, a 500-step run of each emulator with its redraws, and the
// diagram's first opening.
// Run after scripts/web.sh --build-only:  node bench/web_figures.mjs
import { gzipSync } from 'node:zlib';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { serveSite, launchBrowser, siteDir, interceptingPage } from '../web/tests/support.mjs';

const assets = path.join(siteDir, 'assets');
// The files the service worker keeps at install are the first load; the rest
// (the diagram's layout engine, the teacher's worker and its tools module,
// the languages' catalogues) come when first wanted.
const precached = new Set(JSON.parse(readFileSync(path.join(siteDir, 'sw.js'), 'utf8').match(/const files = (\[.*?\]);/)[1]));
const onDemand = (f) => !precached.has('./assets/' + f);
const gzipOf = (f) => gzipSync(readFileSync(path.join(assets, f)), { level: 9 }).length;
const gzip = (ext, pick = (f) => !onDemand(f)) => readdirSync(assets).filter((f) => f.endsWith(ext) && pick(f))
  .reduce((sum, f) => sum + gzipOf(f), 0);
const kb = (n) => (n / 1024).toFixed(1) + ' KiB';
const html = gzipSync(readFileSync(path.join(siteDir, 'index.html')), { level: 9 }).length;
console.log(`wasm (gzip): ${kb(gzip('.wasm'))}`);
console.log(`page JavaScript (gzip): ${kb(gzip('.js'))}`);
console.log(`page CSS and HTML (gzip): ${kb(gzip('.css') + html)}`);
console.log(`first load (gzip, all of the above): ${kb(gzip('.wasm') + gzip('.js') + gzip('.css') + html)}`);
const demanded = readdirSync(assets).filter(onDemand);
const engine = demanded.filter((f) => f.startsWith('diagram_engine'));
const catalogues = demanded.filter((f) => f.endsWith('.json'));
const tools = demanded.filter((f) => !engine.includes(f) && !catalogues.includes(f));
const sizeOf = (files) => kb(files.reduce((sum, f) => sum + gzipOf(f), 0));
console.log(`on demand: the diagram engine, loaded on first F11 (gzip): ${sizeOf(engine)} in ${engine.join(', ')}; ` +
  `the teacher's tools (the worker and its module), loaded at the first grade, similar or mutants (gzip): ` +
  `${sizeOf(tools)} in ${tools.join(', ')}; the languages' catalogues, each loaded only in its language (gzip): ` +
  `${sizeOf(catalogues)} in ${catalogues.join(', ')}`);

const site = await serveSite();
const browser = await launchBrowser();
const page = await interceptingPage(browser);
const ready = [];
for (let i = 0; i < 5; ++i) {
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready]');
  ready.push(Number(await page.getAttribute('body', 'data-ready')));
}
ready.sort((a, b) => a - b);
console.log(`navigation to interactive: median ${ready[2]} ms (of ${ready.join(', ')})`);

// A machine that walks between two cells until the step limit ends it.
const program = await page.evaluate(() => {
  const s = new window.tmCore.TuringSession();
  s.newProgram('a');
  const cells = s.editorCells();
  cells[0][0] = 'aRq2';
  cells[0][1] = 'aRq2';
  cells[1][0] = '^Lq1';
  cells[1][1] = 'aLq1';
  s.acceptEditor(cells);
  return [...s.bytes()];
});
await page.click('#open-turing');
const chooser = page.waitForEvent('filechooser');
await page.keyboard.press('Control+o');
await (await chooser).setFiles({ name: 'walk.trn', mimeType: 'application/octet-stream', buffer: Buffer.from(program) });
await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('walk.trn'));

// From the key to the end message box (the step limit's), the last redraw painted.
const timedRun = () => page.evaluate(() => new Promise((resolve) => {
  const start = performance.now();
  const seen = new MutationObserver(() => {
    if (!document.querySelector('dialog.message')) return;
    seen.disconnect();
    requestAnimationFrame(() => resolve(performance.now() - start));
  });
  seen.observe(document.body, { childList: true });
  document.dispatchEvent(new KeyboardEvent('keydown', { key: 'F9', bubbles: true }));
}));
const median = async (label, check) => {
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    runs.push(await timedRun());
    await check();
    await page.locator('dialog.message[open] button').click();
  }
  runs.sort((a, b) => a - b);
  console.log(`${label}: median ${runs[2].toFixed(1)} ms (of ${runs.map((r) => r.toFixed(1)).join(', ')})`);
};
await median('500-step run with redraws', async () => {
  const steps = await page.textContent('#status');
  if (!steps.endsWith(' 501')) throw new Error('the run did not reach the step limit: ' + steps);
});

// The state diagram: from F11 to drawn the first time (the engine fetched and
// compiled, the graph laid out), then a 500-step run with the diagram following.
const diagramOpening = await page.evaluate(() => new Promise((resolve) => {
  const start = performance.now();
  const panel = () => document.querySelector('#diagram[data-ready]');
  const seen = new MutationObserver(() => {
    if (!panel()) return;
    seen.disconnect();
    requestAnimationFrame(() => resolve(performance.now() - start));
  });
  seen.observe(document.body, { subtree: true, attributes: true });
  document.dispatchEvent(new KeyboardEvent('keydown', { key: 'F11', bubbles: true }));
}));
console.log(`state diagram from F11 to drawn, first time: ${diagramOpening.toFixed(1)} ms`);
await median('500-step run with redraws and the diagram following', async () => {
  const steps = await page.textContent('#status');
  if (!steps.endsWith(' 501')) throw new Error('the run did not reach the step limit: ' + steps);
});
await page.keyboard.press('F11');

// The Markov page: from the start button to its pictures drawn; then a rule
// that applies for ever, run to the step limit.
await page.keyboard.press('Escape');
await page.click('#turing .menu-title >> nth=0');
await page.click('#turing [data-command="exit"]');
const opening = await page.evaluate(() => new Promise((resolve) => {
  const start = performance.now();
  document.getElementById('open-markov').click();
  requestAnimationFrame(() => resolve(performance.now() - start));
}));
console.log(`Markov page from its start button to drawn: ${opening.toFixed(1)} ms`);
const rules = await page.evaluate(() => {
  const s = new window.tmCore.MarkovSession();
  const cells = s.editorCells();
  cells[0] = ['a', ' --> ', 'a', ''];
  s.acceptEditor(cells);
  s.setWord('ba');
  return [...s.bytes()];
});
const markovChooser = page.waitForEvent('filechooser');
await page.keyboard.press('Control+o');
await (await markovChooser).setFiles({ name: 'loop.mar', mimeType: 'application/octet-stream', buffer: Buffer.from(rules) });
await page.waitForFunction(() => document.querySelector('#m-caption').textContent.includes('loop.mar'));
await median('500-step Markov run with redraws', async () => {
  const text = await page.textContent('dialog.message');
  if (!text.includes('Количество шагов')) throw new Error('the run did not reach the step limit: ' + text);
});
await browser.close();
site.stop();
