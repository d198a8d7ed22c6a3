// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's page: a task (bundled or from disk), a model solution and a
// class of programs (files, a folder or a drop); what the checker's task and
// lint say of the task and the model, a line per row; and the long commands
// (grade, similar, mutants) run in a worker with a progress bar and a cancel
// button: grade as a table a test per column with its CSV as the checker
// writes it, similar as its pairs, each openable side by side.
import type { CheckerAnswer, Core, SideBySide } from '@core/core.mjs';
import type { GradeAnswer, GradeRow, SimilarAnswer } from '@core/tools.mjs';
import { TX, fillName, languageTexts } from './core_texts';
import { message } from './dialogs';
import { DiagramDownloads } from './diagram_downloads';
import { bundledTasks, bundledMarkovTasks, fetchBytes } from './bundled';
import type { NamedBytes, ToolsJob, ToolsReply } from './tools_worker';

type Section = 'task' | 'lint' | 'mutants' | 'grade' | 'trace' | 'similar' | 'compare';
const isProgramName = (name: string) => /\.(trn|mar)$/i.test(name);
const isTuringName = (name: string) => /\.tr[nt]$/i.test(name);

// Paths in the order the checker lists a folder's files: folder by folder.
function byPath(a: string, b: string): number {
  const x = a.split('/');
  const y = b.split('/');
  for (let i = 0; i < Math.min(x.length, y.length); ++i)
    if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
  return x.length - y.length;
}

// Every file under a dropped entry, with its path from the drop.
async function entryFiles(entry: FileSystemEntry): Promise<{ path: string; file: File }[]> {
  if (entry.isFile) {
    const file = await new Promise<File>((resolve, reject) => (entry as FileSystemFileEntry).file(resolve, reject));
    return [{ path: entry.fullPath.replace(/^\//, ''), file }];
  }
  const reader = (entry as FileSystemDirectoryEntry).createReader();
  const found: { path: string; file: File }[] = [];
  // A folder's reader gives its entries a batch at a time, until an empty batch.
  for (;;) {
    const batch = await new Promise<FileSystemEntry[]>((resolve, reject) => reader.readEntries(resolve, reject));
    if (batch.length === 0) return found;
    for (const child of batch) found.push(...await entryFiles(child));
  }
}

// The teacher's worker; the tools module it loads is fetched only then.
const toolsWorker = () => new Worker(new URL('./tools_worker.ts', import.meta.url), { type: 'module' });

// Jobs run one after another by a worker of their own, each answered with the
// command's result: the differential test and the figures run the teacher's
// long work as the page does.
export function toolsJobs(): (job: ToolsJob) => Promise<unknown> {
  let worker: Worker | null = null;
  let last: Promise<unknown> = Promise.resolve();
  return (job) => {
    const answer = last.then(() => new Promise<unknown>((resolve) => {
      worker ??= toolsWorker();
      worker.onmessage = (event: MessageEvent<ToolsReply>) => {
        if ('result' in event.data) resolve(event.data.result);
      };
      worker.postMessage(job);
    }));
    last = answer;
    return answer;
  };
}

export class ToolsPage {
  readonly title = TX.common.ToolsTitle;
  private readonly root: HTMLElement;
  private task: NamedBytes | null = null;
  private model: NamedBytes | null = null;
  private programs: NamedBytes[] = [];
  private graded: GradeAnswer | null = null;
  // What the class was graded with, so a failed cell's run is the run graded.
  private gradedWith: { task: NamedBytes; programs: NamedBytes[]; seed: string } | null = null;
  private readonly sections: Record<Section, HTMLElement>;
  private readonly mutantsButton: HTMLButtonElement;
  private readonly gradeButton: HTMLButtonElement;
  private readonly similarButton: HTMLButtonElement;
  private readonly length: HTMLInputElement;
  private readonly budget: HTMLInputElement;
  private readonly diagrams: DiagramDownloads;
  private readonly seed: HTMLInputElement;
  private readonly threshold: HTMLInputElement;
  private readonly work: HTMLElement;
  private readonly bar: HTMLProgressElement;
  private worker: Worker | null = null;
  private cancelWork: (() => void) | null = null;
  private sortBy: 'name' | 'score' | null = null;
  private sortDown = false;
  // The failed test a graded program's cell was last opened for.
  failedTest: { programIndex: number; testNumber: number } | null = null;

  constructor(private readonly core: Core, private readonly onExit: () => void, onLanguage: () => void) {
    this.root = document.getElementById('teacher')!;
    this.root.innerHTML = `<header><span class="caption"></span><span class="header-buttons"><button class="language"></button><button class="exit"></button></span></header>
      <div class="chosen">
        <div class="pick" data-pick="task"><span class="label"></span><select class="bundled-task"><option value=""></option></select><label class="file-button" tabindex="0"><input type="file" accept=".trt,.mrt" hidden><span></span></label><span class="file-name"></span></div>
        <div class="pick" data-pick="model"><span class="label"></span><label class="file-button" tabindex="0"><input type="file" accept=".trn,.mar" hidden><span></span></label><span class="file-name"></span></div>
        <div class="pick"><span class="label"></span><input class="length" type="number" min="0" max="44" value="6"><span class="label"></span><input class="budget" type="number" min="0" step="any" value="10"><button class="run-mutants"></button></div>
        <div class="pick class-pick"><span class="label"></span><label class="file-button class-files" tabindex="0"><input type="file" accept=".trn,.mar" multiple hidden><span></span></label><label class="file-button class-folder" tabindex="0"><input type="file" webkitdirectory multiple hidden><span></span></label><span class="drop"></span><span class="class-count"></span></div>
        <div class="pick"><span class="label"></span><input class="seed" type="text" inputmode="numeric" size="12"><button class="run-grade"></button><span class="label"></span><input class="threshold" type="number" min="0" max="100" step="any" value="90"><button class="run-similar"></button></div>
        <div class="work" hidden><progress max="1" value="0"></progress><button class="cancel"></button></div>
      </div>
      <section class="output" data-command="task" hidden></section>
      <section class="output" data-command="lint" hidden></section>
      <section class="output" data-command="mutants" hidden></section>
      <section class="output" data-command="grade" hidden></section>
      <section class="output" data-command="trace" hidden></section>
      <section class="output" data-command="similar" hidden></section>
      <section class="output" data-command="compare" hidden></section>`;
    this.root.querySelector('.caption')!.textContent = TX.common.ToolsTitle;
    const language = this.root.querySelector<HTMLButtonElement>('.language')!;
    language.textContent = TX.common.MenuLanguage;
    language.addEventListener('click', onLanguage);
    const exit = this.root.querySelector<HTMLButtonElement>('.exit')!;
    exit.textContent = TX.common.MenuExit;
    exit.addEventListener('click', () => {
      this.root.hidden = true;
      this.onExit();
    });
    const picks = this.root.querySelectorAll<HTMLElement>('.pick');
    picks[0].querySelector('.label')!.textContent = TX.common.ToolsTask;
    picks[1].querySelector('.label')!.textContent = TX.common.ToolsModel;
    const labels = picks[2].querySelectorAll('.label');
    labels[0].textContent = TX.common.ToolsLength;
    labels[1].textContent = TX.common.ToolsBudget;
    picks[3].querySelector('.label')!.textContent = TX.common.ToolsClass;
    const gradeLabels = picks[4].querySelectorAll('.label');
    gradeLabels[0].textContent = TX.common.ToolsSeed;
    gradeLabels[1].textContent = TX.common.ToolsThreshold;
    // A field is named, for screen readers, by the caption before it.
    this.root.querySelectorAll<HTMLElement>('.pick .label').forEach((label, i) => {
      const field = label.nextElementSibling;
      if (field instanceof HTMLInputElement || field instanceof HTMLSelectElement) {
        label.id = `teacher-label-${i}`;
        field.setAttribute('aria-labelledby', label.id);
      }
    });
    for (const label of this.root.querySelectorAll<HTMLElement>('.file-button')) {
      const input = label.querySelector<HTMLInputElement>('input')!;
      label.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          input.click();
        }
      });
    }
    for (const pick of [picks[0], picks[1]]) {
      const input = pick.querySelector<HTMLInputElement>('input[type=file]')!;
      pick.querySelector('.file-button span')!.textContent = TX.common.OpenFileTitle + '…';
      input.addEventListener('change', async () => {
        const file = input.files?.[0];
        input.value = '';
        if (file) await this.open(pick.dataset.pick as 'task' | 'model', file.name, new Uint8Array(await file.arrayBuffer()));
      });
    }
    const bundled = this.root.querySelector<HTMLSelectElement>('.bundled-task')!;
    bundled.options[0].textContent = TX.common.ToolsChooseTask;
    bundled.title = TX.common.ToolsBundledTask;
    const tasks = new Map([...bundledTasks, ...bundledMarkovTasks].map((t) => [t.name, t.url]));
    for (const name of tasks.keys()) bundled.add(new Option(name, name));
    bundled.addEventListener('change', async () => {
      const url = tasks.get(bundled.value);
      if (url) await this.open('task', bundled.value, await fetchBytes(url));
      bundled.value = '';
    });

    this.root.querySelector('.class-files span')!.textContent = TX.common.ToolsChooseFiles;
    this.root.querySelector('.class-folder span')!.textContent = TX.common.ToolsChooseFolder;
    const drop = this.root.querySelector<HTMLElement>('.class-pick')!;
    drop.querySelector('.drop')!.textContent = TX.common.ToolsDropHere;
    for (const input of drop.querySelectorAll<HTMLInputElement>('input[type=file]')) {
      input.addEventListener('change', async () => {
        const files = [...input.files ?? []].map((file) => ({ path: file.webkitRelativePath || file.name, file }));
        input.value = '';
        await this.chooseClass(files);
      });
    }
    drop.addEventListener('dragover', (e) => {
      e.preventDefault();
      drop.classList.add('over');
    });
    drop.addEventListener('dragleave', () => drop.classList.remove('over'));
    drop.addEventListener('drop', async (e) => {
      e.preventDefault();
      drop.classList.remove('over');
      // The items are read before the first wait: after it the drop's list is gone.
      const found = [...e.dataTransfer?.items ?? []].map((item) => {
        const entry = item.webkitGetAsEntry();
        if (entry) return entryFiles(entry);
        const file = item.getAsFile();
        return Promise.resolve(file ? [{ path: file.name, file }] : []);
      });
      await this.chooseClass((await Promise.all(found)).flat());
    });

    this.length = this.root.querySelector<HTMLInputElement>('.length')!;
    this.budget = this.root.querySelector<HTMLInputElement>('.budget')!;
    this.seed = this.root.querySelector<HTMLInputElement>('.seed')!;
    this.threshold = this.root.querySelector<HTMLInputElement>('.threshold')!;
    this.mutantsButton = this.root.querySelector<HTMLButtonElement>('.run-mutants')!;
    this.mutantsButton.textContent = TX.common.ToolsMutants;
    this.mutantsButton.addEventListener('click', () => void this.runMutants());
    this.diagrams = new DiagramDownloads(core, this.root.querySelector('.chosen')!);
    this.gradeButton = this.root.querySelector<HTMLButtonElement>('.run-grade')!;
    this.gradeButton.textContent = TX.common.ToolsGrade;
    this.gradeButton.addEventListener('click', () => void this.runGrade());
    this.similarButton = this.root.querySelector<HTMLButtonElement>('.run-similar')!;
    this.similarButton.textContent = TX.common.ToolsSimilar;
    this.similarButton.addEventListener('click', () => void this.runSimilar());
    this.work = this.root.querySelector<HTMLElement>('.work')!;
    this.bar = this.work.querySelector('progress')!;
    const cancel = this.work.querySelector<HTMLButtonElement>('.cancel')!;
    cancel.textContent = TX.common.ToolsCancel;
    cancel.addEventListener('click', () => this.cancelWork?.());
    this.sections = {
      task: this.root.querySelector('[data-command="task"]')!,
      lint: this.root.querySelector('[data-command="lint"]')!,
      mutants: this.root.querySelector('[data-command="mutants"]')!,
      grade: this.root.querySelector('[data-command="grade"]')!,
      trace: this.root.querySelector('[data-command="trace"]')!,
      similar: this.root.querySelector('[data-command="similar"]')!,
      compare: this.root.querySelector('[data-command="compare"]')!,
    };
    this.update();
  }

  show(): void {
    this.root.hidden = false;
    this.root.querySelector<HTMLElement>('.file-button')!.focus();
  }

  // A file the checker refuses on its own (a damaged program, a task the
  // windows would not load) gives its message and is not taken.
  async open(kind: 'task' | 'model', name: string, bytes: Uint8Array): Promise<void> {
    const answer = kind === 'task' ? this.core.checkerTask(bytes, name) : this.core.checkerLint(bytes, name, bytes, '');
    if (answer.status === 2) {
      await message(answer.russianErr.trimEnd(), 'error');
      return;
    }
    this[kind] = { name, bytes };
    this.root.querySelector(`[data-pick="${kind}"] .file-name`)!.textContent = name;
    this.update();
  }

  // The class: the program files among those given (.trn and .mar, as the
  // checker takes them from a folder), in the order the checker lists a folder.
  async chooseClass(files: { path: string; file: File }[]): Promise<void> {
    const kept = files.filter((f) => isProgramName(f.path)).sort((a, b) => byPath(a.path, b.path));
    this.programs = await Promise.all(kept.map(async (f) => ({ name: f.path, bytes: new Uint8Array(await f.file.arrayBuffer()) })));
    this.root.querySelector('.class-count')!.textContent = fillName(TX.common.ToolsClassCount, String(this.programs.length));
    this.update();
  }

  // What a graded program's failed test did (programIndex into the class as
  // graded, testNumber from 1): the checker's test --trace lines of that test,
  // run with the grading's seed so the test is the one the cell stands for.
  showFailedTest(programIndex: number, testNumber: number): void {
    this.failedTest = { programIndex, testNumber };
    this.root.dataset.failedTest = `${programIndex}:${testNumber}`;
    const graded = this.gradedWith;
    const program = graded?.programs[programIndex];
    if (!graded || !program) return;
    const answer = this.core.checkerTestTrace(program.bytes, program.name, graded.task.bytes, graded.task.name,
      graded.seed, testNumber);
    const section = this.sections.trace;
    section.hidden = false;
    section.replaceChildren();
    section.dataset.status = String(answer.status);
    section.dataset.out = answer.out;
    const heading = document.createElement('h2');
    heading.textContent = `${program.name}: ${fillName(TX.common.ToolsTestColumn, String(testNumber))}`;
    section.append(heading);
    if (answer.status === 2) {
      section.append(this.errorLines(answer.russianErr || answer.err));
    } else {
      const lines = document.createElement('pre');
      lines.className = 'trace';
      lines.textContent = answer.out;
      section.append(lines);
    }
    section.scrollIntoView({ block: 'nearest' });
  }

  private update(): void {
    const { task, model } = this;
    if (task) this.showAnswer('task', TX.common.ToolsTaskTitle + ': ' + task.name, this.core.checkerTask(task.bytes, task.name));
    if (model) {
      const answer = task ? this.core.checkerLint(model.bytes, model.name, task.bytes, task.name)
        : this.core.checkerLint(model.bytes, model.name, model.bytes, '');
      this.showAnswer('lint', TX.common.ToolsLintTitle + ': ' + model.name, answer);
    }
    this.sections.mutants.hidden = true;
    this.diagrams.choose(model);
    this.mutantsButton.disabled = !(task && model);
    this.updateButtons();
  }

  private updateButtons(): void {
    const { task, model } = this;
    const busy = this.cancelWork !== null;
    // A Markov model has no mutants against a Turing task, nor the other way.
    const matched = !!task && !!model && isTuringName(task.name) === isTuringName(model.name);
    this.mutantsButton.disabled = busy || !matched;
    this.mutantsButton.title = task && model && !matched ? TX.common.ToolsMutantsMismatch : '';
    this.gradeButton.disabled = busy || !task || this.programs.length === 0;
    this.similarButton.disabled = busy || this.programs.length === 0;
  }

  // A job for the worker, the bar showing how far it has come; nothing when cancelled.
  private run<T>(job: ToolsJob): Promise<T | null> {
    this.worker ??= toolsWorker();
    const worker = this.worker;
    this.work.hidden = false;
    this.bar.removeAttribute('value');
    return new Promise<T | null>((resolve) => {
      const finish = (result: T | null) => {
        worker.onmessage = null;
        this.cancelWork = null;
        this.work.hidden = true;
        this.updateButtons();
        resolve(result);
      };
      // A core busy in the worker hears no message: the worker goes, and a fresh one comes with the next job.
      this.cancelWork = () => {
        worker.terminate();
        this.worker = null;
        finish(null);
      };
      worker.onmessage = (event: MessageEvent<ToolsReply>) => {
        const reply = event.data;
        if ('progress' in reply) {
          const [done, total] = reply.progress;
          this.bar.max = Math.max(total, 1);
          this.bar.value = done;
        } else {
          finish(reply.result as T);
        }
      };
      this.updateButtons();
      // The worker's core answers in the page's language.
      worker.postMessage({ ...job, language: languageTexts } satisfies ToolsJob);
    });
  }

  private async runMutants(): Promise<void> {
    const { task, model } = this;
    if (!task || !model) return;
    const length = Number(this.length.value);
    const budget = Number(this.budget.value) >= 0 ? Number(this.budget.value) : 10;
    const section = this.sections.mutants;
    section.hidden = false;
    section.textContent = TX.common.ToolsWorking;
    section.dataset.status = '';
    const answer = await this.run<CheckerAnswer>({ kind: 'mutants', model, task, length, budget });
    if (!answer) {
      section.textContent = TX.common.ToolsCancelled;
      section.dataset.status = 'cancelled';
      return;
    }
    this.showAnswer('mutants', `${TX.common.ToolsMutantsTitle}: ${model.name} ${task.name} --length ${length} --budget ${budget}`, answer);
  }

  private async runGrade(): Promise<void> {
    const { task } = this;
    if (!task || this.programs.length === 0) return;
    // Without a seed the page draws one and shows it, so that grade --seed gives the same draw.
    if (!/^\d+$/.test(this.seed.value)) this.seed.value = String(Math.floor(Math.random() * 2 ** 32));
    const section = this.sections.grade;
    section.hidden = false;
    section.textContent = TX.common.ToolsWorking;
    section.dataset.status = '';
    const answer = await this.run<GradeAnswer>({ kind: 'grade', task, programs: this.programs, seed: this.seed.value });
    if (!answer) {
      section.textContent = TX.common.ToolsCancelled;
      section.dataset.status = 'cancelled';
      return;
    }
    this.graded = answer;
    this.gradedWith = { task, programs: this.programs, seed: this.seed.value };
    this.sections.trace.hidden = true;
    this.showGrade();
  }

  private showGrade(): void {
    const answer = this.graded!;
    const section = this.sections.grade;
    section.replaceChildren();
    section.dataset.status = String(answer.status);
    section.dataset.out = answer.out;
    const heading = document.createElement('h2');
    heading.textContent = `${TX.common.ToolsGradeTitle}: ${this.task?.name ?? ''}`;
    section.append(heading);
    if (answer.status === 2) {
      section.append(this.errorLines(answer.russianErr));
      return;
    }
    const download = document.createElement('button');
    download.className = 'download-csv';
    download.textContent = TX.common.ToolsDownloadCsv;
    download.addEventListener('click', () => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([answer.out], { type: 'text/csv' }));
      link.download = 'grade.csv';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    });
    section.append(download);
    const tests = Math.max(0, ...answer.rows.map((row) => row.tests?.length ?? 0));
    const table = document.createElement('table');
    table.className = 'grade';
    const head = table.createTHead().insertRow();
    const sortable = (text: string, key: 'name' | 'score') => {
      const cell = document.createElement('th');
      const button = document.createElement('button');
      button.className = `sort-${key}`;
      button.textContent = text + (this.sortBy === key ? (this.sortDown ? ' ▼' : ' ▲') : '');
      button.addEventListener('click', () => {
        this.sortDown = this.sortBy === key ? !this.sortDown : key === 'score';
        this.sortBy = key;
        this.showGrade();
      });
      cell.append(button);
      head.append(cell);
    };
    sortable(TX.common.MenuFile, 'name');
    sortable(TX.common.ToolsColumnScore, 'score');
    const plain = (text: string) => {
      const cell = document.createElement('th');
      cell.textContent = text;
      head.append(cell);
    };
    plain(TX.common.ToolsColumnTotal);
    const firstTests = answer.rows.find((row) => row.tests)?.tests ?? [];
    for (let t = 0; t < tests; ++t) {
      plain(fillName(TX.common.ToolsTestColumn, String(t + 1)));
      head.cells[head.cells.length - 1].title = firstTests[t] ? `${firstTests[t].initial} → ${firstTests[t].expected}` : '';
    }
    const order = answer.rows.map((row, index) => ({ row, index }));
    const score = (row: GradeRow) => (row.tests ? row.passed! / Math.max(row.total!, 1) : -1);
    if (this.sortBy) {
      const sign = this.sortDown ? -1 : 1;
      order.sort((x, y) => sign * (this.sortBy === 'name' ? byPath(x.row.name, y.row.name) : score(x.row) - score(y.row))
        || x.index - y.index);
    }
    // A class's table is built as one text: a few thousand cells made one by one hold the page too long.
    const html = (text: string) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
    const rows = order.map(({ row, index }) => {
      const name = `<td>${html(row.name)}</td>`;
      if (!row.tests)
        return `<tr class="err" data-index="${index}">${name}<td colspan="${2 + tests}">${html(row.russianError ?? '')}</td></tr>`;
      const cells = row.tests.map((test, t) => {
        const title = html(`${test.initial} → ${test.obtained} (${test.expected})`);
        return test.passed ? `<td class="pass" title="${title}" aria-label="${html(TX.common.ToolsPassed)}">✓</td>`
          : `<td class="fail" title="${title}"><button class="failed-test" data-test="${t + 1}" aria-label="${html(TX.common.ToolsFailed)}">✗</button></td>`;
      });
      return `<tr data-index="${index}">${name}<td>${row.passed}</td><td>${row.total}</td>${cells.join('')}</tr>`;
    });
    const body = table.createTBody();
    body.innerHTML = rows.join('');
    body.addEventListener('click', (e) => {
      const button = (e.target as HTMLElement).closest<HTMLElement>('.failed-test');
      if (button) this.showFailedTest(Number(button.closest('tr')!.dataset.index), Number(button.dataset.test));
    });
    section.append(table);
  }

  private async runSimilar(): Promise<void> {
    if (this.programs.length === 0) return;
    const section = this.sections.similar;
    section.hidden = false;
    section.textContent = TX.common.ToolsWorking;
    section.dataset.status = '';
    this.sections.compare.hidden = true;
    const threshold = Number(this.threshold.value);
    const answer = await this.run<SimilarAnswer>({ kind: 'similar', programs: this.programs, model: this.model,
      threshold: Number.isFinite(threshold) ? threshold : 90 });
    if (!answer) {
      section.textContent = TX.common.ToolsCancelled;
      section.dataset.status = 'cancelled';
      return;
    }
    section.replaceChildren();
    section.dataset.status = String(answer.status);
    section.dataset.out = answer.out;
    const heading = document.createElement('h2');
    heading.textContent = TX.common.ToolsSimilarTitle + (this.model ? ` (${this.model.name})` : '');
    section.append(heading);
    if (answer.russianErr) section.append(this.errorLines(answer.russianErr));
    if (answer.status === 2) return;
    if (answer.pairs.length === 0) {
      const none = document.createElement('p');
      none.textContent = TX.common.ToolsNoPairs;
      section.append(none);
      return;
    }
    const groupOf = new Map<number, number>();
    answer.groups.forEach((group, g) => group.forEach((i) => groupOf.set(i, g + 1)));
    const kinds = { identical: TX.common.ToolsKindIdentical, renumbered: TX.common.ToolsKindRenumbered,
      similar: TX.common.ToolsKindSimilar };
    const table = document.createElement('table');
    table.className = 'pairs';
    const head = table.createTHead().insertRow();
    for (const text of [TX.common.ToolsColumnFirst, TX.common.ToolsColumnSecond, TX.common.ToolsColumnStructure,
      TX.common.ToolsColumnMistakes, TX.common.ToolsColumnKind, TX.common.ToolsColumnGroup, '']) {
      const cell = document.createElement('th');
      cell.textContent = text;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const pair of answer.pairs) {
      const line = body.insertRow();
      line.dataset.kind = pair.kind;
      const [a, b] = [answer.names[pair.a], answer.names[pair.b]];
      for (const text of [a, b, pair.structure.toFixed(1), pair.mistakes === null ? '—' : pair.mistakes.toFixed(1),
        kinds[pair.kind], String(groupOf.get(pair.a) ?? '')])
        line.insertCell().textContent = text;
      const button = document.createElement('button');
      button.className = 'compare';
      button.textContent = TX.common.ToolsCompare;
      button.addEventListener('click', () => this.compare(a, b));
      line.insertCell().append(button);
    }
    section.append(table);
  }

  // The two programs' tables side by side, the cells that differ marked.
  private compare(nameA: string, nameB: string): void {
    const bytes = (name: string) => this.programs.find((p) => p.name === name)!.bytes;
    const shown: SideBySide = this.core.sideBySide(bytes(nameA), nameA, bytes(nameB), nameB);
    const section = this.sections.compare;
    section.hidden = false;
    section.replaceChildren();
    const heading = document.createElement('h2');
    heading.textContent = `${nameA} ↔ ${nameB}`;
    section.append(heading);
    if ('error' in shown) {
      section.append(this.errorLines(shown.error));
      return;
    }
    const table = document.createElement('table');
    table.className = 'side-by-side';
    const head = table.createTHead().insertRow();
    const th = (text: string) => {
      const cell = document.createElement('th');
      cell.textContent = text;
      head.append(cell);
    };
    for (const name of [nameA, nameB]) {
      th(shown.turing ? '' : '№');
      if (shown.turing) shown.columns.forEach(th);
      else th(name);
    }
    const body = table.createTBody();
    for (const row of shown.rows) {
      const line = body.insertRow();
      for (const [label, cells] of [[row.labelA, row.a], [row.labelB, row.b]] as const) {
        const labelCell = document.createElement('th');
        labelCell.textContent = label;
        line.append(labelCell);
        cells.forEach((text, c) => {
          const cell = line.insertCell();
          cell.textContent = text;
          if (row.differs[c]) cell.className = 'differs';
        });
      }
    }
    section.append(table);
    section.scrollIntoView({ block: 'nearest' });
  }

  private errorLines(text: string): HTMLElement {
    const table = document.createElement('table');
    for (const line of text.trimEnd().split('\n')) {
      const row = table.insertRow();
      row.className = 'err';
      row.insertCell().textContent = line;
    }
    return table;
  }

  // A heading, then the command's answer in tables with Russian headings; a
  // refusal as the page's Russian line. The checker's own text stays in
  // dataset.out and dataset.err for the downloads.
  private showAnswer(command: 'task' | 'lint' | 'mutants', title: string, answer: CheckerAnswer): void {
    const section = this.sections[command];
    section.hidden = false;
    section.replaceChildren();
    section.dataset.status = String(answer.status);
    section.dataset.out = answer.out;
    section.dataset.err = answer.err;
    const heading = document.createElement('h2');
    heading.textContent = title;
    section.append(heading);
    const lines = answer.out.split('\n').filter((line) => line !== '').map((line) => line.split('\t').map(unescapeField));
    if (command === 'task') section.append(...taskTables(lines));
    else if (command === 'lint') section.append(...lintTables(lines, answer.status));
    else section.append(...mutantTables(lines));
    if (answer.russianErr) section.append(this.errorLines(answer.russianErr));
  }
}

// A field as the checker wrote it, its TAB, CR, LF and backslash escaped.
function unescapeField(field: string): string {
  return field.replace(/\\([tnr\\])/g, (_, c: string) => ({ t: '\t', n: '\n', r: '\r', '\\': '\\' })[c]!);
}

function table(headings: string[] | null, rows: string[][], className: string): HTMLTableElement {
  const shown = document.createElement('table');
  shown.className = className;
  if (headings) {
    const head = shown.createTHead().insertRow();
    for (const text of headings) {
      const cell = document.createElement('th');
      cell.textContent = text;
      head.append(cell);
    }
  }
  const body = shown.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    row.forEach((text) => { line.insertCell().textContent = text; });
  }
  return shown;
}

// "name: value" lines of the checker: the value after the first ": ".
function valueOf(line: string[], name: string): string | null {
  return line.length >= 1 && line[0].startsWith(name + ': ') ? [line[0].slice(name.length + 2), ...line.slice(1)].join('\t') : null;
}

function labelled(label: string, value: string, className: string): HTMLElement {
  const p = document.createElement('p');
  p.className = className;
  const name = document.createElement('span');
  name.className = 'field-name';
  name.textContent = label + ': ';
  const text = document.createElement('span');
  text.className = 'value';
  text.textContent = value;
  p.append(name, text);
  return p;
}

function taskTables(lines: string[][]): HTMLElement[] {
  if (lines.length === 0) return [];
  const shown: HTMLElement[] = [];
  const tests: string[][] = [];
  for (const line of lines) {
    const text = valueOf(line, 'task');
    const alphabet = valueOf(line, 'alphabet');
    if (text !== null) shown.push(labelled(TX.common.ToolsTaskTitle, text, 'task-text'));
    else if (alphabet !== null) shown.push(labelled(TX.common.MenuAlphabet, alphabet, 'task-alphabet'));
    else tests.push(line);
  }
  const headings = [TX.common.ToolsColumnLine, TX.common.ResultsInitialWord, TX.common.ResultsExpected];
  // An alternative line has a second pair; the other lines leave its columns empty.
  if (tests.some((line) => line.length > 3))
    headings.push(TX.common.ToolsColumnInitialWord2, TX.common.ToolsColumnExpected2);
  shown.push(table(headings, tests.map((line) => [...line, ...Array(headings.length - line.length).fill('')]), 'task-tests'));
  return shown;
}

function lintTables(lines: string[][], status: number): HTMLElement[] {
  if (status === 2) return [];
  if (lines.length === 0) {
    const none = document.createElement('p');
    none.className = 'none';
    none.textContent = TX.common.ToolsNoFindings;
    return [none];
  }
  return [table([TX.common.ToolsColumnCode, TX.common.ToolsColumnWhere, TX.common.ToolsColumnFinding], lines, 'findings')];
}

// A count of the mutants' answer as the page shows it: the checker's sentence
// of too many test lines in the interface language, a number as it is.
function shownCount(name: string, value: string): string {
  const tooMany = name === 'too-many' && /^(\d+) test lines \(.*\), a task file holds (\d+)$/.exec(value);
  return tooMany ? fillName(TX.common.ToolsTooManyLines, tooMany[1]).replace('%2', () => tooMany[2]) : value;
}

// A surviving mutant's change, which the checker writes in its own English
// words, in the interface language; a Turing cell's change ("aRq2 → bLq1")
// as it is.
function shownChange(change: string): string {
  const words: [RegExp, string][] = [[/^emptied$/, TX.common.ToolsChangeEmptied],
    [/^deleted$/, TX.common.ToolsChangeDeleted], [/^swapped with (\d+)$/, TX.common.ToolsChangeSwapped],
    [/^terminal$/, TX.common.ToolsChangeTerminal], [/^ordinary$/, TX.common.ToolsChangeOrdinary],
    [/^left (.*)$/s, TX.common.ToolsChangeLeft], [/^right (.*)$/s, TX.common.ToolsChangeRight]];
  for (const [word, text] of words) {
    const found = word.exec(change);
    if (found) return fillName(text, found[1] ?? '');
  }
  return change;
}

function mutantTables(lines: string[][]): HTMLElement[] {
  if (lines.length === 0) return [];
  const labels: [string, string][] = [['mutants', TX.common.ToolsMutantsTotal], ['killed', TX.common.ToolsMutantsKilled],
    ['equivalent', TX.common.ToolsMutantsEquivalent], ['survived', TX.common.ToolsMutantsSurvived],
    ['undecided', TX.common.ToolsMutantsUndecided], ['too-many', TX.common.ToolsMutantsTooMany]];
  const counts: string[][] = [];
  const additions: string[][] = [];
  const survivors: string[][] = [];
  for (const line of lines) {
    const count = labels.find(([name]) => valueOf(line, name) !== null);
    const addition = valueOf(line, 'add');
    if (count) counts.push([count[1], shownCount(count[0], valueOf(line, count[0])!)]);
    else if (addition !== null) additions.push([line[0].slice('add: '.length), (line[1] ?? '').replace(/^kills /, '')]);
    else survivors.push([line[0], shownChange(line[1] ?? ''), ...line.slice(2)]);
  }
  const shown: HTMLElement[] = [table(null, counts, 'counts')];
  const titled = (title: string, headings: string[], rows: string[][], className: string) => {
    if (rows.length === 0) return;
    const caption = document.createElement('h3');
    caption.textContent = title;
    shown.push(caption, table(headings, rows, className));
  };
  titled(TX.common.ToolsAdditionsTitle, [TX.common.ToolsColumnTestLine, TX.common.ToolsColumnKills], additions, 'additions');
  titled(TX.common.ToolsSurvivorsTitle, [TX.common.ToolsColumnWhere, TX.common.ToolsColumnChange, TX.common.ToolsColumnTestLine],
    survivors, 'survivors');
  return shown;
}
