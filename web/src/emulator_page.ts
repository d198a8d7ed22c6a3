// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two emulator pages share, as the two desktop windows share their
// base: the menu bar and its items enabled by mode, the painters, the file
// commands (open from disk or by drag and drop, save as a download, the save
// question, the last program kept), task choosing with the results table, the
// help box and the language switch. Each page adds its pictures, inputs and
// run commands.
import type { Core, Emulator, FileSession, Painter } from '@core/core.mjs';
import { TX, fillName } from './core_texts';
import { painterFor, sizeCanvas } from './painter';
import { message, askName, dialogOpen, custom, layoutLetter, type Answer } from './dialogs';
import { fetchBytes, type Bundled } from './bundled';
import { keepProgram, download, type KeptWork } from './storage';
import { switchingLanguage } from './language';
import { showHelp } from './help';
import { LiveLine, showResultsTable } from './accessible';
import { programLink } from './share';

export type Mode = 'idle' | 'input' | 'exec' | 'results';
const modes: Mode[] = ['idle', 'input', 'exec', 'results'];

export interface PageOptions {
  seed: () => string | null;  // the draw of a task's alternatives and order, null the clock's
  onExit: () => void;
  onLanguage: (from: Emulator) => void;  // the switch to the next language, made on this page
}

export interface Menu<C> { title: string; items: [C, string][] }

// Whether the user last pressed a pointer rather than a key: focus that the
// page moves after a click shows no ring, as focus the click itself gives.
let pointerLast = false;
document.addEventListener('pointerdown', () => (pointerLast = true), true);
document.addEventListener('keydown', () => (pointerLast = false), true);
// (FocusOptions' focusVisible is newer than TypeScript's DOM types.)
const focusAsInput = (element: HTMLElement | null | undefined) =>
  element?.focus({ focusVisible: !pointerLast } as FocusOptions);

// The page's fixed parts: its file extensions, state key and texts.
export interface PageSetup<C extends string> {
  rootId: string;
  extension: string;      // '.trn', '.mar'
  taskExtension: string;  // '.trt', '.mrt'
  storageKey: string;     // as the desktop's state file is named
  tasks: Bundled[];
  emulator: Emulator;
  commands: readonly C[];  // the commands the page has (the window may have more)
  noTestReference: string;
  keys: Record<string, C>;  // 'F1'…, 'Ctrl+O', 'Ctrl+S'
  taskText: (bytes: Uint8Array) => string;  // a task file's first line, for the list
}

// The commands every page has that its keys reach besides those of setup.keys.
type KeyCommand = 'back' | 'stop' | 'stepBack' | 'restore' | 'test' | 'help';

export abstract class EmulatorPage<C extends string, S extends FileSession> {
  protected mode: Mode = 'idle';
  protected screenW = 1024;
  protected screenH = 768;
  protected readonly root: HTMLElement;
  protected readonly el: Record<string, HTMLElement> = {};
  protected readonly commandButtons = new Map<C, HTMLButtonElement[]>();
  protected taskBytes: Uint8Array | null = null;
  protected taskName = '';
  protected inputKind = 0;  // the in-place input open, 0 none
  protected tallPart = 0;  // the height the program's picture takes beyond its share (or gives), to fill the window
  private readonly painters = new Map<HTMLCanvasElement, Painter>();
  private readonly menus: Menu<C>[];
  private readonly enabled: Record<Mode, C[]>;
  protected readonly spoken: LiveLine;
  private selectedRow = 0;  // the results row the arrows chose, 0 for none

  protected constructor(protected readonly core: Core, protected readonly options: PageOptions,
    protected readonly session: S, protected readonly setup: PageSetup<C>) {
    this.root = document.getElementById(setup.rootId)!;
    this.spoken = new LiveLine(this.root, `${setup.emulator}-spoken`);
    // The menus and what each mode enables are the core's, as the window's;
    // the page keeps the commands it has.
    const has = (command: string): command is C => setup.commands.includes(command as C);
    this.menus = (core.menus(setup.emulator) as Menu<C>[])
      .map((menu) => ({ ...menu, items: menu.items.filter(([command]) => has(command)) }));
    this.enabled = Object.fromEntries(modes.map((mode) => [mode, core.enabledCommands(setup.emulator, mode).filter(has)])) as
      Record<Mode, C[]>;
    document.addEventListener('keydown', (e) => {
      if (!this.root.hidden && !dialogOpen()) this.onKey(e);
    });
    window.addEventListener('resize', () => !this.root.hidden && this.layout());
    window.addEventListener('beforeunload', (e) => {
      if (this.session.modified() && !this.session.isEmpty() && !switchingLanguage()) e.preventDefault();
    });
  }

  protected abstract redrawAll(): void;
  protected abstract command(command: C, fromKey?: boolean): Promise<void>;
  // The page's messages for a refused task ("no-program", "task:…", …).
  protected abstract refusalText(refusal: string): string;
  // The results table, with the frame of the row the arrows chose (0 for none).
  protected abstract drawResults(table: HTMLCanvasElement, count: number, selected: number): void;
  // The status place again (the title and a results row's hint).
  protected abstract showStatus(): void;
  protected abstract leave(): void;
  // The parts of the page an input hid shown again.
  protected abstract afterInput(): void;

  // ---- building ----

  protected buildMenus(): void {
    const bar = this.root.querySelector<HTMLElement>('.menus')!;
    for (const menu of this.menus) {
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
        if (!list.hidden) focusAsInput(list.querySelector<HTMLButtonElement>('button:not(:disabled)'));
      });
      box.addEventListener('focusout', (e) => {
        if (!box.contains(e.relatedTarget as Node)) list.hidden = true;
      });
      // An open menu takes Esc (it closes, before anything else Esc does) and
      // the arrows: up and down move within it, left and right to the next menu.
      box.addEventListener('keydown', (e) => {
        if (list.hidden) return;
        const items = [...list.querySelectorAll<HTMLButtonElement>('button:not(:disabled)')];
        const at = items.indexOf(document.activeElement as HTMLButtonElement);
        if (e.key === 'Escape') {
          list.hidden = true;
          title.focus();
        } else if ((e.key === 'ArrowDown' || e.key === 'ArrowUp') && items.length > 0) {
          const step = e.key === 'ArrowDown' ? 1 : -1;
          items[at < 0 ? (step > 0 ? 0 : items.length - 1) : (at + step + items.length) % items.length].focus();
        } else if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
          const titles = [...bar.querySelectorAll<HTMLButtonElement>('.menu-title')];
          const next = titles[(titles.indexOf(title) + (e.key === 'ArrowRight' ? 1 : titles.length - 1)) % titles.length];
          next.focus();
          next.click();
        } else {
          return;
        }
        e.preventDefault();
        e.stopPropagation();
      });
      box.append(title, list);
      bar.append(box);
    }
    this.root.addEventListener('dragover', (e) => e.preventDefault());
    this.root.addEventListener('drop', (e) => {
      e.preventDefault();
      const file = e.dataTransfer?.files[0];
      if (file && this.mode === 'idle' && !dialogOpen()) void this.openChosen(file);
    });
  }

  protected commandButton(command: C, caption: string, tool = false): HTMLButtonElement {
    const button = document.createElement('button');
    button.textContent = caption;
    button.dataset.command = command;
    if (tool) button.className = 'tool';
    button.addEventListener('click', () => void this.dispatch(command));
    const list = this.commandButtons.get(command) ?? [];
    list.push(button);
    this.commandButtons.set(command, list);
    return button;
  }

  // The page's elements by id, each kept under its id without the page's prefix.
  protected elements(ids: string[], prefix = ''): void {
    for (const id of ids) this.el[id] = this.root.querySelector<HTMLElement>('#' + prefix + id)!;
  }

  // Every command's way in (menu, key, tool button): an input or file
  // command puts a results row's hint away first.
  private dispatch(command: C, fromKey = false): Promise<void> {
    if (this.isEnabled(command) && this.core.endsRowHint(command)) {
      this.session.clearHint();
      this.showStatus();
    }
    return this.command(command, fromKey);
  }

  protected inputOpen(): boolean {
    return this.inputKind !== 0;
  }

  // An in-place input opens: a line in place of the picture replaced, with
  // value, or with none the notes made editable.
  protected openInput(kind: number, replaced: HTMLElement | null, value: string): void {
    this.inputKind = kind;
    const input = this.el.input;
    const text = this.el['input-text'] as HTMLInputElement;
    const notes = this.el.notes as HTMLTextAreaElement;
    input.hidden = false;
    this.setMode('input');
    text.hidden = !replaced;
    if (!replaced) {
      notes.readOnly = false;
      notes.parentElement!.append(input);
      notes.focus();
      return;
    }
    replaced.hidden = true;
    text.setAttribute('aria-label', replaced.getAttribute('aria-label') ?? '');
    replaced.after(input);
    text.value = value;
    text.focus();
  }

  // The notes accepted: stored and the input closed, or refused with the
  // memo left open as it was typed.
  protected async acceptNotes(): Promise<void> {
    const notes = this.el.notes as HTMLTextAreaElement;
    const refusal = this.session.setNotes(notes.value.split('\n'));
    if (refusal !== null) {
      await message(refusal, 'error');
      notes.focus();
      return;
    }
    this.endInput();
  }

  protected endInput(): void {
    this.inputKind = 0;
    this.el.input.hidden = true;
    (this.el.notes as HTMLTextAreaElement).readOnly = true;
    this.afterInput();
    this.setMode('idle');
    this.redrawAll();
  }

  // The commands both pages do alike: true when command was one of them.
  // fromKey: it came from its key (Esc stops without asking).
  protected async sharedCommand(command: C, fromKey: boolean): Promise<boolean> {
    const shared: Record<string, () => Promise<unknown> | void> = {
      open: () => this.openFile(),
      save: () => this.save(),
      saveAs: () => this.saveAs(),
      exit: () => this.exit(),
      stop: () => this.stop(fromKey),
      chooseTask: () => this.chooseTask(),
      test: () => (this.mode === 'results' && this.taskBytes ? this.runTests() : this.chooseTask()),
      back: () => this.back(),
      share: () => this.share(),
      language: () => this.options.onLanguage(this.setup.emulator),
    };
    if (!(command in shared)) return false;
    await shared[command]();
    return true;
  }

  // The in-place input's accept and cancel buttons; Enter accepts (its default would
  // press the button of the message box it may open).
  protected wireInput(accept: () => void): void {
    this.el.accept.textContent = TX.common.Accept;
    this.el.cancel.textContent = TX.common.Cancel;
    this.el.accept.addEventListener('click', accept);
    this.el.cancel.addEventListener('click', () => this.endInput());
    this.el['input-text'].addEventListener('keydown', (e) => {
      if ((e as KeyboardEvent).key !== 'Enter') return;
      e.preventDefault();
      accept();
    });
  }

  // One painter per canvas: it keeps the context's font and colours between drawings.
  protected painter(canvas: HTMLCanvasElement): Painter {
    let painter = this.painters.get(canvas);
    if (!painter) this.painters.set(canvas, (painter = painterFor(canvas)));
    return painter;
  }

  // ---- showing ----

  // The live line says what the pictures show now; an ended run's message after it.
  protected speak(ending = ''): void {
    this.spoken.say(this.session.spoken() + (ending ? ' ' + ending : ''));
  }

  show(): void {
    this.root.hidden = false;
    this.layout();
    focusAsInput(this.root.querySelector<HTMLButtonElement>('.menu-title'));
  }

  protected isEnabled(command: C): boolean {
    return this.enabled[this.mode].includes(command);
  }

  protected setMode(mode: Mode): void {
    this.mode = mode;
    for (const [command, buttons] of this.commandButtons)
      for (const button of buttons) button.disabled = !this.isEnabled(command);
  }

  // The working screen is the page's room, as the desktop takes the display's
  // size, capped at 1280 × 1024.
  protected layout(): void {
    this.screenW = Math.max(800, Math.min(1280, window.innerWidth));
    this.screenH = Math.max(600, Math.min(1024, window.innerHeight));
    this.redrawAll();
    this.setMode(this.mode);
  }

  // The program's picture takes the room the page's parts leave under them
  // (gives back what they overflow, down to three quarters of its share), as
  // the desktop's window fills the screen's height; redraw draws it again at
  // its new height.
  protected fillWindow(redraw: () => void): void {
    if (this.root.hidden || this.el.machine?.hidden !== false) return;
    const room = Math.floor(window.innerHeight - this.root.getBoundingClientRect().bottom);
    const tall = this.tallPart + room;
    if (tall === this.tallPart) return;
    this.tallPart = tall;
    redraw();
  }

  protected pageWidth(): number {
    return Math.min(this.root.clientWidth || this.screenW, this.screenW);
  }

  protected showCaption(caption: string): void {
    const name = this.session.fileName();
    this.el.caption.textContent = caption + (name ? ' - ' + name : '');
    document.title = this.el.caption.textContent;
  }

  // ---- files ----

  protected async refuseReference(text: string): Promise<boolean> {
    if (!this.core.isReferenceExample(this.session.fileName())) return false;
    await message(text, 'error');
    return true;
  }

  // The save question before a command loses changes: false when cancelled.
  protected async askToSave(question: string = TX.common.NotSavedQuestion): Promise<boolean> {
    if (!this.session.modified() || this.session.isEmpty()) return true;
    const answer: Answer = await message(question, 'confirmation', ['yes', 'no', 'cancel']);
    if (answer === 'cancel') return false;
    if (answer === 'yes') return this.save();
    return true;
  }

  protected async openFile(): Promise<void> {
    if (!(await this.askToSave())) return;
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = this.setup.extension;
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      if (file) void this.openChosen(file, false);
    });
    input.click();
  }

  async openChosen(file: File, ask = true): Promise<void> {
    if (ask && !(await this.askToSave())) return;
    if (!file.name.toLowerCase().endsWith(this.setup.extension)) {
      await message(TX.common.BadFileName, 'error');
      return;
    }
    await this.openBytes(file.name, new Uint8Array(await file.arrayBuffer()));
  }

  // A damaged file gives the desktop's message and changes nothing.
  async openBytes(name: string, bytes: Uint8Array, keep = true): Promise<boolean> {
    if (!this.session.open(bytes, name)) {
      await message(fillName(TX.common.FileDamaged, name), 'error');
      return false;
    }
    if (keep) keepProgram(this.setup.storageKey, name, bytes);
    this.taskBytes = null;
    this.setMode('idle');
    this.redrawAll();
    return true;
  }

  protected async save(): Promise<boolean> {
    if (this.session.isEmpty()) return true;
    const name = this.session.fileName();
    if (!name) return this.saveAs();
    if (this.core.isReferenceExample(name)) {
      await message(TX.common.NoSavingReference, 'error');
      return false;
    }
    this.writeFile(name);
    return true;
  }

  protected async saveAs(): Promise<boolean> {
    if (this.session.isEmpty()) return true;
    const current = this.session.fileName();
    const ext = this.setup.extension;
    let name = await askName(TX.common.SaveFileTitle, current && !this.core.isReferenceExample(current) ? current : '',
      TX.common.Accept, TX.common.Cancel);
    if (name === null) return false;
    if (!name.toLowerCase().endsWith(ext)) name += ext;
    if (this.core.isReferenceExample(name)) {
      await message(TX.common.NoSavingReference, 'error');
      return false;
    }
    this.writeFile(name);
    return true;
  }

  // A program from a link opens as a file would, but new to this computer:
  // unsaved, and not kept as the program used last.
  async openLinked(name: string, bytes: Uint8Array): Promise<boolean> {
    if (!(await this.openBytes(name, bytes, false))) return false;
    this.session.markUnsaved();
    this.redrawAll();
    return true;
  }

  // The link to the program as "Записать" would write it, copied; shown in
  // the message too, for copying by hand when the browser refuses the clipboard.
  protected async share(): Promise<void> {
    const link = await programLink(location.href, this.setup.emulator, this.session.fileName(), this.session.bytes());
    const copied = await navigator.clipboard?.writeText(link).then(() => true, () => false) ?? false;
    await message(`${copied ? TX.common.ShareLinkCopied : TX.common.ShareLinkShown}\n${link}`, 'information');
  }

  get emulator(): Emulator {
    return this.setup.emulator;
  }

  // The program to keep over a language switch's reload, none when empty; an
  // input open is cancelled and a run stopped first, as Esc would.
  workInHand(): KeptWork | undefined {
    if (this.inputOpen()) this.endInput();
    if (this.session.running()) this.leave();
    if (this.session.isEmpty()) return undefined;
    return { name: this.session.fileName(), bytes: this.session.bytes(), modified: this.session.modified() };
  }

  // The work a language switch kept, back as it was: its bytes under its
  // name, unsaved when it had changes (the program used last stays as kept).
  async openKept(program: KeptWork): Promise<void> {
    if (!(await this.openBytes(program.name, program.bytes, false))) return;
    if (program.modified) this.session.markUnsaved();
    this.redrawAll();
  }

  private writeFile(name: string): void {
    this.session.setFileName(name);
    const bytes = this.session.bytes();
    download(name, bytes);
    this.session.markSaved();
    keepProgram(this.setup.storageKey, name, bytes);
    this.redrawAll();
  }

  protected async exit(): Promise<void> {
    if (!(await this.askToSave())) return;
    this.root.hidden = true;
    this.options.onExit();
  }

  // Esc stops at once; the menu's item asks first.
  protected async stop(fromEsc: boolean): Promise<void> {
    if (!this.session.running()) return;
    if (fromEsc || (await message(TX.common.StopQuestion, 'confirmation', ['yes', 'no'])) === 'yes') this.leave();
  }

  // ---- task testing ----

  protected async chooseTask(): Promise<void> {
    if (this.session.isEmpty()) {
      await message(TX.common.NoProgramToTest, 'error');
      return;
    }
    if (await this.refuseReference(this.setup.noTestReference)) return;
    const tasks = this.setup.tasks;
    const texts = await Promise.all(tasks.map(async (t) => this.setup.taskText(await fetchBytes(t.url))));
    const choice = await custom<File | number | null>('tasks', null, (dialog, close) => {
      dialog.innerHTML = `<h2></h2><ul class="task-list"></ul><div class="buttons"><label class="file-button"><input type="file" hidden><span></span></label><button class="no"></button></div>`;
      dialog.querySelector('h2')!.textContent = TX.common.ChooseTaskTitle;
      const list = dialog.querySelector('ul')!;
      tasks.forEach((task, i) => {
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.textContent = `${String(i + 1).padStart(3)}. ${texts[i]}`;
        button.dataset.task = task.name;
        button.addEventListener('click', () => close(i));
        item.append(button);
        list.append(item);
      });
      const file = dialog.querySelector<HTMLInputElement>('input[type=file]')!;
      file.accept = this.setup.taskExtension;
      dialog.querySelector('.file-button span')!.textContent = TX.common.OpenFileTitle + '…';
      dialog.querySelector('.file-button')!.setAttribute('tabindex', '0');
      dialog.querySelector('.file-button')!.addEventListener('keydown', (e) => {
        if ((e as KeyboardEvent).key === 'Enter' || (e as KeyboardEvent).key === ' ') file.click();
      });
      file.addEventListener('change', () => file.files?.[0] && close(file.files[0]));
      const no = dialog.querySelector<HTMLButtonElement>('.no')!;
      no.textContent = TX.common.Cancel;
      no.addEventListener('click', () => close(null));
    });
    if (choice === null) return;
    if (typeof choice === 'number') {
      this.taskName = tasks[choice].name;
      this.taskBytes = await fetchBytes(tasks[choice].url);
    } else {
      this.taskName = choice.name;
      this.taskBytes = new Uint8Array(await choice.arrayBuffer());
    }
    await this.runTests();
  }

  // A task of the site's own named by a link, tested as the task list would.
  async testLinkedTask(task: Bundled): Promise<void> {
    if (this.session.isEmpty()) {
      await message(TX.common.NoProgramToTest, 'error');
      return;
    }
    if (await this.refuseReference(this.setup.noTestReference)) return;
    this.taskName = task.name;
    this.taskBytes = await fetchBytes(task.url);
    await this.runTests();
  }

  protected async runTests(): Promise<void> {
    if (!this.taskBytes) return;
    if (this.session.running()) this.leave();
    const refusal = this.session.test(this.taskBytes, this.taskName, this.options.seed());
    if (refusal !== null) {
      await message(this.refusalText(refusal), 'error');
      return;
    }
    const report = this.session.lastTest();
    // F7 may come while an input is open: it closes as its cancel button does.
    if (this.inputOpen()) this.endInput();
    this.el.machine.hidden = true;
    this.el.results.hidden = false;
    this.el['task-text'].textContent = report.task;
    const count = this.session.testCount();
    const table = this.el['results-table'] as HTMLCanvasElement;
    const left = Math.floor(this.screenW / 15) - Math.floor(this.screenW / 24);
    sizeCanvas(table, this.pageWidth() - 2 * left, Math.round((0.55 - 0.03 * (10 - count)) * this.screenH));
    table.dataset.passed = String(report.passed);
    table.dataset.rows = JSON.stringify(report.rows);
    this.selectedRow = 0;
    this.drawResults(table, count, 0);
    showResultsTable(table, report);
    this.wireResults(table);
    this.setMode('results');
  }

  // A click on a results row, or Enter on the row the arrows chose, takes
  // that test's word to the emulator.
  private wireResults(table: HTMLCanvasElement): void {
    if (table.tabIndex === 0) return;
    table.tabIndex = 0;
    table.addEventListener('click', (e) => {
      if (this.mode !== 'results') return;
      const y = Math.floor((e.offsetY * table.height) / Math.max(1, table.clientHeight));
      void this.loadRow(this.session.testRowAt(y, table.height));
    });
    table.addEventListener('keydown', (e) => {
      const count = this.session.testCount();
      if (this.mode !== 'results' || count === 0) return;
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        const step = e.key === 'ArrowDown' ? 1 : -1;
        this.selectedRow = this.selectedRow === 0 ? 1 : Math.min(count, Math.max(1, this.selectedRow + step));
        this.drawResults(table, count, this.selectedRow);
        table.dataset.selected = String(this.selectedRow);
      } else if (e.key === 'Enter' && this.selectedRow > 0) {
        void this.loadRow(this.selectedRow);
      } else {
        return;
      }
      e.preventDefault();
      e.stopPropagation();
    });
  }

  // A results row's hint after the status text, in the status place.
  protected appendHint(status: HTMLElement): void {
    const hint = this.session.hint();
    if (!hint) return;
    const span = document.createElement('span');
    span.className = 'row-hint';
    span.textContent = hint;
    span.style.marginLeft = '2em';
    span.style.fontWeight = 'normal';
    status.append(span);
  }

  // The row's word goes in and testing is left as Esc leaves it, or the word
  // input's refusal is shown and the results stay.
  private async loadRow(row: number): Promise<void> {
    const load = this.session.loadTestRow(row);
    if (load.kind === 'refused') await message(load.message, 'error');
    if (load.kind === 'loaded') this.back();
  }

  protected back(): void {
    this.el.results.hidden = true;
    this.el.machine.hidden = false;
    this.taskBytes = null;
    this.setMode('idle');
    this.redrawAll();
  }

  // The help box: the core's caption and lines for a help mode.
  protected async help(mode: number): Promise<void> {
    await showHelp(this.core, mode);
  }

  // The keys: F-keys, Ctrl+O and Ctrl+S (the Russian layout's letters too);
  // Esc cancels an input, goes back from the results or stops a run;
  // Backspace outside a text steps back during a run, else restores the word.
  private onKey(e: KeyboardEvent): void {
    const inText = e.target instanceof HTMLInputElement || e.target instanceof HTMLTextAreaElement;
    const keys = this.setup.keys;
    const letter = e.key.toLowerCase();
    let command: C | KeyCommand | undefined = keys[e.key];
    if (e.ctrlKey && !e.altKey && (letter === 'o' || letter === layoutLetter.o)) command = keys['Ctrl+O'];
    if (e.ctrlKey && !e.altKey && (letter === 's' || letter === layoutLetter.s)) command = keys['Ctrl+S'];
    if (e.key === 'Escape') {
      if (this.mode === 'input') {
        e.preventDefault();
        this.endInput();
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
    if (!this.isEnabled(command as C)) return;
    void this.dispatch(command as C, true);
  }
}
