// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program editors, modal over the page: a grid of texts of 50 rows, keys
// that move rows (the core does the moving), accepting checked by the core
// with its messages, and cancelling. The Turing editor's grid is the state table in
// the cell notation; the Markov editor's the rules: left part, type, right
// part and comment.
import type { MarkovSession, Refusal, TuringSession } from '@core/core.mjs';
import { TX } from './core_texts';
import { custom, layoutLetter, message } from './dialogs';

const Rows = 50;
const CtrlO = 15, CtrlY = 25;  // the characters of Ctrl+O and Ctrl+Y
let helpShown = true;  // the editors' help pane

interface GridEditor {
  className: string;
  headers: string[] | null;                 // the columns' headings, or none
  rowLabel: (row: number) => string;
  columnClass: (column: number) => string;  // '' or a class of the column's cells
  ariaLabel: (row: number, column: number) => string;
  cells: string[][];
  helpLines: string[];
  accept: (cells: string[][]) => Refusal | null;
  // A key in a cell: the grid's new texts, or null when the key is not the editor's.
  key: (e: KeyboardEvent, cells: string[][], row: number, column: number) => string[][] | null;
  // The text of a cell typed into: the grid's new texts, or null.
  typed: (cells: string[][], row: number, column: number, input: HTMLInputElement) => string[][] | null;
}

function openGridEditor(grid: GridEditor): Promise<boolean> {
  return custom<boolean>('editor ' + grid.className, false, (dialog, close) => {
    dialog.innerHTML = `<h2></h2><div class="grid-box"><table class="grid"><thead></thead><tbody></tbody></table></div>
      <ul class="editor-help"></ul><div class="buttons"><button class="ok"></button><button class="no"></button></div>`;
    dialog.querySelector('h2')!.textContent = TX.common.EditorTitle;
    const columns = grid.cells[0].length;
    if (grid.headers) {
      const head = document.createElement('tr');
      head.append(document.createElement('th'));
      grid.headers.forEach((text, i) => {
        const th = document.createElement('th');
        th.textContent = text;
        th.className = grid.columnClass(i + 1);
        head.append(th);
      });
      dialog.querySelector('thead')!.append(head);
    }
    const body = dialog.querySelector('tbody')!;
    const inputs: HTMLInputElement[][] = [];
    for (let row = 1; row <= Rows; ++row) {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.textContent = grid.rowLabel(row);
      tr.append(th);
      const line: HTMLInputElement[] = [];
      for (let column = 1; column <= columns; ++column) {
        const td = document.createElement('td');
        const input = document.createElement('input');
        input.spellcheck = false;
        input.dataset.row = String(row);
        input.dataset.column = String(column);
        input.setAttribute('aria-label', grid.ariaLabel(row, column));
        td.className = grid.columnClass(column);
        td.append(input);
        tr.append(td);
        line.push(input);
      }
      inputs.push(line);
      body.append(tr);
    }
    const fill = (cells: string[][]) => cells.forEach((row, r) => row.forEach((text, c) => (inputs[r][c].value = text)));
    const read = () => inputs.map((line) => line.map((input) => input.value));
    fill(grid.cells);
    const help = dialog.querySelector<HTMLElement>('.editor-help')!;
    help.hidden = !helpShown;
    for (const line of grid.helpLines) {
      const item = document.createElement('li');
      item.textContent = line;
      help.append(item);
    }

    // F1 hides and shows the help pane, as its last line says; the choice
    // holds for the editors opened later.
    dialog.addEventListener('keydown', (e) => {
      if (e.key !== 'F1') return;
      helpShown = !helpShown;
      help.hidden = !helpShown;
    });
    body.addEventListener('keydown', (e) => {
      const target = e.target as HTMLInputElement;
      const row = Number(target.dataset.row), column = Number(target.dataset.column);
      const cells = grid.key(e, read(), row, column);
      if (cells) {
        e.preventDefault();
        fill(cells);
        return;
      }
      const moves: Record<string, number> = { ArrowUp: -1, ArrowDown: 1, Enter: 1 };
      if (moves[e.key]) {
        e.preventDefault();
        inputs[Math.min(Rows - 1, Math.max(0, row - 1 + moves[e.key]))][column - 1].focus();
        return;
      }
      // Right at the end of a cell's text and Left at its start go on to the
      // neighbouring cell of the row, as the text would read on.
      const plain = !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey;
      const caret = target.selectionStart === target.selectionEnd ? target.selectionStart : null;
      const step = e.key === 'ArrowRight' && caret === target.value.length ? 1
        : e.key === 'ArrowLeft' && caret === 0 ? -1 : 0;
      if (plain && step && column + step >= 1 && column + step <= columns) {
        e.preventDefault();
        const next = inputs[row - 1][column - 1 + step];
        next.focus();
        const at = step > 0 ? 0 : next.value.length;
        next.setSelectionRange(at, at);
      }
    });
    body.addEventListener('input', (e) => {
      const target = e.target as HTMLInputElement;
      const cells = grid.typed(read(), Number(target.dataset.row), Number(target.dataset.column), target);
      if (cells) fill(cells);
    });
    const ok = dialog.querySelector<HTMLButtonElement>('.ok')!;
    const no = dialog.querySelector<HTMLButtonElement>('.no')!;
    ok.textContent = TX.common.Accept;
    no.textContent = TX.common.EditorCancel;
    no.addEventListener('click', () => close(false));
    ok.addEventListener('click', async () => {
      const refusal = grid.accept(read());
      if (refusal === null) {
        close(true);
        return;
      }
      fill(refusal.cells);
      await message(refusal.message, 'error');
      inputs[refusal.row - 1][refusal.column - 1].focus();
    });
    setTimeout(() => inputs[0][0].focus());
  });
}

// Ctrl+O and Ctrl+Y (the Russian layout's letters too): insert, delete.
function rowKey(e: KeyboardEvent): number {
  if (!e.ctrlKey) return 0;
  const key = e.key.toLowerCase();
  return key === 'o' || key === layoutLetter.o ? CtrlO : key === 'y' || key === layoutLetter.y ? CtrlY : 0;
}

// The state table in the cell notation, Ctrl+O and Ctrl+Y to insert and
// delete a state (the core renumbers).
export function openEditor(session: TuringSession, helpLines: string[]): Promise<boolean> {
  const symbols = '^' + session.symbols();
  const count = symbols.length;
  return openGridEditor({
    className: 'turing-editor',
    headers: [...symbols, TX.turing.EditorNotesHeader],
    rowLabel: (row) => 'q' + row,
    columnClass: (column) => (column > count ? 'comment' : ''),
    ariaLabel: (row, column) => `q${row} ${column <= count ? symbols[column - 1] : TX.turing.EditorNotesHeader.trim()}`,
    cells: session.editorCells(),
    helpLines,
    accept: (cells) => session.acceptEditor(cells),
    key: (e, cells, row) => {
      const key = rowKey(e);
      return key ? session.moveStates(cells, count, row, key === CtrlO) : null;
    },
    // A space typed at the end of a cell is dropped at once.
    typed: (_cells, _row, column, input) => {
      if (column <= count && input.value.endsWith(' ')) input.value = input.value.trimEnd();
      return null;
    },
  });
}

// The rules: the type column shows " --> ", " |-> " or nothing, and any key
// typed there steps it on (a row with text never becomes free); text typed in
// a row without a type makes it an ordinary rule. Ctrl+O and Ctrl+Y insert and
// delete a row.
export function openMarkovEditor(session: MarkovSession, helpLines: string[]): Promise<boolean> {
  const typeColumn = 2;
  return openGridEditor({
    className: 'markov-editor',
    headers: null,
    rowLabel: (row) => String(row).padStart(2, '\u2007'),
    columnClass: (column) => ['', 'part', 'type', 'part', 'comment'][column],
    ariaLabel: (row, column) => `${row}.${column}`,
    cells: session.editorCells(),
    helpLines,
    accept: (cells) => session.acceptEditor(cells),
    key: (e, cells, row, column) => {
      const key = rowKey(e);
      if (key) return session.editorKey(cells, key, row, column);
      if (column === typeColumn && !e.ctrlKey && !e.altKey && (e.key.length === 1 || e.key === 'Backspace' || e.key === 'Delete'))
        return session.editorKey(cells, e.key.length === 1 ? e.key.charCodeAt(0) : 8, row, column);
      return null;
    },
    typed: (cells, row, column) => session.editorKeyUp(cells, row, column),
  });
}
