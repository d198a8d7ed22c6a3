// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly core against the native checker: every bundled example of
// both emulators run and tested against every bundled task of its kind, and a
// few hundred generated programs, words and tasks of each; the run results and
// verdicts must be the same. The teacher tools (task, lint, mutants) and the
// reports must print what the checker prints for every bundled program and task.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { siteAndBrowser, dataDir, checker } from './support.mjs';

let site, browser, page, work;

siteAndBrowser(async (served, launched) => {
  site = served;
  browser = launched;
  page = await browser.context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready]');
  work = mkdtempSync(path.join(tmpdir(), 'tm-differential-'));
});
after(async () => {
  if (work) rmSync(work, { recursive: true, force: true });
});

// The checker's runs go four at a time.
let running = 0;
const waiting = [];
const native = (...args) => nativeIn(undefined, args);
async function nativeIn(cwd, args) {
  if (running >= 4) await new Promise((resolve) => waiting.push(resolve));
  running++;
  try {
    return await new Promise((resolve) => {
      execFile(checker, args, { encoding: 'utf8', cwd }, (error, out, err) =>
        resolve({ status: error ? error.code : 0, out, err: err.trim() }));
    });
  } finally {
    running--;
    waiting.shift()?.();
  }
}

// The checker's run output as the core's run result.
async function nativeRun(file, word) {
  const r = await native('run', file, ...(word === null ? [] : ['--word', word]));
  if (r.status === 2) return { error: r.err };
  const field = (name) => r.out.match(new RegExp(`^${name}: (.*)$`, 'm'))[1];
  return { word: field('word'), steps: Number(field('steps')), end: field('end') };
}

// The checker's test output as the core's report; a refusal as its kind.
async function nativeTest(program, task, seed) {
  const r = await native('test', program, task, '--seed', String(seed));
  if (r.status === 2) return { refused: true };
  const lines = r.out.trimEnd().split('\n');
  return {
    task: lines[0].replace(/^task: /, ''),
    rows: lines.slice(1, -1).map((line) => {
      const [, initial, expected, obtained, verdict] = line.split('\t');
      return { initial, expected, obtained, passed: verdict === 'pass' };
    }),
    passed: Number(lines.at(-1).match(/^passed: (\d+)/)[1]),
  };
}

// Many runs and tests by the core in one visit to the page: [kind, program,
// word or task, name, seed], the kind 'run' or 'test' for a Turing program,
// 'markov-run' or 'markov-test' for a Markov one.
const core = (calls) =>
  page.evaluate((list) => list.map(([kind, program, arg, name, seed]) => {
    const c = window.tmCore;
    const markov = kind.startsWith('markov-');
    if (kind.endsWith('run')) return (markov ? c.checkMarkovRun : c.checkRun)(new Uint8Array(program), arg);
    const r = (markov ? c.checkMarkovTest : c.checkTest)(new Uint8Array(program), new Uint8Array(arg), name, seed);
    return 'error' in r ? { refused: true } : r;
  }), calls.map(([kind, program, arg, name, seed]) =>
    [kind, [...program], kind.endsWith('run') ? arg : [...arg], name, seed]));

// Each call by the core and by the checker; the answers must be the same.
async function compare(calls) {
  const ours = await core(calls.map((c) => c.core));
  const theirs = await Promise.all(calls.map((c) => c.native()));
  calls.forEach((c, i) => assert.deepEqual(ours[i], theirs[i], c.label));
}

// The two emulators: their files, the kinds of the core's calls, the words
// each bundled example runs on besides its own.
const emulators = [
  { name: 'Turing', program: '.trn', task: '.trt', run: 'run', test: 'test', words: [null, 'z', '1'.repeat(31)] },
  { name: 'Markov', program: '.mar', task: '.mrt', run: 'markov-run', test: 'markov-test',
    words: [null, '', 'ab', '101', 'a b', 'b'.repeat(44), 'a'.repeat(45), 'щ', 'aü'] },
];

// Programs, words and tasks of an emulator from a fixed seed, the programs
// written by the core itself: [{program, words, task}].
const generate = (markov, count) => page.evaluate(([markov, count]) => {
  let state = markov ? 54321 : 12345;
  const random = (n) => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return (state >>> 8) % n;
  };
  const alphabets = markov ? ['ab', '01', '|', 'abc', '1*', 'a#'] : ['ab', '01', '1', 'abc', '1*', '01#'];
  const word = (symbols, most) => Array.from({ length: random(most + 1) }, () => symbols[random(symbols.length)]).join('');
  const expected = (symbols) => ['<>', '<!>', '<l>', '<@>', word(symbols, 6) || symbols[0]][random(5)];
  // A Turing machine of up to six states, some cells empty, some stopping.
  const turing = (symbols) => {
    const session = new window.tmCore.TuringSession();
    session.newProgram(symbols);
    const states = 1 + random(6);
    const all = '^' + symbols;
    const cells = session.editorCells();
    for (let q = 1; q <= states; ++q)
      for (let c = 1; c <= all.length; ++c) {
        if (random(5) === 0) continue;
        const next = random(6) === 0 ? '!' : 'q' + (1 + random(states));
        cells[q - 1][c - 1] = all[random(all.length)] + 'LRN'[random(3)] + next;
      }
    return [session, cells, [word(symbols, 12), word(symbols, 30)], '{' + symbols + '}'];
  };
  // Up to seven rules, ordinary and terminal, now and then a free slot
  // between them and a comment; the file's own word.
  const rules = (symbols) => {
    const session = new window.tmCore.MarkovSession();
    const cells = session.editorCells();
    const types = [' --> ', ' --> ', ' |-> '];
    for (let r = 0, n = 1 + random(7); r < n; ++r)
      cells[r + random(2)] = [word(symbols, 3), types[random(3)], word(symbols, 3 + random(2) * 4), random(4) ? '' : 'правило ' + r];
    session.setWord(word(symbols, 10));
    return [session, cells, [null, word(symbols, 12), word(symbols, 44)], '-'];
  };
  const out = [];
  for (let i = 0; i < count; ++i) {
    const symbols = alphabets[random(alphabets.length)];
    const [session, cells, words, second] = (markov ? rules : turing)(symbols);
    const refusal = session.acceptEditor(cells);
    if (refusal) throw new Error(refusal.message);
    const lines = ['Generated task ' + i, second];
    for (let t = 0; t < 2 + random(8); ++t) {
      const pair = () => `${word(symbols, 8) || '<>'} ${expected(symbols)}`;
      lines.push(random(3) === 0 ? `${pair()} ${pair()}` : pair());
    }
    out.push({ program: [...session.bytes()], words, task: [...new TextEncoder().encode(lines.join('\r\n') + '\r\n')] });
    session.delete();
  }
  return out;
}, [markov, count]);

for (const e of emulators) {
  test(`every bundled ${e.name} example runs and passes its tasks as the checker says`, async () => {
    const programs = readdirSync(dataDir).filter((f) => f.endsWith(e.program));
    const tasks = readdirSync(dataDir).filter((f) => f.endsWith(e.task));
    assert.ok(programs.length > 0 && tasks.length > 0);
    const calls = [];
    for (const name of programs) {
      const file = path.join(dataDir, name);
      const bytes = readFileSync(file);
      for (const word of e.words)
        calls.push({ core: [e.run, bytes, word], native: () => nativeRun(file, word), label: `${name} --word ${word}` });
      for (const task of tasks)
        for (const seed of [1, 2, 99]) {
          const taskFile = path.join(dataDir, task);
          calls.push({ core: [e.test, bytes, readFileSync(taskFile), task, seed], native: () => nativeTest(file, taskFile, seed),
            label: `${name} ${task} --seed ${seed}` });
        }
    }
    await compare(calls);
  });

  test(`generated ${e.name} programs, words and tasks give the checker results`, async () => {
    const cases = await generate(e.name === 'Markov', 250);
    const calls = [];
    for (const [i, c] of cases.entries()) {
      const program = Buffer.from(c.program);
      const file = path.join(work, `g${i}${e.program}`);
      const taskFile = path.join(work, `g${i}${e.task}`);
      writeFileSync(file, program);
      writeFileSync(taskFile, Buffer.from(c.task));
      for (const word of c.words)
        calls.push({ core: [e.run, program, word], native: () => nativeRun(file, word), label: `${file} --word ${word}` });
      calls.push({ core: [e.test, program, Buffer.from(c.task), path.basename(taskFile), i],
        native: () => nativeTest(file, taskFile, i), label: `${file} ${taskFile} --seed ${i}` });
    }
    await compare(calls);
  });
}

test('task, lint, mutants and the reports print what the checker prints for the bundled files', async () => {
  const files = readdirSync(dataDir).sort();
  const programs = files.filter((f) => /\.(trn|mar)$/.test(f));
  const tasks = files.filter((f) => /\.(trt|mrt)$/.test(f));
  const turing = (name) => /\.tr[nt]$/.test(name);
  // The checker's commands on the files by their names, as the page names them.
  const commands = tasks.map((task) => ['task', task]);
  for (const program of programs) {
    commands.push(['lint', program]);
    for (const task of tasks) {
      // Every task of the program's emulator (refusals and failed tests
      // included), and the model solution's own task also for mutants.
      if (turing(program) !== turing(task)) continue;
      commands.push(['lint', program, task]);
      if (task.slice(0, 3) === program.slice(0, 3)) commands.push(['mutants', program, task]);
    }
  }
  // And the refusal of a task of the other emulator.
  commands.push(['lint', '001_inc_unary.trn', '001.mrt']);
  const bytes = Object.fromEntries(files.map((f) => [f, [...readFileSync(path.join(dataDir, f))]]));
  // What the checker prints; the page's Russian error text beside it is not the checker's.
  // Mutants are the tools module's, run by the teacher's worker as the page runs them.
  const ours = await page.evaluate(async ([list, bytes]) => (await Promise.all(list.map(([command, a, b]) => {
    const file = (name) => new Uint8Array(bytes[name]);
    const core = window.tmCore;
    if (command === 'task') return core.checkerTask(file(a), a);
    if (command === 'lint') return b ? core.checkerLint(file(a), a, file(b), b) : core.checkerLint(file(a), a, file(a), '');
    return window.tmToolsJob({ kind: 'mutants', model: { name: a, bytes: file(a) }, task: { name: b, bytes: file(b) },
      length: 6, budget: 10 });
  }))).map(({ out, err, status }) => ({ out, err, status })), [commands, bytes]);
  const theirs = await Promise.all(commands.map((args) => nativeIn(dataDir, args)));
  commands.forEach((args, i) =>
    assert.deepEqual(ours[i], { out: theirs[i].out, err: theirs[i].err ? theirs[i].err + '\n' : '', status: theirs[i].status },
      args.join(' ')));
  assert.ok(ours.some((r) => r.status === 1) && ours.some((r) => r.status === 2), 'findings and refusals were compared');

  // The report: the checker's bytes with the file's name in place of its absolute path.
  const reports = await page.evaluate(([list, bytes]) => list.map((name) =>
    [...window.tmCore.report(/\.trn$/.test(name) ? 'turing' : 'markov', new Uint8Array(bytes[name]), name)]),
  [programs, bytes]);
  for (const [i, name] of programs.entries()) {
    const file = path.join(dataDir, name);
    const report = await new Promise((resolve, reject) =>
      execFile(checker, ['report', file], { encoding: 'buffer' }, (e, out) => (e ? reject(e) : resolve(out))));
    const expected = Buffer.from(report.toString('latin1').replace(path.resolve(file), name), 'latin1');
    assert.deepEqual(Buffer.from(reports[i]), expected, name);
  }
});
