// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's page ("check a task"): a task file and a model solution
// opened from disk, and what the checker's task, lint and mutants commands
// say of them, computed by the core in the page and shown line by line as
// the checker prints them (a TAB between fields).
import type { CheckerAnswer, Core } from '@core/core.mjs';
import { TX } from './core_texts';
import { message } from './dialogs';
import { DiagramDownloads } from './diagram_downloads';

interface Opened { name: string; bytes: Uint8Array }

export class ToolsPage {
  readonly title = TX.common.ToolsTitle;
  private readonly root: HTMLElement;
  private task: Opened | null = null;
  private model: Opened | null = null;
  private readonly sections: Record<'task' | 'lint' | 'mutants', HTMLElement>;
  private readonly mutantsButton: HTMLButtonElement;
  private readonly length: HTMLInputElement;
  private readonly budget: HTMLInputElement;
  private readonly diagrams: DiagramDownloads;

  constructor(private readonly core: Core, private readonly onExit: () => void) {
    this.root = document.getElementById('teacher')!;
    this.root.innerHTML = `<header><span class="caption"></span><button class="exit"></button></header>
      <div class="chosen">
        <div class="pick" data-pick="task"><span class="label"></span><label class="file-button" tabindex="0"><input type="file" accept=".trt,.mrt" hidden><span></span></label><span class="file-name"></span></div>
        <div class="pick" data-pick="model"><span class="label"></span><label class="file-button" tabindex="0"><input type="file" accept=".trn,.mar" hidden><span></span></label><span class="file-name"></span></div>
        <div class="pick"><span class="label"></span><input class="length" type="number" min="0" max="44" value="6"><span class="label"></span><input class="budget" type="number" min="0" step="any" value="10"><button class="run-mutants"></button></div>
      </div>
      <section class="output" data-command="task" hidden></section>
      <section class="output" data-command="lint" hidden></section>
      <section class="output" data-command="mutants" hidden></section>`;
    this.root.querySelector('.caption')!.textContent = TX.common.ToolsTitle;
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
    for (const pick of [picks[0], picks[1]]) {
      const input = pick.querySelector<HTMLInputElement>('input[type=file]')!;
      const label = pick.querySelector<HTMLElement>('.file-button')!;
      label.querySelector('span')!.textContent = TX.common.OpenFileTitle + '…';
      label.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          input.click();
        }
      });
      input.addEventListener('change', async () => {
        const file = input.files?.[0];
        input.value = '';
        if (file) await this.open(pick.dataset.pick as 'task' | 'model', file.name, new Uint8Array(await file.arrayBuffer()));
      });
    }
    this.length = this.root.querySelector<HTMLInputElement>('.length')!;
    this.budget = this.root.querySelector<HTMLInputElement>('.budget')!;
    this.mutantsButton = this.root.querySelector<HTMLButtonElement>('.run-mutants')!;
    this.mutantsButton.textContent = TX.common.ToolsMutants;
    this.mutantsButton.addEventListener('click', () => void this.runMutants());
    this.diagrams = new DiagramDownloads(core, this.root.querySelector('.chosen')!);
    this.sections = {
      task: this.root.querySelector('[data-command="task"]')!,
      lint: this.root.querySelector('[data-command="lint"]')!,
      mutants: this.root.querySelector('[data-command="mutants"]')!,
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
      await message(answer.err.trimEnd(), 'error');
      return;
    }
    this[kind] = { name, bytes };
    this.root.querySelector(`[data-pick="${kind}"] .file-name`)!.textContent = name;
    this.update();
  }

  private update(): void {
    const { task, model } = this;
    if (task) this.showAnswer('task', `task ${task.name}`, this.core.checkerTask(task.bytes, task.name));
    if (model) {
      const answer = task ? this.core.checkerLint(model.bytes, model.name, task.bytes, task.name)
        : this.core.checkerLint(model.bytes, model.name, model.bytes, '');
      this.showAnswer('lint', `lint ${model.name}${task ? ' ' + task.name : ''}`, answer);
    }
    this.sections.mutants.hidden = true;
    this.diagrams.choose(model);
    this.mutantsButton.disabled = !(task && model);
  }

  private async runMutants(): Promise<void> {
    const { task, model } = this;
    if (!task || !model) return;
    const length = Number(this.length.value);
    // The page stays held while the core works, so it gets the checker's budget, and says so as the checker
    // does (undecided: N) when the budget ends the work.
    const budget = Number(this.budget.value) >= 0 ? Number(this.budget.value) : 10;
    const section = this.sections.mutants;
    section.hidden = false;
    section.textContent = '…';
    section.dataset.status = '';
    // Let the page show that it works before the core takes the thread.
    await new Promise((resolve) => setTimeout(resolve, 20));
    const answer = this.core.checkerMutants(model.bytes, model.name, task.bytes, task.name, length, budget);
    this.showAnswer('mutants', `mutants ${model.name} ${task.name} --length ${length} --budget ${budget}`, answer);
  }

  // The command as typed, then its lines, a TAB-separated line as a table row;
  // a refusal as the checker writes it on its error output.
  private showAnswer(command: 'task' | 'lint' | 'mutants', typed: string, answer: CheckerAnswer): void {
    const section = this.sections[command];
    section.hidden = false;
    section.replaceChildren();
    section.dataset.status = String(answer.status);
    section.dataset.out = answer.out;
    section.dataset.err = answer.err;
    const heading = document.createElement('h2');
    heading.textContent = typed;
    section.append(heading);
    const table = document.createElement('table');
    const lines = (answer.out + answer.err).split('\n').filter((line, i, all) => line !== '' || i < all.length - 1);
    const fields = lines.map((line) => line.split('\t'));
    const columns = Math.max(1, ...fields.map((f) => f.length));
    const outLines = answer.out.split('\n').length - 1;
    fields.forEach((line, i) => {
      const row = table.insertRow();
      if (i >= outLines) row.className = 'err';
      // A line's last field takes the columns it leaves, so a long text does not widen the first column.
      line.forEach((field, j) => {
        const cell = row.insertCell();
        cell.textContent = field;
        if (j === line.length - 1) cell.colSpan = columns - j;
      });
    });
    if (lines.length === 0) table.insertRow().insertCell().textContent = '—';
    section.append(table);
  }
}
