// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program editor, modal over the page: the state table as a grid of
// texts in the cell notation, Ctrl+O and Ctrl+Y to insert and delete a state
// (the core renumbers), "Ввод" checked by the core with its messages.
import type { TuringSession } from '@core/core.mjs';
import { T } from './texts';
import { custom, message } from './dialogs';

export function openEditor(session: TuringSession, helpLines: string[]): Promise<boolean> {
  const symbols = '^' + session.symbols();
  const count = symbols.length;
  return custom<boolean>('editor', false, (dialog, close) => {
    dialog.innerHTML = `<h2></h2><div class="grid-box"><table class="grid"><thead><tr><th></th></tr></thead><tbody></tbody></table></div>
      <ul class="editor-help"></ul><div class="buttons"><button class="ok"></button><button class="no"></button></div>`;
    dialog.querySelector('h2')!.textContent = T.editor.title;
    const head = dialog.querySelector('thead tr')!;
    for (let i = 0; i < count; ++i) head.insertAdjacentHTML('beforeend', '<th></th>');
    head.insertAdjacentHTML('beforeend', '<th class="comment"></th>');
    const headers = head.querySelectorAll('th');
    [...symbols].forEach((symbol, i) => (headers[i + 1].textContent = symbol));
    headers[count + 1].textContent = T.editor.notes;
    const body = dialog.querySelector('tbody')!;
    const inputs: HTMLInputElement[][] = [];
    for (let row = 1; row <= 50; ++row) {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.textContent = 'q' + row;
      tr.append(th);
      const line: HTMLInputElement[] = [];
      for (let column = 1; column <= count + 1; ++column) {
        const td = document.createElement('td');
        const input = document.createElement('input');
        input.spellcheck = false;
        input.dataset.row = String(row);
        input.dataset.column = String(column);
        input.setAttribute('aria-label', `q${row} ${column <= count ? symbols[column - 1] : T.editor.notes.trim()}`);
        if (column > count) td.className = 'comment';
        td.append(input);
        tr.append(td);
        line.push(input);
      }
      inputs.push(line);
      body.append(tr);
    }
    const fill = (cells: string[][]) => cells.forEach((row, r) => row.forEach((text, c) => (inputs[r][c].value = text)));
    const read = () => inputs.map((line) => line.map((input) => input.value));
    fill(session.editorCells());
    const help = dialog.querySelector('.editor-help')!;
    for (const line of helpLines) help.insertAdjacentHTML('beforeend', '<li></li>'), (help.lastElementChild!.textContent = line);

    body.addEventListener('keydown', (e) => {
      const target = e.target as HTMLInputElement;
      const row = Number(target.dataset.row), column = Number(target.dataset.column);
      const key = e.key.toLowerCase();
      if (e.ctrlKey && (key === 'o' || key === 'y' || key === 'щ' || key === 'н')) {
        e.preventDefault();
        fill(session.moveStates(read(), count, row, key === 'o' || key === 'щ'));
        return;
      }
      const moves: Record<string, [number, number]> = { ArrowUp: [-1, 0], ArrowDown: [1, 0], Enter: [1, 0] };
      if (moves[e.key]) {
        e.preventDefault();
        const [dr, dc] = moves[e.key];
        inputs[Math.min(49, Math.max(0, row - 1 + dr))][column - 1 + dc].focus();
      }
    });
    // A space typed at the end of a cell is dropped at once.
    body.addEventListener('input', (e) => {
      const target = e.target as HTMLInputElement;
      if (Number(target.dataset.column) <= count && target.value.endsWith(' ')) target.value = target.value.trimEnd();
    });
    const ok = dialog.querySelector<HTMLButtonElement>('.ok')!;
    const no = dialog.querySelector<HTMLButtonElement>('.no')!;
    ok.textContent = T.editor.accept;
    no.textContent = T.editor.cancel;
    no.addEventListener('click', () => close(false));
    ok.addEventListener('click', async () => {
      const refusal = session.acceptEditor(read());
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
