// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text-report command of both emulators: the program's text report as a
// download (Windows-1251, CR LF, the program's file name in its header where the
// checker writes the path). The name is asked as the desktop's save dialog asks
// it: a name without an extension gets ".txt", and the name must end with its
// first ".txt".
import type { Core, Emulator } from '@core/core.mjs';
import { TX } from './core_texts';
import { askName, message } from './dialogs';
import { download } from './storage';

// The report's name offered for a program's file name: the same name with ".txt".
export function reportName(programName: string): string {
  const dot = programName.lastIndexOf('.');
  return (dot > 0 ? programName.slice(0, dot) : programName) + '.txt';
}

// Asks for the report's name and downloads what build gives; false when
// cancelled, refused or when there is nothing to write.
export async function downloadReport(programName: string, build: () => Uint8Array | null): Promise<boolean> {
  let name = await askName(TX.common.SaveFileTitle, reportName(programName || 'Noname'), TX.common.Accept,
    TX.common.Cancel);
  if (name === null) return false;
  if (!name.includes('.')) name += '.txt';
  const first = name.indexOf('.txt');
  if (first < 0 || first !== name.length - 4) {
    await message(TX.common.BadFileName, 'error');
    return false;
  }
  const report = build();
  if (!report) return false;
  download(name, report);
  return true;
}

// The report of a program file's bytes, as the checker's report command builds it.
export async function saveReport(core: Core, emulator: Emulator, program: Uint8Array, fileName: string): Promise<void> {
  await downloadReport(fileName, () => core.report(emulator, program, fileName));
}
