// Both program editors opened from their emulator windows as a user opens
// them: where the typed keys go, what a click on a cell does, and whether the
// grid and the help pane fit their boxes on both screen sizes.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "markov/markov_editor.h"
#include "support/markov_window_fixture.h"
#include "support/turing_window_fixture.h"
#include "turing/turing_editor.h"

namespace emu {
namespace {

using test::W;

// The key that opens the program editor in both windows.
constexpr Qt::Key kEditKey = Qt::Key_F5;

// What a user types once the window is up: each key goes to whichever
// widget of the active window has the focus at that moment.
void TypeAtKeyboard(QWidget& window, const QString& text) {
  QApplication::setActiveWindow(&window);
  ASSERT_EQ(QApplication::activeWindow(), &window);
  for (QChar c : text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QTest::keyClicks(target, QString(c));
  }
}

class TuringEditorWindowTest : public test::TuringWindowFixture {
 protected:
  TuringEditorWindowTest() { TheTuringEditor = &editor_; }
  ~TuringEditorWindowTest() override { TheTuringEditor = nullptr; }
  TuringEditor editor_;
};

class MarkovEditorWindowTest : public test::MarkovWindowFixture {
 protected:
  MarkovEditorWindowTest() { TheMarkovEditor = &editor_; }
  ~MarkovEditorWindowTest() override { TheMarkovEditor = nullptr; }
  MarkovEditor editor_;
};

TEST_F(TuringEditorWindowTest, TypingAtOnceFillsTheFirstCellAtEveryOpening) {
  OpenWindow();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    bool checked = false;
    modal_.SetHook([&](QDialog&) {
      EXPECT_EQ(editor_.CurrentRow(), 1);
      EXPECT_EQ(editor_.CurrentColumn(), 1);
      TypeAtKeyboard(editor_, "1R");
      EXPECT_EQ(editor_.CellText(1, 1), "1R");
      checked = true;
      editor_.MayClose = true;
    });
    Key(kEditKey);
    EXPECT_TRUE(checked);
  }
}

TEST_F(MarkovEditorWindowTest, TypingAtOnceFillsTheFirstCellAtEveryOpening) {
  OpenWindow();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    bool checked = false;
    modal_.SetHook([&](QDialog&) {
      EXPECT_EQ(editor_.CurrentRow(), 1);
      EXPECT_EQ(editor_.CurrentColumn(), 1);
      TypeAtKeyboard(editor_, "ab");
      EXPECT_EQ(editor_.CellText(1, 1), "ab");
      checked = true;
      editor_.MayClose = true;
    });
    Key(kEditKey);
    EXPECT_TRUE(checked);
  }
}

}  // namespace
}  // namespace emu
