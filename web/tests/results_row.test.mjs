// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a results row to its run on both pages: a click on a failing row puts
// its word in with the hint of what it expects, F8 steps that run and the
// next input puts the hint away; the arrows and Enter take a passing row; a
// word the emulator refuses gets its message and the results stay.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { siteAndBrowser, dataDir, freshPage, answerMessage, openFile } from './support.mjs';

let site, browser, page;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});

// The two pages' element ids and texts, and a task for a bundled program in
// which one test expects the wrong word and one word is refused.
const pages = [
  {
    name: 'turing', button: '#open-turing', prefix: '', program: '006_reverse.trn', taskName: '901.trt',
    task: 'Reverse\r\n{a,b,A,B,*}\r\nab ba\r\nab ab\r\nc c\r\n',
    status: '#status', idle: 'П р о г р а м м а', refused: 'c', refusal: "Ошибка: символа 'c' нет в алфавите.",
  },
  {
    name: 'markov', button: '#open-markov', prefix: 'm-', program: '006_reverse.mar', taskName: '901.mrt',
    task: `Reverse\r\n-\r\nab ba\r\nab ab\r\n${'a'.repeat(45)} <l>\r\n`,
    status: '#m-title', idle: 'П р о г р а м м а:', refused: 'a'.repeat(45),
    refusal: 'Ошибка: длина словa не может превышать 44 символов.',
  },
];

// The page with the program and the task's results; the table's rows as the page shows them.
async function showResults(p) {
  page = await freshPage(browser, site, p.button, '?seed=3', errors);
  await openFile(page, p.program.slice(4), readFileSync(path.join(dataDir, p.program)));
  await page.waitForFunction((id) => document.querySelector(id).textContent.includes('reverse'), `#${p.prefix}caption`);
  await page.keyboard.press('F7');
  await page.locator('dialog.tasks').waitFor();
  await page.setInputFiles('dialog.tasks input[type=file]',
    { name: p.taskName, mimeType: 'application/octet-stream', buffer: Buffer.from(p.task, 'latin1') });
  await page.locator(`#${p.prefix}results`).waitFor();
  return JSON.parse(await page.getAttribute(`#${p.prefix}results-table`, 'data-rows'));
}

async function clickRow(p, row, count) {
  const table = page.locator(`#${p.prefix}results-table`);
  const box = await table.boundingBox();
  await table.click({ position: { x: box.width / 2, y: ((row + 0.5) * box.height) / (count + 1) } });
}

// The word the emulator holds, as its word input shows it.
async function wordInInput(p) {
  await page.keyboard.press('F4');
  const input = page.locator(`#${p.prefix}input-text`);
  await input.waitFor();
  const value = await input.inputValue();
  await page.keyboard.press('Escape');
  return value;
}

for (const p of pages) {
  test(`${p.name}: a failing row clicked loads its word and hint, F8 steps it, F4 puts the hint away`, async () => {
    const rows = await showResults(p);
    const failing = rows.findIndex((r) => r.initial === 'ab' && r.expected === 'ab') + 1;
    assert.ok(failing > 0 && !rows[failing - 1].passed);
    const hint = `Тест ${failing}: ожидается ab`;
    await clickRow(p, failing, rows.length);
    await page.locator(`#${p.prefix}results`).waitFor({ state: 'hidden' });
    assert.equal(await page.textContent(p.status), p.idle + hint);
    assert.equal(await page.textContent(`${p.status} .row-hint`), hint);
    await page.keyboard.press('F8');
    await page.keyboard.press('F8');
    assert.match(await page.textContent(p.status), /^Выполнение программы - шаг \d+Тест/);
    assert.equal(await page.textContent(`${p.status} .row-hint`), hint, 'the hint stays while the run is stepped');
    await page.keyboard.press('Escape');
    assert.equal(await wordInInput(p), 'ab');
    assert.equal(await page.textContent(p.status), p.idle);
    assert.deepEqual(errors, []);
  });

  test(`${p.name}: the arrows and Enter load a passing row; a refused word changes nothing`, async () => {
    const rows = await showResults(p);
    const table = `#${p.prefix}results-table`;
    const refused = rows.findIndex((r) => r.initial === p.refused) + 1;
    await clickRow(p, refused, rows.length);
    assert.equal(await answerMessage(page), p.refusal);
    assert.ok(await page.locator(`#${p.prefix}results`).isVisible());
    assert.equal(await page.textContent(p.status), p.idle);

    const passing = rows.findIndex((r) => r.initial === 'ab' && r.passed) + 1;
    assert.ok(passing > 0);
    await page.focus(table);
    for (let i = 0; i < passing; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await page.getAttribute(table, 'data-selected'), String(passing));
    assert.ok(await page.locator(`#${p.prefix}results`).isVisible());
    await page.keyboard.press('Enter');
    await page.locator(`#${p.prefix}results`).waitFor({ state: 'hidden' });
    assert.equal(await page.textContent(`${p.status} .row-hint`), `Тест ${passing}: ожидается ${rows[passing - 1].expected}`);
    assert.equal(await wordInInput(p), rows[passing - 1].initial);
    assert.deepEqual(errors, []);
  });
}
