// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator's own texts: the messages, captions, hints and questions
// of its window, program editor, state diagram and page, and the refusals of
// its alphabet, word and cells, each once, as X(Name, "text") (common/texts.h
// tells how the list is used; "%1" is filled by FillName).
#pragma once

#include "common/texts.h"

// Each row is expanded twice: once by EMU_TEXT_ROW into the table kTexts in texts.cpp, and once by
// EMU_TEXT_ENUM into TTuringText below. The table and the enum therefore come from this one list
// in the same order, and a row added or moved here changes both. Some rows are fragments to be
// joined with other text, such as the three AlphabetMismatch pieces and the CellError pieces.
// Their leading and trailing spaces, colons and parentheses belong to the joined sentence and must
// be kept.
#define EMU_TURING_TEXTS(X) \
  X(Caption, "Машины Тьюринга") \
  X(AlphabetLabel, "Алфавит символов:") \
  X(TapeLabel, "Лента:") \
  X(TapeTooLong, "Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.") \
  X(OffTape, "Выход за край ленты. Выполнение прервано.") \
  X(StepLimit, "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.") \
  X(Finished, "Выполнение программы завершено.") \
  X(RestoreTapeHint, "Восстановление исходного состояния ленты") \
  X(NoEditingAlphabetReference, "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите ее на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.") \
  X(NoEditingReference, "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данную программу, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.") \
  X(AlphabetQuestion, "Изменение алфавита символов приведет к соответствующему изменению шаблона программы для машины Тьюринга. Записать текущую программу на диск?") \
  X(NoChoosingReference, "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную пpoграмму, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.") \
  X(NoTestingReference, "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную программу, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.") \
  X(AlphabetMismatchTask, "Алфавит символов теста (") \
  X(AlphabetMismatchProgram, ") не совпадает с алфавитом символов текущей программы (") \
  X(AlphabetMismatchEnd, "). Теcтиpoвание невозможнo.") \
  X(FileFilter, "Файлы TRN|*.trn") \
  X(EditorNotesHeader, " Примечания") \
  X(DiagramCaption, "Диаграмма состояний") \
  X(DiagramNotBuilt, "Диаграмма не построена: ") \
  X(StatusStep, "Выполнение программы - шаг ") \
  X(StatusTitle, "П р о г р а м м а") \
  X(SpokenTape, "Лента: %1.") \
  X(SpokenHead, "Головка на позиции %1, под ней символ %2.") \
  X(SpokenState, "Состояние q%1.") \
  X(AlphabetEmpty, "Ошибка: пустое множество символов.") \
  X(TooManySymbols, "Ошибка: допустимo не более %1 символов.") \
  X(AlphabetForeignSymbol, "Ошибка: допустимы только заглавные и строчные буквы латинского алфавита от A до H, цифры и специальные символы (звездочка, решетка, запятая и т.д.)") \
  X(AlphabetRepeatedSymbol, "Ошибка: повтор символа %1") \
  X(WordForeignSymbol, "Ошибка: символа '%1' нет в алфавите.") \
  X(CellErrorState, "Ошибка в ячейке q") \
  X(CellErrorColumn, " и столбце ") \
  X(CellTooLong, ": указано более пяти символов.") \
  X(CellForeignSymbol, ": символа '%1' нет в алфавите.") \
  X(CellNoMove, ": не указано направление движения.") \
  X(CellBadMove, ": неверно указано направление движения.") \
  X(CellBadState, ": неверно указано нoвое состояние.") \
  X(CommentError, "Ошибка в состоянии q%1: ") \
  X(NotesColumnHeader, "Примечания") \
  X(DiagramZoomIn, "Крупнее (+)") \
  X(DiagramZoomOut, "Мельче (-)") \
  X(DiagramClose, "Закрыть (Esc)") \
  X(DiagramLoading, "Диаграмма строится...") \
  X(DiagramDownloads, "Скачать диаграмму:")

namespace emu {

// There is one enumerator per row of EMU_TURING_TEXTS, named as in the row. The lookups below hand
// it, together with a table, to the generic Utf8Text and TextName of common/texts.h.
enum class TTuringText { EMU_TURING_TEXTS(EMU_TEXT_ENUM) };

// The table in the current language, and its own Russian rows.
std::span<const TNamedText> TuringTexts();
// TuringSourceTexts returns kTexts exactly as compiled, so its rows are always the Russian ones.
// TuringTexts instead passes kTexts through Translated under the key "Turing" on every call, so
// which language it returns depends on Translated.
std::span<const TNamedText> TuringSourceTexts();
// The lookup goes through TuringTexts on each call, so it follows the current language rather than
// the compiled rows.
inline const char* Utf8Text(TTuringText id) { return Utf8Text(TuringTexts(), id); }
// Gives the row's text converted by Win from its UTF-8 form; callers that need UTF-8 use Utf8Text
// instead.
inline std::string Text(TTuringText id) { return Win(Utf8Text(id)); }
// Looks the row's name up in the current table, as Utf8Text does for its text.
inline const char* TextName(TTuringText id) { return TextName(TuringTexts(), id); }

}  // namespace emu
