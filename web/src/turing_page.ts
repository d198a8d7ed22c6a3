// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator's page: the window's pictures drawn by the core, its
// menus and tool buttons, keys, inputs, program editor, files and task testing.
// The page routes events and draws; what a command does is the core's.
import type { Core, Painter, TuringSession } from '@core/core.mjs';
import { T } from './texts';
import { painterFor, sizeCanvas } from './painter';
import { message, askName, dialogOpen, custom, type Answer } from './dialogs';
import { bundledTasks, fetchBytes } from './bundled';
import { keepProgram, download, forgetProgram } from './storage';
import { openEditor } from './editor';
import { saveReport } from './report';
import { showHelp, helpButton } from './help';

type Mode = 'idle' | 'input' | 'exec' | 'results';
type Command =
  | 'new' | 'open' | 'save' | 'saveAs' | 'report' | 'exit' | 'word' | 'alphabet' | 'program' | 'notes' | 'removeEmptyRows'
  | 'run' | 'step' | 'stepBack' | 'stop' | 'restore' | 'chooseTask' | 'test' | 'back' | 'help';

// What each mode enables, in one place: the menus' items and the tool buttons.
const enabled: Record<Mode, Command[]> = {
  idle: ['new', 'open', 'save', 'saveAs', 'report', 'exit', 'word', 'alphabet', 'program', 'notes', 'removeEmptyRows',
    'run', 'step', 'restore', 'chooseTask', 'test', 'help'],
  input: ['chooseTask', 'test', 'help'],
  exec: ['run', 'step', 'stepBack', 'stop', 'chooseTask', 'test', 'help'],
  results: ['chooseTask', 'test', 'back', 'help'],
};

const menus: { title: string; items: [Command, string][] }[] = [
  { title: T.menu.file, items: [['new', T.menu.new], ['open', T.menu.open], ['save', T.menu.save],
    ['saveAs', T.menu.saveAs], ['report', T.menu.report], ['exit', T.menu.exit]] },
  { title: T.menu.edit, items: [['word', T.menu.word], ['alphabet', T.alphabetItem], ['program', T.menu.program],
    ['notes', T.menu.notes], ['removeEmptyRows', T.removeEmptyRows]] },
  { title: T.menu.run, items: [['run', T.menu.runF9], ['step', T.menu.stepF8], ['stepBack', T.menu.stepBack],
    ['stop', T.menu.stop], ['restore', T.menu.restore]] },
  { title: T.menu.testing, items: [['chooseTask', T.menu.chooseTask], ['test', T.menu.testF7], ['back', T.menu.back]] },
  { title: T.menu.help, items: [['help', T.menu.help]] },
];

// The five tool buttons: what each does, and its glyph.
const tools: [Command, string][] = [['word', '✎'], ['program', '▦'], ['run', '▶'], ['step', '»'], ['restore', '↶']];

export interface PageOptions {
  seed: () => number;  // the draw of a task's alternatives and order
  onExit: () => void;
}

export class TuringPage {
  private readonly session: TuringSession;
  private mode: Mode = 'idle';
  private inputKind = 0;
  private screenW = 1024;
  private screenH = 768;
  private rows = 15;
  private readonly root: HTMLElement;
  private readonly el: Record<string, HTMLElement> = {};
  private readonly commandButtons = new Map<Command, HTMLButtonElement[]>();
  private taskBytes: Uint8Array | null = null;
  private ranOnce = false;  // button 5 restores the tape's initial state once a run has ended
  private taskName = '';

  constructor(private readonly core: Core, private readonly options: PageOptions) {
    this.session = new core.TuringSession();
    this.root = document.getElementById('turing')!;
    this.build();
    document.addEventListener('keydown', (e) => this.onKey(e));
    window.addEventListener('resize', () => this.layout());
    window.addEventListener('beforeunload', (e) => {
      if (this.session.modified() && !this.session.isEmpty()) e.preventDefault();
    });
  }

  // ---- building the page ----

  private build(): void {
    const bar = this.root.querySelector<HTMLElement>('#menus')!;
    for (const menu of menus) {
      const box = document.createElement('div');
      box.className = 'menu';
      const title = document.createElement('button');
      title.className = 'menu-title';
      title.textContent = menu.title;
      title.setAttribute('aria-haspopup', 'true');
      const list = document.createElement('div');
      list.className = 'menu-items';
      list.hidden = true;
      for (const [command, caption] of menu.items) {
        const item = this.commandButton(command, caption);
        item.addEventListener('click', () => (list.hidden = true));
        list.append(item);
      }
      title.addEventListener('click', () => {
        const wasHidden = list.hidden;
        bar.querySelectorAll<HTMLElement>('.menu-items').forEach((l) => (l.hidden = true));
        list.hidden = !wasHidden;
        if (!list.hidden) list.querySelector<HTMLButtonElement>('button:not(:disabled)')?.focus();
      });
      box.addEventListener('focusout', (e) => {
        if (!box.contains(e.relatedTarget as Node)) list.hidden = true;
      });
      box.append(title, list);
      bar.append(box);
    }
    this.root.querySelector('#results')!.append(this.commandButton('back', T.menu.back));
    const toolBar = this.root.querySelector<HTMLElement>('#tools')!;
    tools.forEach(([command, glyph], i) => {
      const button = this.commandButton(command, glyph, true);
      button.title = T.toolHints[i];
      button.setAttribute('aria-label', T.toolHints[i]);
      toolBar.append(button);
    });
    toolBar.append(helpButton(this.core, 1));
    for (const id of ['alphabet-label', 'tape-label', 'alphabet', 'tape', 'status', 'program', 'notes-label', 'notes',
      'input', 'input-text', 'accept', 'cancel', 'machine', 'results', 'task-text', 'results-table', 'caption']) {
      this.el[id] = this.root.querySelector<HTMLElement>('#' + id)!;
    }
    this.el['alphabet-label'].textContent = T.alphabetLabel;
    this.el['tape-label'].textContent = T.tapeLabel;
    this.el['notes-label'].textContent = T.notesLabel;
    this.el.accept.textContent = T.accept;
    this.el.cancel.textContent = T.cancel;
    this.el.accept.addEventListener('click', () => this.acceptInput());
    this.el.cancel.addEventListener('click', () => this.cancelInput());
    // Enter accepts; its default would press the button of the message box it may open.
    this.el['input-text'].addEventListener('keydown', (e) => {
      if ((e as KeyboardEvent).key !== 'Enter') return;
      e.preventDefault();
      void this.acceptInput();
    });
    this.el.tape.addEventListener('click', (e) => {
      const cell = Math.floor((e as MouseEvent).offsetX / this.core.metrics(this.screenW, this.screenH).cellWidth);
      if (this.mode === 'idle' && this.session.tapeClick(cell)) this.drawTape();
    });
    this.el.program.addEventListener('wheel', (e) => {
      if (this.mode !== 'idle') return;
      e.preventDefault();
      if (this.session.programScroll(Math.sign((e as WheelEvent).deltaY), this.rows)) this.drawProgram();
    });
    // The bottom row band scrolls down, the first row band under the header up.
    this.el.program.addEventListener('click', (e) => {
      if (this.mode !== 'idle') return;
      const y = (e as MouseEvent).offsetY, h = this.el.program.clientHeight, v = this.rows;
      const delta = y * v > (v - 1) * h ? 1 : y * v > h && y * v < 2 * h ? -1 : 0;
      if (delta && this.session.programScroll(delta, v)) this.drawProgram();
    });
    this.root.addEventListener('dragover', (e) => e.preventDefault());
    this.root.addEventListener('drop', (e) => {
      e.preventDefault();
      const file = e.dataTransfer?.files[0];
      if (file && this.mode === 'idle' && !dialogOpen()) void this.openChosen(file);
    });
  }

  private commandButton(command: Command, caption: string, tool = false): HTMLButtonElement {
    const button = document.createElement('button');
    button.textContent = caption;
    button.dataset.command = command;
    if (tool) button.className = 'tool';
    button.addEventListener('click', () => void this.command(command));
    const list = this.commandButtons.get(command) ?? [];
    list.push(button);
    this.commandButtons.set(command, list);
    return button;
  }

  // One painter per canvas: it keeps the context's font and colours between drawings.
  private readonly painters = new Map<HTMLCanvasElement, Painter>();
  private painter(canvas: HTMLCanvasElement): Painter {
    let painter = this.painters.get(canvas);
    if (!painter) this.painters.set(canvas, (painter = painterFor(canvas)));
    return painter;
  }

  // ---- showing ----

  show(): void {
    this.root.hidden = false;
    this.layout();
    this.root.querySelector<HTMLButtonElement>('.menu-title')?.focus();
  }

  private setMode(mode: Mode): void {
    this.mode = mode;
    for (const [command, buttons] of this.commandButtons)
      for (const button of buttons) button.disabled = !enabled[mode].includes(command);
    const restore = this.commandButtons.get('restore')!.find((b) => b.classList.contains('tool'))!;
    restore.title = mode === 'exec' ? T.stepBackHint : this.ranOnce ? T.restoreTapeHint : T.toolHints[4];
    // Button 5 steps back in execution mode.
    restore.disabled = !(mode === 'idle' || mode === 'exec');
  }

  private hasNotes(): boolean {
    return this.session.notes().length > 0;
  }

  // The working screen is the page's room, as the desktop takes the display's
  // size, capped at 1280 × 1024.
  private layout(): void {
    this.screenW = Math.max(800, Math.min(1280, window.innerWidth));
    this.screenH = Math.max(600, Math.min(1024, window.innerHeight));
    document.documentElement.style.setProperty('--font', `${this.core.metrics(this.screenW, this.screenH).fontSize}pt`);
    this.redrawAll();
    this.setMode(this.mode);
  }

  private redrawAll(): void {
    const m = this.core.metrics(this.screenW, this.screenH);
    const c = m.cellWidth;
    const alphabet = this.el.alphabet as HTMLCanvasElement;
    sizeCanvas(alphabet, 8 * c + 2, c + 4);
    this.session.drawAlphabet(this.painter(alphabet), alphabet.width, alphabet.height, this.screenW, this.screenH);
    const tape = this.el.tape as HTMLCanvasElement;
    sizeCanvas(tape, m.visibleCells * c + 2, c + 4);
    this.drawTape(true);
    this.drawProgram();
    const notes = this.session.notes();
    (this.el.notes as HTMLTextAreaElement).value = notes.join('\n');
    this.el['notes-label'].parentElement!.hidden = notes.length === 0 && this.inputKind !== 4;
    const name = this.session.fileName();
    this.el.caption.textContent = T.caption + (name ? ' - ' + name : '');
    document.title = this.el.caption.textContent;
  }

  private drawTape(prepare = false): void {
    const tape = this.el.tape as HTMLCanvasElement;
    this.session.drawTape(this.painter(tape), tape.width, tape.height, this.screenW, this.screenH, prepare);
  }

  private drawProgram(): void {
    const m = this.core.metrics(this.screenW, this.screenH);
    const notes = this.hasNotes();
    this.rows = notes ? m.rowsWithNotes : m.rows;
    const width = Math.min(this.root.clientWidth || this.screenW, this.screenW);
    const bounds = this.session.programBounds(this.screenW, this.screenH, width, notes);
    const program = this.el.program as HTMLCanvasElement;
    // The page is shorter than the desktop's window: the rows share less height.
    sizeCanvas(program, bounds.width, Math.round(this.screenH * (notes ? 0.36 : 0.5)));
    program.style.marginLeft = `${bounds.left}px`;
    const p = this.painter(program);
    this.session.drawProgram(p, program.width, program.height, this.screenW, this.screenH, this.rows, false);
    if (this.session.running())
      this.session.drawProgram(p, program.width, program.height, this.screenW, this.screenH, this.rows, true);
    this.el.status.textContent = this.session.statusLine();
    this.el.status.classList.toggle('running', this.session.running());
  }

  // After a step: the cells it changed and the tape, the whole view when it scrolled.
  private afterStep(topRow: number): void {
    if (this.session.topRow() !== topRow) {
      this.drawProgram();
    } else {
      const program = this.el.program as HTMLCanvasElement;
      this.session.drawProgram(this.painter(program), program.width, program.height, this.screenW, this.screenH,
        this.rows, true);
      this.el.status.textContent = this.session.statusLine();
    }
    this.drawTape();
  }

  // ---- keys ----

  private onKey(e: KeyboardEvent): void {
    if (this.root.hidden || dialogOpen()) return;
    const inText = e.target instanceof HTMLInputElement || e.target instanceof HTMLTextAreaElement;
    const keys: Record<string, Command> = { F4: 'word', F5: 'program', F7: 'test', F8: 'step', F9: 'run' };
    let command: Command | undefined = keys[e.key];
    if (e.ctrlKey && !e.altKey && (e.key === 'o' || e.key === 'O' || e.key === 'щ' || e.key === 'Щ')) command = 'open';
    if (e.ctrlKey && !e.altKey && (e.key === 's' || e.key === 'S' || e.key === 'ы' || e.key === 'Ы')) command = 'save';
    if (e.key === 'Escape') {
      if (this.mode === 'input') {
        e.preventDefault();
        this.cancelInput();
        return;
      }
      command = this.mode === 'results' ? 'back' : 'stop';
    }
    if (e.key === 'Backspace' && !inText) command = this.mode === 'exec' ? 'stepBack' : 'restore';
    if (!command) return;
    e.preventDefault();
    // F7 waits for execution mode to end.
    if (command === 'test' && this.session.running()) return;
    // While an input is open, only help and testing act.
    if (this.mode === 'input' && command !== 'help' && command !== 'test') return;
    if (!enabled[this.mode].includes(command)) return;
    void this.command(command, true);
  }

  // ---- commands ----

  // fromKey: the command came from its key (Esc stops without asking).
  private async command(command: Command, fromKey = false): Promise<void> {
    if (!enabled[this.mode].includes(command)) return;
    switch (command) {
      case 'new': return this.newProgram();
      case 'open': return this.openFile();
      case 'save': return void (await this.save());
      case 'saveAs': return void (await this.saveAs());
      case 'report': return saveReport(this.core, 'turing', this.session.bytes(), this.session.fileName());
      case 'exit': return this.exit();
      case 'word': return this.beginInput(2);
      case 'alphabet': return this.editAlphabet();
      case 'program': return this.editProgram();
      case 'notes': return this.editNotes();
      case 'removeEmptyRows':
        this.session.removeEmptyRows();
        return this.redrawAll();
      case 'run': return this.run();
      case 'step': return this.step();
      case 'stepBack': return this.stepBack();
      case 'stop': return this.stop(fromKey);
      case 'restore':
        if (this.mode === 'exec') return this.stepBack();
        this.session.restoreWord();
        return this.drawTape();
      case 'chooseTask': return this.chooseTask();
      case 'test': return this.mode === 'results' && this.taskBytes ? this.runTests() : this.chooseTask();
      case 'back': return this.back();
      case 'help': return void (await showHelp(this.core, 1));
    }
  }

  private async refuseReference(text: string): Promise<boolean> {
    if (!this.core.isReferenceExample(this.session.fileName())) return false;
    await message(text, 'error');
    return true;
  }

  // The save question before a command loses changes: false when cancelled.
  private async askToSave(question: string = T.notSaved): Promise<boolean> {
    if (!this.session.modified() || this.session.isEmpty()) return true;
    const answer: Answer = await message(question, 'confirmation', ['yes', 'no', 'cancel']);
    if (answer === 'cancel') return false;
    if (answer === 'yes') return this.save();
    return true;
  }

  private async newProgram(): Promise<void> {
    if (!(await this.askToSave())) return;
    this.beginInput(3);
  }

  private async openFile(): Promise<void> {
    if (!(await this.askToSave())) return;
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.trn';
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      if (file) void this.openChosen(file, false);
    });
    input.click();
  }

  async openChosen(file: File, ask = true): Promise<void> {
    if (ask && !(await this.askToSave())) return;
    if (!file.name.toLowerCase().endsWith('.trn')) {
      await message(T.badName, 'error');
      return;
    }
    await this.openBytes(file.name, new Uint8Array(await file.arrayBuffer()));
  }

  // A damaged file gives the desktop's message and changes nothing.
  async openBytes(name: string, bytes: Uint8Array, keep = true): Promise<boolean> {
    if (!this.session.open(bytes, name)) {
      await message(T.damaged1 + name + T.damaged2, 'error');
      return false;
    }
    if (keep) keepProgram(name, bytes);
    this.taskBytes = null;
    this.setMode('idle');
    this.redrawAll();
    return true;
  }

  private async save(): Promise<boolean> {
    if (this.session.isEmpty()) return true;
    const name = this.session.fileName();
    if (!name) return this.saveAs();
    if (this.core.isReferenceExample(name)) {
      await message(T.noSaveReference, 'error');
      return false;
    }
    this.writeFile(name);
    return true;
  }

  private async saveAs(): Promise<boolean> {
    if (this.session.isEmpty()) return true;
    const current = this.session.fileName();
    let name = await askName(T.saveAsTitle, current && !this.core.isReferenceExample(current) ? current : '.trn',
      T.accept, T.cancel);
    if (name === null) return false;
    if (!name.toLowerCase().endsWith('.trn')) name += '.trn';
    if (this.core.isReferenceExample(name)) {
      await message(T.noSaveReference, 'error');
      return false;
    }
    this.writeFile(name);
    return true;
  }

  private writeFile(name: string): void {
    this.session.setFileName(name);
    const bytes = this.session.bytes();
    download(name, bytes);
    this.session.markSaved();
    keepProgram(name, bytes);
    this.redrawAll();
  }

  private async exit(): Promise<void> {
    if (!(await this.askToSave())) return;
    this.root.hidden = true;
    this.options.onExit();
  }

  private async editAlphabet(): Promise<void> {
    if (await this.refuseReference(T.noAlphabetReference)) return;
    if (!(await this.askToSave(T.alphabetQuestion))) return;
    this.beginInput(1);
  }

  private async editProgram(): Promise<void> {
    if (await this.refuseReference(T.noEditReference)) return;
    const help = this.core.help(1);
    if (await openEditor(this.session, help.editor)) this.redrawAll();
  }

  private async editNotes(): Promise<void> {
    if (await this.refuseReference(T.noEditReference)) return;
    this.beginInput(4);
  }

  // ---- in-place inputs: 1 alphabet, 2 initial word, 3 alphabet of a new program, 4 notes ----

  private beginInput(kind: number): void {
    if (kind === 2 && this.mode !== 'idle') return;
    this.inputKind = kind;
    const input = this.el.input;
    const text = this.el['input-text'] as HTMLInputElement;
    const notes = this.el.notes as HTMLTextAreaElement;
    input.hidden = false;
    this.setMode('input');
    if (kind === 4) {
      this.el['notes-label'].parentElement!.hidden = false;
      notes.readOnly = false;
      notes.parentElement!.append(input);
      text.hidden = true;
      notes.focus();
      return;
    }
    const strip = this.el[kind === 2 ? 'tape' : 'alphabet'];
    strip.hidden = true;
    strip.after(input);
    text.hidden = false;
    text.value = kind === 1 ? this.session.symbols() : kind === 2 ? this.session.initialWord() : '';
    if (kind === 3) this.el.machine.classList.add('new-program');
    text.focus();
  }

  private async acceptInput(): Promise<void> {
    const text = this.el['input-text'] as HTMLInputElement;
    const kind = this.inputKind;
    if (kind === 4) {
      this.session.setNotes((this.el.notes as HTMLTextAreaElement).value.split('\n'));
      this.endInput();
      return;
    }
    const value = text.value;
    const error = kind === 2 ? this.session.setWord(value) : kind === 1 ? this.session.setAlphabet(value)
      : this.session.newProgram(value);
    // The check's cleaned text stays in the field.
    text.value = value.replace(/ /g, '');
    if (error !== null) {
      await message(error, 'error');
      text.focus();
      return;
    }
    if (kind === 3) forgetProgram();
    this.endInput();
  }

  private cancelInput(): void {
    this.endInput();
  }

  private endInput(): void {
    this.inputKind = 0;
    this.el.input.hidden = true;
    this.el.alphabet.hidden = false;
    this.el.tape.hidden = false;
    this.el.machine.classList.remove('new-program');
    (this.el.notes as HTMLTextAreaElement).readOnly = true;
    this.setMode('idle');
    this.redrawAll();
  }

  // ---- execution ----

  private async enter(): Promise<boolean> {
    if (this.session.begin() !== null) {
      this.drawProgram();
      await message(T.tapeTooLong, 'error');
      return false;
    }
    this.setMode('exec');
    return true;
  }

  // A run takes no input until it ends (at most 500 steps), redrawing after every step.
  private async run(): Promise<void> {
    if (!this.session.running()) {
      if (!(await this.enter())) return;
      this.drawProgram();
      this.drawTape();
    }
    do {
      const top = this.session.topRow();
      this.session.step(this.rows);
      this.afterStep(top);
    } while (!this.session.ended());
    await this.reportStop();
  }

  private async step(): Promise<void> {
    if (!this.session.running()) {
      if (!(await this.enter())) return;
      this.drawProgram();
      this.drawTape();
      return;
    }
    const top = this.session.topRow();
    this.session.step(this.rows);
    this.afterStep(top);
    if (this.session.ended()) await this.reportStop();
  }

  private async reportStop(): Promise<void> {
    const end = this.session.endKind();
    if (end === 'off-tape') {
      await message(T.offTape, 'information');
    } else if (end === 'step-limit') {
      await message(T.stepLimit, 'information');
    } else {
      this.el.status.textContent = T.totalSteps + (this.session.stepCount() + 1);
      this.el.status.classList.remove('running');
      await message(T.finished, 'information');
    }
    this.leave();
  }

  private leave(): void {
    this.session.leave();
    this.ranOnce = true;
    this.setMode('idle');
    this.drawProgram();
    this.drawTape();
  }

  private stepBack(): void {
    if (!this.session.running()) return;
    const top = this.session.topRow();
    if (!this.session.stepBack(this.rows)) {
      this.leave();
      return;
    }
    if (this.session.topRow() !== top) this.drawProgram();
    else this.afterStep(top);
    this.drawTape();
  }

  // Esc stops at once; the menu's item asks first.
  private async stop(fromEsc: boolean): Promise<void> {
    if (!this.session.running()) return;
    if (fromEsc || (await message(T.stopQuestion, 'confirmation', ['yes', 'no'])) === 'yes') this.leave();
  }

  // ---- task testing ----

  private async chooseTask(): Promise<void> {
    if (this.session.isEmpty()) {
      await message(T.noProgram, 'error');
      return;
    }
    if (await this.refuseReference(T.noTestReference)) return;
    const texts = await Promise.all(bundledTasks.map(async (t) => this.core.taskText(await fetchBytes(t.url))));
    const choice = await custom<File | number | null>('tasks', null, (dialog, close) => {
      dialog.innerHTML = `<h2></h2><ul class="task-list"></ul><div class="buttons"><label class="file-button"><input type="file" accept=".trt" hidden><span></span></label><button class="no"></button></div>`;
      dialog.querySelector('h2')!.textContent = T.chooseTask;
      const list = dialog.querySelector('ul')!;
      bundledTasks.forEach((task, i) => {
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.textContent = `${String(i + 1).padStart(3)}. ${texts[i]}`;
        button.dataset.task = task.name;
        button.addEventListener('click', () => close(i));
        item.append(button);
        list.append(item);
      });
      const file = dialog.querySelector<HTMLInputElement>('input[type=file]')!;
      dialog.querySelector('.file-button span')!.textContent = T.openTitle + '…';
      dialog.querySelector('.file-button')!.setAttribute('tabindex', '0');
      dialog.querySelector('.file-button')!.addEventListener('keydown', (e) => {
        if ((e as KeyboardEvent).key === 'Enter' || (e as KeyboardEvent).key === ' ') file.click();
      });
      file.addEventListener('change', () => file.files?.[0] && close(file.files[0]));
      const no = dialog.querySelector<HTMLButtonElement>('.no')!;
      no.textContent = T.cancel;
      no.addEventListener('click', () => close(null));
    });
    if (choice === null) return;
    if (typeof choice === 'number') {
      this.taskName = bundledTasks[choice].name;
      this.taskBytes = await fetchBytes(bundledTasks[choice].url);
    } else {
      this.taskName = choice.name;
      this.taskBytes = new Uint8Array(await choice.arrayBuffer());
    }
    await this.runTests();
  }

  private async runTests(): Promise<void> {
    if (!this.taskBytes) return;
    if (this.session.running()) this.leave();
    const refusal = this.session.test(this.taskBytes, this.taskName, this.options.seed());
    if (refusal !== null) {
      const [kind, detail] = [refusal.slice(0, refusal.indexOf(':') + 1 || refusal.length), refusal.slice(refusal.indexOf(':') + 1)];
      const text = kind === 'no-program' ? T.noProgram
        : kind === 'alphabet:' ? T.alphabetMismatch1 + detail + T.alphabetMismatch2 + this.session.symbols() + T.alphabetMismatch3
        : detail;
      await message(text, 'error');
      return;
    }
    const report = this.session.lastTest();
    // F7 may come while an input is open: it closes as its "Отказ" does.
    if (this.inputKind) this.endInput();
    this.el.machine.hidden = true;
    this.el.results.hidden = false;
    this.el['task-text'].textContent = report.task;
    const count = this.session.testCount();
    const table = this.el['results-table'] as HTMLCanvasElement;
    const width = Math.min(this.root.clientWidth || this.screenW, this.screenW);
    const left = Math.floor(this.screenW / 15) - Math.floor(this.screenW / 24);
    sizeCanvas(table, width - 2 * left, Math.round((0.55 - 0.03 * (10 - count)) * this.screenH));
    table.dataset.passed = String(report.passed);
    table.dataset.rows = JSON.stringify(report.rows);
    const m = this.core.metrics(this.screenW, this.screenH);
    this.session.drawResults(this.painter(table), table.width, table.height, m.fontSize, count);
    this.setMode('results');
  }

  private back(): void {
    this.el.results.hidden = true;
    this.el.machine.hidden = false;
    this.taskBytes = null;
    this.setMode('idle');
    this.redrawAll();
  }

  // F1 (main.ts) shows the keys of the present mode; the menu's item what the emulator is.
  helpMode(): number {
    return this.mode === 'results' ? 6 : this.mode === 'exec' ? 5 : 3;
  }

  isShown(): boolean {
    return !this.root.hidden;
  }
}
