// The WebAssembly core against the native checker: every bundled example of
// both emulators run and tested against every bundled task of its kind, and a
// few hundred generated programs, words and tasks of each; the run results and
// verdicts must be the same.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serveSite, launchBrowser, dataDir, checker } from './support.mjs';

let site, browser, page, work;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
  page = await browser.context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready]');
  work = mkdtempSync(path.join(tmpdir(), 'tm-differential-'));
});
after(async () => {
  await browser?.close();
  site?.stop();
  if (work) rmSync(work, { recursive: true, force: true });
});

// The checker's runs go four at a time.
let running = 0;
const waiting = [];
async function native(...args) {
  if (running >= 4) await new Promise((resolve) => waiting.push(resolve));
  running++;
  try {
    return await new Promise((resolve) => {
      execFile(checker, args, { encoding: 'utf8' }, (error, out, err) =>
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

test('every bundled example runs and passes its tasks as the checker says', async () => {
  const programs = readdirSync(dataDir).filter((f) => f.endsWith('.trn'));
  const tasks = readdirSync(dataDir).filter((f) => f.endsWith('.trt'));
  assert.ok(programs.length > 0 && tasks.length > 0);
  const calls = [];
  for (const name of programs) {
    const file = path.join(dataDir, name);
    const bytes = readFileSync(file);
    for (const word of [null, 'z', '1'.repeat(31)])
      calls.push({ core: ['run', bytes, word], native: () => nativeRun(file, word), label: `${name} --word ${word}` });
    for (const task of tasks)
      for (const seed of [1, 2, 99]) {
        const taskFile = path.join(dataDir, task);
        calls.push({ core: ['test', bytes, readFileSync(taskFile), task, seed], native: () => nativeTest(file, taskFile, seed),
          label: `${name} ${task} --seed ${seed}` });
      }
  }
  await compare(calls);
});

test('generated programs, words and tasks give the checker results', async () => {
  // Programs, words and tasks from a fixed seed, written by the core itself.
  const cases = await page.evaluate((count) => {
    let state = 12345;
    const random = (n) => {
      state = (Math.imul(state, 1103515245) + 12345) >>> 0;
      return (state >>> 8) % n;
    };
    const alphabets = ['ab', '01', '1', 'abc', '1*', '01#'];
    const word = (symbols, most) => Array.from({ length: random(most + 1) }, () => symbols[random(symbols.length)]).join('');
    const expected = (symbols) => ['<>', '<!>', '<l>', '<@>', word(symbols, 6) || '1'][random(5)];
    const out = [];
    for (let i = 0; i < count; ++i) {
      const symbols = alphabets[random(alphabets.length)];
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
      const refusal = session.acceptEditor(cells);
      if (refusal) throw new Error(refusal.message);
      const lines = ['Generated task ' + i, '{' + symbols + '}'];
      for (let t = 0; t < 2 + random(8); ++t) {
        const pair = () => `${word(symbols, 8) || '<>'} ${expected(symbols)}`;
        lines.push(random(3) === 0 ? `${pair()} ${pair()}` : pair());
      }
      out.push({
        program: [...session.bytes()],
        words: [word(symbols, 12), word(symbols, 30)],
        task: [...new TextEncoder().encode(lines.join('\r\n') + '\r\n')],
      });
      session.delete();
    }
    return out;
  }, 250);
  const calls = [];
  for (const [i, c] of cases.entries()) {
    const program = Buffer.from(c.program);
    const file = path.join(work, `g${i}.trn`);
    const taskFile = path.join(work, `g${i}.trt`);
    writeFileSync(file, program);
    writeFileSync(taskFile, Buffer.from(c.task));
    for (const word of c.words)
      calls.push({ core: ['run', program, word], native: () => nativeRun(file, word), label: `g${i}.trn --word ${word}` });
    calls.push({ core: ['test', program, Buffer.from(c.task), `g${i}.trt`, i], native: () => nativeTest(file, taskFile, i),
      label: `g${i}.trn g${i}.trt --seed ${i}` });
  }
  await compare(calls);
});

test('every bundled Markov example runs and passes its tasks as the checker says', async () => {
  const programs = readdirSync(dataDir).filter((f) => f.endsWith('.mar'));
  const tasks = readdirSync(dataDir).filter((f) => f.endsWith('.mrt'));
  assert.ok(programs.length > 0 && tasks.length > 0);
  const calls = [];
  for (const name of programs) {
    const file = path.join(dataDir, name);
    const bytes = readFileSync(file);
    for (const word of [null, '', 'ab', '101', 'a b', 'b'.repeat(44), 'a'.repeat(45), 'щ', 'aü']) 
      calls.push({ core: ['markov-run', bytes, word], native: () => nativeRun(file, word), label: `${name} --word ${word}` });
    for (const task of tasks)
      for (const seed of [1, 2, 99]) {
        const taskFile = path.join(dataDir, task);
        calls.push({ core: ['markov-test', bytes, readFileSync(taskFile), task, seed],
          native: () => nativeTest(file, taskFile, seed), label: `${name} ${task} --seed ${seed}` });
      }
  }
  await compare(calls);
});

test('generated Markov programs, words and tasks give the checker results', async () => {
  // Rules, words and tasks from a fixed seed, the programs written by the core itself.
  const cases = await page.evaluate((count) => {
    let state = 54321;
    const random = (n) => {
      state = (Math.imul(state, 1103515245) + 12345) >>> 0;
      return (state >>> 8) % n;
    };
    const alphabets = ['ab', '01', '|', 'abc', '1*', 'a#'];
    const word = (symbols, most) => Array.from({ length: random(most + 1) }, () => symbols[random(symbols.length)]).join('');
    const expected = (symbols) => ['<>', '<!>', '<l>', '<@>', word(symbols, 6) || 'a'][random(5)];
    const types = [' --> ', ' --> ', ' |-> '];
    const out = [];
    for (let i = 0; i < count; ++i) {
      const symbols = alphabets[random(alphabets.length)];
      const session = new window.tmCore.MarkovSession();
      const cells = session.editorCells();
      const rules = 1 + random(7);
      for (let r = 0; r < rules; ++r) {
        // Now and then a free slot between the rules, and a comment.
        const row = r + random(2);
        cells[row] = [word(symbols, 3), types[random(3)], word(symbols, 3 + random(2) * 4), random(4) ? '' : 'правило ' + r];
      }
      const refusal = session.acceptEditor(cells);
      if (refusal) throw new Error(refusal.message);
      session.setWord(word(symbols, 10));
      const lines = ['Generated task ' + i, '-'];
      for (let t = 0; t < 2 + random(8); ++t) {
        const pair = () => `${word(symbols, 8) || '<>'} ${expected(symbols)}`;
        lines.push(random(3) === 0 ? `${pair()} ${pair()}` : pair());
      }
      out.push({
        program: [...session.bytes()],
        words: [word(symbols, 12), word(symbols, 44)],
        task: [...new TextEncoder().encode(lines.join('\r\n') + '\r\n')],
      });
      session.delete();
    }
    return out;
  }, 250);
  const calls = [];
  for (const [i, c] of cases.entries()) {
    const program = Buffer.from(c.program);
    const file = path.join(work, `m${i}.mar`);
    const taskFile = path.join(work, `m${i}.mrt`);
    writeFileSync(file, program);
    writeFileSync(taskFile, Buffer.from(c.task));
    for (const word of [null, ...c.words])
      calls.push({ core: ['markov-run', program, word], native: () => nativeRun(file, word), label: `m${i}.mar --word ${word}` });
    calls.push({ core: ['markov-test', program, Buffer.from(c.task), `m${i}.mrt`, i], native: () => nativeTest(file, taskFile, i),
      label: `m${i}.mar m${i}.mrt --seed ${i}` });
  }
  await compare(calls);
});
