// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Markov window opened headless on a 1024 x 768 display in a fresh working
// folder, with fresh shared state and scripted message boxes that note the
// title above the rule list at each message; the Markov window tests of every
// folder start here.
#pragma once

#include <QLabel>

#include <string>

#include "desktop/markov/markov_window.h"
#include "support/emulator_window_fixture.h"

namespace emu::test {

class MarkovWindowFixture : public EmulatorWindowFixture<MarkovWindow, TheMarkovWindow> {
 protected:
  // The total of a finished run shows in the title only while its message is up.
  MarkovWindowFixture() {
    dialogs_.Watch = [] { return TheMarkovWindow != nullptr ? TheMarkovWindow->titleLabel_->text() : QString(); };
  }

  TMarkovAlgorithm& Algorithm() { return form_->Algorithm(); }
  TMarkovRun& Run() { return form_->Algorithm().Run; }

  // An ordinary rule, or a terminal one, in a slot (parts in Windows-1251).
  void SetRule(int slot, const std::string& left, const std::string& right, bool terminal = false,
               const std::string& comment = "") {
    StoreRule(Algorithm().Program, slot, left, terminal ? kTerminalMarker : kOrdinaryMarker, right, comment);
  }
  // The word becomes the initial and the current word, and everything is redrawn.
  void SetWord(const std::string& word) {
    Algorithm().Program.InitialWord = word;
    Run().CurrentWord = word;
    Form().RedrawAll();
  }
  // a -> b, then b -> c: from ab the run goes bb, cb, cc and stops when no rule applies.
  void LoadRewriter(const std::string& word = "ab") {
    SetRule(1, "a", "b");
    SetRule(2, "b", "c");
    SetWord(word);
  }
};

}  // namespace emu::test
