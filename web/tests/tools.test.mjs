// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reports, the teacher's page, help and the offline page in headless
// Chromium: a report downloaded byte for byte as the checker writes it; the
// teacher's page showing the task, lint's findings and the mutants' counts and
// survivors in tables with Russian headings, each row the checker's fields,
// and refusing a damaged file; F1 and the help button;
// the page reloaded without a network after a first visit, and the teacher's
// long work run without one once it was used.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { siteAndBrowser, freshPage, answerMessage, dataDir, siteDir, checker as checkerPath } from './support.mjs';

const checker = path.resolve(checkerPath);

let site, browser, page, work;
const errors = [];

siteAndBrowser((served, launched) => {
  site = served;
  browser = launched;
});
before(async () => {
  work = mkdtempSync(path.join(tmpdir(), 'tm-tools-'));
});
after(async () => {
  if (work) rmSync(work, { recursive: true, force: true });
});

async function openStart() {
  page = await freshPage(browser, site, null, '', errors);
}

// The checker's output, whatever its exit status; run in folder, files named as given.
function checkerOut(folder, ...args) {
  try {
    return execFileSync(checker, args, { cwd: folder, encoding: 'utf8' });
  } catch (e) {
    return e.stdout;
  }
}

async function choose(selector, name, buffer) {
  const chooser = page.waitForEvent('filechooser');
  await page.click(selector);
  await (await chooser).setFiles({ name, mimeType: 'application/octet-stream', buffer });
}

// A section of the teacher's page as shown: its labelled lines, and each
// table's headings and body rows, a list of cells per row.
async function shown(command) {
  const section = page.locator(`#teacher section[data-command="${command}"]`);
  await section.locator('table').first().waitFor();
  return section.evaluate((element) => ({
    labels: [...element.querySelectorAll('p')].map((p) => p.textContent),
    tables: [...element.querySelectorAll('table')].map((table) => ({
      className: table.className,
      headings: [...table.querySelectorAll('th')].map((cell) => cell.textContent),
      rows: [...table.querySelectorAll('tbody tr, table > tr')].filter((row) => !row.querySelector('th'))
        .map((row) => [...row.cells].map((cell) => cell.textContent)),
    })),
  }));
}

// The checker's lines, split into fields.
const fields = (text) => text.trimEnd().split('\n').map((line) => line.split('\t'));
const cyrillic = /^[^A-Za-z]*[А-Яа-яЁё][^A-Za-z]*$/;

// The mutants' answer shown: the counts by their Russian labels, then the
// additions and the survivors, each a table whose rows are the checker's fields
// (a survivor's change in Russian words).
function assertMutantsShown(answer, out) {
  const lines = fields(out);
  const [counts, ...rest] = answer.tables;
  const countLines = lines.filter(([line]) => /^(mutants|killed|equivalent|survived|undecided|too-many): /.test(line));
  // The sentence of too many test lines is the page's, its numbers the checker's.
  const tooMany = (value) => value.replace(/^(\d+) test lines \(.*\), a task file holds (\d+)$/,
    'строк тестов $1, а в файле задачи их не больше $2');
  assert.deepEqual(counts.rows.map(([, value]) => value),
    countLines.map(([line]) => tooMany(line.replace(/^[a-z-]+: /, ''))));
  for (const [label] of counts.rows) assert.match(label, cyrillic);
  const additions = lines.filter(([line]) => line.startsWith('add: '))
    .map(([line, kills]) => [line.slice('add: '.length), kills.replace('kills ', '')]);
  const survivors = lines.filter((line) => line.length === 3);
  const byClass = Object.fromEntries(rest.map((table) => [table.className, table]));
  assert.deepEqual(byClass.additions?.rows ?? [], additions);
  // A survivor's place and test line as the checker's; its change in Russian
  // words, but a Turing cell's change ("aRq2 → bLq1"), which is the program's own.
  const shown = byClass.survivors?.rows ?? [];
  assert.deepEqual(shown.map(([where, , line]) => [where, line]), survivors.map(([where, , line]) => [where, line]));
  survivors.forEach(([, change], i) => {
    if (/ → /.test(change) && !/^(left|right) /.test(change)) assert.equal(shown[i][1], change);
    else assert.match(shown[i][1], /^[^A-Za-z]*[А-Яа-яЁё]/, change);
  });
  for (const table of rest) for (const heading of table.headings) assert.match(heading, cyrillic);
}

test('the report of the program shown is downloaded as the checker writes it, its name in the header', async () => {
  await openStart();
  await page.click('#open-turing');
  const name = '004_copy.trn';
  const program = readFileSync(path.join(dataDir, '004_copy_unary.trn'));
  writeFileSync(path.join(work, name), program);
  const chooser = page.waitForEvent('filechooser');
  await page.keyboard.press('Control+o');
  await (await chooser).setFiles({ name, mimeType: 'application/octet-stream', buffer: program });
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('004_copy.trn'));
  await page.click('.menu-title >> text=Файл');
  await page.click('[data-command="report"]');
  const box = page.locator('dialog.name[open]');
  assert.equal(await box.locator('input').inputValue(), '004_copy.txt');
  // A name without an extension gets ".txt".
  await box.locator('input').fill('copy report');
  const download = page.waitForEvent('download');
  await box.locator('.ok').click();
  const saved = await download;
  assert.equal(saved.suggestedFilename(), 'copy report.txt');
  const native = execFileSync(checker, ['report', path.join(work, name)]);
  const expected = Buffer.from(native.toString('latin1').replace(path.join(work, name), name), 'latin1');
  assert.ok(expected.includes(Buffer.from(' ' + name + '\r\n')), 'the header names the file');
  assert.deepEqual(readFileSync(await saved.path()), expected);

  // Another extension is refused with the desktop's message.
  await page.click('.menu-title >> text=Файл');
  await page.click('[data-command="report"]');
  await page.locator('dialog.name[open] input').fill('copy.doc');
  await page.click('dialog.name[open] .ok');
  assert.equal(await answerMessage(page), 'Неверное имя файла.');
});

test('the teacher page shows the task, lint findings and mutants as tables of the checker fields', async () => {
  await openStart();
  // A fixture of our own: q1 moves into q3, which has no entries, and q2 is never reached.
  const program = Buffer.from(await page.evaluate(() => {
    const session = new window.tmCore.TuringSession();
    session.newProgram('1');
    const cells = session.editorCells();
    cells[0][0] = '1Nq3';
    cells[0][1] = '1Rq1';
    cells[1][1] = '1N!';
    const refusal = session.acceptEditor(cells);
    if (refusal) throw new Error(refusal.message);
    return [...session.bytes()];
  }));
  // A backslash in the task text: the checker escapes it, the page shows it as it is.
  const task = Buffer.from('Fixture \\ task\r\n{1}\r\n1 11\r\n<> 1\r\n11 1\r\n', 'latin1');
  writeFileSync(path.join(work, 'fixture.trn'), program);
  writeFileSync(path.join(work, 'fixture.trt'), task);

  await page.click('#open-tools');
  await choose('#teacher [data-pick="model"] .file-button', 'fixture.trn', program);
  const alone = checkerOut(work, 'lint', 'fixture.trn').trimEnd().split('\n');
  assert.deepEqual(alone.map((line) => line.split('\t')[0]), ['empty-target', 'unreachable-state']);
  const lintShown = await shown('lint');
  assert.deepEqual(lintShown.tables.map((table) => table.headings), [['Код', 'Место', 'Замечание']]);
  assert.deepEqual(lintShown.tables[0].rows, alone.map((line) => line.split('\t')));

  await choose('#teacher [data-pick="task"] .file-button', 'fixture.trt', task);
  const taskOut = fields(checkerOut(work, 'task', 'fixture.trt'));
  assert.deepEqual(taskOut.slice(0, 2), [['task: Fixture \\\\ task'], ['alphabet: 1']]);
  const taskShown = await shown('task');
  assert.deepEqual(taskShown.labels, ['Задача: Fixture \\ task', 'Алфавит: 1']);
  assert.deepEqual(taskShown.tables.map((table) => table.headings), [['Строка', 'Начальное слово', 'Ожидаемый результат']]);
  assert.deepEqual(taskShown.tables[0].rows, taskOut.slice(2));
  const withTask = checkerOut(work, 'lint', 'fixture.trn', 'fixture.trt').trimEnd().split('\n');
  assert.ok(withTask.some((line) => line.startsWith('test-fails\tfixture.trt:5\t')));
  assert.deepEqual((await shown('lint')).tables[0].rows, withTask.map((line) => line.split('\t')));

  // A model that fails its own task: mutants refuses it with the checker's line.
  await page.click('#teacher .run-mutants');
  await page.waitForFunction(() => document.querySelector('#teacher [data-command="mutants"]').dataset.status === '2');
  const refusal = await shown('mutants');
  assert.equal(refusal.tables.length, 1);
  assert.match(refusal.tables[0].rows.at(-1)[0], /^fixture\.trt:5: /);

  // The bundled model of task 3 lets three mutants through.
  const model = readFileSync(path.join(dataDir, '003_add_unary.trn'));
  await choose('#teacher [data-pick="model"] .file-button', '003_add_unary.trn', model);
  await choose('#teacher [data-pick="task"] .file-button', '003.trt', readFileSync(path.join(dataDir, '003.trt')));
  await page.click('#teacher .run-mutants');
  await page.waitForFunction(() => document.querySelector('#teacher [data-command="mutants"]').dataset.status === '1');
  const mutants = checkerOut(dataDir, 'mutants', '003_add_unary.trn', '003.trt').trimEnd().split('\n');
  assert.ok(mutants.includes('survived: 3'));
  assertMutantsShown(await shown('mutants'), mutants.join('\n'));
  assert.deepEqual((await shown('mutants')).tables[0].rows.slice(0, 4),
    [['Всего мутантов', '45'], ['Убиты тестами', '33'], ['Равносильны эталону', '9'], ['Выжили', '3']]);
  // A Markov model's survivors: rules swapped and left parts changed, said in
  // Russian words, and more test lines than a task file holds.
  const markovModel = readFileSync(path.join(dataDir, '006_reverse.mar'));
  await choose('#teacher [data-pick="model"] .file-button', '006_reverse.mar', markovModel);
  await choose('#teacher [data-pick="task"] .file-button', '006.mrt', readFileSync(path.join(dataDir, '006.mrt')));
  await page.click('#teacher .run-mutants');
  await page.waitForFunction(() => document.querySelector('#teacher [data-command="mutants"] h2')?.textContent.includes('006_reverse.mar'));
  await page.waitForFunction(() => document.querySelector('#teacher [data-command="mutants"]').dataset.status === '1');
  const markovMutants = checkerOut(dataDir, 'mutants', '006_reverse.mar', '006.mrt');
  assert.match(markovMutants, /\tswapped with \d+\t/);
  assert.match(markovMutants, /^too-many: /m);
  const markovShown = await shown('mutants');
  assertMutantsShown(markovShown, markovMutants);
  assert.ok(markovShown.tables.at(-1).rows.some(([, change]) => /^переставлено с правилом \d+$/.test(change)));
  assert.ok(markovShown.tables.at(-1).rows.some(([, change]) => change.startsWith('левая часть: "')));
  await choose('#teacher [data-pick="model"] .file-button', '003_add_unary.trn', model);
  await choose('#teacher [data-pick="task"] .file-button', '003.trt', readFileSync(path.join(dataDir, '003.trt')));

  // With no time at all the page, like the checker, leaves every mutant undecided.
  await page.fill('#teacher .budget', '0');
  await page.click('#teacher .run-mutants');
  await page.waitForFunction(() => document.querySelector('#teacher [data-command="mutants"] h2')?.textContent.endsWith('--budget 0'));
  const undecided = checkerOut(dataDir, 'mutants', '003_add_unary.trn', '003.trt', '--budget', '0').trimEnd().split('\n');
  assert.ok(undecided.includes('undecided: 45'));
  assertMutantsShown(await shown('mutants'), undecided.join('\n'));
  assert.equal(await page.evaluate(() => document.querySelector('#teacher [data-command="mutants"]').dataset.status), '1');

  // A damaged program is refused with the checker's message and the model stays.
  await choose('#teacher [data-pick="model"] .file-button', 'bad.trn', Buffer.from('not a program\r\n'));
  assert.equal(await answerMessage(page), 'Файл bad.trn поврежден.');
  assert.equal(await page.textContent('#teacher [data-pick="model"] .file-name'), '003_add_unary.trn');
  assert.deepEqual(errors, []);
});

test('the teacher page shows an alternative line with both pairs and says so when a model has no findings', async () => {
  await openStart();
  await page.click('#open-tools');
  await choose('#teacher [data-pick="model"] .file-button', '001_inc_unary.trn', readFileSync(path.join(dataDir, '001_inc_unary.trn')));
  assert.equal(checkerOut(dataDir, 'lint', '001_inc_unary.trn'), '');
  const none = page.locator('#teacher section[data-command="lint"] p');
  assert.equal(await none.textContent(), 'Замечаний нет.');
  assert.equal(await page.locator('#teacher section[data-command="lint"] table').count(), 0);

  await choose('#teacher [data-pick="task"] .file-button', '003.trt', readFileSync(path.join(dataDir, '003.trt')));
  const out = fields(checkerOut(dataDir, 'task', '003.trt')).slice(2);
  const alternative = out.find((line) => line.length === 5);
  assert.ok(alternative && out.some((line) => line.length === 3));
  const [tests] = (await shown('task')).tables;
  assert.deepEqual(tests.headings, ['Строка', 'Начальное слово', 'Ожидаемый результат',
    'Второе начальное слово', 'Второй ожидаемый результат']);
  // A plain line leaves the second pair's cells empty.
  assert.deepEqual(tests.rows, out.map((line) => [...line, '', ''].slice(0, 5)));
  assert.deepEqual(errors, []);
});

test('F1 shows the help of the present mode and the help button what the emulator is', async () => {
  await openStart();
  await page.click('[data-example="001_inc_unary.trn"]');
  await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('001_inc_unary.trn'));
  const help = page.locator('dialog.help[open]');
  const read = async () => {
    await help.waitFor();
    const text = [await help.locator('h2').innerText(), await help.locator('.help-text').innerText()];
    await page.keyboard.press('Escape');
    await help.waitFor({ state: 'detached' });
    return text;
  };
  await page.keyboard.press('F1');
  const [caption, text] = await read();
  assert.equal(caption, 'Помощь');
  assert.match(text, /Для прокрутки ленты влево\/вправо выполните щелчок мышью на правой\/левой клетке/);
  // In execution mode, the run keys.
  await page.keyboard.press('F8');
  await page.keyboard.press('F1');
  assert.match((await read())[1], /F8 - следующий шаг, Esc - остановка, Backspace - шаг назад/);
  await page.keyboard.press('Escape');
  await page.click('#tools .help-button');
  const [about, aboutText] = await read();
  assert.equal(about, 'Справка');
  assert.match(aboutText, /Данная система позволяет моделировать машину Тьюринга/);
});

test('the page opens and runs an example without a network once it was loaded', async () => {
  await openStart();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  await browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await page.click('[data-example="006_reverse.trn"]');
    await page.waitForFunction(() => document.querySelector('#caption').textContent.includes('006_reverse.trn'));
    await page.keyboard.press('F9');
    assert.equal(await answerMessage(page), 'Выполнение программы завершено.');
    // A file the first visit never fetched (a bundled task) is there too.
    const chooser = page.waitForEvent('filechooser');
    await page.keyboard.press('Control+o');
    await (await chooser).setFiles({ name: 'reverse.trn', mimeType: 'application/octet-stream',
      buffer: readFileSync(path.join(dataDir, '006_reverse.trn')) });
    await page.waitForFunction(() => document.querySelector('#caption').textContent.includes(' reverse.trn'));
    await page.keyboard.press('F7');
    await page.click('dialog.tasks [data-task="006.trt"]');
    await page.locator('#results').waitFor();
  } finally {
    await browser.context.setOffline(false);
  }
});

test('the teacher\'s long work runs without a network once it was used', async () => {
  await openStart();
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  const precached = readFileSync(path.join(siteDir, 'sw.js'), 'utf8').match(/const files = (\[.*?\]);/)[1];
  assert.ok(precached.includes('core-') && !/tools/.test(precached), 'installing the site leaves the tools out');
  const mutantsOf003 = async () => {
    await page.click('#open-tools');
    await choose('#teacher [data-pick="model"] .file-button', '003_add_unary.trn',
      readFileSync(path.join(dataDir, '003_add_unary.trn')));
    await choose('#teacher [data-pick="task"] .file-button', '003.trt', readFileSync(path.join(dataDir, '003.trt')));
    await page.click('#teacher .run-mutants');
    await page.waitForFunction(() => document.querySelector('#teacher [data-command="mutants"]').dataset.status === '1');
    assert.deepEqual((await shown('mutants')).tables[0].rows[3], ['Выжили', '3']);
  };
  await mutantsOf003();
  await page.waitForFunction(async () => {
    const kept = [];
    for (const name of await caches.keys())
      for (const request of await (await caches.open(name)).keys()) kept.push(request.url);
    return kept.some((url) => /tools_worker-.*\.js$/.test(url)) && kept.some((url) => /tools-.*\.wasm$/.test(url));
  });
  await browser.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await mutantsOf003();
  } finally {
    await browser.context.setOffline(false);
  }
});
