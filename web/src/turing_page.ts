// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator's page: the window's pictures drawn by the core, its
// menus and tool buttons, keys, inputs, program editor, files and task testing.
// The page routes events and draws; what a command does is the core's.
import type { CommonTextName, Core, TuringSession } from '@core/core.mjs';
import { TX } from './core_texts';
import { sizeCanvas } from './painter';
import { message } from './dialogs';
import { bundledTasks } from './bundled';
import { forgetProgram } from './storage';
import { openEditor } from './editor';
import { saveReport } from './report';
import { helpButton } from './help';
import { EmulatorPage, type Mode, type PageOptions } from './emulator_page';
import { arrowsOn, namePicture } from './accessible';
import { DiagramPanel } from './diagram_panel';

// The commands the page has: the window's, and the link to the program.
const commands = ['new', 'open', 'save', 'saveAs', 'report', 'share', 'exit', 'word', 'alphabet', 'program', 'notes',
  'removeEmptyRows', 'run', 'step', 'stepBack', 'stop', 'restore', 'diagram', 'chooseTask', 'test', 'back', 'help', 'language'] as const;
type Command = typeof commands[number];

// The keys of the commands.
const keys: Record<string, Command> = {
  F1: 'help', F4: 'word', F5: 'program', F7: 'test', F8: 'step', F9: 'run', F11: 'diagram', 'Ctrl+O': 'open', 'Ctrl+S': 'save',
};

// The five tool buttons: what each does, and its glyph.
const tools: [Command, string, CommonTextName][] = [['word', '✎', 'ToolEditWord'], ['program', '▦', 'ToolEditProgram'],
  ['run', '▶', 'ToolRun'], ['step', '»', 'ToolStep'], ['restore', '↶', 'ToolRestoreWord']];

export type { PageOptions };

export class TuringPage extends EmulatorPage<Command, TuringSession> {
  private rows = 15;
  private ranOnce = false;  // button 5 restores the tape's initial state once a run has ended
  private readonly diagram: DiagramPanel;

  constructor(core: Core, options: PageOptions) {
    super(core, options, new core.TuringSession(), {
      rootId: 'turing', extension: '.trn', taskExtension: '.trt', storageKey: 'turing.res', tasks: bundledTasks,
      emulator: 'turing', commands, keys, taskText: (bytes) => core.taskText(bytes), noTestReference: TX.turing.NoChoosingReference,
    });
    this.diagram = new DiagramPanel(core, this.session, () => this.session.fileName());
    this.build();
    this.root.append(this.diagram.element);
  }

  // ---- building the page ----

  private build(): void {
    this.buildMenus();
    this.root.querySelector('#results')!.append(this.commandButton('back', TX.common.MenuBackToProgram));
    const toolBar = this.root.querySelector<HTMLElement>('#tools')!;
    tools.forEach(([command, glyph, hint]) => {
      const button = this.commandButton(command, glyph, true);
      button.title = TX.common[hint];
      button.setAttribute('aria-label', TX.common[hint]);
      toolBar.append(button);
    });
    toolBar.append(helpButton(this.core, 1));
    this.elements(['alphabet-label', 'tape-label', 'alphabet', 'tape', 'status', 'program', 'notes-label', 'notes',
      'input', 'input-text', 'accept', 'cancel', 'machine', 'results', 'task-text', 'results-table', 'caption']);
    this.el['alphabet-label'].textContent = TX.turing.AlphabetLabel;
    this.el['tape-label'].textContent = TX.turing.TapeLabel;
    this.el['notes-label'].textContent = TX.common.NotesLabel;
    namePicture(this.el.alphabet, TX.turing.AlphabetLabel);
    namePicture(this.el.tape, TX.turing.TapeLabel, this.spoken.element);
    namePicture(this.el.program, TX.common.EditorProgramLabel, this.spoken.element);
    this.el.notes.setAttribute('aria-labelledby', 'notes-label');
    this.wireInput(() => void this.acceptInput());
    this.el.tape.addEventListener('click', (e) => {
      const cell = Math.floor((e as MouseEvent).offsetX / this.core.metrics(this.screenW, this.screenH).cellWidth);
      if (this.mode === 'idle' && this.session.tapeClick(cell)) this.drawTape();
    });
    // The arrows on the tape move its window as a click on its end cells does;
    // on the program they scroll it as the wheel does.
    arrowsOn(this.el.tape, (arrow) => {
      const cell = arrow === 'ArrowLeft' ? 0 : arrow === 'ArrowRight' ? this.core.metrics(this.screenW, this.screenH).visibleCells - 1 : -1;
      if (cell < 0 || this.mode !== 'idle' || !this.session.tapeClick(cell)) return false;
      this.drawTape();
      return true;
    });
    arrowsOn(this.el.program, (arrow) => {
      const delta = arrow === 'ArrowDown' ? 1 : arrow === 'ArrowUp' ? -1 : 0;
      if (delta === 0 || this.mode !== 'idle' || !this.session.programScroll(delta, this.rows)) return false;
      this.drawProgram();
      return true;
    });
    this.el.program.addEventListener('wheel', (e) => {
      if (this.mode !== 'idle') return;
      e.preventDefault();
      if (this.session.programScroll(Math.sign((e as WheelEvent).deltaY), this.rows)) this.drawProgram();
    });
    this.el.program.addEventListener('click', (e) => {
      if (this.mode !== 'idle') return;
      if (this.session.programClick((e as MouseEvent).offsetY, this.el.program.clientHeight, this.rows)) this.drawProgram();
    });
  }

  // ---- showing ----

  protected setMode(mode: Mode): void {
    super.setMode(mode);
    const toolButton = (command: Command) => this.commandButtons.get(command)!.find((b) => b.classList.contains('tool'))!;
    tools.forEach(([command], i) => (toolButton(command).disabled = !this.core.toolButtonOn('turing', mode, i + 1)));
    // Button 5 steps back in execution mode.
    toolButton('restore').title = mode === 'exec' ? TX.common.StepBackHint : this.ranOnce ? TX.turing.RestoreTapeHint : TX.common.ToolRestoreWord;
  }

  private hasNotes(): boolean {
    return this.session.notes().length > 0;
  }

  protected redrawAll(): void {
    document.documentElement.style.setProperty('--font', `${this.core.metrics(this.screenW, this.screenH).fontSize}pt`);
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
    this.showCaption(TX.turing.Caption);
    this.fillWindow(() => this.drawProgram());
  }

  private drawTape(prepare = false): void {
    const tape = this.el.tape as HTMLCanvasElement;
    this.session.drawTape(this.painter(tape), tape.width, tape.height, this.screenW, this.screenH, prepare);
    this.speak();
  }

  private drawProgram(): void {
    const m = this.core.metrics(this.screenW, this.screenH);
    const notes = this.hasNotes();
    this.rows = notes ? m.rowsWithNotes : m.rows;
    const bounds = this.session.programBounds(this.screenW, this.screenH, this.pageWidth(), notes);
    const program = this.el.program as HTMLCanvasElement;
    // The page is shorter than the desktop's window: the rows share less height.
    const share = Math.round(this.screenH * (notes ? 0.36 : 0.5));
    sizeCanvas(program, bounds.width, Math.max(Math.round(share * 0.75), share + this.tallPart));
    program.style.marginLeft = `${bounds.left}px`;
    const p = this.painter(program);
    this.session.drawProgram(p, program.width, program.height, this.screenW, this.screenH, this.rows, false);
    if (this.session.running())
      this.session.drawProgram(p, program.width, program.height, this.screenW, this.screenH, this.rows, true);
    this.showStatus();
    this.el.status.classList.toggle('running', this.session.running());
    this.diagram.follow();
  }

  // After a step: the cells it changed and the tape, the whole view when it scrolled.
  private afterStep(scrolled: boolean): void {
    if (scrolled) {
      this.drawProgram();
    } else {
      const program = this.el.program as HTMLCanvasElement;
      this.session.drawProgram(this.painter(program), program.width, program.height, this.screenW, this.screenH,
        this.rows, true);
      this.showStatus();
      this.diagram.follow();
    }
    this.drawTape();
  }

  // ---- commands ----

  // fromKey: the command came from its key (Esc stops without asking, F1 gives the keys' help).
  protected async command(command: Command, fromKey = false): Promise<void> {
    if (!this.isEnabled(command) || (await this.sharedCommand(command, fromKey))) return;
    switch (command) {
      case 'new': return this.newProgram();
      case 'report': return saveReport(this.core, 'turing', this.session.bytes(), this.session.fileName());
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
      case 'restore':
        if (this.mode === 'exec') return this.stepBack();
        this.session.restoreWord();
        return this.drawTape();
      // The menu's item shows what the emulator is; F1 the keys of the present mode.
      case 'diagram': return this.diagram.toggle();
      case 'help': return this.help(!fromKey ? 1 : this.mode === 'results' ? 6 : this.mode === 'exec' ? 5 : 3);
    }
  }

  private async newProgram(): Promise<void> {
    if (!(await this.askToSave())) return;
    this.beginInput(3);
  }

  private async editAlphabet(): Promise<void> {
    if (await this.refuseReference(TX.turing.NoEditingAlphabetReference)) return;
    if (!(await this.askToSave(TX.turing.AlphabetQuestion))) return;
    this.beginInput(1);
  }

  private async editProgram(): Promise<void> {
    if (await this.refuseReference(TX.turing.NoEditingReference)) return;
    const help = this.core.help(1);
    if (await openEditor(this.session, help.editor)) this.redrawAll();
  }

  private async editNotes(): Promise<void> {
    if (await this.refuseReference(TX.turing.NoEditingReference)) return;
    this.beginInput(4);
  }

  // ---- in-place inputs: 1 alphabet, 2 initial word, 3 alphabet of a new program, 4 notes ----

  private beginInput(kind: number): void {
    if (kind === 2 && this.mode !== 'idle') return;
    // The notes' box is shown before its memo takes the focus.
    if (kind === 4) this.el['notes-label'].parentElement!.hidden = false;
    this.openInput(kind, kind === 4 ? null : this.el[kind === 2 ? 'tape' : 'alphabet'],
      kind === 1 ? this.session.symbols() : kind === 2 ? this.session.initialWord() : '');
    if (kind === 3) this.el.machine.classList.add('new-program');
  }

  private async acceptInput(): Promise<void> {
    const text = this.el['input-text'] as HTMLInputElement;
    const kind = this.inputKind;
    if (kind === 4) return this.acceptNotes();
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
    if (kind === 3) forgetProgram('turing.res');
    this.endInput();
  }

  protected afterInput(): void {
    this.el.alphabet.hidden = false;
    this.el.tape.hidden = false;
    this.el.machine.classList.remove('new-program');
  }

  // ---- execution ----

  private async enter(): Promise<boolean> {
    const refusal = this.session.begin();
    if (refusal !== null) {
      this.drawProgram();
      await message(TX.turing[refusal], 'error');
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
    let step;
    do {
      step = this.session.step(this.rows);
      this.afterStep(step.scrolled);
    } while (!step.ended);
    await this.reportStop();
  }

  private async step(): Promise<void> {
    if (!this.session.running()) {
      if (!(await this.enter())) return;
      this.drawProgram();
      this.drawTape();
      return;
    }
    const step = this.session.step(this.rows);
    this.afterStep(step.scrolled);
    if (step.ended) await this.reportStop();
  }

  private async reportStop(): Promise<void> {
    const ending = this.session.ending();
    if (ending.total !== null) {
      this.el.status.textContent = ending.total;
      this.el.status.classList.remove('running');
    }
    this.speak(TX.turing[ending.message]);
    await message(TX.turing[ending.message], 'information');
    this.leave();
  }

  protected leave(): void {
    this.session.leave();
    this.ranOnce = true;
    this.setMode('idle');
    this.drawProgram();
    this.drawTape();
  }

  private stepBack(): void {
    const done = this.session.stepBack(this.rows);
    if (done === 'not-running') return;
    if (done === 'left') return this.leave();
    this.afterStep(done === 'scrolled');
  }

  // ---- task testing ----

  protected refusalText(refusal: string): string {
    const [kind, detail] = [refusal.slice(0, refusal.indexOf(':') + 1 || refusal.length), refusal.slice(refusal.indexOf(':') + 1)];
    return kind === 'no-program' ? TX.common.NoProgramToTest
      : kind === 'alphabet:' ? this.session.alphabetMismatch(detail) ?? detail
      : detail;
  }

  protected drawResults(table: HTMLCanvasElement, count: number, selected: number): void {
    const m = this.core.metrics(this.screenW, this.screenH);
    this.session.drawResults(this.painter(table), table.width, table.height, m.fontSize, count, selected);
  }

  protected showStatus(): void {
    this.el.status.textContent = this.session.statusLine();
    this.appendHint(this.el.status);
  }
}
