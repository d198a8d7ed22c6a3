// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page for those who do not use a mouse or do not see it: axe-core finds
// nothing serious or critical on any page in any state; the keyboard alone
// reaches every command with its focus shown; the live line says each step.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { siteAndBrowser, dataDir, freshPage, answerMessage, openFile, seriousFindings as serious } from './support.mjs';

// The page reads a chosen file after the chooser closes: wait until its
// caption names the file before the next key.
async function openNamed(page, name, bytes) {
  await openFile(page, name, bytes);
  await page.waitForFunction((n) =>
    ['#caption', '#m-caption'].some((id) => document.querySelector(id)?.textContent.includes(n)), name);
}

let site, browser;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});

const menu = async (page, root, title, command) => {
  await page.click(`${root} .menu-title >> text=${title}`);
  await page.click(`${root} [data-command="${command}"]`);
};

test('axe-core finds nothing serious on any page in any state', async () => {
  const program = readFileSync(path.join(dataDir, '006_reverse.trn'));
  const markov = readFileSync(path.join(dataDir, '006_reverse.mar'));
  const states = [
    ['the start page', async () => freshPage(browser, site, null, '', errors)],
    ['the Turing page mid-run', async () => {
      const page = await freshPage(browser, site, '#open-turing', '', errors);
      await openNamed(page, 'r.trn', program);
      await page.keyboard.press('F8');
      await page.keyboard.press('F8');
      return page;
    }],
    ['a question over a run', async (page) => {
      await menu(page, '#turing', 'Выполнение', 'stop');
      await page.locator('dialog.message[open]').waitFor();
      return page;
    }],
    ['the Turing editor', async () => {
      const page = await freshPage(browser, site, '#open-turing', '', errors);
      await openNamed(page, 'r.trn', program);
      await page.keyboard.press('F5');
      await page.locator('dialog.editor[open]').waitFor();
      return page;
    }],
    ['the Turing results', async () => {
      const page = await freshPage(browser, site, '#open-turing', '?seed=7', errors);
      await openNamed(page, 'r.trn', program);
      await page.keyboard.press('F7');
      await page.click('dialog.tasks [data-task="006.trt"]');
      await page.locator('#results').waitFor();
      return page;
    }],
    ['the task list', async () => {
      const page = await freshPage(browser, site, '#open-markov', '', errors);
      await openNamed(page, 'r.mar', markov);
      await page.keyboard.press('F7');
      await page.locator('dialog.tasks[open]').waitFor();
      return page;
    }],
    ['the Markov page mid-run', async () => {
      const page = await freshPage(browser, site, '#open-markov', '', errors);
      await openNamed(page, 'r.mar', markov);
      await menu(page, '#markov', 'Выполнение', 'sequence');
      await page.keyboard.press('F8');
      await page.keyboard.press('F8');
      return page;
    }],
    ['the Markov editor', async () => {
      const page = await freshPage(browser, site, '#open-markov', '', errors);
      await openNamed(page, 'r.mar', markov);
      await page.keyboard.press('F5');
      await page.locator('dialog.editor[open]').waitFor();
      return page;
    }],
    ['the Markov results', async () => {
      const page = await freshPage(browser, site, '#open-markov', '?seed=7', errors);
      await openNamed(page, 'r.mar', markov);
      await page.keyboard.press('F7');
      await page.click('dialog.tasks [data-task="006.mrt"]');
      await page.locator('#m-results').waitFor();
      return page;
    }],
  ];
  let page = null;
  for (const [state, reach] of states) {
    page = await reach(page);
    assert.deepEqual(await serious(page), [], state);
  }
  assert.deepEqual(errors, []);
});

test('axe-core finds nothing serious on the teacher\'s page', async () => {
  const page = await freshPage(browser, site, '#open-tools', '', errors);
  assert.deepEqual(await serious(page), []);
  assert.deepEqual(errors, []);
});

// The element with the focus: what it is and whether its focus ring shows.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  const style = getComputedStyle(e);
  return { command: e.dataset.command ?? e.id ?? '', text: e.textContent, tag: e.tagName,
    ring: e.matches(':focus-visible') && style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0 };
});

test('the keyboard alone opens an emulator, walks the menus and tool buttons and runs a step, focus shown', async () => {
  const page = await freshPage(browser, site, null, '', errors);
  // From the start page's first button to the Turing page.
  assert.deepEqual(await focused(page).then((f) => [f.command, f.ring]), ['open-turing', true]);
  await page.keyboard.press('Enter');
  await page.locator('#turing').waitFor();
  // Every menu and every tool button takes the focus from Tab, with its ring.
  const reached = new Set();
  for (let i = 0; i < 16; i++) {
    const f = await focused(page);
    // Past the last control the focus leaves the page and comes back round.
    if (f.tag === 'BODY') {
      await page.keyboard.press('Tab');
      continue;
    }
    assert.ok(f.ring, `${f.tag} ${f.text}`);
    reached.add(f.tag === 'BUTTON' ? f.command || f.text : f.tag);
    await page.keyboard.press('Tab');
  }
  for (const name of ['Файл', 'Редактирование', 'Выполнение', 'Тестирование', 'Cправка', 'word', 'program', 'run',
    'step', 'restore', '?'])
    assert.ok(reached.has(name), name);
  // A menu opened with Enter: the arrows walk its items, ringed, and Enter runs one.
  await page.focus('#turing .menu-title >> text=Выполнение');
  await page.keyboard.press('Enter');
  assert.deepEqual(await focused(page).then((f) => [f.command, f.ring]), ['run', true]);
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await focused(page).then((f) => [f.command, f.ring]), ['step', true]);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#status').classList.contains('running'));
  assert.deepEqual(errors, []);
});

test('focus the page moves after a click shows no ring, after a key it does', async () => {
  const page = await freshPage(browser, site, null, '', errors);
  const ringOn = async () => focused(page).then((f) => [f.text, f.ring]);
  // The start page's first button has the focus (and its ring) when the click comes.
  await page.click('#open-turing');
  assert.deepEqual(await ringOn(), ['Файл', false]);
  await page.click('#turing .menu-title >> nth=0');
  assert.deepEqual(await ringOn(), ['Новая программа', false]);
  await page.keyboard.press('Escape');
  assert.deepEqual(await ringOn(), ['Файл', true]);
  await page.keyboard.press('Enter');
  assert.deepEqual(await ringOn(), ['Новая программа', true]);
  assert.deepEqual(errors, []);
});

test('the arrows on the pictures do what a click on them does: the tape window moves, the rules scroll', async () => {
  const page = await freshPage(browser, site, '#open-turing', '', errors);
  await openNamed(page, 'r.trn', readFileSync(path.join(dataDir, '006_reverse.trn')));
  const said = () => page.textContent('#turing-spoken');
  const before = await said();
  await page.focus('#tape');
  await page.keyboard.press('ArrowLeft');
  assert.notEqual(await said(), before);
  assert.ok((await focused(page)).ring);

  // Thirty rules, more than the list shows.
  const rules = Array.from({ length: 30 }, (_, i) => `a${i} --> b${i}`).join('\r\n');
  const markov = await freshPage(browser, site, '#open-markov', '', errors);
  await openFile(markov, 'many.mar', Buffer.from(`a\r\n${rules}\r\n  \r\n`));
  await markov.waitForFunction(() => document.querySelector('#m-caption').textContent.includes('many.mar'));
  await markov.focus('#m-rules');
  await markov.keyboard.press('ArrowDown');
  assert.equal(await markov.getAttribute('#m-rules', 'data-top'), '2');
  await markov.keyboard.press('ArrowUp');
  assert.equal(await markov.getAttribute('#m-rules', 'data-top'), '1');
  assert.deepEqual(errors, []);
});

test('the live line says the tape, the head, the state and the step as the run goes, and the end', async () => {
  const page = await freshPage(browser, site, '#open-turing', '', errors);
  await openNamed(page, 'r.trn', readFileSync(path.join(dataDir, '006_reverse.trn')));
  const live = page.locator('#turing-spoken');
  assert.equal(await live.getAttribute('aria-live'), 'polite');
  assert.match(await live.textContent(), /^Лента: .+\. Головка на позиции 1, под ней символ .\.$/);
  const said = [];
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('F8');
    said.push(await live.textContent());
  }
  // Entering the run, then two steps: the step number follows the status line.
  said.forEach((text, i) => {
    assert.match(text, /Головка на позиции \d+, под ней символ .\. Состояние q\d+\./);
    assert.ok(text.endsWith('Выполнение программы - шаг ' + (i + 1)), text);
  });
  assert.equal(await page.getAttribute('#tape', 'aria-describedby'), 'turing-spoken');
  await page.keyboard.press('F9');
  await page.locator('dialog.message[open]').waitFor();
  assert.match(await live.textContent(), /Выполнение программы завершено\.$/);
  await answerMessage(page);

  // The Markov page: the word, the rule found and the steps made.
  const markov = await freshPage(browser, site, '#open-markov', '', errors);
  await openFile(markov, 'r.mar', readFileSync(path.join(dataDir, '006_reverse.mar')));
  // Each step's line once that step has been drawn (the key is handled after the press returns).
  const spokenAfterF8 = async (ending) => {
    await markov.keyboard.press('F8');
    await markov.waitForFunction((end) => document.querySelector('#markov-spoken').textContent.endsWith(end), ending);
    return markov.locator('#markov-spoken').textContent();
  };
  assert.match(await spokenAfterF8('Шаг 0.'), /^Слово: .+\. Правило \d+: .+\. Шаг 0\.$/);
  assert.match(await spokenAfterF8('Шаг 1.'), /Правило \d+: .+\. Шаг 1\.$/);
  assert.deepEqual(errors, []);
});

test('the results table is an HTML table with the canvas\'s rows and a verdict each', async () => {
  const page = await freshPage(browser, site, '#open-turing', '?seed=7', errors);
  await openNamed(page, 'r.trn', readFileSync(path.join(dataDir, '006_reverse.trn')));
  await page.keyboard.press('F7');
  await page.click('dialog.tasks [data-task="006.trt"]');
  await page.locator('#results').waitFor();
  const rows = JSON.parse(await page.getAttribute('#results-table', 'data-rows'));
  const table = await page.$$eval('#results table.results-text tr', (trs) =>
    trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(table[0], ['№', 'Начальное слово', 'Ожидаемый результат', 'Полученный результат', 'Итог']);
  assert.deepEqual(table.slice(1), rows.map((r, i) =>
    [String(i + 1), r.initial, r.expected, r.obtained, r.passed ? 'верно' : 'неверно']));
  assert.deepEqual(errors, []);
});

test('a favicon of the site\'s own, a heading over the examples, and the emulators fill a 768-pixel window', async () => {
  const page = await freshPage(browser, site, null, '', errors);
  const icon = await page.getAttribute('link[rel="icon"]', 'href');
  const served = await page.evaluate(async (href) => (await fetch(href)).ok, icon);
  assert.ok(served, icon);
  assert.equal(await page.textContent('.examples h2'), 'Примеры программ');
  for (const [width, button] of [[1366, '#open-turing'], [1024, '#open-turing'], [1366, '#open-markov'], [1024, '#open-markov']]) {
    await page.setViewportSize({ width, height: 768 });
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await page.click(button);
    const { scroll, band } = await page.evaluate(() => {
      const main = [...document.querySelectorAll('main')].find((m) => !m.hidden);
      return { scroll: document.documentElement.scrollHeight - innerHeight,
        band: innerHeight - main.getBoundingClientRect().bottom };
    });
    assert.ok(scroll <= 0, `${width} ${button}: the page scrolls by ${scroll}`);
    assert.ok(band <= 16, `${width} ${button}: an empty band of ${band} px`);
  }
  assert.deepEqual(errors, []);
});
