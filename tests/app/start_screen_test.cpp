// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen: the working screen size it fixes, its labels at 1024 x 768,
// hover colours, opening an emulator, and pinned windows.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "desktop/start_screen.h"
#include "desktop/shared/help_window.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/markov/markov_window.h"
#include "support/test_support.h"
#include "desktop/turing/turing_window.h"

namespace emu {
namespace {

// The colour the hover tests compare is the palette's WindowText role.
QColor TextColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

// Every test gets a ScopedWorkDir, through which tests write files such as the marker and
// startscreen.txt, and ScopedDialogs.
class StartScreenTest : public ::testing::Test {
 protected:
  test::ScopedWorkDir dir;
  test::ScopedDialogs dialogs;
};

// Worked numbers: 1920 × 1200 clamps to 1280 × 1024, and 1024 div 53 = 19. The window is 1280 −
// 128 = 1152 by 1024 − 102 = 922.
TEST_F(StartScreenTest, FixesTheWorkingScreenFromTheDisplay) {
  test::ScopedScreen screen(1920, 1200);
  StartScreen form;
  EXPECT_EQ(Shared().Screen.ScreenW, 1280);
  EXPECT_EQ(Shared().Screen.ScreenH, 1024);
  EXPECT_EQ(Shared().Screen.BaseFontSize, 19);
  EXPECT_EQ(form.size(), QSize(1152, 922));
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Эмулятор Машин Тьюринга и Нормальных алгоритмов Маркова"));
}

// The marker makes the working screen 872 × 605 and the window 872 − 87 = 785 by 605 − 60 = 545.
// Centring still uses the real 1920 × 1200 display, which gives 567 and 321.
TEST_F(StartScreenTest, MarkerFileFixesTheSizeButCentresOnTheRealDisplay) {
  test::ScopedScreen screen(1920, 1200);
  dir.Write("velmora.fp", "anything");
  StartScreen form;
  EXPECT_EQ(Shared().Screen.ScreenW, 872);
  EXPECT_EQ(Shared().Screen.ScreenH, 605);
  EXPECT_EQ(form.size(), QSize(785, 545));
  EXPECT_EQ(form.PinnedLeft(), 567);
  EXPECT_EQ(form.PinnedTop(), 321);
}

// The four lines of startscreen.txt become the institution, department, author and place-year
// labels. At 1024 × 768 the window is 922 × 692 at 51, 31.
TEST_F(StartScreenTest, LabelsAt1024x768) {
  test::ScopedScreen screen(1024, 768);
  dir.Write("startscreen.txt", "Institute\nDepartment\nAuthor\nCity, 2024\n");
  StartScreen form;
  EXPECT_EQ(form.size(), QSize(922, 692));
  EXPECT_EQ(form.PinnedLeft(), 51);
  EXPECT_EQ(form.PinnedTop(), 31);

  struct Row {
    QLabel* label;
    int left, top, font;
    bool bold, underline;
  };
  // Each row holds the expected position, point size, bold and underline of one label.
  const Row rows[] = {
      {form.institutionLabel_, 85, 15, 18, false, false},   {form.departmentLabel_, 102, 55, 18, false, false},
      {form.titleLabel_, 310, 189, 37, true, false},  {form.turingTitleLabel_, 223, 252, 32, true, false},
      {form.markovTitleLabel_, 59, 315, 32, true, false},   {form.gapLabel_, 128, 468, 14, false, false},
      {form.turingLink_, 128, 498, 18, false, true},  {form.markovLink_, 128, 528, 18, false, true},
      {form.authorLabel_, 307, 601, 18, false, false}, {form.placeYearLabel_, 307, 633, 18, false, false},
  };
  for (const auto& r : rows) {
    // The label's object name tags any failure in the loop.
    SCOPED_TRACE(r.label->objectName().toStdString());
    EXPECT_EQ(r.label->x(), r.left);
    EXPECT_EQ(r.label->y(), r.top);
    EXPECT_EQ(r.label->font().pointSize(), r.font);
    EXPECT_EQ(r.label->font().bold(), r.bold);
    EXPECT_EQ(r.label->font().underline(), r.underline);
    // The width follows the text; the text is never cut.
    EXPECT_GE(r.label->width(), r.label->sizeHint().width());
    EXPECT_GE(r.label->height(), r.label->sizeHint().height());
  }
  // The three titles share the colour (68,68,85); the institution line and both emulator lines are
  // black.
  const QColor title(68, 68, 85);
  for (QLabel* l : {form.titleLabel_, form.turingTitleLabel_, form.markovTitleLabel_}) EXPECT_EQ(TextColour(*l), title);
  for (QLabel* l : {form.institutionLabel_, form.turingLink_, form.markovLink_})
    EXPECT_EQ(TextColour(*l), QColor(Qt::black));

  EXPECT_EQ(form.institutionLabel_->text(), "Institute");
  EXPECT_EQ(form.departmentLabel_->text(), "Department");
  EXPECT_EQ(form.authorLabel_->text(), "Author");
  EXPECT_EQ(form.placeYearLabel_->text(), "City, 2024");
  EXPECT_EQ(form.turingLink_->text(), QString::fromUtf8("1. Машины Тьюринга"));
  EXPECT_TRUE(form.gapLabel_->text().isEmpty());
}

// Without startscreen.txt, the four setting labels stay empty.
TEST_F(StartScreenTest, SettingLinesAreEmptyWithoutTheFile) {
  test::ScopedScreen screen(1024, 768);
  StartScreen form;
  for (QLabel* l : {form.institutionLabel_, form.departmentLabel_, form.authorLabel_, form.placeYearLabel_})
    EXPECT_TRUE(l->text().isEmpty());
  // An empty line still holds its place: the labels below count from it.
  EXPECT_EQ(form.departmentLabel_->y(), 55);
}

TEST_F(StartScreenTest, HoverTurnsTheEmulatorLinesBlueAndLeavingBlack) {
  test::ScopedScreen screen(1024, 768);
  StartScreen form;
  form.show();
  for (QLabel* line : {form.turingLink_, form.markovLink_}) {
    SCOPED_TRACE(line->objectName().toStdString());
    // A move to (5,5) inside the label and then a Leave are sent straight to it. The expected
    // colour is blue after the move and black after the Leave.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), line->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    EXPECT_EQ(TextColour(*line), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(line, &leave);
    EXPECT_EQ(TextColour(*line), QColor(0, 0, 0));
  }
}

// Clicking an emulator line hides the start screen, shows that window modally
// and ends the application with code 0 once it closes.
TEST_F(StartScreenTest, ClickingALineOpensItsEmulatorAndEndsWithZero) {
  test::ScopedScreen screen(1024, 768);
  StartScreen startScreen;
  TuringWindow turingWindow;
  MarkovWindow markovWindow;
  TheTuringWindow = &turingWindow;
  TheMarkovWindow = &markovWindow;
  struct Row {
    QLabel* line;
    QDialog* expected;
  };
  const Row rows[] = {{startScreen.turingLink_, &turingWindow}, {startScreen.markovLink_, &markovWindow}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line->objectName().toStdString());
    startScreen.show();
    QDialog* shown = nullptr;
    bool startVisible = true;
    // The hook gets each dialog as it is shown modally. It notes the start screen's visibility at
    // that moment and closes the dialog, so the check proves the start screen was hidden before
    // the emulator appeared.
    test::ScopedModal modal([&](QDialog& d) {
      shown = &d;
      startVisible = startScreen.isVisible();
      d.close();
    });
    QTest::mouseClick(r.line, Qt::LeftButton);
    EXPECT_EQ(shown, r.expected);
    EXPECT_FALSE(startVisible);
    EXPECT_FALSE(startScreen.isVisible());
    // Each line shows its window exactly once, and the run ends with code 0.
    EXPECT_EQ(modal.ShownCount(), 1);
    EXPECT_EQ(modal.EndCode(), 0);
  }
  TheTuringWindow = nullptr;
  TheMarkovWindow = nullptr;
}

// The program makes the chosen emulator only when its line is clicked; the window
// it makes then is laid out exactly as one made at start-up would be.
TEST_F(StartScreenTest, AnEmulatorMadeAtTheClickHasTheLayoutOfOneMadeAtStart) {
  test::ScopedScreen screen(1024, 768);
  StartScreen startScreen;
  TuringWindow early;
  std::unique_ptr<TuringWindow> made;
  int turingMade = 0;
  int markovMade = 0;
  // The Turing maker counts its calls and builds the window. The Markov maker only counts, so a
  // call to it would show up in markovMade.
  startScreen.SetWindowMakers(
      [&]() -> QDialog* {
        ++turingMade;
        made = std::make_unique<TuringWindow>();
        return made.get();
      },
      [&]() -> QDialog* {
        ++markovMade;
        return nullptr;
      });
  startScreen.show();
  // Showing the start screen must not make an emulator yet.
  EXPECT_EQ(turingMade, 0);
  // What a shown window looks like: its place and size, each part's and font.
  struct TLook {
    QRect Frame;
    std::vector<std::pair<QRect, QFont>> Parts;
  };
  std::vector<std::pair<QDialog*, TLook>> shown;
  // The hook records the frame's geometry and the geometry and font of every child before closing
  // the dialog.
  test::ScopedModal modal([&](QDialog& d) {
    TLook look{d.geometry(), {}};
    for (QWidget* part : d.findChildren<QWidget*>()) look.Parts.emplace_back(part->geometry(), part->font());
    shown.emplace_back(&d, look);
    d.close();
  });
  QTest::mouseClick(startScreen.turingLink_, Qt::LeftButton);
  EXPECT_EQ(turingMade, 1);
  EXPECT_EQ(markovMade, 0);
  ASSERT_NE(made, nullptr);
  // The window made before the click goes through the same hook, giving the second look. Parts are
  // compared pairwise in findChildren order.
  ShowModal(early);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, made.get());
  const TLook& late = shown[0].second;
  const TLook& atStart = shown[1].second;
  EXPECT_EQ(late.Frame, atStart.Frame);
  ASSERT_EQ(late.Parts.size(), atStart.Parts.size());
  for (size_t i = 0; i < late.Parts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(late.Parts[i].first, atStart.Parts[i].first);
    EXPECT_EQ(late.Parts[i].second, atStart.Parts[i].second);
  }
}

// The help, editor and overwrite windows an emulator opens are made when the
// first of them is needed, once, and the command then shows the one just made.
TEST_F(StartScreenTest, WindowsAnEmulatorOpensAreMadeAtTheirFirstNeed) {
  test::ScopedScreen screen(1024, 768);
  StartScreen startScreen;
  TuringWindow window;
  window.show();
  std::unique_ptr<HelpWindow> help;
  int made = 0;
  SetLaterWindowsMaker([&] {
    ++made;
    help = std::make_unique<HelpWindow>();
    TheHelpWindow = help.get();
  });
  EXPECT_EQ(made, 0);
  std::vector<QDialog*> shown;
  test::ScopedModal modal([&](QDialog& d) {
    shown.push_back(&d);
    d.close();
  });
  // Two F1 presses: the first makes the windows and shows the help window, and the second reuses
  // it, so made stays 1 and both shows are the same window.
  QTest::keyClick(&window, Qt::Key_F1);
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(made, 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], help.get());
  EXPECT_EQ(shown[1], help.get());
  TheHelpWindow = nullptr;
}

TEST_F(StartScreenTest, EscDoesNotCloseTheStartScreen) {
  test::ScopedScreen screen(1024, 768);
  StartScreen form;
  form.show();
  // Escape leaves the start screen visible.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(StartScreenTest, PinnedWindowsStayPutWhenMoved) {
  test::ScopedScreen screen(1024, 768);
  StartScreen startScreen;
  MarkovWindow markovWindow;
  for (TFormBase* form : std::initializer_list<TFormBase*>{&startScreen, &markovWindow}) {
    form->show();
    const QPoint pinned(form->PinnedLeft(), form->PinnedTop());
    EXPECT_EQ(pinned, QPoint(51, 31));
    form->move(200, 300);
    // Processing events lets the window handle the move; a pinned window is expected back at its
    // pinned place, 51, 31.
    QApplication::processEvents();
    EXPECT_EQ(form->pos(), pinned);
    form->close();
  }
  // An unpinned window does move, so the check above is not vacuous.
  TFormBase loose;
  loose.show();
  loose.move(200, 300);
  QApplication::processEvents();
  // A TFormBase that was never pinned keeps the place it was moved to.
  EXPECT_EQ(loose.pos(), QPoint(200, 300));
}

}  // namespace
}  // namespace emu
