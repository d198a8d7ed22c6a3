// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window fixtures' common part.
#include "support/emulator_window_fixture.h"

#include "desktop/shared/ui_shared.h"

namespace emu::test {

// Installs this fixture's dialogs_ as the current dialogs, so every message box shown during the
// test is scripted and recorded there.
WindowFixtureBase::WindowFixtureBase() { SetCurrentDialogs(&dialogs_); }

WindowFixtureBase::~WindowFixtureBase() {
  // Resets the shared state and uninstalls dialogs_ before that member is destroyed, so the next
  // test starts clean.
  Shared() = TSharedState{};
  SetCurrentDialogs(nullptr);
}

void WindowFixtureBase::FreshSharedState() {
  Shared() = TSharedState{};
  // The third figure is the height divided by 53: 768 / 53 = 14.
  Shared().Screen = TScreenSize{1024, 768, 768 / 53};
}

TRunStatus& WindowFixtureBase::Status() { return Shared().Status; }

std::string WindowFixtureBase::LastMessage() const {
  return dialogs_.Messages.empty() ? std::string() : dialogs_.Messages.back().Text;
}

}  // namespace emu::test
