// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator's page: the window's word display and rule list drawn by
// the core, its menus, keys, inputs, program editor, the transformation
// sequence, files, the text report and task testing. The page routes events
// and draws; what a command does is the core's.
import type { Core, MarkovSession } from '@core/core.mjs';
import { TX } from './core_texts';
import { sizeCanvas } from './painter';
import { message } from './dialogs';
import { bundledMarkovTasks } from './bundled';
import { openMarkovEditor } from './editor';
import { forgetProgram } from './storage';
import { downloadReport } from './report';
import { helpButton } from './help';
import { EmulatorPage, type PageOptions } from './emulator_page';
import { arrowsOn, namePicture } from './accessible';

// The commands the page has: all the window's, and the link to the program.
const commands = ['new', 'open', 'save', 'saveAs', 'report', 'share', 'exit', 'word', 'program', 'notes', 'run', 'step',
  'stepBack', 'stop', 'sequence', 'restore', 'chooseTask', 'test', 'back', 'help', 'language'] as const;
type Command = typeof commands[number];

const keys: Record<string, Command> = {
  F1: 'help', F4: 'word', F5: 'program', F7: 'test', F8: 'step', F9: 'run', 'Ctrl+O': 'open', 'Ctrl+S': 'save',
};

const storageKey = 'markov.res';

// The text with a word joiner (U+2060) between every two characters that are
// not spaces: the memo wraps it at spaces only, never inside a token such as
// "(100,11)->" (a token longer than a line still breaks).
const breakAtSpacesOnly = (text: string) => text.replace(/(?<=\S)(?=\S)/gu, '\u2060');

export class MarkovPage extends EmulatorPage<Command, MarkovSession> {
  private rows = 16;
  private sequenceShown = false;  // the memo shows the sequence of the run in progress

  constructor(core: Core, options: PageOptions) {
    super(core, options, new core.MarkovSession(), {
      rootId: 'markov', extension: '.mar', taskExtension: '.mrt', storageKey, tasks: bundledMarkovTasks,
      emulator: 'markov', commands, keys, taskText: (bytes) => core.markovTaskText(bytes),
      noTestReference: TX.markov.NoTestReference,
    });
    this.buildMenus();
    this.showSequenceItem();
    this.root.querySelector('.menus')!.append(helpButton(core, 2));
    this.elements(['caption', 'machine', 'word-label', 'word', 'input', 'input-text', 'accept', 'cancel', 'title',
      'rules', 'notes-box', 'notes-label', 'notes', 'results', 'task-text', 'results-table'], 'm-');
    this.root.querySelector('#m-results')!.append(this.commandButton('back', TX.common.MarkovMenuBackToProgram));
    this.el['word-label'].textContent = TX.markov.WordLabel;
    this.el['notes-label'].textContent = TX.common.NotesLabel;
    namePicture(this.el.word, TX.markov.WordLabel, this.spoken.element);
    namePicture(this.el.rules, TX.common.EditorProgramLabel, this.spoken.element);
    this.el.notes.setAttribute('aria-labelledby', 'm-notes-label');
    this.wireInput(() => void this.acceptInput());
    // The arrows scroll the list as a click on its bottom or top row does.
    arrowsOn(this.el.rules, (arrow) => {
      const canvas = this.el.rules as HTMLCanvasElement;
      const y = arrow === 'ArrowDown' ? canvas.clientHeight - 1 : arrow === 'ArrowUp' ? 1 : -1;
      if (y < 0 || this.inputKind === 2 || !this.session.rulesClick(y, canvas.clientHeight, this.rows)) return false;
      this.drawRules();
      return true;
    });
    // The bottom row scrolls the list one rule down, the top row one up.
    this.el.rules.addEventListener('click', (e) => {
      if (this.inputKind === 2) return;
      const canvas = this.el.rules as HTMLCanvasElement;
      if (this.session.rulesClick((e as MouseEvent).offsetY, canvas.clientHeight, this.rows)) this.drawRules();
    });
  }

  // ---- showing ----

  private memoHasLines(): boolean {
    return this.session.notes().length > 0 || this.sequenceShown || this.inputKind === 2;
  }

  protected redrawAll(): void {
    const metrics = this.core.markovMetrics(this.screenW, this.screenH);
    this.root.style.setProperty('--font', `${metrics.fontSize}pt`);
    this.drawWord();
    this.drawRules();
    this.showMemo();
    this.showCaption(TX.markov.Caption);
    this.fillWindow(() => this.drawRules());
  }

  private drawWord(): void {
    const word = this.el.word as HTMLCanvasElement;
    const layout = this.session.wordLayout(this.screenW, this.screenH);
    sizeCanvas(word, Math.min(layout.width, this.pageWidth() - layout.left - 24), layout.height);
    this.session.drawWord(this.painter(word), word.width, word.height, this.screenW, this.screenH);
    word.dataset.word = this.session.currentWord();
    this.speak();
  }

  // The whole list; during a run the rule found is then marked.
  private drawRules(): void {
    const memo = this.memoHasLines();
    const layout = this.session.rulesLayout(this.screenW, this.screenH, memo);
    this.rows = layout.rows;
    const rules = this.el.rules as HTMLCanvasElement;
    sizeCanvas(rules, Math.min(layout.width, this.pageWidth() - 24),
      Math.max(Math.round(layout.height * 0.75), layout.height + this.tallPart));
    rules.style.marginLeft = `${Math.max(0, Math.min(layout.left, this.pageWidth() - 24 - rules.width))}px`;
    const p = this.painter(rules);
    this.session.drawRules(p, rules.width, rules.height, this.screenW, this.screenH, memo, false);
    if (this.session.running()) this.session.drawRules(p, rules.width, rules.height, this.screenW, this.screenH, memo, true);
    rules.dataset.top = String(this.session.topRow());
    this.showTitle();
  }

  private showTitle(text?: string): void {
    const title = this.session.title(this.screenW, this.screenH);
    const el = this.el.title;
    el.textContent = text ?? title.text;
    el.style.fontSize = `${title.fontSize}pt`;
    el.classList.toggle('running', title.bold);
    el.dataset.rule = String(this.session.currentRule());
    this.appendHint(el);
  }

  // After a step: the rows of the rule found and the one before, the whole
  // list when it scrolled, and the word (a continuous run draws it once at its
  // end: the browser shows nothing between the steps of one task).
  private afterStep(scrolled: boolean, word = true): void {
    if (scrolled) {
      this.drawRules();
    } else {
      const rules = this.el.rules as HTMLCanvasElement;
      this.session.drawRules(this.painter(rules), rules.width, rules.height, this.screenW, this.screenH,
        this.memoHasLines(), true);
      this.showTitle();
    }
    if (word) this.drawWord();
  }

  // The memo: the notes, or during a run with the sequence display the
  // transformation sequence, following the newest step unless scrolled up.
  private showMemo(): void {
    const memo = this.el.notes as HTMLTextAreaElement;
    if (this.sequenceShown) {
      const follow = memo.scrollTop + memo.clientHeight >= memo.scrollHeight - 2;
      memo.value = breakAtSpacesOnly(this.session.log());
      if (follow) memo.scrollTop = memo.scrollHeight;
    } else if (this.inputKind !== 2) {
      memo.value = this.session.notes().join('\n');
    }
    memo.classList.toggle('sequence', this.sequenceShown);
    this.el['notes-label'].hidden = this.sequenceShown;
    this.el['notes-box'].hidden = !this.memoHasLines();
    this.fillWindow(() => this.drawRules());
  }

  // ---- commands ----

  protected async command(command: Command, fromKey = false): Promise<void> {
    if (!this.isEnabled(command) || (await this.sharedCommand(command, fromKey))) return;
    switch (command) {
      case 'new': return this.newProgram();
      case 'report': return void (await downloadReport(this.session.fileName(), () => this.session.report()));
      case 'word': return this.beginInput(1);
      case 'program': return this.editProgram();
      case 'notes': return this.editNotes();
      case 'run': return this.run();
      case 'step': return this.step();
      case 'stepBack': return this.stepBack();
      case 'sequence': return this.toggleSequence();
      case 'restore':
        this.session.restoreWord();
        return this.drawWord();
      // The menu's item shows what the emulator is; F1 the keys of the present mode.
      case 'help':
        return this.help(!fromKey ? 2 : 4 + (this.session.running() ? 1 : 0) + (this.mode === 'results' ? 2 : 0));
    }
  }

  private async newProgram(): Promise<void> {
    if (!(await this.askToSave())) return;
    this.session.newProgram();
    forgetProgram(storageKey);
    this.redrawAll();
  }

  private async editProgram(): Promise<void> {
    if (await this.refuseReference(TX.markov.NoEditReference)) return;
    if (await openMarkovEditor(this.session, this.core.markovEditorHelp())) this.redrawAll();
  }

  private async editNotes(): Promise<void> {
    if (await this.refuseReference(TX.markov.NoEditReference)) return;
    this.beginInput(2);
  }

  // The sequence item's caption says what choosing it will do.
  private showSequenceItem(): void {
    for (const button of this.commandButtons.get('sequence')!)
      button.textContent = TX.common[this.session.sequenceItem()];
  }

  private toggleSequence(): void {
    const show = this.session.toggleSequence();
    this.showSequenceItem();
    if (!this.session.running()) return;
    this.sequenceShown = show;
    this.drawRules();
    this.drawWord();
    this.showMemo();
  }

  // ---- in-place inputs: 1 the initial word, 2 the notes ----

  private beginInput(kind: 1 | 2): void {
    if (this.mode !== 'idle') return;
    // The word being edited is the initial word.
    if (kind === 1) this.session.restoreWord();
    // The notes' box is shown before its memo takes the focus.
    if (kind === 2) this.el['notes-box'].hidden = false;
    this.openInput(kind, kind === 1 ? this.el.word : null, this.session.initialWord());
    if (kind === 2) {
      this.drawRules();
      this.showMemo();
    }
  }

  private async acceptInput(): Promise<void> {
    const text = this.el['input-text'] as HTMLInputElement;
    if (this.inputKind === 2) return this.acceptNotes();
    const { error, text: shown } = this.session.setWord(text.value);
    text.value = shown;
    if (error !== null) {
      await message(error, 'error');
      text.focus();
      return;
    }
    this.endInput();
  }

  protected afterInput(): void {
    this.el.word.hidden = false;
  }

  // ---- execution ----

  private async enter(stepMode: boolean): Promise<boolean> {
    const refusal = this.session.begin(stepMode);
    if (refusal !== null) {
      await message(TX.markov[refusal], 'error');
      return false;
    }
    this.setMode('exec');
    this.sequenceShown = this.session.showsSequence();
    this.drawRules();
    this.showMemo();
    return true;
  }

  // A run takes no input until it ends (at most 500 steps), redrawing the
  // rule list after every step; the word and the sequence display take the
  // run's end.
  private async run(): Promise<void> {
    if (this.session.running()) this.session.continueAsRun();
    else if (!(await this.enter(false))) return;
    do {
      this.afterStep(this.session.runFind(this.rows), false);
      this.session.runApply();
    } while (!this.session.runEnded());
    this.drawWord();
    this.showMemo();
    await this.reportEnd();
    this.leave();
  }

  // The first step only marks the rule found; every later one applies it.
  private async step(): Promise<void> {
    let scrolled: boolean;
    if (this.session.running()) {
      scrolled = this.session.step(this.rows);
    } else {
      if (!(await this.enter(true))) return;
      scrolled = this.session.findFirst(this.rows);
    }
    this.afterStep(scrolled);
    this.showMemo();
    if (this.session.end() === null) return;
    await this.reportEnd();
    this.leave();
  }

  // The total stays in the title while its message is up.
  private async reportEnd(): Promise<void> {
    const end = this.session.end();
    if (end === null) return;
    this.drawWord();
    if (end.totalInTitle) this.showTitle(TX.common.TotalSteps + this.session.stepCount());
    this.speak(TX.markov[end.message]);
    await message(TX.markov[end.message], 'information');
  }

  protected leave(): void {
    this.sequenceShown = false;
    this.session.leave();
    this.setMode('idle');
    this.redrawAll();
  }

  // Back at the start of a step-by-step run, the run ends and the initial word comes back.
  private stepBack(): void {
    const back = this.session.stepBack(this.rows);
    if (back === 'nothing') return;
    if (back === 'left') {
      this.leave();
      this.session.restoreWord();
      this.drawWord();
      return;
    }
    this.drawRules();
    this.drawWord();
    this.showMemo();
  }

  // ---- task testing ----

  protected refusalText(refusal: string): string {
    return refusal === 'no-program' ? TX.common.NoProgramToTest : refusal.slice(refusal.indexOf(':') + 1);
  }

  protected drawResults(table: HTMLCanvasElement, count: number, selected: number): void {
    this.session.drawResults(this.painter(table), table.width, table.height, this.screenW, this.screenH, count,
      selected);
  }

  protected showStatus(): void {
    this.showTitle();
  }
}

export { storageKey as markovStorageKey };
