// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts' table, and the texts joined from it as they are shown.
#include "common/help_texts.h"

#include <map>
#include <mutex>

#include "common/language.h"

namespace emu {

namespace {
// Built from the same EMU_HELP_TEXTS list as the THelpText enum, so the rows and the enum values
// come out in the same order.
constexpr TNamedText kTexts[] = {EMU_HELP_TEXTS(EMU_TEXT_ROW)};
}  // namespace

// The rows as written, with no translation applied.
std::span<const TNamedText> HelpSourceTexts() { return kTexts; }
std::span<const TNamedText> HelpTextTable() { return Translated(kTexts, "Help"); }

THelpTexts BuildHelpTexts() {
  THelpTexts t;
  // Each Text call reads the current language's row and converts it with Win, so the result
  // depends on the language at the moment of the call.
  t.AboutTuring = Text(THelpText::AboutTuring);
  t.AboutMarkov = Text(THelpText::AboutMarkov);
  t.TapeScrollHint = Text(THelpText::TapeScrollHint);
  t.ProgramScrollHint = Text(THelpText::ProgramScrollHint);
  t.RunKeysHint = Text(THelpText::RunKeysHint);
  t.BackToProgramHint = Text(THelpText::BackToProgramHint);
  // A single space rather than an empty string, used as the blank line that frames the help
  // window's paragraphs.
  t.BlankLine = " ";
  t.EditorNote = Text(THelpText::EditorNote);
  t.EditorScrollHint = Text(THelpText::EditorScrollHint);
  t.EditorF1Hint = Text(THelpText::EditorF1Hint);
  // The limit's digits, 40, take the place of "%1" in the two editor cell texts.
  const std::string limit = std::to_string(CommentLimit);
  // Six lines: the three Turing texts followed by the three texts both editors share.
  t.TuringEditorHelp = {
      FillName(Text(THelpText::TuringEditorCells), limit),
      Text(THelpText::TuringEditorKeys),
      Text(THelpText::TuringEditorExamples),
      t.EditorNote,
      t.EditorScrollHint,
      t.EditorF1Hint,
  };
  // Five lines: here the scroll hint and the F1 hint are joined into one line.
  t.MarkovEditorHelp = {
      FillName(Text(THelpText::MarkovEditorCells), limit),
      Text(THelpText::MarkovEditorKeys),
      Text(THelpText::MarkovEditorExample),
      t.EditorNote,
      t.EditorScrollHint + t.EditorF1Hint,
  };
  return t;
}

const THelpTexts& HelpTexts() {
  static std::mutex lock;
  // A map's entries never move, so the texts given out stay where they are.
  static std::map<std::string, THelpTexts> byLanguage;
  std::lock_guard guard(lock);
  // The language is read under the lock, so two threads asking at once build a language's texts
  // only once.
  const std::string language = Language();
  auto found = byLanguage.find(language);
  // Built on the first request in each language and never rebuilt afterwards.
  if (found == byLanguage.end()) found = byLanguage.emplace(language, BuildHelpTexts()).first;
  return found->second;
}

// Returns a reference into the cached texts, which stays valid for the program's life.
const std::vector<std::string>& TuringEditorHelpLines() { return HelpTexts().TuringEditorHelp; }

const std::vector<std::string>& MarkovEditorHelpLines() { return HelpTexts().MarkovEditorHelp; }

std::string HelpWindowCaption(int helpMode) {
  // Modes 1 and 2 get the about caption. Every other value, including one outside 1..6, gets the
  // hints caption.
  return helpMode == 1 || helpMode == 2 ? Text(TCommonText::HelpAboutCaption) : Text(TCommonText::HelpHintsCaption);
}

std::vector<std::string> HelpWindowLines(const THelpTexts& t, int helpMode) {
  // Each known mode frames its texts with blank lines; mode 3, for example, gives four lines. Any
  // other value gives an empty list.
  switch (helpMode) {
    case 1:
      return {t.BlankLine, t.AboutTuring, t.BlankLine};
    case 2:
      return {t.BlankLine, t.AboutMarkov, t.BlankLine};
    case 3:
      return {t.BlankLine, t.TapeScrollHint, t.ProgramScrollHint, t.BlankLine};
    case 4:
      return {t.BlankLine, t.ProgramScrollHint, t.BlankLine};
    case 5:
      return {t.BlankLine, t.RunKeysHint, t.BlankLine};
    case 6:
      return {t.BlankLine, t.BackToProgramHint, t.BlankLine};
    default:
      return {};
  }
}

}  // namespace emu
