// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include "common/language.h"
#include "desktop/markov/markov_editor.h"
#include "support/memo_checks.h"
#include "support/markov_window_fixture.h"
#include "support/turing_window_fixture.h"
#include "desktop/turing/turing_editor.h"
#include "translations/catalogues.h"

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
  // The editor is built, as at start-up, once the working screen is known.
  TuringEditorWindowTest() : editor_((OpenWindow(), nullptr)) { TheTuringEditor = &editor_; }
  ~TuringEditorWindowTest() override { TheTuringEditor = nullptr; }
  TuringEditor editor_;
};

class MarkovEditorWindowTest : public test::MarkovWindowFixture {
 protected:
  // The editor is built, as at start-up, once the working screen is known.
  MarkovEditorWindowTest() : editor_((OpenWindow(), nullptr)) { TheMarkovEditor = &editor_; }
  ~MarkovEditorWindowTest() override { TheMarkovEditor = nullptr; }
  MarkovEditor editor_;
};

// Opens the editor twice from the window; at each opening the keys typed at
// once land in the first cell.
template <class Editor>
void ExpectTypingLandsInTheFirstCell(Editor& editor, test::ScopedModal& modal, const std::function<void()>& open,
                                     const QString& typed) {
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    bool checked = false;
    modal.SetHook([&](QDialog&) {
      EXPECT_EQ(editor.CurrentRow(), 1);
      EXPECT_EQ(editor.CurrentColumn(), 1);
      TypeAtKeyboard(editor, typed);
      EXPECT_EQ(editor.CellText(1, 1), typed);
      checked = true;
      editor.MayClose = true;
    });
    open();
    EXPECT_TRUE(checked);
  }
}

TEST_F(TuringEditorWindowTest, TypingAtOnceFillsTheFirstCellAtEveryOpening) {
  ExpectTypingLandsInTheFirstCell(editor_, modal_, [this] { Key(kEditKey); }, "1R");
}

TEST_F(MarkovEditorWindowTest, TypingAtOnceFillsTheFirstCellAtEveryOpening) {
  ExpectTypingLandsInTheFirstCell(editor_, modal_, [this] { Key(kEditKey); }, "ab");
}

// A mouse click where the user points at a cell: on whatever widget lies there
// (an open cell editor covers its cell).
void ClickCell(QTableWidget& grid, int row, int column) {
  QCoreApplication::processEvents();
  const QPoint at = grid.visualRect(grid.model()->index(row - 1, column - 1)).center();
  QWidget* target = grid.viewport()->childAt(at);
  if (target == nullptr) target = grid.viewport();
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid.viewport(), at));
}

// Both editors share the grid: the Turing one stands for both. The first cell
// is current and open when the window comes up, q2 is filled and not current.
TEST_F(TuringEditorWindowTest, ClickSelectsAFilledCellAndASecondClickOpensItForEditing) {
  Machine().Program.Cell(1, 1) = {'1', 'N', 0};
  Machine().Program.Cell(2, 1) = {'a', 'R', 2};
  Machine().Program.Cell(3, 1) = {'a', 'R', 3};
  bool checked = false;
  modal_.SetHook([&](QDialog&) {
    QTableWidget& grid = *editor_.stateGrid_;
    QApplication::setActiveWindow(&editor_);
    ClickCell(grid, 1, 1);
    TypeAtKeyboard(editor_, "x");
    EXPECT_EQ(editor_.CellText(1, 1), "x") << "one click on the open first cell selects it";
    ClickCell(grid, 2, 1);
    TypeAtKeyboard(editor_, "y");
    EXPECT_EQ(editor_.CellText(2, 1), "y") << "one click on another cell selects it";
    ClickCell(grid, 3, 1);
    ClickCell(grid, 3, 1);
    TypeAtKeyboard(editor_, "z");
    EXPECT_EQ(editor_.CellText(3, 1), "aRq3z") << "the second click puts the caret in (after the text)";
    ClickCell(grid, 3, 1);
    TypeAtKeyboard(editor_, "!");
    EXPECT_EQ(editor_.CellText(3, 1), "aRq3z!") << "a cell being edited keeps its text";
    checked = true;
    editor_.MayClose = true;
  });
  Key(kEditKey);
  EXPECT_TRUE(checked);
}

// The grid never scrolls sideways (every column shows whole in its box) and
// shows whole rows, no row cut in half at its foot; the help's last line shows
// without scrolling, and its lines break at spaces only; on both screen sizes.
template <class Editor>
void ExpectGridAndHelpFit(Editor& editor, QTableWidget& grid) {
  editor.show();
  QCoreApplication::processEvents();
  int columns = 0;
  for (int column = 0; column < grid.columnCount(); ++column) columns += grid.columnWidth(column);
  EXPECT_LE(columns, grid.viewport()->width());
  EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  EXPECT_LE(grid.geometry().right(), editor.gridBox_->viewport()->width());
  EXPECT_EQ(editor.helpMemo_->verticalScrollBar()->maximum(), 0) << "the help scrolls";
  EXPECT_EQ(grid.viewport()->height() % grid.rowHeight(0), 0)
      << "rows of " << grid.rowHeight(0) << " in " << grid.viewport()->height() << " pixels";
  EXPECT_EQ(test::LinesBrokenInsideTokens(*editor.helpMemo_), std::vector<QString>{});
  editor.MayClose = true;
  editor.close();
}

// The same in every language, each pane built with its language's help.
TEST(EditorLayoutTest, GridColumnsAndHelpFitTheirBoxesOnBothScreens) {
  AddCompiledCatalogues();
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SetLanguage(language));
    for (const QSize& size : {QSize(1024, 768), QSize(1280, 1024)}) {
      SCOPED_TRACE(size.width());
      test::ScopedScreen screen(size.width(), size.height());
      Shared().Screen = TScreenSize{size.width(), size.height(), size.height() / 53};
      for (const std::string alphabet : {"^a", "^abcdefgh"}) {
        SCOPED_TRACE(alphabet);
        TTuringMachine machine;
        machine.Program.Alphabet = alphabet;
        machine.Program.SymbolCount = static_cast<int>(alphabet.size());
        TuringEditor editor;
        editor.SetMachine(&machine);
        ExpectGridAndHelpFit(editor, *editor.stateGrid_);
      }
      MarkovEditor editor;
      ExpectGridAndHelpFit(editor, *editor.rulesGrid_);
    }
  }
  SetLanguage(kRussian);
  Shared() = TSharedState{};
}

}  // namespace
}  // namespace emu
