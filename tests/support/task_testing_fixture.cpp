// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared pieces of the task testing tests.
#include "support/task_testing_fixture.h"

#include <QAction>

namespace emu::test {

MenuStates MenuStatesOf(const EmulatorWindow& window) {
  return {window.fileMenu_->isEnabled(), window.editMenu_->isEnabled(), window.runMenu_->isEnabled(),
          window.testingMenu_->isEnabled(), window.helpAction_->isEnabled()};
}

void ResultsCanvas::TextOut(int x, int y, const std::string& text) {
  RecordingCanvas::TextOut(x, y, text);
  if (Shared().Status.Testing && Window != nullptr) Menus.push_back(MenuStatesOf(*Window));
}

int ResultsCanvas::LinesIn(TColor pen) const {
  int n = 0;
  for (const TDrawOp& op : OfKind(TDrawKind::Line)) n += op.Pen == pen;
  return n;
}

}  // namespace emu::test
