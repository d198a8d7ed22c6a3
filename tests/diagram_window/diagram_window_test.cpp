// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram window of the Turing window: opened by F11 and its menu
// item, a tool window of it, laid out once per program change, following the
// steps of a run and keeping the current state in view, passing the run's keys
// to the Turing window, zooming at the pointer, and keeping no more picture
// than it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "analysis/diagram_drawing.h"
#include "desktop/turing/diagram_window.h"
#include "platform/recording_canvas.h"
#include "support/turing_window_fixture.h"
#include "tests/diagram/full_program.h"
#include "turing/execution.h"
#include "desktop/turing/turing_editor.h"

namespace emu {
namespace {

// Each test opens the Turing window through the base fixture and then builds a diagram window on
// it; tests drive both with keys and read the window back through Highlight, LayoutCount, Scale
// and the picture sizes.
class DiagramWindowTest : public test::TuringWindowFixture {
 protected:
  void SetUp() override {
    // The Turing window has to exist first, since the diagram window is made with it as parent;
    // for that reason no test deletes diagram_.
    OpenWindow();
    diagram_ = new DiagramWindow(Form());  // the Turing window owns it
  }
  // Binary plus one on "11": q1 runs right, turns back into q2 on the blank,
  // q2 carries leftwards and stops.
  void LoadIncrement() {
    // The columns are '^', '0' and '1'. On "11", q1 reads '1' in column 3 twice while moving
    // right, then reads the blank in column 1 and goes left into q2. q2 turns each '1' into '0'
    // moving left, then writes '1' on the blank and stops, so the word ends as "100".
    TTuringProgram& p = Machine().Program;
    p.Alphabet = "^01";
    p.SymbolCount = 3;
    p.Cell(1, 1) = {'^', 'L', 2};
    p.Cell(1, 2) = {'0', 'R', 1};
    p.Cell(1, 3) = {'1', 'R', 1};
    p.Cell(2, 1) = {'1', 'N', 0};
    p.Cell(2, 2) = {'1', 'N', 0};
    p.Cell(2, 3) = {'0', 'L', 2};
    // This comment is what CommentAt must report for q2 in the highlight test.
    p.StateComments[2] = Win("перенос");
    SetWord("11");
  }
  DiagramWindow* diagram_ = nullptr;
};

TEST_F(DiagramWindowTest, TheLastItemOfTheRunMenuAndF11OpenItWhereTheRunMenuIsOn) {
  // The diagram item must be the last entry of the run menu, with a separator just before it, so
  // at least two actions are required.
  const QList<QAction*> items = Form().runMenu_->menu()->actions();
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items.back(), Form().diagramAction_);
  EXPECT_EQ(items.back()->text(), QString::fromUtf8("Диаграмма состояний - F11"));
  EXPECT_TRUE(items[items.size() - 2]->isSeparator());

  EXPECT_FALSE(diagram_->isVisible());
  Form().diagramAction_->trigger();
  EXPECT_TRUE(diagram_->isVisible());
  EXPECT_EQ(diagram_->windowTitle(), QString::fromUtf8("Диаграмма состояний"));
  EXPECT_FALSE(diagram_->isModal());
  // A tool window of the Turing window: above it, never behind it, and above no other program.
  EXPECT_EQ(diagram_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(diagram_->parentWidget(), &Form());
  // A fresh program has only q1, so the first layout has exactly one node.
  EXPECT_EQ(diagram_->Diagram().Nodes.size(), 1u) << "the new program's q1";
  diagram_->close();
  EXPECT_FALSE(diagram_->isVisible());

  Key(Qt::Key_F11);
  EXPECT_TRUE(diagram_->isVisible());
  diagram_->close();
  // Not while an input is open: "Выполнение" is off then.
  Key(Qt::Key_F4);
  // F11 must do nothing while the input opened by F4 is still open.
  ASSERT_TRUE(InputOpen());
  Key(Qt::Key_F11);
  EXPECT_FALSE(diagram_->isVisible());
}

TEST_F(DiagramWindowTest, TheHighlightFollowsTheStepsOfTheEngineAndStepsBack) {
  LoadIncrement();
  Key(Qt::Key_F11);
  const int layouts = diagram_->LayoutCount();
  EXPECT_EQ(diagram_->Highlight(), TDiagramHighlight{});
  // A copy of the machine is stepped alongside the window, so every highlight can be checked
  // against an independent run.
  TTuringMachine engine = Machine();
  TRunStatus status;
  ASSERT_TRUE(BeginExecution(engine, status));
  // The first F8 only begins the run, since BeginExecution has already been called on the copy;
  // each later F8 is matched by one DoStep.
  for (int k = 0; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Key(Qt::Key_F8);
    if (k > 0) DoStep(engine, status);
    ASSERT_EQ(Machine().Run.State, engine.Run.State);
    EXPECT_EQ(diagram_->Highlight().State, engine.Run.State);
    if (k > 0) {
      const TStepRecord& last = engine.Run.History[k - 1];
      EXPECT_EQ(diagram_->Highlight().EdgeFrom, last.State);
      EXPECT_EQ(diagram_->Highlight().EdgeTo, engine.Run.State);
      // Column counts from 1, so column 3 is Alphabet[2], which is '1'.
      EXPECT_EQ(engine.Program.Alphabet[diagram_->Highlight().Column - 1], last.Symbol);
    }
  }
  // After four steps, q2 has just read '1' (column 3) and stayed in q2. Stepping back leaves the
  // third step, q1 to q2 on the blank (column 1).
  EXPECT_EQ(diagram_->Highlight(), (TDiagramHighlight{2, 2, 2, 3}));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(diagram_->Highlight(), (TDiagramHighlight{2, 1, 2, 1}));

  // The picture shows it: q2 filled.
  RecordingCanvas canvas(diagram_->PictureWidth(), diagram_->PictureHeight());
  diagram_->DrawOn(canvas);
  const TDiagramNode& q2 = *diagram_->Diagram().Node(2);
  // The picture maps a drawing point to kDiagramMargin plus the point times the scale, rounded to
  // the nearest pixel. The yellow fill is looked for on q2's centre row.
  const int y = kDiagramMargin + static_cast<int>(q2.Center.Y * diagram_->Scale() + 0.5);
  bool filled = false;
  for (const TDrawOp& op : canvas.OfKind(TDrawKind::FillRect)) filled |= op.Brush == kYellow && op.Y1 == y;
  EXPECT_TRUE(filled);
  EXPECT_EQ(diagram_->CommentAt(kDiagramMargin + static_cast<int>(q2.Center.X * diagram_->Scale()), y),
            Win("перенос"));

  // Esc in the Turing window ends the run: the highlight goes.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(diagram_->Highlight(), TDiagramHighlight{});
  EXPECT_EQ(diagram_->LayoutCount(), layouts) << "steps never lay the diagram out";
}

TEST_F(DiagramWindowTest, F9InTheTuringWindowStillRunsWithTheDiagramOpen) {
  LoadIncrement();
  Key(Qt::Key_F11);
  ASSERT_TRUE(diagram_->isVisible());
  Key(Qt::Key_F9);
  EXPECT_EQ(LastMessage(), "Выполнение программы завершено.");
  EXPECT_EQ(TapeWord(Machine().Tape), "100");
  EXPECT_EQ(diagram_->Highlight(), TDiagramHighlight{});
}

TEST_F(DiagramWindowTest, F8F9AndEscInTheDiagramActOnTheRunAsInTheTuringWindow) {
  LoadIncrement();
  Key(Qt::Key_F11);
  QTest::keyClick(diagram_, Qt::Key_F8);
  QTest::keyClick(diagram_, Qt::Key_F8);
  EXPECT_TRUE(Status().Running);
  EXPECT_EQ(Status().StepCount, 1);
  EXPECT_EQ(diagram_->Highlight(), (TDiagramHighlight{1, 1, 1, 3}));
  QTest::keyClick(diagram_, Qt::Key_Escape);
  EXPECT_FALSE(Status().Running);
  EXPECT_EQ(diagram_->Highlight(), TDiagramHighlight{});
  EXPECT_TRUE(diagram_->isVisible()) << "Esc stops the run, it does not close the diagram";

  QTest::keyClick(diagram_, Qt::Key_F9);
  EXPECT_EQ(LastMessage(), "Выполнение программы завершено.");
  EXPECT_EQ(TapeWord(Machine().Tape), "100");
  QTest::keyClick(diagram_, Qt::Key_Escape);
  EXPECT_TRUE(diagram_->isVisible());
}

// Only one more layout is expected after two edits.
TEST_F(DiagramWindowTest, TheEditorsOkAndTheRemovalOfEmptyRowsLayItOutAgain) {
  LoadIncrement();
  Key(Qt::Key_F11);
  EXPECT_EQ(diagram_->Diagram().Nodes.size(), 2u) << "q1, q2 (its stop mark is a part of it)";
  int layouts = diagram_->LayoutCount();

  TuringEditor editor;
  TheTuringEditor = &editor;
  // The first pass cancels the editor and the second accepts it, so the count must rise by exactly
  // one.
  for (bool accept : {false, true}) {
    modal_.SetHook([&](QDialog&) {
      // State 7 has no row of its own, so the node drawn for it is an empty target.
      Machine().Program.Cell(2, 3) = {'0', 'L', 7};
      Shared().Status.Accepted = accept;
    });
    Key(Qt::Key_F5);
  }
  TheTuringEditor = nullptr;
  EXPECT_EQ(diagram_->LayoutCount(), layouts + 1);
  ASSERT_NE(diagram_->Diagram().Node(7), nullptr);
  EXPECT_TRUE(diagram_->Diagram().Node(7)->EmptyTarget);

  layouts = diagram_->LayoutCount();
  // Removing empty rows renumbers the states, so the target that was q7 must show up as q3 after
  // the new layout.
  Form().removeEmptyRowsAction_->trigger();
  EXPECT_EQ(diagram_->LayoutCount(), layouts + 1);
  EXPECT_EQ(diagram_->Diagram().Node(7), nullptr) << "q7 became q3";
  ASSERT_NE(diagram_->Diagram().Node(3), nullptr);
  EXPECT_TRUE(diagram_->Diagram().Node(3)->EmptyTarget);
}

// Each Ctrl+Plus multiplies the scale by 1.25 and each Ctrl+Minus divides it by 1.25. Ctrl+0
// returns to the scale that fits the window.
TEST_F(DiagramWindowTest, ZoomsWithControlKeysAndFitsAgain) {
  LoadIncrement();
  Key(Qt::Key_F11);
  ASSERT_TRUE(diagram_->FitsWindow());
  const double fit = diagram_->Scale();
  const int width = diagram_->PictureWidth();
  QTest::keyClick(diagram_, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(diagram_->Scale(), fit * 1.25);
  EXPECT_GT(diagram_->PictureWidth(), width);
  EXPECT_FALSE(diagram_->FitsWindow());
  QTest::keyClick(diagram_, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(diagram_, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(diagram_->Scale(), fit / 1.25);
  QTest::keyClick(diagram_, Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(diagram_->FitsWindow());
  EXPECT_DOUBLE_EQ(diagram_->Scale(), fit);
}

// A 50-state program zoomed in: far larger than the window.
class LargeDiagramWindowTest : public DiagramWindowTest {
 protected:
  void OpenZoomed(const TTuringProgram& program) {
    Machine().Program = program;
    // The tape is filled to MaxWordLength, so a run never ends for lack of tape while the tests
    // step.
    SetWord(std::string(MaxWordLength, 'a'));
    Key(Qt::Key_F11);
    ASSERT_TRUE(diagram_->LayoutError().empty()) << diagram_->LayoutError();
    while (diagram_->Scale() < 4) diagram_->ZoomBy(1);
    // Pending events are handled so that the scroll area takes in the new picture size before the
    // scroll bars are read.
    QApplication::processEvents();
  }
  QScrollBar& Horizontal() { return *diagram_->ScrollArea().horizontalScrollBar(); }
  QScrollBar& Vertical() { return *diagram_->ScrollArea().verticalScrollBar(); }
  // The part of the viewport the picture fills, in picture pixels.
  QRect Shown() {
    // The view's position is minus the scroll offset, so negating it gives the viewport's top left
    // corner in picture pixels.
    return QRect(-diagram_->View().pos(), diagram_->ScrollArea().viewport()->size())
        .intersected(diagram_->View().rect());
  }
  // The point of the drawing, in points, under a point of the viewport.
  QPointF DrawingPointAt(QPoint viewportPoint) {
    // This undoes the drawing's mapping of margin plus point times scale, giving a position in
    // drawing points.
    const QPoint p = viewportPoint - diagram_->View().pos();
    return {(p.x() - kDiagramMargin) / diagram_->Scale(), (p.y() - kDiagramMargin) / diagram_->Scale()};
  }
};

TEST_F(LargeDiagramWindowTest, TheWheelZoomsAtThePointerWhichStaysOverTheSamePlace) {
  OpenZoomed(test::FullProgram());
  diagram_->ZoomBy(-3);
  Horizontal().setValue(Horizontal().maximum() / 3);
  Vertical().setValue(Vertical().maximum() / 2);
  // The pointer is placed off centre, so a zoom that only kept the centre fixed would fail the
  // test.
  const QPoint pointer(diagram_->ScrollArea().viewport()->width() / 4,
                       diagram_->ScrollArea().viewport()->height() * 2 / 3);
  // Each 120 of wheel delta is one zoom step. The last delta, -240, zooms out by two steps, for a
  // factor of 1.25^-2.
  for (int delta : {120, 120, -240}) {
    SCOPED_TRACE(delta);
    const QPointF before = DrawingPointAt(pointer);
    const double scale = diagram_->Scale();
    // The wheel event is given in the coordinates of the view widget, not the viewport.
    const QPoint at = diagram_->View().mapFrom(diagram_->ScrollArea().viewport(), pointer);
    QWheelEvent wheel(at, diagram_->View().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&diagram_->View(), &wheel);
    EXPECT_DOUBLE_EQ(diagram_->Scale(), scale * std::pow(1.25, delta / 120));
    const QPointF after = DrawingPointAt(pointer);
    // Rounding to whole pixels allows one pixel of drift, which is 1/scale points, plus a small
    // slack.
    EXPECT_NEAR(after.x(), before.x(), 1.0 / diagram_->Scale() + 0.01);
    EXPECT_NEAR(after.y(), before.y(), 1.0 / diagram_->Scale() + 0.01);
  }
}

TEST_F(LargeDiagramWindowTest, SteppingKeepsTheCurrentStateInView) {
  // Each step of the chain reads 'a', moves right and enters the next state, so the current node
  // keeps moving away from where it started.
  OpenZoomed(test::ChainProgram());
  Horizontal().setValue(0);
  Vertical().setValue(0);
  bool scrolled = false;
  for (int step = 0; step < 30; ++step) {
    SCOPED_TRACE(step);
    const int before = Horizontal().value();
    QTest::keyClick(diagram_, Qt::Key_F8);
    ASSERT_TRUE(Status().Running) << LastMessage();
    const TDiagramNode* node = diagram_->Diagram().Node(diagram_->Highlight().State);
    ASSERT_NE(node, nullptr);
    const TDiagramRect box = DiagramNodeBounds(*node, diagram_->Scale());
    const QRect drawn =
        QRect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1)).intersected(diagram_->View().rect());
    EXPECT_TRUE(Shown().contains(drawn))
        << "q" << node->State;
    scrolled |= Horizontal().value() != before;
  }
  // At least one step must have scrolled horizontally; otherwise keeping the state in view would
  // hold trivially.
  EXPECT_TRUE(scrolled) << "the chain runs out of the window at 4x";
}

TEST_F(LargeDiagramWindowTest, OnlyThePartShownIsKeptAsAPicture) {
  OpenZoomed(test::FullProgram());
  // Two F8s start a run and take one step, so a highlight is present while painting.
  QTest::keyClick(diagram_, Qt::Key_F8);
  QTest::keyClick(diagram_, Qt::Key_F8);
  const QSize room = diagram_->ScrollArea().viewport()->size();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // The three views are the top left, the middle and the bottom right of the picture.
    Horizontal().setValue(Horizontal().maximum() * k / 2);
    Vertical().setValue(Vertical().maximum() * k / 2);
    // The repaint paints right away, so the kept picture matches the new scroll position before it
    // is measured.
    diagram_->View().repaint();
    const QSize kept = diagram_->KeptPictureSize();
    EXPECT_GT(kept.width(), 0);
    EXPECT_LE(kept.width(), room.width());
    EXPECT_LE(kept.height(), room.height());
  }
  // This check shows the bound on the kept picture is not met simply by a small picture.
  EXPECT_GT(diagram_->PictureWidth(), 4 * room.width()) << "the whole picture is far larger";
}

}  // namespace
}  // namespace emu
