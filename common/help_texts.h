// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed help texts: the help window's paragraphs and hints and the help
// panes of the two program editors, Windows-1251, built once at start-up.
#pragma once

#include <string>
#include <vector>

namespace emu {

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

THelpTexts BuildHelpTexts();

// The texts the program shows, built on first use (start-up asks first).
const THelpTexts& HelpTexts();

// The lines of the help pane of each program editor.
const std::vector<std::string>& TuringEditorHelpLines();
const std::vector<std::string>& MarkovEditorHelpLines();

// The help window for a HelpMode: "Справка" for 1 and 2, "Помощь" otherwise
// (Windows-1251); its lines, none for a mode outside 1..6.
std::string HelpWindowCaption(int helpMode);
std::vector<std::string> HelpWindowLines(const THelpTexts& texts, int helpMode);

}  // namespace emu
