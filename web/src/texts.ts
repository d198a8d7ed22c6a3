// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's own texts (its menus, messages and captions), taken
// word for word from the desktop windows' sources, where they live in the
// window code rather than in the core. The core's own texts (input and cell
// checks, help, the results table) come from the core module itself.
// tests/texts.test.mjs finds every one of these in the desktop's sources, so
// the two cannot drift apart.
export const T = {
  "tapeTooLong": "Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.",
  "offTape": "Выход за край ленты. Выполнение прервано.",
  "stepLimit": "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.",
  "totalSteps": "Всего шагов - ",
  "finished": "Выполнение программы завершено.",
  "stopQuestion": "Остановить выполнение программы?",
  "stepBackHint": "Шаг назад",
  "restoreTapeHint": "Восстановление исходного состояния ленты",
  "noEditReference": "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "noAlphabetReference": "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите ее на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "alphabetQuestion": "Изменение алфавита символов приведет к соответствующему изменению шаблона программы для машины Тьюринга. Записать текущую программу на диск?",
  "removeEmptyRows": "Удаление пустых cтрок",
  "alphabetItem": "Алфавит",
  "noTestReference": "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную пpoграмму, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "alphabetMismatch1": "Алфавит символов теста (",
  "alphabetMismatch2": ") не совпадает с алфавитом символов текущей программы (",
  "alphabetMismatch3": "). Теcтиpoвание невозможнo.",
  "badName": "Неверное имя файла.",
  "noSaveReference": "Нельзя сохранять на диске эталонный пример. Вы можете записать его под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.",
  "damaged1": "Файл ",
  "damaged2": " поврежден.",
  "openTitle": "Открыть существующий файл",
  "saveAsTitle": "Сохранить файл как",
  "notSaved": "Текущая программа не записана на диск. Записать?",
  "noProgram": "Нет программы. Тестирование невозможно.",
  "chooseTask": "Выберите задачу",
  "caption": "Машины Тьюринга",
  "alphabetLabel": "Алфавит символов:",
  "tapeLabel": "Лента:",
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

// The Markov window's menu captions, copied from its sources as the Turing
// window's are above (a few differ from the Turing window's in look-alike
// letters, as they do on the desktop); its other texts come from the core (TX.markov).
export const M = {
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
