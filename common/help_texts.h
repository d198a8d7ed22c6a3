// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed help texts: the help window's paragraphs and hints and the help
// panes of the two program editors, as a table of texts (common/texts.h tells
// how it is used) and joined into what each window shows, Windows-1251, in
// the current language.
#pragma once

#include <string>
#include <vector>

#include "common/texts.h"

// Each paragraph keeps the blanks of the pieces it was joined from: where two
// pieces met, both blanks stay. "%1" is the comment limit below.
#define EMU_HELP_TEXTS(X) \
  X(AboutTuring, \
    "    Данная система позволяет моделировать машину Тьюринга, т.е. с ee" \
    " помощью можно вводить конфигурацию MТ и выполнять преобразования" \
    " исходного слова.") \
  X(AboutMarkov, \
    "    Данная система позволяет моделировать выполнение нормальных " \
    " алгоритмов Маркова, т.е. с ее помощью можно вводить правила для " \
    " нормальных алгоритмов Маркова и выполнять преобразования слов.") \
  X(TapeScrollHint, \
    "   Для прокрутки ленты влево/вправо выполните щелчок мышью на правой/левой клетке") \
  X(ProgramScrollHint, \
    "   Для прокрутки текста программы вверх/вниз выполните щелчок мышью на нижней/верхней строке") \
  X(RunKeysHint, \
    "   F8 - следующий шаг, Esc - остановка, Backspace - шаг назад") \
  X(BackToProgramHint, \
    "   Esc - возврат к программе.") \
  X(EditorNote, \
    "     Примечание. Для редактирования текста в какой-либо клетке активизируйте ее щелчком мыши или с помощью клавиш-стрелок. Если в клетке" \
    " нет текста (так бывает при начальном вводе текста), то можно сразу начинать редактирование. Если же в клетке присутствует текст (так бывает" \
    " при исправлении уже имеющегося текста), то для активизации процесса редактирования надо выполнить дополнительный щелчок мышью на ней - " \
    " при этом синий цвет ячейки заменится белым.") \
  X(EditorScrollHint, \
    "    Для прокрутки текста программы используйте клавиши 'стрелка вверх' и 'стрелка вниз'.") \
  X(EditorF1Hint, \
    "    Нажатие клавиши F1 убирает/показывает данную справку.") \
  X(TuringEditorCells, \
    "     В каждую клетку вводите: записываемый на ленту символ, направление движения (R - вправо, L - влево, N - не сдвигаться), новое состояние или останов (!)." \
    " Если новый символ совпадает c текущим, то его можно не указывать. Если новое cостояние совпадает с текущим, то его также можно не указывать." \
    " В столбец примечаний можно записывать произвольный текст длиной не более %1 символов.") \
  X(TuringEditorKeys, \
    "     Управляющие клавиши: Ctrl+O - вставка нового состояния перед текущим (вставка пустой строки), Ctrl+Y - удаление текущего состояния " \
    " (удаление текущей строки). При этом происходит коррекция уже введенной программы (номеров состояний).") \
  X(TuringEditorExamples, \
    "     Примеры возможных записей. 1)aRq1; 2)1Lq2; 3)2N!. Если, например, первая запись стоит в строке q1, то " \
    " достаточно написать aR. Если же эта запись указана и в столбце 'a', то достаточно написать R. Направление движения или останов надо " \
    " указывать всегда.") \
  X(MarkovEditorCells, \
    "     В каждую клетку вводите: левую часть правила (в первый столбец), тип правила (во второй столбец), правую часть правила (в третий" \
    " столбец) и примечания (в последний столбец). Левая и правая части правил представляют собой произвольные последовательности символов, возможно, пустые, исключая пробелы." \
    " Все пробелы удаляются. Тип правила - нетерминальное (обозначается '-->') или терминальное (обозначается '|->'). Тип правила может " \
    " отсутствовать (на соответствующем месте пустая строка), если пусты как левая, так и правая части правила (т.е. правила просто нет). Для" \
    " изменения типа правила активизируйте соответствующую клетку второго столбца и нажимайте любую клавишу до тех пор, пока в клетке не " \
    " появится нужное обозначение. Каждое примечание - произвольный текст длиной не более %1 символов.") \
  X(MarkovEditorKeys, \
    "     Управляющие клавиши: Ctrl+O - вставка нового правила перед текущим (вставка пустой строки), Ctrl+Y - удаление текущего правила (удаление текущей строки)") \
  X(MarkovEditorExample, \
    "     Пример. Надо ввести 2 правилa: 1)a-->b; 2)с|->d. Введите в верхнюю левую клетку 'a'. При этом в следующей клетке появится обозначение" \
    " '-->', т.е. по умолчанию для каждого нового правила устанавливается тип - нетерминальное. Далее в третью слева клетку введите 'b'." \
    " Для ввода второго правила во вторую сверху левую клетку введите 'с', далее перейдите в следующую клетку (в ней указан тип правила) и" \
    " нажмите любую клавишу. При этом обозначение '-->' заменится на '|->'. Далее в следующую клетку введите 'd'.") \

namespace emu {

enum class THelpText { EMU_HELP_TEXTS(EMU_TEXT_ENUM) };

// The table in the current language, and its own Russian rows.
std::span<const TNamedText> HelpTextTable();
std::span<const TNamedText> HelpSourceTexts();
inline const char* Utf8Text(THelpText id) { return Utf8Text(HelpTextTable(), id); }
inline std::string Text(THelpText id) { return Win(Utf8Text(id)); }
inline const char* TextName(THelpText id) { return TextName(HelpTextTable(), id); }

// The longest comment, in characters, as the editor help states it.
inline constexpr int CommentLimit = 40;

struct THelpTexts {
  std::string AboutTuring;
  std::string AboutMarkov;
  std::string TapeScrollHint;
  std::string ProgramScrollHint;
  std::string RunKeysHint;
  std::string BackToProgramHint;
  std::string BlankLine;
  std::string EditorNote;
  std::string EditorScrollHint;
  std::string EditorF1Hint;
  std::vector<std::string> TuringEditorHelp;  // six lines
  std::vector<std::string> MarkovEditorHelp;  // five lines
};

// The texts in the current language.
THelpTexts BuildHelpTexts();

// The texts the program shows in the current language, built on the first
// use in each language (start-up asks first) and kept for the program's life.
const THelpTexts& HelpTexts();

// The lines of the help pane of each program editor.
const std::vector<std::string>& TuringEditorHelpLines();
const std::vector<std::string>& MarkovEditorHelpLines();

// The help window for a HelpMode: "Справка" for 1 and 2, "Помощь" otherwise
// (Windows-1251); its lines, none for a mode outside 1..6.
std::string HelpWindowCaption(int helpMode);
std::vector<std::string> HelpWindowLines(const THelpTexts& texts, int helpMode);

}  // namespace emu
