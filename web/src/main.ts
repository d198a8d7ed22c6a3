// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry: loads the core in the interface's language, shows the
// start page with the two emulators, the teacher's page and the bundled
// examples, reopens each emulator's program used last (or the work a
// language switch carried over its reload), opens the program and the task a
// link names, and keeps the site for use offline.
import createCore, { type Core } from '@core/core.mjs';
import { catalogueUrl, fetchCatalogue, fillName, loadTexts, TX, useLanguage } from './core_texts';
import { TuringPage } from './turing_page';
import { MarkovPage } from './markov_page';
import { bundledPrograms, bundledMarkovPrograms, bundledTasks, bundledMarkovTasks, fetchBytes, type Bundled } from './bundled';
import { keptProgram, takeWork, type Work } from './storage';
import { chosenLanguage, switchingLanguage, switchLanguage } from './language';
import { ToolsPage, toolsJobs } from './tools_page';
import { registerOffline } from './offline';
import { message } from './dialogs';
import { programOfFragment } from './share';

async function start(): Promise<void> {
  const html = document.documentElement;
  html.lang = chosenLanguage();
  void fetchCatalogue(html.lang);
  const core = await createCore();
  html.lang = await useLanguage(core, html.lang);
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
  // The work a language switch kept: each emulator's program takes the place
  // of the one used last at its first opening.
  const work = takeWork();
  const carried: Work['programs'] = { ...work?.programs };
  const opened = new Set<string>();
  // The switch keeps every emulator's program: the ones opened as they are
  // now, the others' as carried.
  const nextLanguage = (page: Work['page']) => {
    const programs: Work['programs'] = { ...carried };
    for (const [emulator] of emulators) {
      const program = opened.has(emulator.emulator) ? emulator.workInHand() : undefined;
      if (program) programs[emulator.emulator] = program;
    }
    switchLanguage(core.language(), { page, programs });
  };
  // A carried program with unsaved changes is asked about as a page's own is.
  window.addEventListener('beforeunload', (e) => {
    if (!switchingLanguage() && Object.values(carried).some((program) => program.modified)) e.preventDefault();
  });
  const options = { seed, onExit: showStart, onLanguage: nextLanguage };
  // Each emulator, its start button and examples; the first opening reopens the program used last.
  const opens: Record<string, (linked?: boolean) => Promise<void>> = {};
  const emulators: [TuringPage | MarkovPage, string, string, Bundled[]][] = [
    [new TuringPage(core, options), 'open-turing', 'turing.res', bundledPrograms],
    [new MarkovPage(core, options), 'open-markov', 'markov.res', bundledMarkovPrograms],
  ];
  const list = document.getElementById('examples')!;
  for (const [page, buttonId, storageKey, examples] of emulators) {
    // A program from a link takes the place of the one used last.
    const open = async (linked = false) => {
      startPage.hidden = true;
      page.show();
      if (!opened.has(page.emulator)) {
        opened.add(page.emulator);
        const program = carried[page.emulator];
        delete carried[page.emulator];
        const kept = keptProgram(storageKey);
        if (program) await page.openKept(program);
        else if (kept && !linked) await page.openBytes(kept.name, kept.bytes, false);
      }
    };
    opens[buttonId] = open;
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
  document.getElementById('examples-title')!.textContent = TX.common.StartExamples;
  // The teacher's page: a task and its model solution through task, lint and mutants.
  const tools = new ToolsPage(core, showStart, () => nextLanguage('tools'));
  const toolsButton = document.getElementById('open-tools')!;
  toolsButton.textContent = tools.title;
  const showTools = () => {
    startPage.hidden = true;
    tools.show();
  };
  toolsButton.addEventListener('click', showTools);
  const languageButton = document.getElementById('language')!;
  languageButton.textContent = TX.common.MenuLanguage;
  languageButton.addEventListener('click', () => nextLanguage('start'));
  // After a language switch, the page it was made on; a link is not followed again.
  if (work?.page === 'tools') showTools();
  else if (work?.page === 'turing' || work?.page === 'markov') await opens[`open-${work.page}`]();
  else showStart();
  // For the browser tests and the differential test: the core itself, and the
  // teacher's long work as its worker runs it (the tools module is fetched at
  // the first job).
  Object.assign(window, { tmCore: core, tmToolsJob: toolsJobs() });
  document.body.dataset.ready = String(Math.round(performance.now()));
  registerOffline(catalogueUrl(core.language()));
  if (!work) void openLinked(core, emulators.map(([page]) => page), opens);
}

// The program a link's fragment holds and the site's task its "?task=" names.
// A link that cannot be followed is refused with the message a file would
// give, on the start page, and changes nothing.
async function openLinked(core: Core, [turing, markov]: (TuringPage | MarkovPage)[],
  opens: Record<string, (linked?: boolean) => Promise<void>>): Promise<void> {
  const program = await programOfFragment(location.hash);
  const taskName = new URLSearchParams(location.search).get('task');
  let page: TuringPage | MarkovPage | null = null;
  if (program && 'damaged' in program) {
    await message(fillName(TX.common.FileDamaged, program.damaged), 'error');
    return;
  }
  if (program) {
    // Tried on a session of its own first, so a damaged program leaves the start page up.
    const trial = program.emulator === 'turing' ? new core.TuringSession() : new core.MarkovSession();
    const opened = trial.open(program.bytes, program.name);
    trial.delete();
    if (!opened) {
      await message(fillName(TX.common.FileDamaged, program.name), 'error');
      return;
    }
    page = program.emulator === 'turing' ? turing : markov;
    await opens[program.emulator === 'turing' ? 'open-turing' : 'open-markov'](true);
    await page.openLinked(program.name, program.bytes);
  }
  if (taskName === null) return;
  // Only a task the site carries, by its name alone: nothing else is fetched.
  const task = [...bundledTasks, ...bundledMarkovTasks].find((t) => t.name === taskName);
  const taskPage = task && (bundledTasks.includes(task) ? turing : markov);
  if (!task || !taskPage || (page !== null && page !== taskPage)) {
    await message(fillName(TX.common.FileUnreadable, taskName), 'error');
    return;
  }
  if (page === null) await opens[taskPage === turing ? 'open-turing' : 'open-markov']();
  await taskPage.testLinkedTask(task);
}

void start();
