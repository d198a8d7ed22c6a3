// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's interface language: the one it starts in, the switch
// of the bar's language item, the file that remembers the choice, and the
// windows that take a new language at once.
#pragma once

#include <string>

namespace emu {

// "language.res" in the current directory, beside the state files: the code of
// the language last chosen ("en"), nothing else. The state files cannot hold
// it: "markov.res" is the program's path and nothing after it, an older
// program would take a second line for part of that path, and a state file
// goes when its program cannot be read; the language is also the whole
// program's, wanted before either emulator is chosen.
inline constexpr const char* kLanguageFile = "language.res";

// The language to start in: the remembered choice when its catalogue is
// there, else the one the locale asks for ("en_US" gives English), Russian
// when neither has a translation.
std::string StartLanguage(const std::string& localeName);

// The language the bar's item switches to: the next one after the current.
std::string NextLanguage();

// Switches every table, Qt's own texts and every open window to language and
// remembers the choice (a failed write of the file is ignored). False, and
// nothing changes, for a language with no catalogue.
bool SwitchLanguage(const std::string& language);

// A window showing the core's texts: it takes them again, in the language now
// chosen, without disturbing what it is doing.
class LanguageFollower {
 public:
  virtual ~LanguageFollower() = default;
  virtual void Retranslate() = 0;
};

}  // namespace emu
