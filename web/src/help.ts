// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window's texts from the core, as a page dialog: F1 (main.ts asks
// the page shown for its help mode) and the help button of each emulator page.
import type { Core } from '@core/core.mjs';
import { TX } from './core_texts';
import { custom } from './dialogs';

export function showHelp(core: Core, mode: number): Promise<null> {
  const help = core.help(mode);
  return custom<null>('help', null, (dialog, close) => {
    dialog.innerHTML = '<h2></h2><div class="help-text"></div><div class="buttons"><button></button></div>';
    dialog.querySelector('h2')!.textContent = help.caption;
    const body = dialog.querySelector('.help-text')!;
    for (const line of help.lines) {
      const p = document.createElement('p');
      p.textContent = line.trim() === '' ? '\u00a0' : line;
      body.append(p);
    }
    const ok = dialog.querySelector('button')!;
    ok.textContent = TX.common.ButtonOk;
    ok.addEventListener('click', () => close(null));
  });
}

// The button that opens the emulator's help: "what the emulator is" (mode 1
// Turing, 2 Markov), as the help menu's item.
export function helpButton(core: Core, mode: number): HTMLButtonElement {
  const button = document.createElement('button');
  button.className = 'tool help-button';
  button.textContent = '?';
  button.title = TX.common.MenuHelp;
  button.setAttribute('aria-label', TX.common.MenuHelp);
  button.addEventListener('click', () => void showHelp(core, mode));
  return button;
}
