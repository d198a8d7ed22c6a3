// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given for the pictures the core draws on canvases:
// each picture named, one polite live line that says the tape or word, the
// state or rule and the step (the core's own words) after every redraw, and
// the results table again as an HTML table beside its picture.
import type { TestReport } from '@core/core.mjs';
import { TX } from './core_texts';

// A picture named for a screen reader; described by the live line when it is the moving one.
export function namePicture(canvas: HTMLElement, name: string, describedBy?: HTMLElement): void {
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', name);
  if (describedBy) canvas.setAttribute('aria-describedby', describedBy.id);
}

export type Arrow = 'ArrowLeft' | 'ArrowRight' | 'ArrowUp' | 'ArrowDown';

// A picture the keyboard reaches: its arrows do what a click or the wheel on
// it does (act says whether they did anything, which takes the key).
export function arrowsOn(picture: HTMLElement, act: (arrow: Arrow) => boolean): void {
  picture.tabIndex = 0;
  picture.addEventListener('keydown', (e) => {
    if (['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(e.key) && act(e.key as Arrow)) e.preventDefault();
  });
}

// The live line of a page: it says what it is given when that differs from
// what it says already, so a redraw that changes nothing is not read again.
export class LiveLine {
  readonly element: HTMLElement;

  constructor(parent: HTMLElement, id: string) {
    this.element = document.createElement('p');
    this.element.id = id;
    this.element.className = 'visually-hidden spoken';
    this.element.setAttribute('role', 'status');
    this.element.setAttribute('aria-live', 'polite');
    parent.append(this.element);
  }

  say(text: string): void {
    if (this.element.textContent !== text) this.element.textContent = text;
  }
}

// The results table beside its picture: a hidden HTML table with the same
// columns and a verdict per row, rebuilt from the report shown.
export function showResultsTable(picture: HTMLElement, report: TestReport): void {
  let table = picture.nextElementSibling;
  if (!(table instanceof HTMLTableElement) || !table.classList.contains('results-text')) {
    table = document.createElement('table');
    table.className = 'visually-hidden results-text';
    picture.after(table);
  }
  const t = table as HTMLTableElement;
  t.replaceChildren();
  t.createCaption().textContent = `${TX.common.ResultsTitle}: ${report.task}`;
  const head = t.createTHead().insertRow();
  for (const text of [TX.common.ResultsNumber, TX.common.ResultsInitialWord, TX.common.ResultsExpected,
    TX.common.ResultsObtained, TX.common.ResultsVerdict]) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = text;
    head.append(cell);
  }
  const body = t.createTBody();
  report.rows.forEach((row, i) => {
    const line = body.insertRow();
    for (const text of [String(i + 1), row.initial, row.expected, row.obtained,
      row.passed ? TX.common.ResultsPassed : TX.common.ResultsFailed]) line.insertCell().textContent = text;
  });
  picture.setAttribute('role', 'img');
  picture.setAttribute('aria-label', TX.common.ResultsTitle);
}
