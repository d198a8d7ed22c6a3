// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own texts (src/texts.ts) are the desktop windows' texts: every
// one of them stands, word for word, in the windows' sources, so a text changed
// there and not here fails this test instead of drifting apart.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

function sources() {
  let text = "";
  for (const folder of ["desktop", "desktop/shared", "desktop/turing", "desktop/markov", "desktop/qt", "common", "turing", "markov", "platform", "exercises"]) {
    for (const name of readdirSync(join(root, folder))) {
      if (name.endsWith(".cpp") || name.endsWith(".h")) text += readFileSync(join(root, folder, name), "utf8");
    }
  }
  // Adjacent literals a long text is split into read as one.
  return text.replace(/"\s*\n\s*(?:QString::fromUtf8\()?"/g, "");
}

test("every text of the page is one of the desktop windows' own", () => {
  const desktop = sources();
  const page = readFileSync(join(root, "web", "src", "texts.ts"), "utf8");
  // The values: every string literal but the keys (those followed by a colon).
  const values = [...page.matchAll(/"((?:[^"\\]|\\.)*)"(\s*:)?/g)]
    .filter((m) => m[2] === undefined)
    .map((m) => JSON.parse(`"${m[1]}"`));
  assert.ok(values.length > 30, "the texts were read");
  const missing = values.filter((v) => !desktop.includes(v));
  assert.deepEqual(missing, []);
});
