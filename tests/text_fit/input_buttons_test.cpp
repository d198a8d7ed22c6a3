// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-place inputs' buttons beside the tool buttons, in both windows and at
// both screen sizes: no tool button covers "Ввод" or "Отказ".
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/markov_window_fixture.h"
#include "support/turing_window_fixture.h"

namespace emu {
namespace {

const QSize kScreens[] = {{1024, 768}, {1280, 1024}};

QRect InWindow(const QWidget& widget) { return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()); }

template <class Window>
void ExpectButtonsUncovered(Window& window) {
  for (QPushButton* button : {window.acceptButton_, window.cancelButton_}) {
    ASSERT_FALSE(button->isHidden());
    for (QToolButton* tool :
         {window.wordButton_, window.programButton_, window.runButton_, window.stepButton_, window.restoreButton_})
      EXPECT_FALSE(InWindow(*button).intersects(InWindow(*tool)))
          << button->text().toStdString() << " under a tool button at " << tool->x();
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
        << "the whole caption shows: " << button->text().toStdString();
  }
}

class TuringInputButtonsTest : public test::TuringWindowFixture {};
class MarkovInputButtonsTest : public test::MarkovWindowFixture {};

// The alphabet, the word, the new program's alphabet.
TEST_F(TuringInputButtonsTest, ToolButtonsLeaveTheInputButtonsFree) {
  using Kind = TuringWindow::TInputKind;
  for (const QSize& screen : kScreens)
    for (Kind kind : {Kind::Alphabet, Kind::Word, Kind::NewAlphabet}) {
      SCOPED_TRACE(testing::Message() << screen.width() << " input " << static_cast<int>(kind));
      OpenWindowAt(screen.width(), screen.height());
      Form().BeginInput(kind);
      ExpectButtonsUncovered(Form());
    }
}

TEST_F(MarkovInputButtonsTest, ToolButtonsLeaveTheInputButtonsFree) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    Form().BeginInput(MarkovWindow::TInputKind::Word);
    ExpectButtonsUncovered(Form());
  }
}

}  // namespace
}  // namespace emu
