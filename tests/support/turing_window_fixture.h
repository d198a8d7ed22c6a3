// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Turing window opened headless on a 1024 x 768 display in a fresh working
// folder, with fresh shared state; the window tests of every folder start here.
#pragma once

#include <string>

#include "support/emulator_window_fixture.h"
#include "desktop/turing/turing_window.h"

namespace emu::test {

class TuringWindowFixture : public EmulatorWindowFixture<TuringWindow, TheTuringWindow> {
 protected:
  TTuringMachine& Machine() { return form_->Machine(); }

  // q1 turns every a into b moving right and stops on a blank (alphabet ^ab
  // unless another is given); the word is placed as the initial word.
  void LoadRewriter(const std::string& word, const std::string& alphabet = "^ab") {
    TTuringProgram& p = Machine().Program;
    p.Alphabet = alphabet;
    p.SymbolCount = static_cast<int>(alphabet.size());
    p.Cell(1, 1) = {'^', 'N', 0};
    p.Cell(1, 2) = {'b', 'R', 1};
    p.Cell(1, 3) = {'b', 'R', 1};
    SetWord(word);
  }
  void SetWord(const std::string& word) {
    Machine().Tape.InitialWord = word;
    PlaceWord(Machine().Tape, word);
    Form().RedrawAll();
  }
};

}  // namespace emu::test
