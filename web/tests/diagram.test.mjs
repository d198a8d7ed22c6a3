// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram in headless Chromium: its engine fetched only when F11
// first opens it; the diagram following the run (the highlight the core
// reports), a state's comment as its tooltip, zoom, Esc closing it; the
// downloads equal to the checker's diagram (DOT byte for byte, SVG and PNG of
// the size the checker gives, as far as the two Graphviz layouts agree); and
// the engine kept for use offline once fetched; the stored layouts of the
// C++ same-graph test equal to the engine's.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { siteAndBrowser, freshPage, dataDir, siteDir, checker as checkerPath } from './support.mjs';
import { layOutStored, layoutsDir } from './page_layouts.mjs';

const checker = path.resolve(checkerPath);

let site, browser, page, work;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});
before(async () => {
  work = mkdtempSync(path.join(tmpdir(), 'tm-diagram-'));
});
after(async () => {
  if (work) rmSync(work, { recursive: true, force: true });
});

const engineRequests = [];
async function openExample(name) {
  engineRequests.length = 0;
  page = await freshPage(browser, site, '#open-turing', '', errors);
  page.on('request', (r) => /diagram_engine/.test(r.url()) && engineRequests.push(r.url()));
  await page.click('.menu-title >> text=Файл');
  await page.click('[data-command="exit"]');
  await page.click(`[data-example="${name}"]`);
  await page.waitForFunction((n) => document.querySelector('#caption').textContent.includes(n), name);
}

const highlight = () => page.evaluate(() => {
  const d = document.querySelector('#diagram').dataset;
  return `${d.state} ${d.edge}`;
});

// The PNG's width and height from its header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG signature');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}
// The picture's size in points, unrounded.
const svgPoints = (svg) => {
  const [, width, height] = /<svg[^>]*\sviewBox="[\d.-]+ [\d.-]+ ([\d.]+) ([\d.]+)"/.exec(svg);
  return { width: Number(width), height: Number(height) };
};
// The two Graphviz versions measure text a little differently: a picture may
// differ by a few per cent, never by its shape.
const near = (page, native, what) =>
  assert.ok(Math.abs(page - native) <= Math.max(4, native * 0.05), `${what}: ${page} on the page, ${native} by the checker`);

async function downloaded(click) {
  const download = page.waitForEvent('download');
  await click();
  const saved = await download;
  return { name: saved.suggestedFilename(), bytes: readFileSync(await saved.path()) };
}

test('F11 fetches the engine and opens the diagram, which follows the steps and closes with Esc', async () => {
  await openExample('005_parity.trn');
  assert.equal(engineRequests.length, 0, 'the first load leaves the engine out');
  await page.keyboard.press('F11');
  await page.locator('#diagram[data-ready]').waitFor();
  assert.ok(engineRequests.length > 0, 'the engine is fetched on F11');
  assert.equal(await highlight(), '0 ', 'nothing is lit outside a run');

  // q1 reads 1 (column 3) and goes to q2, which reads 0 (column 2) and stays.
  const states = [];
  for (const key of ['F8', 'F8', 'F8', 'Backspace']) {
    await page.keyboard.press(key);
    states.push(await highlight());
  }
  assert.deepEqual(states, ['1 ', '2 1>2:3', '2 2>2:2', '2 1>2:3']);
  assert.equal(await page.textContent('#status'), 'Выполнение программы - шаг 2');

  // The lit state is drawn in the current cell's yellow (in the next frame).
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const yellow = await page.evaluate(() => {
    const c = document.querySelector('#diagram canvas');
    const { data } = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    let n = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 0) ++n;
    return n;
  });
  assert.ok(yellow > 50, `the current state is lit (${yellow} yellow pixels)`);

  // The state's comment is its circle's tooltip (the box holds its stop mark too).
  const [left, top, right, bottom] = (await page.getAttribute('#diagram', 'data-state-box')).split(',').map(Number);
  const view = await page.locator('#diagram .diagram-view').boundingBox();
  const tips = new Set();
  for (let y = top; y < bottom; y += 3) {
    await page.mouse.move(view.x + (left + right) / 2, view.y + y);
    tips.add(await page.getAttribute('#diagram canvas', 'title'));
  }
  assert.deepEqual([...tips].filter(Boolean), ['нечетное число единиц']);

  // + zooms in; the sizer grows with the scale.
  const width = async () => (await page.locator('#diagram .diagram-sizer').boundingBox()).width;
  const before = await width();
  await page.locator('#diagram .diagram-view').focus();
  await page.keyboard.press('+');
  assert.ok((await width()) > before * 1.15);

  await page.keyboard.press('Escape');
  assert.ok(await page.locator('#diagram').isHidden(), 'Esc in the diagram closes it');
  assert.equal(await page.textContent('#status'), 'Выполнение программы - шаг 2', 'and leaves the run alone');
  // F11 opens it again, as the run now stands.
  await page.keyboard.press('F11');
  await page.locator('#diagram[data-ready]').waitFor();
  assert.equal(await highlight(), '2 1>2:3');
  await page.keyboard.press('F11');
  assert.ok(await page.locator('#diagram').isHidden(), 'F11 closes it');
  assert.deepEqual(errors, []);
});

test('the diagram panel downloads the DOT text the checker writes for the program shown', async () => {
  await openExample('006_reverse.trn');
  await page.keyboard.press('F11');
  await page.locator('#diagram[data-ready]').waitFor();
  const dot = await downloaded(() => page.click('#diagram [data-format="dot"]'));
  assert.equal(dot.name, '006_reverse.dot');
  assert.ok(dot.bytes.equals(execFileSync(checker, ['diagram', path.join(dataDir, '006_reverse.trn')])));
});

test('the teacher page downloads the model solution diagram as DOT, SVG and PNG as the checker does', async () => {
  page = await freshPage(browser, site, null, '', errors);
  await page.click('#open-tools');
  const downloads = page.locator('#teacher .diagram-downloads');
  const choose = async (name, buffer) => {
    const chooser = page.waitForEvent('filechooser');
    await page.click('#teacher [data-pick="model"] .file-button');
    await (await chooser).setFiles({ name, mimeType: 'application/octet-stream', buffer });
    await page.waitForFunction((n) => document.querySelector('#teacher [data-pick="model"] .file-name').textContent === n, name);
  };
  // A Markov program has no state diagram.
  await choose('001_add_unary.mar', readFileSync(path.join(dataDir, '001_add_unary.mar')));
  assert.ok(await downloads.isHidden());

  const name = '003_add_unary.trn';
  const program = path.join(dataDir, name);
  await choose(name, readFileSync(program));
  const native = (format) => {
    const out = path.join(work, `native.${format}`);
    execFileSync(checker, ['diagram', program, '-o', out]);
    return readFileSync(out);
  };

  const dot = await downloaded(() => downloads.locator('[data-format="dot"]').click());
  assert.equal(dot.name, '003_add_unary.dot');
  assert.ok(dot.bytes.equals(native('dot')), 'the DOT text byte for byte');

  const svg = await downloaded(() => downloads.locator('[data-format="svg"]').click());
  assert.equal(svg.name, '003_add_unary.svg');
  const text = svg.bytes.toString('utf8');
  assert.match(text, /^<\?xml[^]*<svg[^]*<\/svg>\s*$/);
  assert.match(text, /<title>q1<\/title>[^]*<title>stop3<\/title>/, 'its nodes');
  assert.ok(text.includes('ищем знак +, заменяем на 1'), 'a comment as a tooltip');
  const svgSize = svgPoints(text), nativeSvg = svgPoints(native('svg').toString('utf8'));
  near(svgSize.width, nativeSvg.width, 'SVG width in points');
  near(svgSize.height, nativeSvg.height, 'SVG height in points');

  const png = await downloaded(() => downloads.locator('[data-format="png"]').click());
  assert.equal(png.name, '003_add_unary.png');
  const pngPixels = pngSize(png.bytes), nativePng = pngSize(native('png'));
  // Graphviz's PNG: the picture's points at 96 dots per inch, as the checker's is of its own.
  assert.deepEqual(pngPixels, { width: Math.round((svgSize.width * 96) / 72), height: Math.round((svgSize.height * 96) / 72) });
  assert.deepEqual(nativePng, { width: Math.round((nativeSvg.width * 96) / 72), height: Math.round((nativeSvg.height * 96) / 72) });
  near(pngPixels.width, nativePng.width, 'PNG width in pixels');
  near(pngPixels.height, nativePng.height, 'PNG height in pixels');
  assert.deepEqual(errors, []);
});

test('the engine is kept once fetched, and the diagram opens without a network', async () => {
  page = await freshPage(browser, site, null, '', errors);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  const precached = readFileSync(path.join(siteDir, 'sw.js'), 'utf8').match(/const files = (\[.*?\]);/)[1];
  assert.ok(precached.includes('core-') && !precached.includes('diagram_engine'), 'installing the site leaves the engine out');
  await page.click('[data-example="005_parity.trn"]');
  await page.keyboard.press('F11');
  await page.locator('#diagram[data-ready]').waitFor();
  await page.waitForFunction(async () => {
    for (const name of await caches.keys())
      for (const request of await (await caches.open(name)).keys()) if (/diagram_engine/.test(request.url)) return true;
    return false;
  });
  await browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await page.click('[data-example="005_parity.trn"]');
    await page.keyboard.press('F11');
    await page.locator('#diagram[data-ready]').waitFor();
  } finally {
    await browser.context.setOffline(false);
  }
});

test('the stored layouts the same-graph test reads are what the engine lays out now', async () => {
  for (const [name, json] of await layOutStored())
    assert.equal(readFileSync(path.join(layoutsDir, name), 'utf8'), json, `${name}: run node tests/page_layouts.mjs`);
});
