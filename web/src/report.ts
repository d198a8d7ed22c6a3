// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Записать в текстовый файл" of both emulators: the core's text report of the
// program (the file name in its header) as a download. The name is asked as
// the desktop's save dialog asks it: a name without an extension gets ".txt",
// another extension is refused.
import type { Core, Emulator } from '@core/core.mjs';
import { T } from './texts';
import { askName, message } from './dialogs';
import { download } from './storage';

export async function saveReport(core: Core, emulator: Emulator, program: Uint8Array, fileName: string): Promise<void> {
  const base = fileName.replace(/\.[^.]*$/, '');
  let name = await askName(T.saveAsTitle, base ? base + '.txt' : '.txt', T.accept, T.cancel);
  if (name === null) return;
  if (!name.includes('.')) name += '.txt';
  // The name must end with its first ".txt".
  if (name.indexOf('.txt') < 0 || name.indexOf('.txt') !== name.length - 4) {
    await message(T.badName, 'error');
    return;
  }
  const report = core.report(emulator, program, fileName);
  if (report) download(name, report);
}
