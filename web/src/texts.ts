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

// The Markov window's own texts, copied from its sources as the Turing
// window's are above.
export const M = {
  "caption": "Hopмальные алгоритмы Маркова",
  "wordLabel": "Слово:",
  "tooLong": "Длина слова больше максимально допустимого. Восстановите исходное слово.",
  "ends": {
    "terminal": "Применено терминальное правило. Выполнение программы завершено. ",
    "no-rule": "Ни одно из правил неприменимо. Выполнение программы завершено. ",
    "step-limit": "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.",
    "too-long": "Длина слова больше максимально допустимой величины. Выполнение прервано."
  },
  "noEditReference": "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данный Нормальный алгоритм Маркова, запишите его на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "noTestReference": "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данный Нормальный алгоритм Маркова, запишите его на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "showSequence": "Показывать последовательность преобразований слова при выполнении программы",
  "showWordOnly": "Показывать только текущее слово при выполнении программы"
} as const;
