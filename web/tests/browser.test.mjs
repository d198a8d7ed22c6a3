// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless Chromium: an example stepped, stepped back and run to
// its end; a wrong cell refused with the core's message; a task checked
// against the checker's verdicts; a saved file byte for byte; a damaged file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { siteAndBrowser, dataDir, freshPage, answerMessage, openFile, checkerOut, assertResults, editorCellOf } from './support.mjs';

let site, browser, page;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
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
  const cell = editorCellOf(page, 2, 2);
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

// A new program over the alphabet "ab" with its editor open.
async function newProgramInEditor() {
  await openTuring();
  await page.click('#turing .menu-title >> text=Файл');
  await page.click('#turing [data-command="new"]');
  await page.fill('#input-text', 'ab');
  await page.keyboard.press('Enter');
  await page.locator('#input').waitFor({ state: 'hidden' });
  await page.keyboard.press('F5');
  await page.locator('dialog.editor[open]').waitFor();
}

const editorCell = (row, column) => editorCellOf(page, row, column);

test('a character Windows-1251 lacks is refused in a comment and in the notes, named as typed, and nothing changes', async () => {
  await newProgramInEditor();
  // Columns: the blank, a, b, then the comment.
  await editorCell(1, 4).fill('проверка 中 …');
  // A row inserted above moves the comment with what was typed in it.
  await editorCell(1, 1).press('Control+o');
  assert.equal(await editorCell(2, 4).inputValue(), 'проверка 中 …');
  await page.click('dialog.editor .ok');
  assert.equal(await answerMessage(page), "Ошибка в состоянии q2: символ '中' нельзя использовать в примечании.");
  assert.ok(await page.locator('dialog.editor[open]').isVisible());
  assert.equal(await editorCell(2, 4).inputValue(), 'проверка 中 …');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.row + ',' + document.activeElement.dataset.column), '2,4');
  await page.click('dialog.editor .no');
  await page.locator('dialog.editor').waitFor({ state: 'detached' });

  await page.click('#turing .menu-title >> text=Редактирование');
  await page.click('#turing [data-command="notes"]');
  await page.fill('#notes', 'первая строка\nвторая 😀 и 中');
  await page.click('#accept');
  assert.equal(await answerMessage(page), "Ошибка: символ '😀' нельзя использовать в примечаниях.");
  // The memo stays open with what was typed; "Отказ" leaves the notes as they were.
  assert.ok(await page.locator('#input').isVisible());
  assert.equal(await page.inputValue('#notes'), 'первая строка\nвторая 😀 и 中');
  await page.click('#cancel');
  assert.equal(await page.inputValue('#notes'), '');
  // Nothing was stored by the refused editor either.
  await page.keyboard.press('F5');
  assert.deepEqual([await editorCell(1, 4).inputValue(), await editorCell(2, 4).inputValue()], ['', '']);
  assert.deepEqual(errors, []);
});

test('in the editor the arrows go on to the neighbouring cell at a text edge, and F1 hides and shows the help', async () => {
  await newProgramInEditor();
  const at = () => page.evaluate(() => {
    const e = document.activeElement;
    return [Number(e.dataset.row), Number(e.dataset.column), e.selectionStart];
  });
  await editorCell(1, 2).click();
  await page.keyboard.type('aR2');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await at(), [1, 3, 0]);
  await page.keyboard.type('zL');
  assert.equal(await editorCell(1, 2).inputValue(), 'aR2');
  assert.equal(await editorCell(1, 3).inputValue(), 'zL');
  // Inside a text the caret moves; at its start Left goes to the end of the cell before.
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await at(), [1, 3, 1]);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await at(), [1, 2, 3]);
  // A selection is not a caret at the edge: Shift+Right selects, the cell stays.
  await page.keyboard.press('Home');
  await page.keyboard.press('Shift+End');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual((await at()).slice(0, 2), [1, 2]);
  // At the row's edges the caret stays.
  await editorCell(1, 1).click();
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await at(), [1, 1, 0]);

  const help = page.locator('dialog.editor .editor-help');
  assert.ok(await help.isVisible());
  await page.keyboard.press('F1');
  assert.ok(await help.isHidden());
  await page.keyboard.press('F1');
  assert.ok(await help.isVisible());
});

test('while a box is up the keys of the key table stay with the page', async () => {
  await openTuring();
  await openFile(page, 'copy.trn', readFileSync(path.join(dataDir, '004_copy_unary.trn')));
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('copy.trn'));
  // Each keydown's fate, seen after every handler of the page.
  await page.evaluate(() => {
    window.keyFates = [];
    window.addEventListener('keydown', (e) => window.keyFates.push([e.key, e.defaultPrevented]));
  });
  const fates = async (keys) => {
    await page.evaluate(() => (window.keyFates = []));
    for (const key of keys) await page.keyboard.press(key);
    return page.evaluate(() => window.keyFates.filter(([key, prevented]) => !prevented && key !== 'Control')
      .map(([key]) => key));
  };
  const keys = ['F1', 'F3', 'F5', 'F6', 'F7', 'F11', 'F12', 'Control+s', 'Control+o'];
  // The editor (a cell has the focus), a message, the help box.
  await page.keyboard.press('F5');
  await page.locator('dialog.editor[open]').waitFor();
  assert.deepEqual(await fates(keys), []);
  await page.click('dialog.editor .no');
  await page.click('#turing .menu-title >> text=Файл');
  await page.click('#turing [data-command="saveAs"]');
  await page.locator('dialog.name[open]').waitFor();
  assert.deepEqual(await fates(keys), []);
  await page.keyboard.press('Escape');
  await page.keyboard.press('F1');
  await page.locator('dialog.help[open]').waitFor();
  assert.deepEqual(await fates(keys), []);
  assert.ok(await page.locator('dialog.help[open]').isVisible());
});

test('Esc closes an open menu before anything else, and the arrows move within it', async () => {
  await openTuring();
  await page.click('#turing .menu-title >> text=Выполнение');
  const list = page.locator('#turing .menu:has(.menu-title:text("Выполнение")) .menu-items');
  assert.ok(await list.isVisible());
  const focused = () => page.evaluate(() => document.activeElement.dataset.command ?? document.activeElement.textContent);
  assert.equal(await focused(), 'run');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'step');
  // Up from the first enabled item goes round to the last, the state diagram.
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  assert.equal(await focused(), 'diagram');
  await page.keyboard.press('ArrowRight');
  assert.ok(await list.isHidden());
  assert.ok(await page.locator('#turing .menu:has(.menu-title:text("Тестирование")) .menu-items').isVisible());
  await page.keyboard.press('ArrowLeft');
  assert.ok(await list.isVisible());
  await page.keyboard.press('Escape');
  assert.ok(await list.isHidden());
  assert.equal(await focused(), 'Выполнение');
});

test('"Записать как" offers the present name with its name part selected, or nothing', async () => {
  await openTuring();
  await openFile(page, 'copy.trn', readFileSync(path.join(dataDir, '004_copy_unary.trn')));
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('copy.trn'));
  await page.click('#turing .menu-title >> text=Файл');
  await page.click('#turing [data-command="saveAs"]');
  const name = page.locator('dialog.name input');
  assert.equal(await name.inputValue(), 'copy.trn');
  const download = page.waitForEvent('download');
  await page.keyboard.type('myrev');
  assert.equal(await name.inputValue(), 'myrev.trn');
  await page.keyboard.press('Enter');
  assert.equal((await download).suggestedFilename(), 'myrev.trn');

  await newProgramInEditor();
  await editorCell(1, 2).fill('aR!');
  await page.click('dialog.editor .ok');
  await page.click('#turing .menu-title >> text=Файл');
  await page.click('#turing [data-command="saveAs"]');
  assert.equal(await page.locator('dialog.name input').inputValue(), '');
  const second = page.waitForEvent('download');
  await page.keyboard.type('myrev');
  await page.keyboard.press('Enter');
  assert.equal((await second).suggestedFilename(), 'myrev.trn');
});

// The rows of the results table for ?seed=<text>.
async function rowsForSeed(seed) {
  await openTuring('?seed=' + encodeURIComponent(seed));
  await openFile(page, 'parity.trn', readFileSync(path.join(dataDir, '005_parity.trn')));
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('parity.trn'));
  await page.keyboard.press('F7');
  await page.click('dialog.tasks [data-task="005.trt"]');
  await page.locator('#results').waitFor();
  return JSON.parse(await page.getAttribute('#results-table', 'data-rows'));
}

test('?seed= takes what the checker --seed takes; anything else gives the clock draw', async () => {
  // Beyond 2^53, where a JS number would round it.
  await rowsForSeed('9007199254740993');
  await assertResults(page, '#results-table', '#task-text', '005_parity.trn', '005.trt', '9007199254740993');
  await rowsForSeed('18446744073709551615');
  await assertResults(page, '#results-table', '#task-text', '005_parity.trn', '005.trt', '18446744073709551615');
  // 1.5 is not seed 1: eight tests in the order of seed 1 by chance is one draw in 8!.
  const seedOne = checkerOut('test', path.join(dataDir, '005_parity.trn'), path.join(dataDir, '005.trt'), '--seed', '1');
  const fractional = await rowsForSeed('1.5');
  assert.notDeepEqual(fractional.map((r) => r.initial).join('\n'),
    seedOne.trim().split('\n').slice(1, -1).map((l) => l.split('\t')[1]).join('\n'));
  for (const seed of ['NaN', '-1', '1e30', '', '+5', '18446744073709551616']) {
    const rows = await rowsForSeed(seed);
    assert.equal(rows.length, 8, seed);
  }
  assert.deepEqual(errors, []);
});

test('long state comments are drawn in 9 px or more, inside their rows', async () => {
  await newProgramInEditor();
  const comments = ['заменяет каждую букву a на b и идёт даль', 'проверка двух строк примечания', 'ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ'];
  for (const [i, text] of comments.entries()) await editorCell(i + 1, 4).fill(text);
  await page.click('dialog.editor .ok');
  // Notes make the rows lower.
  await page.click('#turing .menu-title >> text=Редактирование');
  await page.click('#turing [data-command="notes"]');
  await page.fill('#notes', 'Замена букв.');
  await page.click('#accept');
  // Every text drawn into a clipped cell, with the cell and the ink's extent.
  const drawn = await page.evaluate(() => {
    const out = [];
    const proto = CanvasRenderingContext2D.prototype;
    const { rect, fillText } = proto;
    let cell = null;
    proto.rect = function (x, y, w, h) {
      cell = [y, y + h];
      return rect.call(this, x, y, w, h);
    };
    proto.fillText = function (text, x, y) {
      const m = this.measureText(text);
      out.push({ text, px: parseFloat(this.font.match(/(\d+(\.\d+)?)px/)[1]), cell,
        top: y - m.actualBoundingBoxAscent, bottom: y + m.actualBoundingBoxDescent });
      return fillText.call(this, text, x, y);
    };
    window.dispatchEvent(new Event('resize'));
    proto.rect = rect;
    proto.fillText = fillText;
    return out;
  });
  const parts = drawn.filter((d) => comments.some((c) => d.text.length > 1 && c.includes(d.text.trim().replace(/…$/, ''))));
  assert.ok(parts.length >= comments.length, JSON.stringify(drawn.map((d) => d.text)));
  for (const d of parts) {
    assert.ok(d.px >= 9, `${d.text} in ${d.px} px`);
    assert.ok(d.top >= d.cell[0] && d.bottom <= d.cell[1], `${d.text}: ${d.top}..${d.bottom} in ${d.cell}`);
  }
});

// The pages' menus are the core's menus of the windows: the window's order,
// the Markov window's look-alike captions, and only the items the page has a
// command for.
test('both pages show the windows\' menus in their order', async () => {
  const menusOf = (root) => page.evaluate((root) => [...document.querySelectorAll(`${root} .menu`)].map((menu) =>
    [menu.querySelector('.menu-title').textContent,
      ...[...menu.querySelectorAll('.menu-items button')].map((b) => b.dataset.command)]), root);
  const commands = (menus) => menus.map(([, ...items]) => items);
  await openTuring();
  assert.deepEqual(commands(await menusOf('#turing')), [
    ['new', 'open', 'save', 'saveAs', 'report', 'share', 'exit'],
    ['alphabet', 'word', 'program', 'notes', 'removeEmptyRows'],
    ['run', 'step', 'stepBack', 'stop', 'restore', 'diagram'],
    ['chooseTask', 'test', 'back'],
    ['help'],
    ['language']]);
  const caption = (root, command) => page.textContent(`${root} .menu-items [data-command="${command}"]`);
  assert.equal(await caption('#turing', 'open'), 'Прочитать - Ctrl+O');
  page = await freshPage(browser, site, '#open-markov', '', errors);
  assert.deepEqual(commands(await menusOf('#markov')), [
    ['new', 'open', 'save', 'saveAs', 'report', 'share', 'exit'],
    ['word', 'program', 'notes'],
    ['run', 'step', 'stepBack', 'stop', 'sequence', 'restore'],
    ['chooseTask', 'test', 'back'],
    ['help'],
    ['language']]);
  assert.equal(await caption('#markov', 'open'), 'Прочитать - Сtrl+O');  // a Cyrillic "С"
  assert.equal(await caption('#markov', 'back'), 'Вoзврат к программе');
  assert.deepEqual(errors, []);
});
