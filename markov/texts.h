// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator's own texts: its messages, captions and hints and the
// refusals of its word and rules, each once, as X(Name, "text") (common/texts.h
// tells how the list is used; "%1" is filled by FillName).
#pragma once

#include "common/texts.h"

#define EMU_MARKOV_TEXTS(X) \
  X(CaptionCreated, "Hoрмальные алгоритмы Маркова") \
  X(Caption, "Hopмальные алгоритмы Маркова") \
  X(CaptionFiles, "Нормальные алгоритмы Маркова") \
  X(WordLabel, "Слово:") \
  X(SpokenWord, "Слово: %1.") \
  X(SpokenEmptyWord, "Слово пустое.") \
  X(SpokenRule, "Правило %1: %2.") \
  X(HintEditWord, "Изменение исходного слова") \
  X(HintEditProgram, "Изменение программы") \
  X(FileFilter, "Файлы MAR|*.mar") \
  X(WordTooLong, "Длина слова больше максимально допустимого. Восстановите исходное слово.") \
  X(EndTerminal, "Применено терминальное правило. Выполнение программы завершено. ") \
  X(EndNoRule, "Ни одно из правил неприменимо. Выполнение программы завершено. ") \
  X(EndStepLimit, "Количество шагов алгоритма превысило максимально допустимое. Выполнение прервано.") \
  X(EndTooLong, "Длина слова больше максимально допустимой величины. Выполнение прервано.") \
  X(NoEditReference, "Нельзя редактировать эталонный пример. Если Вы хотите редактировать данный Нормальный алгоритм Маркова, запишите его на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.") \
  X(NoTestReference, "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данный Нормальный алгоритм Маркова, запишите его на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.") \
  X(WordTooLongInput, "Ошибка: длина словa не может превышать %1 символов.") \
  X(ForeignInWord, "в слове.") \
  X(RuleError, "Ошибка в правиле %1: ") \
  X(ForeignInProgram, "в программе.") \
  X(PartTooLong, "Ошибка в строке %1: длина каждой части правила не может превышать 15 символов.") \
  X(StatusStep, "Выполнение программы - шаг ") \
  X(StatusTitle, "П р о г р а м м а:")

namespace emu {

enum class TMarkovText { EMU_MARKOV_TEXTS(EMU_TEXT_ENUM) };

// The table in the current language, and its own Russian rows.
std::span<const TNamedText> MarkovTexts();
std::span<const TNamedText> MarkovSourceTexts();
inline const char* Utf8Text(TMarkovText id) { return Utf8Text(MarkovTexts(), id); }
inline std::string Text(TMarkovText id) { return Win(Utf8Text(id)); }
inline const char* TextName(TMarkovText id) { return TextName(MarkovTexts(), id); }

}  // namespace emu
