// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the texts a user reads are kept: each table (common/texts.h below,
// turing/texts.h, markov/texts.h) lists its texts once, as X(Name, "text"),
// and from the list come an enum of the names, the text of a name (UTF-8 as
// written, or Windows-1251 for the core's messages) and the table of names and
// texts the page reads. A name is stable: a translation replaces the texts of
// a table, never the names.
#pragma once

#include <span>
#include <string>

#include "platform/cp1251.h"

// Applied to a text list, each X(Name, "text") becomes "Name," and the text is dropped, so the
// enum gets one enumerator per row in list order. EMU_TEXT_ROW walks the same list, so a row
// inserted or moved shifts the enumerator and the table row together, and lookups stay matched.
// The numeric values of later enumerators still change.
#define EMU_TEXT_ENUM(name, text) name,
// #name turns the enumerator into a string literal, so each table row reads {"MenuFile", "Файл"}
// and pairs the page's name with its text. The trailing comma is allowed in an array initializer,
// so the expanded list needs no special last row.
#define EMU_TEXT_ROW(name, text) {#name, text},

namespace emu {

// One table row. It holds only pointers to string literals, so it owns nothing and can sit in a
// constexpr array, as the common table in texts.cpp does.
struct TNamedText {
  // The enumerator spelled as text by EMU_TEXT_ROW, such as "MenuFile". This is what TextName
  // returns.
  const char* Name;
  // The text as written in the list. Windows-1251 is produced only on request, through Text and
  // Win.
  const char* Utf8;
};

// A table's texts stand in its enum's order: Id's text (UTF-8 as written),
// and the name the page knows it by.
template <class Id>
const char* Utf8Text(std::span<const TNamedText> table, Id id) {
  // The enumerator's underlying value is the row index, with no bounds check on the span. A table
  // given here needs at least as many rows as Id has enumerators, in the enum's order, or the
  // lookup reads the wrong row or past the end. The cast is needed because a scoped enum does not
  // convert to an index by itself.
  return table[static_cast<size_t>(id)].Utf8;
}
template <class Id>
const char* TextName(std::span<const TNamedText> table, Id id) {
  // Indexes the table the same way as Utf8Text but returns the name. The page can therefore find a
  // row by name whatever language the texts are in.
  return table[static_cast<size_t>(id)].Name;
}

// The texts both emulators share: their menus and tool hints, the in-place
// input's buttons, the file commands, the task list, the program editors'
// frame, the overwrite/append window, the message boxes, the start screen, the
// teacher's page, the refusals of a foreign symbol and of a file name, the
// report's heading, the help window's captions and the results table. (Each is
// X(Name, "text"); see above. A "%1" in a text stands for what is put in its
// place, a file name, a number or a symbol: FillName puts it in.) The Markov window's menus
// differ from the Turing window's in a few look-alike letters: those captions
// are named twice, the Markov one with the prefix Markov.
#define EMU_COMMON_TEXTS(X)                                                                            \
  X(MenuFile, "Файл")                                                                                  \
  X(MenuNew, "Новая программа")                                                                        \
  X(MenuOpen, "Прочитать - Ctrl+O")                                                                    \
  X(MarkovMenuOpen, "Прочитать - Сtrl+O")                                                              \
  X(MenuSave, "Записать - Ctrl+S")                                                                     \
  X(MenuSaveAs, "Записать как")                                                                        \
  X(MenuReport, "Записать в текстовый файл")                                                           \
  X(MenuShareLink, "Поделиться ссылкой")                                                               \
  X(MenuExit, "Конец")                                                                                 \
  X(MarkovMenuExit, "Koнец")                                                                           \
  X(MenuEdit, "Редактирование")                                                                        \
  X(MenuAlphabet, "Алфавит")                                                                           \
  X(MenuWord, "Исходное слово - F4")                                                                   \
  X(MenuProgram, "Программа - F5")                                                                     \
  X(MenuNotes, "Примечания")                                                                           \
  X(MenuRemoveEmptyRows, "Удаление пустых cтрок")                                                      \
  X(MenuRun, "Выполнение")                                                                             \
  X(MenuRunProgram, "Выполнение - F9")                                                                 \
  X(MenuStep, "По шагам - F8")                                                                         \
  X(MenuStepBack, "Шаг назад - Backspace")                                                             \
  X(MenuStop, "Остановка - Esc")                                                                       \
  X(MarkovMenuStop, "Ocтановка - esc")                                                                 \
  X(MenuShowSequence, "Показывать последовательность преобразований слова при выполнении программы")   \
  X(MenuShowWordOnly, "Показывать только текущее слово при выполнении программы")                      \
  X(MenuRestoreWord, "Восстановление исходного слова - Backspace")                                     \
  X(MenuDiagram, "Диаграмма состояний - F11")                                                          \
  X(MenuTesting, "Тестирование")                                                                       \
  X(MenuChooseTask, "Выбор задачи")                                                                    \
  X(MarkovMenuChooseTask, "Выбоp задачи")                                                              \
  X(MenuTest, "Тестирование - F7")                                                                     \
  X(MenuBackToProgram, "Возвpaт к программe")                                                          \
  X(MarkovMenuBackToProgram, "Вoзврат к программе")                                                    \
  X(MenuHelp, "Cправка")                                                                               \
  X(MenuLanguage, "Язык: English")                                                                     \
  X(ToolEditWord, "Редактирование исходного слова")                                                    \
  X(ToolEditProgram, "Редактирование программы")                                                       \
  X(ToolRun, "Выполнение программы")                                                                   \
  X(ToolStep, "Выполнение программы по шагам")                                                         \
  X(ToolRestoreWord, "Восстановление исходного слова")                                                 \
  X(Accept, "Ввод")                                                                                    \
  X(Cancel, "Отказ")                                                                                   \
  X(NotesLabel, "Примечания:")                                                                         \
  X(TotalSteps, "Всего шагов - ")                                                                      \
  X(SpokenStep, "Шаг %1.")                                                                             \
  X(StopQuestion, "Остановить выполнение программы?")                                                  \
  X(StepBackHint, "Шаг назад")                                                                         \
  X(WriteFailedPrefix, "Неверное имя файла ")                                                          \
  X(MarkovWriteFailedPrefix, "Неверное имя файла")                                                     \
  X(NotSavedQuestion, "Текущая программа не записана на диск. Записать?")                              \
  X(BadFileName, "Неверное имя файла.")                                                                \
  X(NoSavingReference,                                                                                 \
    "Нельзя сохранять на диске эталонный пример. Вы можете записать его под другим именем, которое не " \
    "должно начинаться с трех цифр и следующeго за ними знакa '_'.")                                   \
  X(FileDamaged, "Файл %1 поврежден.")                                                                 \
  X(FileUnreadable, "Не удается прочитать файл %1.")                                                   \
  X(ReplaceFileQuestion, "Файл %1 уже существует. Заменить?")                                          \
  X(OpenFileTitle, "Открыть существующий файл")                                                        \
  X(ShareLinkCopied, "Ссылка на программу скопирована в буфер обмена:")                                \
  X(ShareLinkShown, "Скопируйте ссылку на программу:")                                                 \
  X(SaveFileTitle, "Сохранить файл как")                                                               \
  X(TextFileFilter, "Файлы txt|*.txt")                                                                 \
  X(OverwriteTitle, "Подтверждение записи в текстовый файл")                                           \
  X(OverwriteFileExists, "Файл %1 уже существует.")                                                    \
  X(OverwriteReplace, " Заменить ")                                                                    \
  X(OverwriteAppend, " Дописать в конец ")                                                             \
  X(OverwriteCancel, "  Отказ")                                                                        \
  X(NoProgramToTest, "Нет программы. Тестирование невозможно.")                                        \
  X(ChooseTaskTitle, "Выберите задачу")                                                                \
  X(EditorTitle, "Ввод и изменение программы")                                                         \
  X(EditorProgramLabel, "Программа")                                                                   \
  X(EditorCancel, "Oтказ")                                                                             \
  X(EditorAbortQuestion, "Прервать редактирование программы?")                                         \
  X(BoxWarning, "Предупреждение")                                                                      \
  X(BoxError, "Ошибка")                                                                                \
  X(BoxInformation, "Информация")                                                                      \
  X(BoxConfirmation, "Подтверждение")                                                                  \
  X(ButtonOk, "OK")                                                                                    \
  X(ButtonYes, "Да")                                                                                   \
  X(ButtonNo, "Нет")                                                                                   \
  X(ButtonCancel, "Отмена")                                                                            \
  X(StartTitle, "Эмулятор Машин Тьюринга и Нормальных алгоритмов Маркова")                             \
  X(StartEmulator, "ЭМУЛЯТОР ")                                                                        \
  X(StartOfTuringMachines, "Машин Тьюринга и")                                                         \
  X(StartOfMarkovAlgorithms, "Нормальных алгоритмов Маркова")                                          \
  X(StartTuring, "1. Машины Тьюринга")                                                                 \
  X(StartMarkov, "2. Нормальные алгоритмы Маркова")                                                    \
  X(StartExamples, "Примеры программ")                                                                 \
  X(ToolsTitle, "Проверка задачи")                                                                     \
  X(ToolsTask, "Задача (.trt, .mrt):")                                                                 \
  X(ToolsModel, "Эталонное решение (.trn, .mar):")                                                     \
  X(ToolsMutants, "Мутанты")                                                                           \
  X(ToolsLength, "Длина слов:")                                                                        \
  X(ToolsBudget, "Время, с:")                                                                          \
  X(ToolsBundledTask, "Задача из примеров:")                                                           \
  X(ToolsChooseTask, "— выберите —")                                                                   \
  X(ToolsClass, "Работы группы (.trn, .mar):")                                                         \
  X(ToolsChooseFiles, "Файлы…")                                                                        \
  X(ToolsChooseFolder, "Папка…")                                                                       \
  X(ToolsDropHere, "или перетащите сюда файлы и папки")                                                \
  X(ToolsClassCount, "Программ: %1")                                                                   \
  X(ToolsSeed, "Жребий:")                                                                              \
  X(ToolsGrade, "Оценить")                                                                             \
  X(ToolsSimilar, "Списывание")                                                                        \
  X(ToolsThreshold, "Порог, %:")                                                                       \
  X(ToolsCancel, "Отменить")                                                                           \
  X(ToolsDownloadCsv, "Скачать CSV")                                                                   \
  X(ToolsColumnScore, "Пройдено")                                                                      \
  X(ToolsColumnTotal, "Всего")                                                                         \
  X(ToolsColumnFirst, "Первая")                                                                        \
  X(ToolsColumnSecond, "Вторая")                                                                       \
  X(ToolsColumnStructure, "Структура, %")                                                              \
  X(ToolsColumnMistakes, "Общие ошибки, %")                                                            \
  X(ToolsColumnKind, "Вид")                                                                            \
  X(ToolsColumnGroup, "Группа")                                                                        \
  X(ToolsKindIdentical, "точная копия")                                                                \
  X(ToolsKindRenumbered, "копия с перенумерацией")                                                     \
  X(ToolsKindSimilar, "похожи")                                                                        \
  X(ToolsCompare, "Сравнить")                                                                          \
  X(ToolsNoPairs, "Похожих пар не найдено.")                                                           \
  X(ToolsGradeTitle, "Оценки")                                                                         \
  X(ToolsSimilarTitle, "Похожие программы")                                                            \
  X(ToolsMutantsTitle, "Мутанты эталона")                                                              \
  X(ToolsLintTitle, "Замечания к эталону")                                                             \
  X(ToolsTaskTitle, "Задача")                                                                          \
  X(ToolsTestColumn, "Тест %1")                                                                        \
  X(ToolsPassed, "пройден")                                                                            \
  X(ToolsFailed, "не пройден")                                                                         \
  X(ToolsWorking, "Идёт работа…")                                                                      \
  X(ToolsCancelled, "Отменено.")                                                                       \
  X(ToolsMutantsMismatch, "Эталон и задача разных эмуляторов: мутанты недоступны.")                    \
  X(ToolsColumnLine, "Строка")                                                                         \
  X(ToolsColumnInitialWord2, "Второе начальное слово")                                                 \
  X(ToolsColumnExpected2, "Второй ожидаемый результат")                                                \
  X(ToolsColumnCode, "Код")                                                                            \
  X(ToolsColumnWhere, "Место")                                                                         \
  X(ToolsColumnFinding, "Замечание")                                                                   \
  X(ToolsNoFindings, "Замечаний нет.")                                                                 \
  X(ToolsMutantsTotal, "Всего мутантов")                                                               \
  X(ToolsMutantsKilled, "Убиты тестами")                                                               \
  X(ToolsMutantsEquivalent, "Равносильны эталону")                                                     \
  X(ToolsMutantsSurvived, "Выжили")                                                                    \
  X(ToolsMutantsUndecided, "Не решено за отведённое время")                                            \
  X(ToolsMutantsTooMany, "Слишком много строк тестов")                                                 \
  X(ToolsAdditionsTitle, "Строки тестов, которые стоит добавить")                                      \
  X(ToolsColumnTestLine, "Строка теста")                                                               \
  X(ToolsColumnKills, "Убивает мутантов")                                                              \
  X(ToolsSurvivorsTitle, "Выжившие мутанты")                                                           \
  X(ToolsColumnChange, "Изменение")                                                                    \
  X(ToolsChangeEmptied, "ячейка очищена")                                                              \
  X(ToolsChangeDeleted, "правило удалено")                                                             \
  X(ToolsChangeSwapped, "переставлено с правилом %1")                                                  \
  X(ToolsChangeTerminal, "сделано заключительным")                                                     \
  X(ToolsChangeOrdinary, "сделано обычным")                                                            \
  X(ToolsChangeLeft, "левая часть: %1")                                                                \
  X(ToolsChangeRight, "правая часть: %1")                                                              \
  X(ToolsTooManyLines, "строк тестов %1, а в файле задачи их не больше %2")                            \
  X(TaskLineOf, "строка %1: ")                                                                         \
  X(TaskTooLarge, "файл больше 1 МиБ, а файлы задач не бывают такими")                                 \
  X(TaskNoText, "нет текста задачи (строка 1)")                                                        \
  X(TaskNoLine2, "нет строки 2")                                                                       \
  X(TaskBadAlphabet, "в строке алфавита нет \"{\" или \"}\", или \"}\" стоит первой")                  \
  X(TaskNoSpace, "в строке теста нет пробела")                                                         \
  X(TaskNoSecondSpace, "во второй паре строки с выбором нет пробела")                                  \
  X(TaskTooMany, "больше десяти тестов")                                                               \
  X(TaskTooFew, "меньше двух тестов")                                                                  \
  X(FileCannotBeRead, "файл не удаётся прочитать")                                                     \
  X(ForeignInComment, "в примечании.")                                                                 \
  X(ErrorPrefix, "Ошибка: ")                                                                           \
  X(ForeignSymbol, "символ '%1' нельзя использовать ")                                                 \
  X(ForeignInNotes, "в примечаниях.")                                                                  \
  X(SaveNameBadExtension,                                                                              \
    "Ошибка: неверное имя файла. Возможно, указано "                                                   \
    "расширение, отличное от '%1'.")                                                                   \
  X(SaveNameReference,                                                                                 \
    "Нельзя использовать имя, которое начинается с трех цифр "                                         \
    "и следующeго за ними знакa '_'.")                                                                 \
  X(ReportFileLabel, " Файл ")                                                                         \
  X(HelpAboutCaption, "Справка")                                                                       \
  X(HelpHintsCaption, "Помощь")                                                                        \
  X(EmptyWord, "Пустое слово")                                                                         \
  X(AnyNonEmptyWord, "Любое непустое слово")                                                           \
  X(Looping, "Зацикливание")                                                                           \
  X(AnyWord, "Любое слово")                                                                            \
  X(ResultsInitialWord, "Начальное слово")                                                             \
  X(ResultsExpected, "Ожидаемый результат")                                                            \
  X(ResultsObtained, "Полученный результат")                                                           \
  X(ResultsTitle, "Результаты тестирования")                                                         \
  X(ResultsNumber, "№")                                                                              \
  X(ResultsVerdict, "Итог")                                                                          \
  X(ResultsPassed, "верно")                                                                          \
  X(ResultsFailed, "неверно")                                                                        \
  X(TestRowHint, "Тест %1: ожидается %2")

// Expanding the list with EMU_TEXT_ENUM numbers the names from 0 in list order: MenuFile is 0,
// MenuNew 1 and MenuOpen 2, so TCommonText::MenuOpen reads row 2 of whichever common table is
// passed. Being scoped, the names do not clash with the same names in the Turing or Markov tables.
enum class TCommonText { EMU_COMMON_TEXTS(EMU_TEXT_ENUM) };

// The table in the current language, and its own Russian rows.
std::span<const TNamedText> CommonTexts();
// Always the list as written in this header, whatever language is chosen, because it returns
// kTexts without going through Translated.
std::span<const TNamedText> CommonSourceTexts();
// CommonTexts is called on every lookup, so a change of language takes effect at the next call.
// The pointer points into the table it came from.
inline const char* Utf8Text(TCommonText id) { return Utf8Text(CommonTexts(), id); }
// The core's routines, such as FillName in RefuseForeignSymbol, work on Windows-1251 bytes, so
// this overload hands them the text converted by Win as a fresh string on each call. Page-side
// code that needs UTF-8 uses Utf8Text instead.
inline std::string Text(TCommonText id) { return Win(Utf8Text(id)); }
// Goes through the current table, so it uses the same index rule as Utf8Text.
inline const char* TextName(TCommonText id) { return TextName(CommonTexts(), id); }

// The text with its "%1" (the first) replaced by name; a text without one as it is.
std::string FillName(const std::string& text, const std::string& name);
// The same with its "%2" then replaced by second.
std::string FillName(const std::string& text, const std::string& name, const std::string& second);

}  // namespace emu
