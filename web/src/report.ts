// The text report of a program as a download: the name asked as the desktop's
// save dialog asks it (a name without an extension gets ".txt"; another
// extension is refused), the bytes built by the core (Windows-1251, CR LF, the
// program's file name in the header). reports[emulator] builds one from a
// program file's bytes, as the checker's report command does.
import type { Core } from '@core/core.mjs';
import { T } from './texts';
import { askName, message } from './dialogs';
import { download } from './storage';

export const reports = {
  markov: (core: Core, program: Uint8Array, name: string): Uint8Array | null => core.markovReport(program, name),
};
export type Emulator = keyof typeof reports;

// The report's name offered for a program's file name: the same name with ".txt".
export function reportName(programName: string): string {
  const dot = programName.lastIndexOf('.');
  return (dot > 0 ? programName.slice(0, dot) : programName) + '.txt';
}

// Asks for the report's name and downloads what build gives; false when cancelled or refused.
export async function downloadReport(programName: string, build: () => Uint8Array): Promise<boolean> {
  let name = await askName(T.saveAsTitle, reportName(programName || 'Noname'), T.accept, T.cancel);
  if (name === null) return false;
  if (!name.includes('.')) name += '.txt';
  if (!name.toLowerCase().endsWith('.txt')) {
    await message(T.badName, 'error');
    return false;
  }
  download(name, build());
  return true;
}
