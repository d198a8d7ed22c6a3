// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's own texts (its menus, messages and captions), taken
// word for word from the desktop windows' sources, where they live in the
// window code rather than in the core. The core's own texts (input and cell
// checks, help, the results table) come from the core module itself.
// tests/texts.test.mjs finds every one of these in the desktop's sources, so
// the two cannot drift apart.
export const T = {
  "totalSteps": "Всего шагов - ",
  "stopQuestion": "Остановить выполнение программы?",
  "stepBackHint": "Шаг назад",
  "removeEmptyRows": "Удаление пустых cтрок",
  "alphabetItem": "Алфавит",
  "badName": "Неверное имя файла.",
  "noSaveReference": "Нельзя сохранять на диске эталонный пример. Вы можете записать его под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "damaged1": "Файл ",
  "damaged2": " поврежден.",
  "openTitle": "Открыть существующий файл",
  "saveAsTitle": "Сохранить файл как",
  "notSaved": "Текущая программа не записана на диск. Записать?",
  "noProgram": "Нет программы. Тестирование невозможно.",
  "chooseTask": "Выберите задачу",
  "notesLabel": "Примечания:",
  "startTitle": "Эмулятор Машин Тьюринга и Нормальных алгоритмов Маркова",
  "startTuring": "1. Машины Тьюринга",
  "startMarkov": "2. Нормальные алгоритмы Маркова",
  "accept": "Ввод",
  "cancel": "Отказ",
  "toolHints": [
    "Редактирование исходного слова",
    "Редактирование программы",
    "Выполнение программы",
    "Выполнение программы по шагам",
    "Восстановление исходного слова"
  ],
  "menu": {
    "file": "Файл",
    "new": "Новая программа",
    "open": "Прочитать - Ctrl+O",
    "save": "Записать - Ctrl+S",
    "saveAs": "Записать как",
    "report": "Записать в текстовый файл",
    "exit": "Конец",
    "edit": "Редактирование",
    "word": "Исходное слово - F4",
    "program": "Программа - F5",
    "notes": "Примечания",
    "run": "Выполнение",
    "runF9": "Выполнение - F9",
    "stepF8": "По шагам - F8",
    "stepBack": "Шаг назад - Backspace",
    "stop": "Остановка - Esc",
    "restore": "Восстановление исходного слова - Backspace",
    "testing": "Тестирование",
    "chooseTask": "Выбор задачи",
    "testF7": "Тестирование - F7",
    "back": "Возвpaт к программe",
    "help": "Cправка"
  },
  "editor": {
    "title": "Ввод и изменение программы",
    "accept": "Ввод",
    "cancel": "Oтказ",
    "program": "Программа",
    "notes": " Примечания"
  }
} as const;

// The Markov window's own texts, copied from its sources as the Turing
// window's are above (a few menu captions differ from the Turing window's in
// look-alike letters, as they do on the desktop).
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
  "showWordOnly": "Показывать только текущее слово при выполнении программы",
  "menu": {
    "fileMenu": "Файл",
    "new": "Новая программа",
    "open": "Прочитать - Сtrl+O",
    "save": "Записать - Ctrl+S",
    "saveAs": "Записать как",
    "report": "Записать в текстовый файл",
    "exit": "Koнец",
    "editMenu": "Редактирование",
    "word": "Исходное слово - F4",
    "program": "Программа - F5",
    "notes": "Примечания",
    "runMenu": "Выполнение",
    "run": "Выполнение - F9",
    "step": "По шагам - F8",
    "stepBack": "Шаг назад - Backspace",
    "stop": "Ocтановка - esc",
    "restoreWord": "Восстановление исходного слова - Backspace",
    "testingMenu": "Тестирование",
    "chooseTask": "Выбоp задачи",
    "test": "Тестирование - F7",
    "backToProgram": "Вoзврат к программе",
    "help": "Cправка"
  }
} as const;
