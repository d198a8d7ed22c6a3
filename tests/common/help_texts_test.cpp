// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts: what each help mode shows and the editor help panes.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/help_texts.h"
#include "common/language.h"
#include "support/test_support.h"
#include "translations/catalogues.h"

namespace emu {
namespace {

using test::W;

// Returns true when s ends with tail. The size check comes first, so s.size() - tail.size() is
// never taken when tail is longer: s "ab" with tail "abc" gives false without calling compare.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Each joined help text keeps the spaces its own pieces carry, and the join adds none.
TEST(HelpTexts, JoinedFromTheirPiecesWithTheirOwnBlanks) {
  const THelpTexts& t = HelpTexts();
  // BlankLine is one space, the same line that frames the help window's lines in the mode table
  // below.
  EXPECT_EQ(t.BlankLine, " ");
  EXPECT_EQ(t.AboutTuring, W("    Данная система позволяет моделировать машину Тьюринга, т.е. с ee помощью можно "
                             "вводить конфигурацию MТ и выполнять преобразования исходного слова."));
  // Two pieces that each bring a blank leave two blanks where they meet.
  EXPECT_NE(t.AboutMarkov.find(W("нормальных  алгоритмов")), std::string::npos);
  EXPECT_EQ(t.RunKeysHint, W("   F8 - следующий шаг, Esc - остановка, Backspace - шаг назад"));
}

// The Turing editor pane has six lines and the Markov pane five. Both open with the 40-character
// limit and both hold the shared note at index 3.
TEST(HelpTexts, EditorPanes) {
  const THelpTexts& t = HelpTexts();
  // These are ASSERTs because the indexed checks below would read past the end of a shorter
  // vector.
  ASSERT_EQ(t.TuringEditorHelp.size(), 6u);
  ASSERT_EQ(t.MarkovEditorHelp.size(), 5u);
  const std::string limit = W("не более 40 символов.");
  EXPECT_TRUE(EndsWith(t.TuringEditorHelp[0], limit));
  EXPECT_TRUE(EndsWith(t.MarkovEditorHelp[0], limit));
  EXPECT_EQ(t.TuringEditorHelp[3], t.EditorNote);
  EXPECT_EQ(t.MarkovEditorHelp[3], t.EditorNote);
  EXPECT_EQ(t.TuringEditorHelp[4], t.EditorScrollHint);
  EXPECT_EQ(t.TuringEditorHelp[5], t.EditorF1Hint);
  // The Markov pane holds the scroll hint and the F1 hint as one entry, where the Turing pane
  // keeps them as entries 4 and 5. That is why it has one line fewer.
  EXPECT_EQ(t.MarkovEditorHelp[4],
            W("    Для прокрутки текста программы используйте клавиши 'стрелка вверх' и 'стрелка вниз'."
              "    Нажатие клавиши F1 убирает/показывает данную справку."));
  // The addresses are compared, so the line accessors must return references into the same
  // THelpTexts object.
  EXPECT_EQ(&TuringEditorHelpLines(), &t.TuringEditorHelp);
  EXPECT_EQ(&MarkovEditorHelpLines(), &t.MarkovEditorHelp);
}

TEST(HelpTexts, CaptionAndLinesForEveryHelpMode) {
  const THelpTexts& t = HelpTexts();
  const std::string help = W("Справка");
  const std::string hints = W("Помощь");
  struct Row {
    int mode;
    std::string caption;
    std::vector<std::string> lines;
  };
  // Modes 0 and 7 fall outside 1..6. They still get the hints caption, but no lines at all, not
  // even the framing blanks.
  const Row rows[] = {
      {1, help, {" ", t.AboutTuring, " "}},
      {2, help, {" ", t.AboutMarkov, " "}},
      {3, hints, {" ", t.TapeScrollHint, t.ProgramScrollHint, " "}},
      {4, hints, {" ", t.ProgramScrollHint, " "}},
      {5, hints, {" ", t.RunKeysHint, " "}},
      {6, hints, {" ", t.BackToProgramHint, " "}},
      {0, hints, {}},
      {7, hints, {}},
  };
  for (const auto& r : rows) {
    // Streaming the mode names the failing row.
    EXPECT_EQ(HelpWindowCaption(r.mode), r.caption) << r.mode;
    EXPECT_EQ(HelpWindowLines(t, r.mode), r.lines) << r.mode;
  }
}

// Every text a window or pane takes from HelpTexts() is the current
// language's, the comment limit filled in; Russian comes back as it was.
TEST(HelpTexts, FollowTheLanguage) {
  // The compiled catalogues must be added before SetLanguage("en") can succeed.
  AddCompiledCatalogues();
  const THelpTexts& russian = HelpTexts();
  const std::string russianTuring = russian.AboutTuring;
  ASSERT_TRUE(SetLanguage("en"));
  const THelpTexts& english = HelpTexts();
  const std::string englishNote = english.EditorNote;
  SetLanguage(kRussian);
  // Switching back gives the very same object, so each language's texts are built once and kept.
  EXPECT_EQ(&HelpTexts(), &russian);
  EXPECT_EQ(HelpTexts().AboutTuring, russianTuring);
  ASSERT_TRUE(SetLanguage("en"));
  EXPECT_EQ(&HelpTexts(), &english);
  EXPECT_EQ(&TuringEditorHelpLines(), &english.TuringEditorHelp);
  EXPECT_EQ(english.EditorNote, englishNote);
  // Every text a window or pane shows in English must be longer than 10 bytes and all ASCII, below
  // 0x80, so no Russian text is left in place of a translation.
  std::vector<std::string> shown = {english.AboutTuring, english.AboutMarkov, english.TapeScrollHint,
                                    english.ProgramScrollHint, english.RunKeysHint, english.BackToProgramHint};
  shown.insert(shown.end(), english.TuringEditorHelp.begin(), english.TuringEditorHelp.end());
  shown.insert(shown.end(), english.MarkovEditorHelp.begin(), english.MarkovEditorHelp.end());
  for (const std::string& text : shown) {
    EXPECT_GT(text.size(), 10u);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; })) << text;
  }
  // The AboutTuring field equals the catalogue lookup for the same key.
  EXPECT_EQ(english.AboutTuring, Text(THelpText::AboutTuring));
  EXPECT_TRUE(EndsWith(english.TuringEditorHelp[0], " 40 characters."));
  EXPECT_TRUE(EndsWith(english.MarkovEditorHelp[0], " 40 characters."));
  // In English too, the Markov pane's entry 4 is the scroll hint followed directly by the F1 hint.
  EXPECT_EQ(english.MarkovEditorHelp[4], english.EditorScrollHint + english.EditorF1Hint);
  EXPECT_EQ(HelpWindowLines(english, 5), (std::vector<std::string>{" ", english.RunKeysHint, " "}));
  // Russian is set back so later tests in the same process see the default language.
  SetLanguage(kRussian);
}

}  // namespace
}  // namespace emu
