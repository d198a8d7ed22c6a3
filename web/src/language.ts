// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language: the one chosen on this browser, else the first
// of the browser's languages the site has, else Russian; and the switch to
// the next one, which reloads the page in it with the work in hand kept.
import { languages, russian } from './core_texts';
import { keepLanguage, keepWork, keptLanguage, type Work } from './storage';

export function chosenLanguage(): string {
  const kept = keptLanguage();
  if (kept !== null && languages.includes(kept)) return kept;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const language = tag.split('-')[0].toLowerCase();
    if (languages.includes(language)) return language;
  }
  return russian;
}

// The language the switch goes to: the next of the site's, round to the first.
export function nextLanguage(current: string): string {
  return languages[(languages.indexOf(current) + 1) % languages.length];
}

let switching = false;

// True once the page is reloading in another language: nothing is lost, so
// the browser need not ask before leaving.
export const switchingLanguage = (): boolean => switching;

export function switchLanguage(current: string, work: Work): void {
  switching = true;
  keepLanguage(nextLanguage(current));
  keepWork(work);
  location.reload();
}
