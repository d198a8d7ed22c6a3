// A Turing window opened headless on a 1024 x 768 display in a fresh working
// folder, with fresh shared state; the window tests of every folder start here.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui_shared.h"
#include "support/test_support.h"
#include "turing/turing_window.h"

namespace emu::test {

class TuringWindowFixture : public ::testing::Test {
 protected:
  ~TuringWindowFixture() override {
    CloseWindow();
    Shared() = TSharedState{};
  }

  // A fresh window shown for the first time: its activation resets the program
  // and reads the state file of the working folder.
  TuringWindow& OpenWindow() {
    CloseWindow();
    Shared() = TSharedState{};
    Shared().Screen = TScreenSize{1024, 768, 768 / 53};
    form_ = std::make_unique<TuringWindow>();
    TheTuringWindow = form_.get();
    form_->show();
    return *form_;
  }
  void CloseWindow() {
    TheTuringWindow = nullptr;
    form_.reset();
  }

  TuringWindow& Form() { return *form_; }
  TTuringMachine& Machine() { return form_->Machine(); }
  TRunStatus& Status() { return Shared().Status; }
  void Key(Qt::Key key) { QTest::keyClick(form_.get(), key); }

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

  ScopedScreen screen_{1024, 768};
  ScopedWorkDir dir_;
  ScopedModal modal_;
  std::unique_ptr<TuringWindow> form_;
};

}  // namespace emu::test
