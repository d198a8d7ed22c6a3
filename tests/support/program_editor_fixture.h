// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program editor built headless for a 1024 x 768 display, with scripted
// dialogs: reading and writing its cells as Windows-1251 text, the places of
// the controls the help pane moves, and the checks of the messages both editors
// share. The Turing and Markov editor tests start here.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "support/test_support.h"

namespace emu::test {

template <class Editor>
class ProgramEditorFixture : public ::testing::Test {
 protected:
  ProgramEditorFixture() : screen_(1024, 768) {
    Shared().Screen = TScreenSize{1024, 768, 768 / 53};
    Shared().Status.Accepted = false;
    form_ = std::make_unique<Editor>();
  }
  ~ProgramEditorFixture() override {
    form_->MayClose = true;
    form_->close();
  }

  std::string Cell(int row, int column) { return FromQ(form_->CellText(row, column)); }
  void SetCell(int row, int column, const std::string& text) { form_->SetCellText(row, column, ToQ(text)); }
  static QString ToQ(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
  static std::string FromQ(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

  // The controls F1 may move, and the title, which stays.
  std::vector<QRect> PaneGeometry() const {
    return {form_->acceptButton_->geometry(), form_->cancelButton_->geometry(), form_->gridBox_->geometry(),
            form_->helpMemo_->geometry(), form_->titleLabel_->geometry()};
  }

  // The grid's box is `usual` high, less what would show only a part of a row
  // (rows of 768 div 35 pixels) at its foot.
  void ExpectGridBoxHeight(int usual) {
    EXPECT_LE(form_->gridBox_->height(), usual);
    EXPECT_GT(form_->gridBox_->height(), usual - 768 / 35);
  }

  // The last message shown was the error (OK alone) with this text.
  void ExpectError(const std::string& utf8Text) {
    ASSERT_FALSE(dialogs_->Messages.empty());
    EXPECT_EQ(dialogs_->Messages.back().Text, utf8Text);
    EXPECT_EQ(dialogs_->Messages.back().Kind, TMsgKind::Error);
    EXPECT_EQ(dialogs_->Messages.back().Buttons, TButtons::Ok);
  }

  // Closing the window asks the question once more and, on No, stays open.
  void CloseAnsweringNo() {
    const size_t before = dialogs_->Messages.size();
    dialogs_->Answers = {TAnswer::No};
    form_->close();
    ASSERT_EQ(dialogs_->Messages.size(), before + 1);
    EXPECT_EQ(dialogs_->Messages.back().Text, "Прервать редактирование программы?");
    EXPECT_EQ(dialogs_->Messages.back().Kind, TMsgKind::Confirmation);
    EXPECT_EQ(dialogs_->Messages.back().Buttons, TButtons::YesNo);
    EXPECT_TRUE(form_->isVisible());
  }

  ScopedScreen screen_;
  ScopedDialogs dialogs_;
  std::unique_ptr<Editor> form_;
};

}  // namespace emu::test
