// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry: loads the core, shows the start page with the two
// emulators and the bundled examples, and reopens the program used last.
import createCore from '@core/core.mjs';
import { T } from './texts';
import { TuringPage } from './turing_page';
import { bundledPrograms, fetchBytes } from './bundled';
import { keptProgram } from './storage';
import { ToolsPage } from './tools_page';
import { showHelp } from './help';
import { dialogOpen } from './dialogs';
import { registerOffline } from './offline';

async function start(): Promise<void> {
  const core = await createCore();
  const startPage = document.getElementById('start')!;
  // A task's draw comes from the clock, as on the desktop; ?seed=N fixes it (as the checker's --seed).
  const seedParam = new URLSearchParams(location.search).get('seed');
  const seed = () => (seedParam !== null ? Number(seedParam) : Date.now());
  const showStart = () => {
    startPage.hidden = false;
    document.getElementById('open-turing')!.focus();
  };
  const turing = new TuringPage(core, { seed, onExit: showStart });
  let reopened = false;
  const openTuring = async () => {
    startPage.hidden = true;
    turing.show();
    // The first opening reopens the program used last.
    if (!reopened) {
      reopened = true;
      const kept = keptProgram();
      if (kept) await turing.openBytes(kept.name, kept.bytes, false);
    }
  };

  document.title = T.startTitle;
  document.getElementById('start-title')!.textContent = T.startTitle;
  const turingButton = document.getElementById('open-turing')!;
  turingButton.textContent = T.startTuring;
  turingButton.addEventListener('click', () => void openTuring());
  document.getElementById('open-markov')!.textContent = T.startMarkov;
  const tools = new ToolsPage(core, showStart);
  const toolsButton = document.getElementById('open-tools')!;
  toolsButton.textContent = tools.title;
  toolsButton.addEventListener('click', () => {
    startPage.hidden = true;
    tools.show();
  });
  // F1 in one place: the help of the emulator page shown, in its present mode.
  const emulatorPages = [turing];
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'F1') return;
    e.preventDefault();
    const page = emulatorPages.find((p) => p.isShown());
    if (page && !dialogOpen()) void showHelp(core, page.helpMode());
  });
  const list = document.getElementById('examples')!;
  for (const example of bundledPrograms) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.textContent = example.name;
    button.dataset.example = example.name;
    button.addEventListener('click', async () => {
      await openTuring();
      await turing.openBytes(example.name, await fetchBytes(example.url));
    });
    item.append(button);
    list.append(item);
  }
  showStart();
  // For the browser tests and the differential test: the core itself.
  (window as unknown as { tmCore: unknown }).tmCore = core;
  document.body.dataset.ready = String(Math.round(performance.now()));
  registerOffline();
}

void start();
