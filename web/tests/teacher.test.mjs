// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's tools in headless Chromium against the native checker: a class
// chosen as a folder and graded, its CSV byte for byte as grade --csv writes
// it, a failed cell showing its run as test --trace prints it; similar finding
// a renumbered copy and showing the pair side by side; mutants of a large
// model in the worker while the page answers clicks, with no long main-thread
// task, and cancelled; the messages in Russian.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { siteAndBrowser, freshPage, answerMessage, dataDir, checker as checkerPath } from './support.mjs';

const checker = path.resolve(checkerPath);
let site, browser, page, work;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});
before(async () => {
  work = mkdtempSync(path.join(tmpdir(), 'tm-teacher-'));
});
after(async () => {
  if (work) rmSync(work, { recursive: true, force: true });
});

function checkerRun(folder, ...args) {
  try {
    return execFileSync(checker, args, { cwd: folder });
  } catch (e) {
    return e.stdout;
  }
}

// A Turing program file's lines (Windows-1251 kept as latin1): the alphabet,
// the word, a row of 4-character cells per state, then the rest.
function turingLines(bytes) {
  const lines = bytes.toString('latin1').split('\r\n');
  const end = lines.findIndex((line, i) => i >= 2 && /^cm\d/.test(line));
  return { lines, columns: lines[0].length, states: end - 2 };
}
const cellsOf = (line, columns) => Array.from({ length: columns }, (_, c) => line.slice(4 * c, 4 * c + 4));
const rowOf = (cells, line, columns) => cells.join('') + line.slice(4 * columns);

// The program with states a and b exchanged: their rows and every move into them.
function renumbered(bytes, a, b) {
  const { lines, columns, states } = turingLines(bytes);
  const swap = (n) => (n === a ? b : n === b ? a : n);
  const rows = lines.slice(2, 2 + states).map((line) => rowOf(cellsOf(line, columns).map((cell) => {
    const m = /^(.)([LRN])(\d+)\s*$/.exec(cell);
    return m ? (m[1] + m[2] + swap(Number(m[3]))).padEnd(4) : cell;
  }), line, columns));
  [rows[a - 1], rows[b - 1]] = [rows[b - 1], rows[a - 1]];
  lines.splice(2, states, ...rows);
  return Buffer.from(lines.join('\r\n'), 'latin1');
}

// The program with the cell of the state and column writing another symbol.
function perturbed(bytes, state, column, symbol) {
  const { lines, columns } = turingLines(bytes);
  const cells = cellsOf(lines[1 + state], columns);
  if (cells[column].trim() === '') return null;
  cells[column] = symbol + cells[column].slice(1);
  lines[1 + state] = rowOf(cells, lines[1 + state], columns);
  return Buffer.from(lines.join('\r\n'), 'latin1');
}

// A machine over 8 symbols walking right through 50 states, each symbol kept,
// to the first blank; and its task: every word comes back as it was.
function bigModel() {
  const symbols = 'abcdefgh';
  const rows = Array.from({ length: 50 }, (_, s) =>
    '^N0 ' + [...symbols].map((x) => `${x}R${(s + 1) % 50 + 1}`.padEnd(4)).join(''));
  return Buffer.from(['^' + symbols, 'abc', ...rows, 'cm0', ''].join('\r\n'), 'latin1');
}
const bigTask = Buffer.from(['Same word', '{a,b,c,d,e,f,g,h}', 'abc abc', 'hgfe hgfe', '<> <>', 'a a', '']
  .join('\r\n'), 'latin1');

async function chooseFiles(selector, files) {
  const chooser = page.waitForEvent('filechooser');
  await page.click(selector);
  await (await chooser).setFiles(files);
}

async function longTasks() {
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration)))
      .observe({ type: 'longtask', buffered: false });
  });
}

test('a class chosen as a folder is graded as grade --csv grades it, sortable, a failed cell opening its test', async () => {
  page = await freshPage(browser, site, '#open-tools', '', errors);
  const folder = path.join(work, 'class');
  mkdirSync(path.join(folder, 'late'), { recursive: true });
  const model = readFileSync(path.join(dataDir, '004_copy_unary.trn'));
  const files = { 'anna.trn': model, 'boris.trn': renumbered(model, 2, 3), 'late/vera.trn': model,
    'notes.txt': Buffer.from('not a program'), 'dmitri.mar': readFileSync(path.join(dataDir, '004_sort_ab.mar')),
    'broken.trn': Buffer.from('nonsense\r\n') };
  // Generated programs: one cell of the model writing another symbol.
  for (let state = 1; state <= 6; ++state) {
    const changed = perturbed(model, state, 1, 'a');
    if (changed) files[`gen_${state}.trn`] = changed;
  }
  for (const [name, bytes] of Object.entries(files)) writeFileSync(path.join(folder, name), bytes);

  await page.selectOption('#teacher .bundled-task', '004.trt');
  await page.locator('#teacher [data-pick="task"] .file-name', { hasText: '004.trt' }).waitFor();
  await chooseFiles('#teacher .class-folder', folder);
  // The checker lists a folder folder by folder, a path's parts compared in turn.
  const parts = (name) => name.split('/');
  const byPath = (a, b) => {
    const [x, y] = [parts(a), parts(b)];
    for (let i = 0; i < Math.min(x.length, y.length); ++i) if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
    return x.length - y.length;
  };
  const names = Object.keys(files).filter((n) => /\.(trn|mar)$/.test(n)).map((n) => `class/${n}`).sort(byPath);
  await page.fill('#teacher .seed', '17');
  await page.click('#teacher .run-grade');
  const section = page.locator('#teacher [data-command="grade"]');
  await section.locator('table.grade').waitFor();
  writeFileSync(path.join(work, '004.trt'), readFileSync(path.join(dataDir, '004.trt')));
  const expected = checkerRun(work, 'grade', '004.trt', ...names, '--seed', '17', '--csv');
  const download = page.waitForEvent('download');
  await section.locator('.download-csv').click();
  assert.deepEqual(readFileSync(await (await download).path()), expected);
  assert.equal(expected.toString().split('\r\n').length, names.length + 2, 'a row per program, the other file left out');

  const shownRows = () => section.locator('tbody tr').evaluateAll((rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  const shown = await shownRows();
  assert.deepEqual(shown.map((row) => row[0]), names);
  const mar = shown.find((row) => row[0] === 'class/dmitri.mar');
  assert.match(mar[1], /программу алгоритма Маркова нельзя проверять задачей машины Тьюринга 004\.trt/);
  assert.equal(shown.find((row) => row[0] === 'class/broken.trn')[1], 'Файл class/broken.trn поврежден.');

  await section.locator('.sort-score').click();
  const scores = (await shownRows()).map((row) => (/^\d+$/.test(row[1]) ? Number(row[1]) / Number(row[2]) : -1));
  assert.deepEqual(scores, [...scores].sort((a, b) => b - a));
  await section.locator('.sort-name').click();
  assert.deepEqual((await shownRows()).map((row) => row[0]), names);

  const failed = section.locator('tbody tr', { has: page.locator('.failed-test') }).first();
  const index = await failed.getAttribute('data-index');
  const column = await failed.locator('td').evaluateAll((cells) => cells.findIndex((c) => c.querySelector('.failed-test')));
  await failed.locator('.failed-test').first().click();
  assert.equal(await page.getAttribute('#teacher', 'data-failed-test'), `${index}:${column - 2}`);
  // The cell's run is the block test --trace prints for that test, run with the grading's seed.
  const failedName = await failed.locator('td').first().textContent();
  const traced = checkerRun(work, 'test', failedName, '004.trt', '--seed', '17', '--trace').toString();
  const block = traced.split(/(?=^trace: )/m).find((part) => part.startsWith(`trace: ${column - 2}\t`));
  assert.ok(block, `test --trace traces test ${column - 2} of ${failedName}`);
  const trace = page.locator('#teacher [data-command="trace"]');
  await trace.locator('pre.trace').waitFor();
  assert.equal(await trace.getAttribute('data-out'), block);
  assert.match(await trace.locator('h2').textContent(), new RegExp(`^${failedName}: Тест ${column - 2}$`));
  assert.deepEqual(errors, []);
});

test('similar finds a renumbered copy in a folder and shows the pair side by side', async () => {
  page = await freshPage(browser, site, '#open-tools', '', errors);
  const folder = path.join(work, 'copies');
  mkdirSync(folder, { recursive: true });
  const original = readFileSync(path.join(dataDir, '006_reverse.trn'));
  writeFileSync(path.join(folder, 'a.trn'), original);
  writeFileSync(path.join(folder, 'b.trn'), renumbered(original, 2, 3));
  writeFileSync(path.join(folder, 'c.trn'), readFileSync(path.join(dataDir, '001_inc_unary.trn')));
  await chooseFiles('#teacher .class-folder', folder);
  await page.click('#teacher .run-similar');
  const section = page.locator('#teacher [data-command="similar"]');
  await section.locator('table.pairs').waitFor();
  const native = checkerRun(work, 'similar', 'copies').toString().trimEnd().split('\n');
  assert.match(native[0], /^copies\/a\.trn\tcopies\/b\.trn\t100\.0\t-\trenumbered$/);
  const rows = await section.locator('tbody tr').evaluateAll((list) =>
    list.map((row) => [...row.cells].slice(0, 5).map((cell) => cell.textContent)));
  assert.deepEqual(rows, [['copies/a.trn', 'copies/b.trn', '100.0', '—', 'копия с перенумерацией']]);
  await section.locator('.compare').click();
  const compared = page.locator('#teacher [data-command="compare"] table.side-by-side');
  await compared.waitFor();
  assert.equal(await compared.locator('td.differs').count(), 0, 'a renumbered copy differs in no cell');
  assert.ok(await compared.locator('tbody tr').count() > 2);
  assert.deepEqual(errors, []);
});

test('mutants of a 50-state model run in the worker: a progress bar, clicks answered, no long task, cancel', async () => {
  page = await freshPage(browser, site, '#open-tools', '', errors);
  await chooseFiles('#teacher [data-pick="model"] .file-button', { name: 'big.trn', mimeType: 'application/octet-stream', buffer: bigModel() });
  // A Turing model with a Markov task: no mutants.
  await chooseFiles('#teacher [data-pick="task"] .file-button', { name: '001.mrt', mimeType: 'application/octet-stream',
    buffer: readFileSync(path.join(dataDir, '001.mrt')) });
  assert.equal(await page.isDisabled('#teacher .run-mutants'), true);
  await chooseFiles('#teacher [data-pick="task"] .file-button', { name: 'big.trt', mimeType: 'application/octet-stream', buffer: bigTask });
  assert.equal(await page.isDisabled('#teacher .run-mutants'), false);
  await page.fill('#teacher .budget', '600');
  await longTasks();
  await page.click('#teacher .run-mutants');
  await page.waitForFunction(() => document.querySelector('#teacher .work progress').value > 0);
  // The page answers while the worker works: a typed length shows at once.
  for (const value of ['3', '4', '5']) {
    await page.fill('#teacher .length', value);
    assert.equal(await page.inputValue('#teacher .length'), value);
  }
  assert.equal(await page.isVisible('#teacher .work'), true, 'the work goes on');
  await page.click('#teacher .work .cancel');
  assert.equal(await page.isHidden('#teacher .work'), true);
  assert.equal(await page.textContent('#teacher [data-command="mutants"]'), 'Отменено.');
  assert.deepEqual(await page.evaluate(() => window.longTasks.filter((d) => d > 200)), []);

  // A fresh worker takes the next job, and its answer is the checker's.
  writeFileSync(path.join(work, 'big.trn'), bigModel());
  writeFileSync(path.join(work, 'big.trt'), bigTask);
  await page.fill('#teacher .length', '1');
  await page.fill('#teacher .budget', '10');
  await page.click('#teacher .run-mutants');
  await page.waitForFunction(() => /^[01]$/.test(document.querySelector('#teacher [data-command="mutants"]').dataset.status));
  const out = await page.evaluate(() => document.querySelector('#teacher [data-command="mutants"]').dataset.out);
  assert.equal(out, checkerRun(work, 'mutants', 'big.trn', 'big.trt', '--length', '1').toString());
  assert.deepEqual(errors, []);
});

test('files dropped on the class line are its programs, the others left out', async () => {
  page = await freshPage(browser, site, '#open-tools', '', errors);
  const program = [...readFileSync(path.join(dataDir, '006_reverse.trn'))];
  await page.evaluate((bytes) => {
    const dropped = new DataTransfer();
    for (const name of ['b.trn', 'a.trn', 'readme.txt']) dropped.items.add(new File([new Uint8Array(bytes)], name));
    document.querySelector('#teacher .class-pick').dispatchEvent(new DragEvent('drop', { dataTransfer: dropped }));
  }, program);
  await page.locator('#teacher .class-count', { hasText: 'Программ: 2' }).waitFor();
  await page.click('#teacher .run-similar');
  await page.locator('#teacher [data-command="similar"] table.pairs').waitFor();
  assert.deepEqual(await page.locator('#teacher [data-command="similar"] tbody td').evaluateAll((cells) =>
    cells.slice(0, 2).map((cell) => cell.textContent)), ['a.trn', 'b.trn']);
});

test('the page says in Russian what the checker says in English', async () => {
  page = await freshPage(browser, site, '#open-tools', '', errors);
  await chooseFiles('#teacher [data-pick="task"] .file-button', { name: 'bad.trt', mimeType: 'application/octet-stream',
    buffer: Buffer.from('Task\r\n{a}\r\nnospace\r\n', 'latin1') });
  assert.equal(await answerMessage(page), 'bad.trt: строка 3: в строке теста нет пробела.');
  await chooseFiles('#teacher [data-pick="model"] .file-button', { name: 'inc.mar', mimeType: 'application/octet-stream',
    buffer: readFileSync(path.join(dataDir, '001_add_unary.mar')) });
  await page.selectOption('#teacher .bundled-task', '001.trt');
  const lint = page.locator('#teacher [data-command="lint"] tr.err');
  assert.equal(await lint.textContent(), 'inc.mar: программу алгоритма Маркова нельзя проверять задачей машины Тьюринга 001.trt.');
  assert.equal(await page.isDisabled('#teacher .run-mutants'), true);
  assert.deepEqual(errors, []);
});
