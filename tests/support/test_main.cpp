// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every test executable: one QApplication on the offscreen platform.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/language.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The tests' texts are Russian whatever the machine's locale: only a test
  // that switches the language sees another, and it switches back.
  emu::SetLanguage(emu::kRussian);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
