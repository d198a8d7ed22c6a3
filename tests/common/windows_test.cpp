// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window, the overwrite/append window, and the widget side of the
// editor panes and the comment memo.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/screen_size.h"
#include "common/help_texts.h"
#include "desktop/shared/help_window.h"
#include "desktop/shared/overwrite_dialog.h"
#include "desktop/shared/ui_editor_panes.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "support/test_support.h"

namespace emu {
namespace {

// Both the shared screen value and a scoped screen are fixed at 1024x768, so the pinned positions
// below do not depend on the real display.
class CommonWindows : public ::testing::Test {
 protected:
  // Shared() is process-wide, so the working screen is recomputed for each test.
  CommonWindows() { Shared().Screen = ComputeWorkingScreen(1024, 768, false); }
  test::ScopedScreen screen{1024, 768};
};

TEST_F(CommonWindows, HelpWindowShowsTheTextOfEachMode) {
  HelpWindow form;
  EXPECT_EQ(form.size(), QSize(614, 256));
  // A left of 205 is (1024 - 614) / 2, which centres the window across the 1024-pixel width.
  EXPECT_EQ(form.PinnedLeft(), 205);
  EXPECT_EQ(form.PinnedTop(), 249);

  const THelpTexts& t = HelpTexts();
  const QString help = QString::fromUtf8("Справка");
  const QString hints = QString::fromUtf8("Помощь");
  struct Row {
    int mode;
    QString caption;
    std::vector<std::string> lines;
  };
  // One window shown again and again: every showing is refilled from scratch.
  const Row rows[] = {
      {1, help, {" ", t.AboutTuring, " "}},
      {3, hints, {" ", t.TapeScrollHint, t.ProgramScrollHint, " "}},
      {2, help, {" ", t.AboutMarkov, " "}},
      {4, hints, {" ", t.ProgramScrollHint, " "}},
      {5, hints, {" ", t.RunKeysHint, " "}},
      {6, hints, {" ", t.BackToProgramHint, " "}},
      {9, hints, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.mode);
    // The window takes its mode from Shared().HelpMode, and the next ShowModal fills it from that
    // mode.
    Shared().HelpMode = r.mode;
    QString caption;
    std::vector<std::string> lines;
    // The lambda runs while the dialog is modal, and ShowModal returns once it closes. The values
    // captured inside are checked after the return.
    test::ScopedModal modal([&](QDialog&) {
      caption = form.windowTitle();
      lines = MemoLines(*form.textMemo_);
      EXPECT_TRUE(form.textMemo_->isReadOnly());
      EXPECT_EQ(form.textMemo_->geometry(), QRect(0, 0, 614, 256));
      EXPECT_EQ(form.textMemo_->font().family(), "Verdana");
      EXPECT_EQ(form.textMemo_->font().pointSize(), 12);  // BaseFontSize 14 / 1.2
      EXPECT_TRUE(form.textMemo_->font().bold());
      // Escape in the read-only memo closes the window, which ends ShowModal.
      QTest::keyClick(form.textMemo_, Qt::Key_Escape);
      EXPECT_FALSE(form.isVisible());
    });
    ShowModal(form);
    EXPECT_EQ(caption, r.caption);
    EXPECT_EQ(lines, r.lines);
  }
}

TEST_F(CommonWindows, ConfirmationGeometry) {
  OverwriteDialog form;
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Подтверждение записи в текстовый файл"));
  EXPECT_EQ(form.size(), QSize(676, 85));
  // A left of 174 is (1024 - 676) / 2, which centres the window across the width.
  EXPECT_EQ(form.PinnedLeft(), 174);
  EXPECT_EQ(form.PinnedTop(), 334);
  EXPECT_EQ(form.messageLabel_->pos(), QPoint(33, 7));
  // One line; the middle button twice as wide; gaps of W div 40.
  EXPECT_EQ(form.replaceButton_->geometry(), QRect(33, 47, 96, 28));
  EXPECT_EQ(form.appendButton_->geometry(), QRect(145, 47, 192, 28));
  EXPECT_EQ(form.cancelButton_->geometry(), QRect(353, 47, 96, 28));
  for (QWidget* w :
       std::initializer_list<QWidget*>{form.messageLabel_, form.replaceButton_, form.appendButton_, form.cancelButton_})
    EXPECT_EQ(w->font().pointSize(), 12);
  EXPECT_EQ(form.appendButton_->text(), QString::fromUtf8(" Дописать в конец "));
}

// Replace, append and cancel set ReportChoice to 1, 2 and 3. Closing with the close box sets it to
// 0.
TEST_F(CommonWindows, ConfirmationAnswers) {
  OverwriteDialog form;
  Shared().ReportFileName = "/home/student/отчёт.txt";
  struct Row {
    const char* what;
    QPushButton* button;  // none: the close box
    int choice;
  };
  const Row rows[] = {
      {"replace", form.replaceButton_, 1},
      {"append", form.appendButton_, 2},
      {"cancel", form.cancelButton_, 3},
      {"close box", nullptr, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Shared().ReportChoice = 3;  // a stale answer must not survive a new showing
    QString text;
    test::ScopedModal modal([&](QDialog&) {
      text = form.messageLabel_->text();
      if (r.button != nullptr) QTest::mouseClick(r.button, Qt::LeftButton);
      else form.close();
      EXPECT_FALSE(form.isVisible());
    });
    ShowModal(form);
    EXPECT_EQ(Shared().ReportChoice, r.choice);
    // The report file name, Cyrillic letters included, is filled into the message.
    EXPECT_EQ(text, QString::fromUtf8("Файл /home/student/отчёт.txt уже существует."));
  }
}

// Only the y and height of each control change. Their x and width stay as set below.
TEST_F(CommonWindows, EditorPanesMoveOnlyTheirVerticalPlaces) {
  QWidget window;
  QWidget button1(&window), button2(&window), box(&window), memo(&window);
  button1.setGeometry(10, 0, 50, 20);
  button2.setGeometry(70, 0, 50, 20);
  box.setGeometry(80, 36, 300, 100);
  memo.setGeometry(5, 0, 400, 10);
  // HelpShown is process-wide, so its value is saved here and put back at the end.
  const bool saved = Shared().HelpShown;

  Shared().HelpShown = true;
  // Height 540 gives the same numbers as the core LayoutEditorPanes test.
  LayoutEditorPanes(button1, button2, box, 540, memo);
  EXPECT_EQ(button1.geometry(), QRect(10, 311, 50, 20));
  EXPECT_EQ(button2.geometry(), QRect(70, 311, 50, 20));
  EXPECT_EQ(box.geometry(), QRect(80, 36, 300, 254));
  EXPECT_EQ(memo.geometry(), QRect(5, 335, 400, 194));
  const QRect shown[] = {button1.geometry(), button2.geometry(), box.geometry(), memo.geometry()};

  Shared().HelpShown = false;
  LayoutEditorPanes(button1, button2, box, 540, memo);
  EXPECT_EQ(button1.y(), 516);
  EXPECT_EQ(box.height(), 459);
  EXPECT_EQ(memo.y(), 540);

  // F1 twice: every control is back where it was.
  Shared().HelpShown = true;
  LayoutEditorPanes(button1, button2, box, 540, memo);
  const QRect again[] = {button1.geometry(), button2.geometry(), box.geometry(), memo.geometry()};
  // Laying out shown, hidden, then shown again gives back exactly the first geometry.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(again[i], shown[i]) << i;
  Shared().HelpShown = saved;
}

// The memo's lines as the core sees them: a final line break adds no line of
// its own, and the text is Windows-1251 on the core's side.
TEST_F(CommonWindows, MemoLinesToAndFromTheCore) {
  // A final line break adds no line, so "one\n\n" gives "one" and "", and "\n" gives one empty
  // line. Cyrillic text comes out in Windows-1251.
  struct Row {
    const char* text;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\n\n", {"one", ""}},
      {"\n", {""}},
      {"one\n\nПримечание", {"one", "", test::W("Примечание")}},
  };
  QPlainTextEdit memo;
  for (const Row& r : rows) {
    memo.setPlainText(QString::fromUtf8(r.text));
    EXPECT_EQ(MemoLines(memo), r.lines) << r.text;
  }
  // Lines are joined with '\n' and no final break. An empty vector clears the memo.
  SetMemoLines(memo, {" two spaces ", "", test::W("Примечание")});
  EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(" two spaces \n\nПримечание"));
  SetMemoLines(memo, {});
  EXPECT_TRUE(memo.toPlainText().isEmpty());
}

}  // namespace
}  // namespace emu
