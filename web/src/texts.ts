// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's own texts (its messages and captions), taken word for
// word from the desktop windows' sources, where they live in the window code
// rather than in the core. The core's own texts (input and cell checks, help,
// the results table, the texts both emulators share and the menus) come from
// the core module itself.
// tests/texts.test.mjs finds every one of these in the desktop's sources, so
// the two cannot drift apart.
export const T = {
  "totalSteps": "Всего шагов - ",
  "stepBackHint": "Шаг назад",
  "noProgram": "Нет программы. Тестирование невозможно.",
  "notesLabel": "Примечания:",
  "toolHints": [
    "Редактирование исходного слова",
    "Редактирование программы",
    "Выполнение программы",
    "Выполнение программы по шагам",
    "Восстановление исходного слова"
  ],
  "editorNotes": " Примечания"
} as const;
