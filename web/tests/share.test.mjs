// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program in a link: shared from the File menu and reopened byte for byte,
// new and unsaved, in both emulators; links that cannot be followed refused
// with the damaged-file message, the start page left as it was; a task of the
// site's own named by "?task=".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { deflateRawSync } from 'node:zlib';
import path from 'node:path';
import { siteAndBrowser, dataDir, freshPage, answerMessage, openFile } from './support.mjs';

let site, browser;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});

const fragment = (fields) => '#' + new URLSearchParams(fields).toString();
const packed = (bytes) => deflateRawSync(bytes).toString('base64url');

// A page opened on a link, ready.
async function openLink(address) {
  const page = await browser.context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(address);
  await page.waitForSelector('body[data-ready]');
  return page;
}

const cases = [
  { emulator: 'turing', root: '#turing', caption: '#caption', file: '006_reverse.trn', name: 'reverse.trn' },
  { emulator: 'markov', root: '#markov', caption: '#m-caption', file: '006_reverse.mar', name: 'обратное слово.mar' },
];

test('a shared link reopens the program byte for byte, with its name, unsaved', async () => {
  for (const c of cases) {
    const bytes = readFileSync(path.join(dataDir, c.file));
    const page = await freshPage(browser, site, `#open-${c.emulator}`, '', errors);
    await openFile(page, c.name, bytes);
    await page.waitForFunction(([sel, n]) => document.querySelector(sel).textContent.includes(n), [c.caption, c.name]);
    await page.click(`${c.root} .menu-title >> text=Файл`);
    await page.click(`${c.root} [data-command="share"]`);
    // The clipboard may be refused headless: the link is in the message either way.
    const said = await answerMessage(page);
    const link = said.split('\n')[1];
    assert.match(link, new RegExp('^' + site.url.replace(/[.]/g, '\\.') + '#e=' + c.emulator + '&p=[A-Za-z0-9_-]+&n='), c.file);
    await page.close();

    const opened = await openLink(link);
    await opened.waitForFunction(([sel, n]) => document.querySelector(sel).textContent.includes(n), [c.caption, c.name]);
    // New to this computer: the save question comes before a new program.
    await opened.click(`${c.root} .menu-title >> text=Файл`);
    await opened.click(`${c.root} [data-command="new"]`);
    assert.equal(await answerMessage(opened, 'cancel'), 'Текущая программа не записана на диск. Записать?', c.file);
    const download = opened.waitForEvent('download');
    await opened.keyboard.press('Control+s');
    const saved = await download;
    assert.equal(saved.suggestedFilename(), c.name);
    assert.deepEqual(readFileSync(await saved.path()), bytes, c.file);
    await opened.close();
  }
  assert.deepEqual(errors, []);
});

test('a link that cannot be followed gets the damaged-file message and changes nothing', async () => {
  const program = readFileSync(path.join(dataDir, '006_reverse.trn'));
  const bad = [
    { why: 'not base64url', fields: { e: 'turing', p: 'a+b/c=', n: 'x.trn' }, name: 'x.trn' },
    { why: 'not deflate data', fields: { e: 'turing', p: 'AAAA', n: 'x.trn' }, name: 'x.trn' },
    { why: 'over 1 MiB inflated', fields: { e: 'turing', p: packed(Buffer.alloc((1 << 20) + 1, 0x31)), n: 'big.trn' },
      name: 'big.trn' },
    { why: 'a damaged program', fields: { e: 'turing', p: packed(Buffer.from('not a program\r\n')), n: 'bad.trn' },
      name: 'bad.trn' },
    { why: 'the other emulator', fields: { e: 'markov', p: packed(program), n: 'x.mar' }, name: 'x.mar' },
    { why: 'a name of the other emulator', fields: { e: 'markov', p: packed(program), n: 'x.trn' }, name: 'x.trn' },
    { why: 'a name with a path', fields: { e: 'turing', p: packed(program), n: '../x.trn' }, name: '../x.trn' },
    { why: 'no emulator', fields: { p: packed(program), n: 'x.trn' }, name: 'x.trn' },
  ];
  for (const c of bad) {
    const page = await openLink(site.url + fragment(c.fields));
    assert.equal(await answerMessage(page), `Файл ${c.name} поврежден.`, c.why);
    assert.ok(await page.locator('#start').isVisible(), c.why);
    assert.ok(await page.locator('#turing').isHidden(), c.why);
    await page.close();
  }
  assert.deepEqual(errors, []);
});

test('?task= tests the program against a task the site carries, and refuses any other name unfetched', async () => {
  const program = readFileSync(path.join(dataDir, '006_reverse.trn'));
  const page = await openLink(site.url + '?seed=7&task=006.trt' + fragment({ e: 'turing', p: packed(program), n: 'r.trn' }));
  await page.locator('#results').waitFor();
  const rows = JSON.parse(await page.getAttribute('#results-table', 'data-rows'));
  assert.ok(rows.length > 0);
  await page.close();

  const requested = [];
  for (const [query, said] of [
    ['?task=006.trt', 'Нет программы. Тестирование невозможно.'],
    ['?task=..%2F006.trt', 'Не удается прочитать файл ../006.trt.'],
    ['?task=999.trt', 'Не удается прочитать файл 999.trt.'],
    ['?task=006.mrt' + fragment({ e: 'turing', p: packed(program), n: 'r.trn' }), 'Не удается прочитать файл 006.mrt.'],
  ]) {
    const other = await browser.context.newPage();
    await other.goto(site.url);
    await other.evaluate(() => localStorage.clear());
    other.on('request', (r) => requested.push(r.url()));
    await other.goto(site.url + query);
    await other.waitForSelector('body[data-ready]');
    assert.equal(await answerMessage(other), said, query);
    await other.close();
  }
  // The page itself aside, nothing named by a refused task is asked of the server.
  assert.deepEqual(requested.map((u) => new URL(u).pathname).filter((p) => /999|006\.mrt/.test(p)), []);
  assert.deepEqual(errors, []);
});
