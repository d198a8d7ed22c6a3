// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry: loads the core, shows the start page with the two
// emulators, the teacher's page and the bundled examples, reopens each
// emulator's program used last, and keeps the site for use offline.
import createCore from '@core/core.mjs';
import { loadTexts, TX } from './core_texts';
import { TuringPage } from './turing_page';
import { MarkovPage } from './markov_page';
import { bundledPrograms, bundledMarkovPrograms, fetchBytes, type Bundled } from './bundled';
import { keptProgram } from './storage';
import { ToolsPage } from './tools_page';
import { registerOffline } from './offline';

async function start(): Promise<void> {
  const core = await createCore();
  loadTexts(core);
  const startPage = document.getElementById('start')!;
  // A task's draw comes from the clock, as on the desktop; ?seed=N fixes it
  // (as the checker's --seed; the core reads the text and takes the clock for
  // anything the checker refuses).
  const seed = () => new URLSearchParams(location.search).get('seed');
  const showStart = () => {
    startPage.hidden = false;
    document.getElementById('open-turing')!.focus();
  };
  const options = { seed, onExit: showStart };
  // Each emulator, its start button and examples; the first opening reopens the program used last.
  const emulators: [TuringPage | MarkovPage, string, string, Bundled[]][] = [
    [new TuringPage(core, options), 'open-turing', 'turing.res', bundledPrograms],
    [new MarkovPage(core, options), 'open-markov', 'markov.res', bundledMarkovPrograms],
  ];
  const list = document.getElementById('examples')!;
  for (const [page, buttonId, storageKey, examples] of emulators) {
    let reopened = false;
    const open = async () => {
      startPage.hidden = true;
      page.show();
      if (!reopened) {
        reopened = true;
        const kept = keptProgram(storageKey);
        if (kept) await page.openBytes(kept.name, kept.bytes, false);
      }
    };
    document.getElementById(buttonId)!.addEventListener('click', () => void open());
    for (const example of examples) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.textContent = example.name;
      button.dataset.example = example.name;
      button.addEventListener('click', async () => {
        await open();
        await page.openBytes(example.name, await fetchBytes(example.url));
      });
      item.append(button);
      list.append(item);
    }
  }

  document.title = TX.common.StartTitle;
  document.getElementById('start-title')!.textContent = TX.common.StartTitle;
  document.getElementById('open-turing')!.textContent = TX.common.StartTuring;
  document.getElementById('open-markov')!.textContent = TX.common.StartMarkov;
  // The teacher's page: a task and its model solution through task, lint and mutants.
  const tools = new ToolsPage(core, showStart);
  const toolsButton = document.getElementById('open-tools')!;
  toolsButton.textContent = tools.title;
  toolsButton.addEventListener('click', () => {
    startPage.hidden = true;
    tools.show();
  });
  showStart();
  // For the browser tests and the differential test: the core itself.
  (window as unknown as { tmCore: unknown }).tmCore = core;
  document.body.dataset.ready = String(Math.round(performance.now()));
  registerOffline();
}

void start();
