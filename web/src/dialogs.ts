// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's modal boxes: messages with their buttons (as the desktop's
// message boxes, never the browser's alert) and the file-name question of
// the save-as command. A box closed with Esc counts as Cancel, or No where there is
// no Cancel.
import { TX } from './core_texts';

export type Answer = 'ok' | 'yes' | 'no' | 'cancel';
export type Icon = 'error' | 'warning' | 'information' | 'confirmation';

// The buttons' captions, as the desktop's message boxes have them; read when a box is built.
const captions = (): Record<Answer, string> =>
  ({ ok: TX.common.ButtonOk, yes: TX.common.ButtonYes, no: TX.common.ButtonNo, cancel: TX.common.ButtonCancel });

// The letters of the Russian layout on the keys O, S and Y: Ctrl+O, Ctrl+S and
// Ctrl+Y answer to them as well.
export const layoutLetter = { o: '\u0449', s: '\u044b', y: '\u043d' } as const;
const glyphs: Record<Icon, string> = { error: '×', warning: '!', information: 'i', confirmation: '?' };
// A box's name for a screen reader, as the desktop's boxes are captioned.
const boxNames = (): Record<Icon, string> => ({ error: TX.common.BoxError, warning: TX.common.BoxWarning,
  information: TX.common.BoxInformation, confirmation: TX.common.BoxConfirmation });
let boxes = 0;

let open = 0;
export const dialogOpen = () => open > 0;

// While a box is up, the keys of the emulators' key table are the page's,
// whatever has focus: F5 would reload the page and lose an editor's text,
// Ctrl+S save the page. The box itself acts on those it has (the editor's F1,
// Ctrl+O); the others do nothing.
export function isTableKey(e: KeyboardEvent): boolean {
  if (/^F([1-9]|1[0-2])$/.test(e.key)) return true;
  const letter = e.key.toLowerCase();
  return e.ctrlKey && !e.altKey && ['o', 's', layoutLetter.o, layoutLetter.s].includes(letter);
}
document.addEventListener('keydown', (e) => {
  if (open > 0 && isTableKey(e)) e.preventDefault();
}, true);

function box(className: string): HTMLDialogElement {
  const dialog = document.createElement('dialog');
  dialog.className = className;
  document.body.append(dialog);
  return dialog;
}

function show<T>(dialog: HTMLDialogElement, onCancel: T, setUp: (done: (value: T) => void) => void): Promise<T> {
  open++;
  return new Promise((resolve) => {
    const done = (value: T) => {
      dialog.close();
      dialog.remove();
      open--;
      resolve(value);
    };
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      done(onCancel);
    });
    setUp(done);
    dialog.showModal();
  });
}

export function message(text: string, icon: Icon, answers: Answer[] = ['ok']): Promise<Answer> {
  const dialog = box('message');
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-label', boxNames()[icon]);
  const body = document.createElement('p');
  body.className = 'message-text';
  body.innerHTML = `<span class="icon ${icon}" aria-hidden="true">${glyphs[icon]}</span>`;
  body.append(document.createTextNode(text));
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  dialog.append(body, buttons);
  const onCancel: Answer = answers.includes('cancel') ? 'cancel' : answers.includes('no') ? 'no' : 'ok';
  return show<Answer>(dialog, onCancel, (done) => {
    for (const answer of answers) {
      const button = document.createElement('button');
      button.textContent = captions()[answer];
      button.dataset.answer = answer;
      button.addEventListener('click', () => done(answer));
      buttons.append(button);
    }
  });
}

// A modal box the caller fills; close(value) ends it, Esc gives onCancel.
export function custom<T>(className: string, onCancel: T, build: (dialog: HTMLDialogElement, close: (value: T) => void) => void): Promise<T> {
  const dialog = box(className);
  return show(dialog, onCancel, (done) => {
    build(dialog, done);
    // The box is named by its heading.
    const heading = dialog.querySelector('h2');
    if (heading && !dialog.hasAttribute('aria-label')) {
      heading.id ||= `box-title-${++boxes}`;
      dialog.setAttribute('aria-labelledby', heading.id);
    }
  });
}

// The save dialog's question: a file name, or null when cancelled.
export function askName(title: string, name: string, accept: string, cancel: string): Promise<string | null> {
  return custom<string | null>('name', null, (dialog, close) => {
    dialog.innerHTML = `<h2></h2><input type="text" spellcheck="false"><div class="buttons"><button class="ok"></button><button class="no"></button></div>`;
    dialog.querySelector('h2')!.textContent = title;
    const input = dialog.querySelector('input')!;
    input.value = name;
    // The name part is selected once the box is up, so what is typed replaces
    // it and the extension stays.
    const dot = name.lastIndexOf('.');
    queueMicrotask(() => {
      input.focus();
      input.setSelectionRange(0, dot > 0 ? dot : name.length);
    });
    const ok = dialog.querySelector<HTMLButtonElement>('.ok')!;
    const no = dialog.querySelector<HTMLButtonElement>('.no')!;
    ok.textContent = accept;
    no.textContent = cancel;
    ok.addEventListener('click', () => close(input.value.trim() || null));
    no.addEventListener('click', () => close(null));
    input.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      close(input.value.trim() || null);
    });
  });
}
