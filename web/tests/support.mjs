// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the built site served by Vite's static
// preview server, and Debian's Chromium driven headless by playwright-core.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

export const webDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
export const rootDir = path.join(webDir, '..');
export const siteDir = process.env.TM_SITE_DIR ?? path.join(rootDir, 'build-web/site');
export const dataDir = path.join(rootDir, 'data');
export const checker = process.env.TM_CHECKER ?? path.join(rootDir, 'build/turing-markov-check');

// Serves the site on a free port of 127.0.0.1; resolves to its address and a stop function.
export async function serveSite() {
  const vite = path.join(webDir, 'node_modules/vite/bin/vite.js');
  const server = spawn(process.execPath, [vite, 'preview', '--outDir', siteDir, '--host', '127.0.0.1', '--port', '0'],
    { cwd: webDir, stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.replace(/\x1b\[[0-9;]*m/g, '').match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    server.on('exit', (code) => reject(new Error(`vite preview exited with ${code}: ${out}`)));
  });
  return { url, stop: () => server.kill() };
}

// Headless Chromium with a fresh profile, kept off the network. The
// browser's language is Russian unless locale names another (Playwright's
// own would be en-US, and the page follows the browser's language).
export async function launchBrowser({ locale = 'ru-RU' } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'tm-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TM_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1024, height: 768 },
    locale,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run'],
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page whose file choosers the test takes. Playwright starts taking them
// when the first listener comes, a round trip later: a key that opens one
// right after the first waitForEvent('filechooser') could beat it, and the
// chooser would then be the browser's own and never reach the test.
// The site served and the browser launched before a file's tests (handed to
// ready, which may set up more with them), both closed after them.
export function siteAndBrowser(ready) {
  let site, browser;
  before(async () => {
    site = await serveSite();
    browser = await launchBrowser();
    await ready(site, browser);
  });
  after(async () => {
    await browser?.close();
    site?.stop();
  });
}

export async function interceptingPage(browser) {
  const page = await browser.context.newPage();
  page.on('filechooser', () => {});
  return page;
}

// A fresh page (fresh storage) on the start page, then on an emulator when its
// start button's selector is given; the page's script errors are collected in errors.
export async function freshPage(browser, site, button, query, errors) {
  const page = await interceptingPage(browser);
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(site.url + query);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  if (button) await page.click(button);
  return page;
}

// axe-core's serious and critical findings on the page as it stands, one line each.
const axePath = path.join(webDir, 'node_modules/axe-core/axe.min.js');
export async function seriousFindings(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  return page.evaluate(async () => {
    const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
    return violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// The message box's text, closed with the given button.
export async function answerMessage(page, answer = 'ok') {
  const box = page.locator('dialog.message[open]');
  await box.waitFor();
  const text = await box.locator('.message-text').innerText();
  await box.locator(`button[data-answer="${answer}"]`).click();
  return text.replace(/^\S+\s*/, '');
}

// The text field of a program editor's cell (rows and columns from 1).
export const editorCellOf = (page, row, column) =>
  page.locator(`dialog.editor input[data-row="${row}"][data-column="${column}"]`);

// Opens a program through Ctrl+O and the browser's file chooser.
export async function openFile(page, name, buffer) {
  const chooser = page.waitForEvent('filechooser');
  await page.keyboard.press('Control+o');
  await (await chooser).setFiles({ name, mimeType: 'application/octet-stream', buffer });
}

// The checker's standard output, whatever its exit status.
export function checkerOut(...args) {
  try {
    return execFileSync(checker, args, { encoding: 'utf8' });
  } catch (e) {
    return e.stdout;
  }
}

// The results table shown (its canvas and the task text's element, by
// selector) against the checker's test of the data folder's program and task
// with the seed: the same task text and rows, and the table drawn.
export async function assertResults(page, table, taskText, program, task, seed) {
  const rows = JSON.parse(await page.getAttribute(table, 'data-rows'));
  const native = checkerOut('test', path.join(dataDir, program), path.join(dataDir, task), '--seed', String(seed))
    .trim().split('\n');
  assert.equal(await page.textContent(taskText), native[0].replace('task: ', ''));
  assert.deepEqual(rows.map((r, i) => [String(i + 1), r.initial, r.expected, r.obtained, r.passed ? 'pass' : 'fail'].join('\t')),
    native.slice(1, -1));
  // The canvas is not blank.
  const inked = await page.evaluate((selector) => {
    const c = document.querySelector(selector);
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let dark = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] < 100) dark++;
    return dark;
  }, table);
  assert.ok(inked > 1000);
}
