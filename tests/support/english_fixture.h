// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window fixture of either emulator in English: the compiled catalogues are
// added and English chosen before the test's window is made, and Russian
// comes back after it, so the Russian tests of the same program are untouched.
#pragma once

#include <gtest/gtest.h>

#include "common/language.h"
#include "translations/catalogues.h"

namespace emu::test {

inline void ChooseEnglish() {
  AddCompiledCatalogues();
  ASSERT_TRUE(SetLanguage("en"));
}

template <class Fixture>
class InEnglish : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    ChooseEnglish();
  }
  void TearDown() override {
    this->CloseWindow();
    SetLanguage(kRussian);
    Fixture::TearDown();
  }
};

}  // namespace emu::test
