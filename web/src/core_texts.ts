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

// The catalogues the build carries, by language ("en"): each a file of its
// own, fetched only when its language is chosen.
const catalogues: Record<string, () => Promise<CatalogueText[]>> = Object.fromEntries(
  Object.entries(import.meta.glob<CatalogueText[]>('@core/catalogues/*.json', { import: 'default' }))
    .map(([file, load]) => [file.replace(/^.*\/|\.json$/g, ''), load]));

export const russian = 'ru';
// Russian (the texts' own language) first, then the catalogues' languages.
export const languages: string[] = [russian, ...Object.keys(catalogues).sort()];

// The catalogue's fetch begun while the core loads; useLanguage then takes
// the same module.
export function prefetchCatalogue(language: string): void {
  catalogues[language]?.().catch(() => {});
}

// The language's code and its catalogue as the core was given them (none for
// Russian), for another core to take: the teacher's tools' worker.
export let languageTexts: { code: string; texts: CatalogueText[] } | null = null;

// The core switched to language, its catalogue fetched and added first; the
// language the core has now: Russian when the catalogue cannot be had.
export async function useLanguage(core: Core, language: string): Promise<string> {
  if (core.language() === language) return language;
  const load = catalogues[language];
  if (load) {
    try {
      const texts = await load();
      core.addCatalogue(language, texts);
      languageTexts = { code: language, texts };
    } catch {
      // Offline before the catalogue was ever fetched: the page stays Russian.
    }
  }
  return core.setLanguage(language) ? language : core.language();
}
