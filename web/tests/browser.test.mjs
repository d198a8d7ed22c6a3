// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless Chromium: an example stepped, stepped back and run to
// its end; a wrong cell refused with the core's message; a task checked
// against the checker's verdicts; a saved file byte for byte; a damaged file.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { serveSite, launchBrowser, dataDir, freshPage, answerMessage, openFile, checkerOut, assertResults } from './support.mjs';

let site, browser, page;
const errors = [];

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.stop();
});

// A fresh page (fresh storage) on the emulator.
async function openTuring(query = '') {
  page = await freshPage(browser, site, '#open-turing', query, errors);
}


test('an example is stepped, stepped back and run to its end as the checker counts', async () => {
  await openTuring();
  await page.click('.menu-title >> text=Файл');
  await page.click('[data-command="exit"]');
  await page.click('[data-example="006_reverse.trn"]');
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('006_reverse.trn'));
  for (let i = 0; i < 3; ++i) await page.keyboard.press('F8');
  assert.equal(await page.textContent('#status'), 'Выполнение программы - шаг 3');
  await page.keyboard.press('Backspace');
  assert.equal(await page.textContent('#status'), 'Выполнение программы - шаг 2');
  await page.keyboard.press('F9');
  await page.locator('dialog.message[open]').waitFor();
  const steps = checkerOut('run', path.join(dataDir, '006_reverse.trn')).match(/^steps: (\d+)$/m)[1];
  assert.equal(await page.textContent('#status'), 'Всего шагов - ' + steps);
  assert.equal(await answerMessage(page), 'Выполнение программы завершено.');
  assert.equal(await page.textContent('#status'), 'П р о г р а м м а');
  // Button 5 now restores the tape's initial state.
  assert.equal(await page.getAttribute('#tools .tool[data-command="restore"]', 'title'),
    'Восстановление исходного состояния ленты');
});

test('a cell in a wrong notation is refused with the core message and the editor stays open', async () => {
  await openTuring();
  await page.click('.menu-title >> text=Файл');
  await page.click('[data-command="new"]');
  await page.fill('#input-text', 'a b');
  await page.keyboard.press('Enter');
  await page.locator('#input').waitFor({ state: 'hidden' });
  await page.keyboard.press('F5');
  const cell = page.locator('dialog.editor input[data-row="2"][data-column="2"]');
  await cell.fill('aXq1');
  await page.click('dialog.editor .ok');
  const text = await answerMessage(page);
  assert.match(text, /^Ошибка в ячейке q2 и столбце 'a'/);
  assert.ok(await page.locator('dialog.editor[open]').isVisible());
  await cell.fill('aRq1');
  await page.click('dialog.editor .ok');
  await page.locator('dialog.editor').waitFor({ state: 'detached' });
  assert.deepEqual(errors, []);
});

test('a task is checked with the checker verdicts for the same seed', async () => {
  await openTuring('?seed=7');
  const program = readFileSync(path.join(dataDir, '006_reverse.trn'));
  await openFile(page, 'reverse.trn', program);
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('reverse.trn'));
  await page.keyboard.press('F7');
  await page.click('dialog.tasks [data-task="006.trt"]');
  await page.locator('#results').waitFor();
  await assertResults(page, '#results-table', '#task-text', '006_reverse.trn', '006.trt', 7);
  await page.keyboard.press('Escape');
  assert.ok(await page.locator('#machine').isVisible());
});

test('a saved program is byte for byte the file the desktop writes, and a damaged file changes nothing', async () => {
  await openTuring();
  const program = readFileSync(path.join(dataDir, '004_copy_unary.trn'));
  await openFile(page, 'copy.trn', program);
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('copy.trn'));
  const download = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  const saved = await download;
  assert.equal(saved.suggestedFilename(), 'copy.trn');
  assert.deepEqual(readFileSync(await saved.path()), program);

  await openFile(page, 'bad.trn', Buffer.from('not a program\r\n'));
  assert.equal(await answerMessage(page), 'Файл bad.trn поврежден.');
  assert.match(await page.textContent('#caption'), /copy\.trn$/);
  // The last program good is reopened on the next visit.
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  await page.click('#open-turing');
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('copy.trn'));
});
