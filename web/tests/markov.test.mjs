// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov page in headless Chromium: an example run to its end with the
// sequence shown, stepped and stepped back to its start; a rule refused with
// the core's message; a task checked against the checker's verdicts; the text
// report and a saved file byte for byte against the checker's; a damaged file.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { siteAndBrowser, dataDir, checker, freshPage, answerMessage, openFile, checkerOut, assertResults, editorCellOf } from './support.mjs';

let site, browser, page, work;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});
before(async () => {
  work = mkdtempSync(path.join(tmpdir(), 'tm-markov-'));
});
after(async () => {
  if (work) rmSync(work, { recursive: true, force: true });
});

// A fresh page (fresh storage) on the emulator.
async function openMarkov(query = '') {
  page = await freshPage(browser, site, '#open-markov', query, errors);
}

const captionHas = (name) =>
  page.waitForFunction((n) => document.querySelector('#m-caption').textContent.includes(n), name);

const title = () => page.textContent('#m-title');
const word = () => page.getAttribute('#m-word', 'data-word');
const menu = async (title, command) => {
  await page.click(`#markov .menu-title >> text=${title}`);
  await page.click(`#markov [data-command="${command}"]`);
};

test('an example runs to its end with the checker step count and transformation sequence', async () => {
  await openMarkov();
  await menu('Файл', 'exit');
  await page.click('[data-example="006_reverse.mar"]');
  await captionHas('006_reverse.mar');
  await menu('Выполнение', 'sequence');
  await page.keyboard.press('F9');
  const native = checkerOut('run', path.join(dataDir, '006_reverse.mar'), '--log');
  const field = (name) => native.match(new RegExp(`^${name}: (.*)$`, 'm'))[1];
  await page.locator('dialog.message[open]').waitFor();
  assert.equal(await title(), 'Всего шагов - ' + field('steps'));
  // The memo keeps its tokens whole with invisible word joiners.
  assert.equal((await page.inputValue('#m-notes')).replaceAll('\u2060', ''), field('log'));
  const ends = { terminal: 'Применено терминальное правило.', 'no-rule': 'Ни одно из правил неприменимо.' };
  const said = await answerMessage(page);
  assert.ok(said.startsWith(ends[field('end')]), said);
  assert.equal(await word(), field('word'));
  assert.equal(await title(), 'П р о г р а м м а:');
  // The notes are back in the memo.
  assert.match(await page.inputValue('#m-notes'), /^Обращение слова/);
});

test('steps are undone back to the start, which restores the initial word', async () => {
  await openMarkov();
  await openFile(page, 'sort.mar', readFileSync(path.join(dataDir, '004_sort_ab.mar')));
  await captionHas('sort.mar');
  const initial = await word();
  // The first step only finds the rule; each later one applies it.
  await page.keyboard.press('F8');
  assert.equal(await title(), 'Выполнение программы - шаг 1');
  assert.equal(await word(), initial);
  assert.equal(await page.getAttribute('#m-title', 'data-rule'), '1');
  const words = [initial];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('F8');
    words.push(await word());
  }
  assert.equal(await title(), 'Выполнение программы - шаг 4');
  const log = checkerOut('run', path.join(dataDir, '004_sort_ab.mar'), '--log').match(/^log: (.*)$/m)[1];
  assert.deepEqual(words, log.split(/ \(\d+,\d+\)-> /).slice(0, 4));
  for (let i = 3; i >= 1; --i) {
    await page.keyboard.press('Backspace');
    assert.equal(await word(), words[i - 1]);
    assert.equal(await title(), `Выполнение программы - шаг ${i}`);
  }
  await page.keyboard.press('Backspace');
  assert.equal(await title(), 'П р о г р а м м а:');
  assert.equal(await word(), initial);
  assert.ok(await page.isEnabled('#markov [data-command="word"]'));
});

test('the rule found is brought into view, and the initial word is checked as the window checks it', async () => {
  await openMarkov();
  // Nineteen rules that never apply, then the one that does.
  const program = await page.evaluate(() => {
    const s = new window.tmCore.MarkovSession();
    const cells = s.editorCells();
    for (let r = 0; r < 19; ++r) cells[r] = ['z', ' --> ', 'z', ''];
    cells[19] = ['a', ' |-> ', 'b', ''];
    s.acceptEditor(cells);
    return [...s.bytes()];
  });
  await openFile(page, 'far.mar', Buffer.from(program));
  await captionHas('far.mar');
  await page.keyboard.press('F4');
  await page.fill('#m-input-text', 'a'.repeat(45));
  await page.keyboard.press('Enter');
  assert.equal(await answerMessage(page), 'Ошибка: длина словa не может превышать 44 символов.');
  await page.fill('#m-input-text', 'c aü');
  await page.keyboard.press('Enter');
  assert.match(await answerMessage(page), /^Ошибка: .*ü.* в слове\.$/);
  await page.fill('#m-input-text', 'c a c');
  await page.keyboard.press('Enter');
  assert.equal(await word(), 'cac');
  assert.equal(await page.getAttribute('#m-rules', 'data-top'), '1');
  await page.keyboard.press('F8');
  assert.equal(await page.getAttribute('#m-title', 'data-rule'), '20');
  const top = Number(await page.getAttribute('#m-rules', 'data-top'));
  assert.ok(top > 1 && top <= 20 && 20 < top + 16, `rule 20 shown from row ${top}`);
});

test('the editor refuses a part too long with the core message and stays open; a typed part makes a rule', async () => {
  await openMarkov();
  await page.keyboard.press('F5');
  const cell = (row, column) => editorCellOf(page, row, column);
  await cell(1, 1).fill('ab');
  // Text typed in a row without a type makes it an ordinary rule; a key in the type column makes it terminal.
  assert.equal(await cell(1, 2).inputValue(), ' --> ');
  await cell(1, 2).press('x');
  assert.equal(await cell(1, 2).inputValue(), ' |-> ');
  await cell(2, 3).fill('a'.repeat(16));
  await page.click('dialog.editor .ok');
  assert.equal(await answerMessage(page), 'Ошибка в строке 2: длина каждой части правила не может превышать 15 символов.');
  assert.ok(await page.locator('dialog.editor[open]').isVisible());
  // Ctrl+Y on row 1 takes it away: the faulty rule moves up.
  await cell(1, 1).press('Control+y');
  assert.equal(await cell(1, 3).inputValue(), 'a'.repeat(16));
  await cell(1, 3).fill('b');
  await page.click('dialog.editor .ok');
  await page.locator('dialog.editor').waitFor({ state: 'detached' });
  assert.deepEqual(errors, []);
});

test('a task is checked with the checker verdicts for the same seed', async () => {
  await openMarkov('?seed=7');
  await openFile(page, 'sort.mar', readFileSync(path.join(dataDir, '004_sort_ab.mar')));
  await captionHas('sort.mar');
  await page.keyboard.press('F7');
  await page.click('dialog.tasks [data-task="004.mrt"]');
  await page.locator('#m-results').waitFor();
  await assertResults(page, '#m-results-table', '#m-task-text', '004_sort_ab.mar', '004.mrt', 7);
  await page.keyboard.press('Escape');
  assert.ok(await page.locator('#m-machine').isVisible());
});

test('the report and a saved file are the checker bytes; a damaged file changes nothing', async () => {
  await openMarkov();
  const program = Buffer.from(readFileSync(path.join(dataDir, '003_binary_to_unary.mar')));
  await openFile(page, 'binary.mar', program);
  await captionHas('binary.mar');
  let download = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  const saved = await download;
  assert.equal(saved.suggestedFilename(), 'binary.mar');
  assert.deepEqual(readFileSync(await saved.path()), program);

  download = page.waitForEvent('download');
  await menu('Файл', 'report');
  await page.locator('dialog.name input').fill('binary');
  await page.keyboard.press('Enter');
  const report = await download;
  assert.equal(report.suggestedFilename(), 'binary.txt');
  const file = path.join(work, 'binary.mar');
  writeFileSync(file, program);
  // The checker's header names the absolute path; a page knows the file's name only.
  const native = execFileSync(checker, ['report', file]);
  const expected = Buffer.from(native.toString('latin1').replace(file, 'binary.mar'), 'latin1');
  assert.deepEqual(readFileSync(await report.path()), expected);

  await openFile(page, 'bad.mar', Buffer.from('ab --> b\r\n'.repeat(60)));
  assert.equal(await answerMessage(page), 'Файл bad.mar поврежден.');
  assert.match(await page.textContent('#m-caption'), /binary\.mar$/);
  // The last program good is reopened on the next visit.
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  await page.click('#open-markov');
  await captionHas('binary.mar');
});

test('a character Windows-1251 lacks is refused in a rule comment and in the notes, named as typed', async () => {
  await openMarkov();
  await page.keyboard.press('F5');
  const cell = (row, column) => editorCellOf(page, row, column);
  await cell(1, 1).fill('a');
  await cell(1, 3).fill('b');
  await cell(1, 4).fill('замена 中 …');
  await cell(1, 1).press('Control+o');
  assert.equal(await cell(2, 4).inputValue(), 'замена 中 …');
  await page.click('dialog.editor .ok');
  assert.equal(await answerMessage(page), "Ошибка в правиле 2: символ '中' нельзя использовать в примечании.");
  assert.ok(await page.locator('dialog.editor[open]').isVisible());
  assert.equal(await cell(2, 4).inputValue(), 'замена 中 …');
  await page.click('dialog.editor .no');
  await page.locator('dialog.editor').waitFor({ state: 'detached' });

  await menu('Редактирование', 'notes');
  await page.fill('#m-notes', 'строка 中');
  await page.click('#markov #m-accept');
  assert.equal(await answerMessage(page), "Ошибка: символ '中' нельзя использовать в примечаниях.");
  assert.ok(await page.locator('#m-input').isVisible());
  assert.equal(await page.inputValue('#m-notes'), 'строка 中');
  await page.click('#markov #m-cancel');
  assert.equal(await page.inputValue('#m-notes'), '');
  assert.deepEqual(errors, []);
});

// The rule list's rows painted yellow: bands of rows of pixels holding yellow.
const yellowBands = () => page.evaluate(() => {
  const c = document.querySelector('#m-rules');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let bands = 0, inBand = false;
  for (let y = 0; y < c.height; ++y) {
    let yellow = false;
    for (let x = 0; x < c.width && !yellow; ++x) {
      const i = (y * c.width + x) * 4;
      yellow = d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 0;
    }
    if (yellow && !inBand) ++bands;
    inBand = yellow;
  }
  return bands;
});

test('a continuous run highlights only its last rule, and the sequence wraps at spaces in whole lines', async () => {
  await openMarkov();
  await menu('Файл', 'exit');
  await page.click('[data-example="006_reverse.mar"]');
  await captionHas('006_reverse.mar');
  await menu('Выполнение', 'sequence');
  // A word long enough for a sequence of many lines.
  await page.keyboard.press('F4');
  await page.fill('#m-input-text', 'abbabbaabab');
  await page.keyboard.press('Enter');
  await page.keyboard.press('F9');
  await page.locator('dialog.message[open]').waitFor();
  // The run ended on its terminal rule: that row alone is yellow, as the window shows it.
  assert.equal(await yellowBands(), 1);

  const memo = await page.evaluate(() => {
    const m = document.querySelector('#m-notes');
    const s = getComputedStyle(m);
    const line = parseFloat(s.lineHeight);
    const inner = m.clientHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom);
    // The memo's text in its type in a column too narrow for any token, and
    // no breaking inside a word that has no place to break: it breaks at every
    // place a line may break, and those must all be spaces.
    const mirror = document.createElement('div');
    for (const p of ['fontFamily', 'fontSize', 'fontWeight', 'lineHeight', 'letterSpacing']) mirror.style[p] = s[p];
    Object.assign(mirror.style, { width: '1px', whiteSpace: 'pre-wrap', overflowWrap: 'normal', wordBreak: 'normal',
      position: 'absolute' });
    mirror.textContent = m.value;
    document.body.append(mirror);
    const text = mirror.firstChild;
    const broken = [];
    for (const token of m.value.matchAll(/\S+/g)) {
      const range = document.createRange();
      range.setStart(text, token.index);
      range.setEnd(text, token.index + token[0].length);
      const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
      if (tops.size > 1) broken.push(token[0]);
    }
    mirror.remove();
    return { line, inner, top: m.scrollTop, scrolled: m.scrollHeight > m.clientHeight, broken,
      lines: Math.round((m.scrollHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom)) / line) };
  });
  assert.ok(memo.scrolled && memo.lines > 7, `a sequence of ${memo.lines} lines`);
  assert.deepEqual(memo.broken.map((t) => t.replaceAll('\u2060', '')), []);
  assert.equal(memo.inner % memo.line, 0);
  assert.equal(memo.top % memo.line, 0);
  await answerMessage(page);
  assert.equal(await yellowBands(), 0);
});
