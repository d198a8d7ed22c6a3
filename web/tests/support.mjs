// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the built site served by Vite's static
// preview server, and Debian's Chromium driven headless by playwright-core.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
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

// Headless Chromium with a fresh profile, kept off the network.
export async function launchBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'tm-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TM_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1024, height: 768 },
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

// A new page of the site with the browser's storage emptied, ready to use;
// its script errors are collected in errors.
export async function freshPage(context, url, errors) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  return page;
}
