// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's own Russian texts: the findings of its lint command, and the
// refusals the checker prints as plain English lines in the words the
// teacher's page shows them, each once, as X(Name, "text") (common/texts.h
// tells how the list is used; "%1" is filled by FillName). Its machine-readable
// words and English lines stay with the code that writes them.
#pragma once

#include "common/texts.h"

#define EMU_ANALYSIS_TEXTS(X) \
  X(TestFailedWord, "Тест «") \
  X(TestFailedObtained, "» не пройден: получено «") \
  X(TestFailedExpected, "», ожидалось «") \
  X(TestFailedEnd, "».") \
  X(UnreachableState, "Состояние %1 недостижимо: ни одна цепочка переходов из q1 в него не ведёт.") \
  X(EmptyTarget, "Переход в состояние %1, в котором нет ни одной команды: машина там остановится.") \
  X(TuringNeverStops, "Машина никогда не остановится: ни одна команда её не останавливает, а в достижимых состояниях нет пустых ячеек.") \
  X(ShadowedByEmptyRule, "правило %1 с пустой левой частью применимо к любому слову.") \
  X(ShadowedByLeftPart, "левая часть правила %1 входит в его левую часть.") \
  X(ShadowedRule, "Правило %1 никогда не применяется: ") \
  X(MarkovNeverStops, "Алгоритм никогда не остановится: правило %1 с пустой левой частью применимо к любому слову, а перед ним нет ни одного заключительного правила.") \
  X(UnusedCell, "Ни один тест не выполняет команду ячейки %1.") \
  X(UnusedRule, "Ни один тест не применяет правило %1.") \
  X(NotProgramFile, "%1: это не файл программы (нужен файл .trn или .mar).") \
  X(NotTaskFile, "%1: это не файл задачи (нужен файл .trt или .mrt).") \
  X(TuringProgramMarkovTask, "программу машины Тьюринга нельзя проверять задачей алгоритма Маркова %1.") \
  X(MarkovProgramTuringTask, "программу алгоритма Маркова нельзя проверять задачей машины Тьюринга %1.") \
  X(LengthOutOfRange, "Длина слов должна быть от 0 до %1.") \
  X(NoProgramRead, "Ни одну программу не удалось прочитать.") \
  X(NotComparable, "Программы разных эмуляторов или разных алфавитов не сравниваются.")

namespace emu {

enum class TAnalysisText { EMU_ANALYSIS_TEXTS(EMU_TEXT_ENUM) };

// The table in the current language, and its own Russian rows.
std::span<const TNamedText> AnalysisTexts();
std::span<const TNamedText> AnalysisSourceTexts();
inline const char* Utf8Text(TAnalysisText id) { return Utf8Text(AnalysisTexts(), id); }
inline std::string Text(TAnalysisText id) { return Win(Utf8Text(id)); }
inline const char* TextName(TAnalysisText id) { return TextName(AnalysisTexts(), id); }

}  // namespace emu
