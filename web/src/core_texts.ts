// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's texts, read once when the core has loaded (before any page is
// built): TX.common, TX.turing and TX.markov, each text by its name, in the
// interface's language, whose catalogue the core is given first.
import type { CatalogueText, Core, CoreTexts } from '@core/core.mjs';

export let TX: CoreTexts;

export function loadTexts(core: Core): void {
  TX = core.texts();
}

// A text with its "%1" (the first) replaced by a file name, as the core's FillName does.
export const fillName = (text: string, name: string): string => text.replace('%1', () => name);

// The catalogues the build carries, by language ("en"): each a JSON file of
// its own, fetched only when its language is chosen.
const catalogueUrls: Record<string, string> = Object.fromEntries(
  Object.entries(import.meta.glob<string>('@core/catalogues/*.json', { query: '?url', import: 'default', eager: true }))
    .map(([file, url]) => [file.replace(/^.*\/|\.json$/g, ''), url]));
const fetches = new Map<string, Promise<CatalogueText[]>>();

export const russian = 'ru';
// Russian (the texts' own language) first, then the catalogues' languages.
export const languages: string[] = [russian, ...Object.keys(catalogueUrls).sort()];

// The language's catalogue, fetched once (begun while the core loads).
export function fetchCatalogue(language: string): Promise<CatalogueText[]> | null {
  const url = catalogueUrls[language];
  if (!url) return null;
  let fetched = fetches.get(language);
  if (!fetched) {
    fetched = fetch(url).then((response) => {
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      return response.json() as Promise<CatalogueText[]>;
    });
    fetched.catch(() => {});
    fetches.set(language, fetched);
  }
  return fetched;
}

// The file of the language's catalogue, for the offline worker to keep.
export const catalogueUrl = (language: string): string | null => catalogueUrls[language] ?? null;

// The language's code and its catalogue as the core was given them (none for
// Russian), for another core to take: the teacher's tools' worker.
export let languageTexts: { code: string; texts: CatalogueText[] } | null = null;

// The core switched to language, its catalogue fetched and added first; the
// language the core has now: Russian when the catalogue cannot be had.
export async function useLanguage(core: Core, language: string): Promise<string> {
  if (core.language() === language) return language;
  const fetched = fetchCatalogue(language);
  if (fetched) {
    try {
      const texts = await fetched;
      core.addCatalogue(language, texts);
      languageTexts = { code: language, texts };
    } catch {
      // Offline before the catalogue was ever fetched: the page stays Russian.
    }
  }
  return core.setLanguage(language) ? language : core.language();
}
