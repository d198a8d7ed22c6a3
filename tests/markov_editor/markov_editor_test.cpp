// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program editor window: the rule type kept in step while typing,
// Ctrl+O and Ctrl+Y, F1, "Ввод" with its length check, "Oтказ" and the close
// question, against an algorithm of the test's own.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "desktop/markov/markov_editor.h"
#include "support/program_editor_fixture.h"
#include "desktop/turing/turing_editor.h"

namespace emu {
namespace {

const std::string kNoRule = "     ";
const std::string kOrdinary = " --> ";
const std::string kTerminal = " |-> ";

class MarkovEditorTest : public test::ProgramEditorFixture<MarkovEditor> {
 protected:
  MarkovEditorTest() { form_->SetAlgorithm(&algorithm_); }

  void SetRule(int slot, const std::string& left, const std::string& type, const std::string& right,
               const std::string& comment = "") {
    algorithm_.Program.Rule(slot) = TMarkovRule{left, type, right, comment};
  }

  // The open editor of a cell made current, as the user reaches it.
  QLineEdit& EditorAt(int row, int column) {
    form_->SetCurrentCell(row, column);
    QLineEdit* editor = form_->CellEditor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }

  TMarkovAlgorithm algorithm_;
};

TEST_F(MarkovEditorTest, GridLayoutNumbersAndColours) {
  form_->show();
  ASSERT_EQ(form_->width(), 922);
  ASSERT_EQ(form_->height(), 691);
  EXPECT_EQ(form_->windowTitle(), QString::fromUtf8("Ввод и изменение программы"));
  // w div 5, w div 15, w x 0.6, 325 high to whole rows
  EXPECT_EQ(form_->gridBox_->geometry().topLeft(), QPoint(184, 61));
  EXPECT_EQ(form_->gridBox_->width(), 553);
  ExpectGridBoxHeight(325);
  QTableWidget& grid = *form_->rulesGrid_;
  EXPECT_EQ(grid.rowCount(), 50);
  EXPECT_EQ(grid.columnCount(), 4);
  EXPECT_TRUE(grid.horizontalHeader()->isHidden());
  EXPECT_EQ(grid.verticalHeaderItem(0)->text(), " 1");
  EXPECT_EQ(grid.verticalHeaderItem(8)->text(), " 9");
  EXPECT_EQ(grid.verticalHeaderItem(49)->text(), "50");
  // Of the grid's width Round(553 x 0.99) = 547: 7 %, 25 %, 7 %, 25 %, 35 %
  // (38, 137, 38, 137, 191), the columns narrowed in proportion to fit beside
  // the vertical scroll bar.
  EXPECT_EQ(grid.verticalHeader()->width(), 38);
  EXPECT_EQ(grid.columnWidth(0), 135);
  EXPECT_EQ(grid.columnWidth(1), 37);
  EXPECT_EQ(grid.columnWidth(2), 135);
  EXPECT_EQ(grid.columnWidth(3), 190);
  EXPECT_EQ(grid.rowHeight(3), 768 / 35);
  EXPECT_EQ(grid.font().family(), "Verdana");

  // A cell away from the current one, and the fixed column beside it.
  const QImage cells = grid.viewport()->grab().toImage();
  const QRect cell = grid.visualRect(grid.model()->index(3, 3));
  EXPECT_EQ(QColor(cells.pixel(cell.center())), QColor(240, 255, 255));
  const QImage numbers = grid.verticalHeader()->grab().toImage();
  EXPECT_EQ(QColor(numbers.pixel(3, grid.verticalHeader()->sectionViewportPosition(3) + 3)), QColor(204, 204, 204));
}

TEST_F(MarkovEditorTest, ActivationFillsTheGridFromTheProgram) {
  SetRule(1, "ab", kOrdinary, "b", "first");
  SetRule(50, "", kTerminal, "x");
  form_->show();
  EXPECT_EQ(Cell(1, 1), "ab");
  EXPECT_EQ(Cell(1, 2), kOrdinary);
  EXPECT_EQ(Cell(1, 3), "b");
  EXPECT_EQ(Cell(1, 4), "first");
  EXPECT_EQ(Cell(2, 2), kNoRule);
  EXPECT_EQ(Cell(50, 2), kTerminal);
  EXPECT_EQ(Cell(50, 3), "x");
  EXPECT_NE(form_->CellEditor(), nullptr);  // the current cell's editor is always open
}

TEST_F(MarkovEditorTest, TextTypedIntoAnEmptyRowMakesAnOrdinaryRule) {
  form_->show();
  for (int column : {LeftPartColumn, RightPartColumn, RuleCommentColumn}) {
    SCOPED_TRACE(column);
    const int row = column + 10;
    QTest::keyClicks(&EditorAt(row, column), "a");
    EXPECT_EQ(Cell(row, column), "a");
    EXPECT_EQ(Cell(row, RuleTypeColumn), kOrdinary);
  }
  // Tab moves on to the type cell without stepping the type.
  QTest::keyClicks(&EditorAt(30, LeftPartColumn), "b");
  QTest::keyClick(form_->CellEditor(), Qt::Key_Tab);
  EXPECT_EQ(form_->CurrentRow(), 30);
  EXPECT_EQ(form_->CurrentColumn(), RuleTypeColumn);
  EXPECT_EQ(Cell(30, LeftPartColumn), "b");
  EXPECT_EQ(Cell(30, RuleTypeColumn), kOrdinary);
  // A blank alone is no text.
  QTest::keyClicks(&EditorAt(20, LeftPartColumn), " ");
  EXPECT_EQ(Cell(20, RuleTypeColumn), kNoRule);
  EXPECT_EQ(algorithm_.Program.Rule(11), TMarkovRule{});  // the program waits for "Ввод"
}

TEST_F(MarkovEditorTest, KeysInTheTypeCellStepTheTypeOn) {
  SetRule(2, "a", kOrdinary, "");
  form_->show();
  QLineEdit& empty = EditorAt(1, RuleTypeColumn);
  for (const std::string& expected : {kOrdinary, kTerminal, kNoRule, kOrdinary}) {
    QTest::keyPress(&empty, Qt::Key_X);
    EXPECT_EQ(empty.text(), ToQ(expected));  // the key itself never reaches the cell
    QTest::keyRelease(&empty, Qt::Key_X);
    EXPECT_EQ(Cell(1, RuleTypeColumn), expected);
  }
  QLineEdit& withText = EditorAt(2, RuleTypeColumn);
  for (const std::string& expected : {kTerminal, kOrdinary, kTerminal}) {
    QTest::keyClick(&withText, Qt::Key_Space);
    EXPECT_EQ(Cell(2, RuleTypeColumn), expected);
  }
  // Backspace is a key like any other there.
  QTest::keyClick(&withText, Qt::Key_Backspace);
  EXPECT_EQ(Cell(2, RuleTypeColumn), kOrdinary);
}

TEST_F(MarkovEditorTest, ReleasedKeyPutsAnEditedTypeCellBackToFiveCharacters) {
  SetRule(1, "a", kOrdinary, "b");
  form_->show();
  QLineEdit& type = EditorAt(1, RuleTypeColumn);
  type.setCursorPosition(0);
  QTest::keyClick(&type, Qt::Key_Delete);  // types nothing: it reaches the cell
  EXPECT_EQ(Cell(1, RuleTypeColumn), "-->  ");
  SetCell(1, RuleTypeColumn, " |-> x");
  form_->OnGridKeyUp(0);
  EXPECT_EQ(Cell(1, RuleTypeColumn), kTerminal);
}

TEST_F(MarkovEditorTest, CtrlOAndCtrlYMoveTheRows) {
  SetRule(1, "a", kOrdinary, "b", "one");
  SetRule(2, "c", kTerminal, "");
  SetRule(50, "z", kTerminal, "y", "last");
  form_->show();
  QTest::keyClick(&EditorAt(1, LeftPartColumn), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, LeftPartColumn), "");
  EXPECT_EQ(Cell(1, RuleTypeColumn), kNoRule);
  EXPECT_EQ(Cell(2, LeftPartColumn), "a");
  EXPECT_EQ(Cell(2, RuleCommentColumn), "one");
  EXPECT_EQ(Cell(3, RuleTypeColumn), kTerminal);
  EXPECT_EQ(Cell(50, LeftPartColumn), "");  // the last rule is pushed out
  EXPECT_EQ(form_->CellEditor()->text(), "");  // the open editor shows the emptied row

  QTest::keyClick(&EditorAt(2, RuleTypeColumn), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(2, LeftPartColumn), "c");
  EXPECT_EQ(Cell(2, RuleTypeColumn), kTerminal);  // the key did not step the type
  EXPECT_EQ(algorithm_.Program.Rule(1).LeftPart, "a");  // the program waits for "Ввод"

  // On the last row both clear it.
  SetCell(50, LeftPartColumn, "x");
  SetCell(50, RuleTypeColumn, kOrdinary);
  SetCell(50, RuleCommentColumn, "note");
  QTest::keyClick(&EditorAt(50, RightPartColumn), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(50, LeftPartColumn), "");
  EXPECT_EQ(Cell(50, RuleTypeColumn), kNoRule);
  EXPECT_EQ(Cell(50, RuleCommentColumn), "");
  SetCell(50, LeftPartColumn, "x");
  SetCell(50, RuleTypeColumn, kOrdinary);
  QTest::keyClick(form_->rulesGrid_, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Cell(50, LeftPartColumn), "");
  EXPECT_EQ(Cell(50, RuleTypeColumn), kNoRule);
  EXPECT_EQ(Cell(49, LeftPartColumn), "");
}

TEST_F(MarkovEditorTest, EnterStoresTheGridAndMarksTheProgramEvenWhenUnchanged) {
  SetRule(1, "a", kOrdinary, "b");
  form_->show();
  form_->OnAccept();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(Shared().Status.Accepted);
  EXPECT_TRUE(algorithm_.Modified);
  EXPECT_TRUE(dialogs_->Messages.empty());
  EXPECT_EQ(algorithm_.Program.Rule(1), (TMarkovRule{"a", kOrdinary, "b", ""}));

  algorithm_.Modified = false;
  form_->show();
  QTest::keyClicks(&EditorAt(2, LeftPartColumn), "a b c");
  QTest::keyClicks(&EditorAt(2, RightPartColumn), " d ");
  SetCell(2, RuleCommentColumn, "  two   words  " + std::string(30, 'z'));  // 45 characters
  SetCell(3, RuleTypeColumn, kTerminal);  // empty parts: a rule that always applies
  form_->OnAccept();
  EXPECT_TRUE(dialogs_->Messages.empty());
  // Squeezed first, then cut: the stored comment is 40 characters long.
  EXPECT_EQ(algorithm_.Program.Rule(2), (TMarkovRule{"abc", kOrdinary, "d", "two words " + std::string(30, 'z')}));
  EXPECT_EQ(algorithm_.Program.Rule(3), (TMarkovRule{"", kTerminal, "", ""}));
  EXPECT_TRUE(algorithm_.Program.HasComments);
  EXPECT_FALSE(algorithm_.Program.ShortComments);
  EXPECT_TRUE(algorithm_.Modified);
}

TEST_F(MarkovEditorTest, PartLongerThanFifteenIsRefusedOnItsCell) {
  SetRule(1, "a", kOrdinary, "b");
  form_->show();
  SetCell(2, LeftPartColumn, "x y");
  SetCell(3, LeftPartColumn, "abcdefghijklmnop");  // 16 letters
  SetCell(3, RuleTypeColumn, kOrdinary);
  SetCell(4, RightPartColumn, std::string(15, 'r') + "   ");  // 15 once the blanks are gone
  SetCell(5, RuleCommentColumn, std::string(45, 'k'));
  form_->SetCurrentCell(1, 1);
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  ExpectError("Ошибка в строке 3: длина каждой части правила не может превышать 15 символов.");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->CurrentRow(), 3);
  EXPECT_EQ(form_->CurrentColumn(), LeftPartColumn);
  EXPECT_EQ(Cell(3, LeftPartColumn), "abcdefghijklmnop");
  EXPECT_EQ(Cell(2, LeftPartColumn), "x y");  // the grid as typed, but cut to 40
  EXPECT_EQ(Cell(5, RuleCommentColumn), std::string(40, 'k'));
  EXPECT_FALSE(Shared().Status.Accepted);
  EXPECT_FALSE(algorithm_.Modified);
  EXPECT_EQ(algorithm_.Program.Rule(2), TMarkovRule{});  // nothing stored
  EXPECT_EQ(algorithm_.Program.Rule(1), (TMarkovRule{"a", kOrdinary, "b", ""}));

  // The same length in the right part of a later row names that row.
  SetCell(3, LeftPartColumn, "abc");
  SetCell(7, RightPartColumn, std::string(16, 'q'));
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 2u);
  ExpectError("Ошибка в строке 7: длина каждой части правила не может превышать 15 символов.");
  EXPECT_EQ(form_->CurrentRow(), 7);
  EXPECT_EQ(form_->CurrentColumn(), RightPartColumn);
}

// A character the files cannot hold stays in its cell as typed while the keys
// work on the grid, a moved row included, and "Ввод" refuses it naming the
// rule, in a comment as in a rule's part: no "?" ever stands for it.
TEST_F(MarkovEditorTest, ACharacterTheFilesCannotHoldIsRefusedNamingTheRule) {
  SetRule(1, "a", kOrdinary, "b");
  form_->show();
  QLineEdit& left = EditorAt(3, LeftPartColumn);
  left.setText(QString::fromUtf8("中"));
  QTest::keyClicks(&left, "a");
  EXPECT_EQ(form_->CellText(3, LeftPartColumn), QString::fromUtf8("中a"));
  EXPECT_EQ(Cell(3, RuleTypeColumn), kOrdinary);
  QTest::keyClick(&EditorAt(2, LeftPartColumn), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(form_->CellText(4, LeftPartColumn), QString::fromUtf8("中a"));
  form_->SetCellText(6, RuleCommentColumn, QString::fromUtf8("note 中"));

  form_->SetCurrentCell(1, 1);
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  ExpectError("Ошибка в правиле 4: символ '中' нельзя использовать в программе.");
  EXPECT_EQ(form_->CurrentRow(), 4);
  EXPECT_EQ(form_->CurrentColumn(), LeftPartColumn);
  EXPECT_EQ(form_->CellText(4, LeftPartColumn), QString::fromUtf8("中a"));
  EXPECT_FALSE(algorithm_.Modified);
  EXPECT_EQ(algorithm_.Program.Rule(4), TMarkovRule{});

  form_->SetCellText(4, LeftPartColumn, "a");
  form_->SetCellText(6, RightPartColumn, QString::fromUtf8("b→"));
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 2u);
  ExpectError("Ошибка в правиле 6: символ '→' нельзя использовать в программе.");
  EXPECT_EQ(form_->CurrentColumn(), RightPartColumn);

  form_->SetCellText(6, RightPartColumn, "b");
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 3u);
  ExpectError("Ошибка в правиле 6: символ '中' нельзя использовать в примечании.");
  EXPECT_EQ(form_->CurrentRow(), 6);
  EXPECT_EQ(form_->CurrentColumn(), RuleCommentColumn);
  EXPECT_EQ(form_->CellText(6, RuleCommentColumn), QString::fromUtf8("note 中"));
  EXPECT_FALSE(algorithm_.Modified);

  form_->SetCellText(6, RuleCommentColumn, "note");
  form_->OnAccept();
  EXPECT_EQ(dialogs_->Messages.size(), 3u);
  EXPECT_TRUE(algorithm_.Modified);
  EXPECT_EQ(algorithm_.Program.Rule(4).LeftPart, "a");
  EXPECT_EQ(algorithm_.Program.Rule(6).Comment, "note");
}

// Left at the start of a cell's text and Right at its end go on to the
// neighbouring cell; inside the text they move the caret.
TEST_F(MarkovEditorTest, ArrowsAtTheEdgeOfACellsTextMoveToTheNeighbour) {
  form_->show();
  QLineEdit& left = EditorAt(1, LeftPartColumn);
  QTest::keyClicks(&left, "ab");
  QTest::keyClick(&left, Qt::Key_Left);
  EXPECT_EQ(form_->CurrentColumn(), LeftPartColumn) << "inside the text the caret moves";
  QTest::keyClick(&left, Qt::Key_Right);
  QTest::keyClick(&left, Qt::Key_Right);
  EXPECT_EQ(form_->CurrentColumn(), RuleTypeColumn);
  QLineEdit* type = form_->CellEditor();
  ASSERT_NE(type, nullptr);
  QTest::keyClick(type, Qt::Key_End);
  QTest::keyClick(type, Qt::Key_Right);
  ASSERT_EQ(form_->CurrentColumn(), RightPartColumn);
  QTest::keyClicks(form_->CellEditor(), "c");
  EXPECT_EQ(Cell(1, LeftPartColumn), "ab");
  EXPECT_EQ(Cell(1, RightPartColumn), "c");
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  EXPECT_EQ(form_->CurrentColumn(), RuleTypeColumn);
  QTest::keyClick(form_->CellEditor(), Qt::Key_Home);
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  EXPECT_EQ(form_->CurrentColumn(), LeftPartColumn);
  EXPECT_EQ(form_->CellEditor()->cursorPosition(), 2) << "the caret stands where it came in";
  QTest::keyClick(form_->CellEditor(), Qt::Key_Home);
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  EXPECT_EQ(form_->CurrentColumn(), LeftPartColumn) << "nothing lies left of the first column";
}

TEST_F(MarkovEditorTest, F1HidesAndRestoresTheHelpPaneForBothEditors) {
  form_->show();
  const std::vector<QRect> before = PaneGeometry();
  ASSERT_TRUE(Shared().HelpShown);
  QTest::keyClick(&EditorAt(1, LeftPartColumn), Qt::Key_F1);
  EXPECT_FALSE(Shared().HelpShown);
  EXPECT_EQ(Cell(1, LeftPartColumn), "");
  const int h = form_->height();
  EXPECT_EQ(form_->acceptButton_->y(), h - h / 22);
  ExpectGridBoxHeight(587);  // Round(0.85 x 691)
  EXPECT_EQ(form_->helpMemo_->y(), h);
  QTest::keyClick(form_->rulesGrid_, Qt::Key_F1);
  EXPECT_TRUE(Shared().HelpShown);
  EXPECT_EQ(PaneGeometry(), before);

  // The flag is the one the Turing editor toggles too.
  QTest::keyClick(form_->rulesGrid_, Qt::Key_F1);
  TuringEditor turing;  // its creation shows the pane again
  EXPECT_TRUE(Shared().HelpShown);
  QTest::keyClick(turing.stateGrid_, Qt::Key_F1);
  EXPECT_FALSE(Shared().HelpShown);
  turing.MayClose = true;
}

TEST_F(MarkovEditorTest, CancelAndClosingLeaveTheProgram) {
  form_->show();
  SetCell(1, LeftPartColumn, "a");
  SetCell(1, RuleTypeColumn, kOrdinary);
  form_->OnCancel();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(Shared().Status.Accepted);
  EXPECT_TRUE(dialogs_->Messages.empty());
  EXPECT_TRUE(IsEmptySlot(algorithm_.Program.Rule(1)));
  form_->show();
  EXPECT_EQ(Cell(1, LeftPartColumn), "");  // every showing starts from the program

  Shared().Status.Accepted = true;  // from an earlier "Ввод": a close leaves it
  SetCell(1, LeftPartColumn, "a");
  SetCell(1, RuleCommentColumn, std::string(45, 'n'));
  ASSERT_TRUE(dialogs_->Messages.empty());
  CloseAnsweringNo();
  EXPECT_EQ(Cell(1, LeftPartColumn), "a");
  EXPECT_EQ(Cell(1, RuleCommentColumn), std::string(40, 'n'));

  dialogs_->Answers = {TAnswer::Yes};
  form_->close();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(Shared().Status.Accepted);
  EXPECT_TRUE(IsEmptySlot(algorithm_.Program.Rule(1)));
  EXPECT_FALSE(algorithm_.Modified);
}

TEST_F(MarkovEditorTest, ShownModallyItHandsTheAcceptedProgramBack) {
  SetRule(1, "a", kOrdinary, "b");
  test::ScopedModal modal([&](QDialog& shown) {
    ASSERT_EQ(&shown, form_.get());
    QTest::keyClick(&EditorAt(1, RuleTypeColumn), Qt::Key_Space);
    QTest::mouseClick(form_->acceptButton_, Qt::LeftButton);
  });
  ShowModal(*form_);
  EXPECT_EQ(modal.ShownCount(), 1);
  EXPECT_TRUE(Shared().Status.Accepted);
  EXPECT_TRUE(algorithm_.Modified);
  EXPECT_EQ(algorithm_.Program.Rule(1).RuleType, kTerminal);

  modal.SetHook([&](QDialog&) { QTest::mouseClick(form_->cancelButton_, Qt::LeftButton); });
  ShowModal(*form_);
  EXPECT_FALSE(Shared().Status.Accepted);
}

TEST_F(MarkovEditorTest, HelpPaneHoldsTheEditorHelp) {
  const QStringList lines = form_->helpMemo_->toPlainText().remove(QChar(0x2060)).split('\n');
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("не более 40 символов.")));
  EXPECT_TRUE(lines[4].startsWith(QString::fromUtf8("    Для прокрутки текста программы")));
  EXPECT_TRUE(lines[4].endsWith(QString::fromUtf8("убирает/показывает данную справку.")));
  EXPECT_TRUE(form_->helpMemo_->isReadOnly());
  EXPECT_EQ(form_->acceptButton_->text(), QString::fromUtf8("Ввод"));
  EXPECT_EQ(form_->cancelButton_->text(), QString::fromUtf8("Oтказ"));  // a Latin O
  EXPECT_EQ(form_->titleLabel_->text(), QString::fromUtf8("Программа"));
}

}  // namespace
}  // namespace emu
