// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's texts, read once when the core has loaded (before any page is
// built): TX.common, TX.turing and TX.markov, each text by its name.
import type { Core, CoreTexts } from '@core/core.mjs';

export let TX: CoreTexts;

export function loadTexts(core: Core): void {
  TX = core.texts();
}

// A text with its "%1" (the first) replaced by a file name, as the core's FillName does.
export const fillName = (text: string, name: string): string => text.replace('%1', () => name);
