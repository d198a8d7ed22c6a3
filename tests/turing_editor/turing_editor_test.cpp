// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing program editor window: its grid's layout for the alphabet, the
// keys (F1, Ctrl+O, Ctrl+Y, the typed space), "Ввод", "Oтказ" and the close
// question, against a machine of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "platform/keys.h"
#include "support/program_editor_fixture.h"
#include "turing/program_file.h"
#include "desktop/turing/turing_editor.h"

namespace emu {
namespace {

class TuringEditorTest : public test::ProgramEditorFixture<TuringEditor> {
 protected:
  TuringEditorTest() { form_->SetMachine(&machine_); }

  void UseAlphabet(const std::string& alphabet) {
    machine_.Program.Alphabet = alphabet;
    machine_.Program.SymbolCount = static_cast<int>(alphabet.size());
  }

  TTuringMachine machine_;
};

TEST_F(TuringEditorTest, GridColumnsAndBoxFollowTheAlphabet) {
  form_->show();  // alphabet "^a"
  const int w = form_->width();
  ASSERT_EQ(w, 922);
  QTableWidget& grid = *form_->stateGrid_;
  EXPECT_EQ(grid.columnCount(), 3);  // plus the state column: four in all
  EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "  ^");
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "  a");
  EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), QString::fromUtf8(" Примечания"));
  EXPECT_EQ(grid.verticalHeaderItem(49)->text(), "q50");
  // Narrowed by 7 x W / 40 on each side: Round(9.22 + 161.35), Round(903.56 - 322.7).
  EXPECT_EQ(form_->gridBox_->x(), 171);
  EXPECT_EQ(form_->gridBox_->width(), 581);
  // Round(ScreenW x 0.2) = 205 and (Round(581 x 0.99) - 41 - 205) div 2 = 164,
  // narrowed in proportion to fit beside the vertical scroll bar.
  EXPECT_EQ(grid.columnWidth(2), 202);
  EXPECT_EQ(grid.columnWidth(0), 160);
  form_->hide();

  UseAlphabet("^abcdefgh");
  form_->show();
  EXPECT_EQ(grid.columnCount(), 10);
  EXPECT_EQ(form_->gridBox_->x(), 9);
  EXPECT_EQ(form_->gridBox_->width(), 904);
}

TEST_F(TuringEditorTest, F1TwiceReturnsEveryControl) {
  form_->show();
  const std::vector<QRect> before = PaneGeometry();
  ASSERT_TRUE(Shared().HelpShown);
  QTest::keyClick(form_->stateGrid_, Qt::Key_F1);
  EXPECT_FALSE(Shared().HelpShown);
  const int h = form_->height();  // 691
  EXPECT_EQ(form_->acceptButton_->y(), h - h / 22);
  ExpectGridBoxHeight(587);
  EXPECT_EQ(form_->helpMemo_->y(), h);
  QTest::keyClick(form_->stateGrid_, Qt::Key_F1);
  EXPECT_TRUE(Shared().HelpShown);
  EXPECT_EQ(PaneGeometry(), before);
}

TEST_F(TuringEditorTest, CtrlYAndCtrlOWorkOnTheCurrentRow) {
  UseAlphabet("^ab");
  machine_.Program.Table[1][2] = TTuringCell{'a', 'R', 3};
  machine_.Program.Table[3][3] = TTuringCell{'b', 'L', 2};
  machine_.Program.StateComments[3] = "third";
  form_->show();
  form_->SetCurrentCell(2, 1);
  QTest::keyClick(form_->stateGrid_, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, 2), "aRq2");
  EXPECT_EQ(Cell(2, 3), "");
  EXPECT_EQ(Cell(2, 4), "third");

  form_->SetCurrentCell(1, 2);
  QTest::keyClick(form_->stateGrid_, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_EQ(Cell(2, 2), "aRq3");
  EXPECT_EQ(Cell(3, 4), "third");
  EXPECT_EQ(machine_.Program.Table[1][2], (TTuringCell{'a', 'R', 3}));  // the model waits for "Ввод"
}

TEST_F(TuringEditorTest, RenumberingTakesTheOpenEditorsText) {
  form_->show();
  form_->SetCurrentCell(1, 2);  // the current cell's editor is always open
  QLineEdit* editor = form_->CellEditor();
  ASSERT_NE(editor, nullptr);
  editor->setText("aRq1");
  QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Cell(2, 2), "aRq2");
  EXPECT_EQ(Cell(1, 2), "");  // the open editor shows the emptied row too
  EXPECT_EQ(form_->CellEditor()->text(), "");
}

TEST_F(TuringEditorTest, SpaceAtTheEndOfATableCellIsRemovedOnRelease) {
  form_->show();
  SetCell(1, 2, "a ");
  SetCell(1, 3, "note ");
  form_->SetCurrentCell(1, 2);
  form_->OnGridKeyUp(VK_SPACE);
  EXPECT_EQ(Cell(1, 2), "a");
  form_->SetCurrentCell(1, 3);
  form_->OnGridKeyUp(VK_SPACE);
  EXPECT_EQ(Cell(1, 3), "note ");  // spaces in the comment column stay
  form_->SetCellText(2, 2, QString::fromUtf8("中 "));
  form_->SetCurrentCell(2, 2);
  form_->OnGridKeyUp(VK_SPACE);
  EXPECT_EQ(form_->CellText(2, 2), QString::fromUtf8("中")) << "a character the files lack stays as typed";
  form_->SetCellText(2, 2, QString());

  // Typed into the cell editor: the trailing space goes, one in the middle stays.
  form_->SetCurrentCell(2, 2);
  QLineEdit* editor = form_->CellEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "a ");
  EXPECT_EQ(editor->text(), "a");
  QTest::keyClicks(editor, "R");
  QTest::keyClick(editor, Qt::Key_Left);
  QTest::keyClick(editor, Qt::Key_Space);
  EXPECT_EQ(editor->text(), "a R");
}

TEST_F(TuringEditorTest, FaultyCellIsReportedAndTheCursorPutOnIt) {
  UseAlphabet("^ab");
  form_->show();
  SetCell(1, 2, "R");
  SetCell(2, 3, " bL ");
  SetCell(3, 3, "cR2");
  SetCell(5, 4, std::string(45, 'k'));
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  ExpectError("Ошибка в ячейке q3 и столбце 'b': символа 'c' нет в алфавите.");
  EXPECT_EQ(form_->CurrentRow(), 3);
  EXPECT_EQ(form_->CurrentColumn(), 3);
  EXPECT_EQ(Cell(1, 2), "aRq1");
  EXPECT_EQ(Cell(2, 3), "bLq2");
  EXPECT_EQ(Cell(3, 3), "cR2");
  EXPECT_EQ(Cell(5, 4), std::string(40, 'k'));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(Shared().Status.Accepted);
  EXPECT_FALSE(machine_.Modified);
  EXPECT_TRUE(machine_.Program.Table[1][2].IsEmpty());
}

// A cell or a comment holding a character Windows-1251 lacks fails its check
// naming the character as typed, in reading order; the grid gives it back as
// typed, and no "?" ever stands for it.
TEST_F(TuringEditorTest, ACharacterTheFilesCannotHoldIsNamedAsTyped) {
  UseAlphabet("^a?");
  form_->show();
  SetCell(1, 2, "R");
  form_->SetCellText(4, 4, QString::fromUtf8("проверка 中 …"));
  form_->SetCellText(2, 3, QString::fromUtf8("中R1"));
  form_->SetCellText(3, 2, QString::fromUtf8("a→"));
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  ExpectError("Ошибка в ячейке q2 и столбце '?': символа '中' нет в алфавите.");
  EXPECT_EQ(form_->CellText(2, 3), QString::fromUtf8("中R1"));
  EXPECT_EQ(form_->CellText(3, 2), QString::fromUtf8("a→"));
  EXPECT_EQ(form_->CellText(1, 2), QString::fromUtf8("aRq1"));
  EXPECT_TRUE(machine_.Program.Table[1][2].IsEmpty());

  form_->SetCellText(2, 3, QString());
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 2u);
  ExpectError("Ошибка в ячейке q3 и столбце 'a': неверно указано направление движения.");
  EXPECT_EQ(form_->CellText(3, 2), QString::fromUtf8("a→"));

  form_->SetCellText(3, 2, QString());
  // Ctrl+O and Ctrl+Y move the comment with its characters as typed.
  form_->SetCurrentCell(2, 2);
  QTest::keyClick(form_->stateGrid_, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(form_->CellText(5, 4), QString::fromUtf8("проверка 中 …"));
  QTest::keyClick(form_->stateGrid_, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form_->CellText(4, 4), QString::fromUtf8("проверка 中 …"));
  form_->OnAccept();
  ASSERT_EQ(dialogs_->Messages.size(), 3u);
  ExpectError("Ошибка в состоянии q4: символ '中' нельзя использовать в примечании.");
  EXPECT_EQ(form_->CurrentRow(), 4);
  EXPECT_EQ(form_->CurrentColumn(), 4);
  EXPECT_EQ(form_->CellText(4, 4), QString::fromUtf8("проверка 中 …"));
  EXPECT_FALSE(machine_.Modified);
  EXPECT_EQ(machine_.Program.StateComments[4], "");

  form_->SetCellText(4, 4, QString::fromUtf8("проверка"));
  form_->OnAccept();
  EXPECT_EQ(dialogs_->Messages.size(), 3u);
  EXPECT_TRUE(machine_.Modified);
  EXPECT_EQ(machine_.Program.StateComments[4], Utf8ToCp1251("проверка"));
}

// Left at the start of a cell's text and Right at its end go on to the
// neighbouring cell, so "aR2", Right, "zL" fills two cells.
TEST_F(TuringEditorTest, ArrowsAtTheEdgeOfACellsTextMoveToTheNeighbour) {
  UseAlphabet("^az");
  form_->show();
  form_->SetCurrentCell(1, 2);
  QLineEdit* editor = form_->CellEditor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "aR2");
  QTest::keyClick(editor, Qt::Key_Right);
  ASSERT_EQ(form_->CurrentColumn(), 3);
  QTest::keyClicks(form_->CellEditor(), "zL");
  EXPECT_EQ(Cell(1, 2), "aR2");
  EXPECT_EQ(Cell(1, 3), "zL");
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  EXPECT_EQ(form_->CurrentColumn(), 3) << "inside the text the caret moves";
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left);
  ASSERT_EQ(form_->CurrentColumn(), 2);
  EXPECT_EQ(form_->CellEditor()->cursorPosition(), 3) << "the caret stands at the end it came in from";
  QTest::keyClick(form_->CellEditor(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(form_->CurrentColumn(), 2) << "a selecting arrow stays in the cell";
  form_->SetCurrentCell(1, 4);
  QTest::keyClick(form_->CellEditor(), Qt::Key_Right);
  EXPECT_EQ(form_->CurrentColumn(), 4) << "nothing lies right of the comments";
}

// A comment the grid shows cut with "…" shows whole as the cell's tooltip; a
// text that fits has none.
TEST_F(TuringEditorTest, ACutCommentShowsWholeAsItsTooltip) {
  UseAlphabet("^abcdefgh");
  const QString whole = QString::fromUtf8("ищем последний символ и стираем его");
  machine_.Program.StateComments[2] = Utf8ToCp1251(whole.toStdString());
  machine_.Program.StateComments[3] = "ok";
  form_->show();
  const int comments = 10;
  EXPECT_EQ(form_->CutCellTip(2, comments), whole);
  EXPECT_EQ(form_->CutCellTip(3, comments), QString());
  EXPECT_EQ(form_->CutCellTip(4, comments), QString());

  QTableWidget& grid = *form_->stateGrid_;
  const QRect cell = grid.visualRect(grid.model()->index(1, comments - 1));
  QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
  QCoreApplication::sendEvent(grid.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), whole);
  QToolTip::hideText();
}

TEST_F(TuringEditorTest, EnterStoresAndMarksTheProgramEvenWhenUnchanged) {
  form_->show();
  form_->OnAccept();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(Shared().Status.Accepted);
  EXPECT_TRUE(machine_.Modified);
  EXPECT_TRUE(dialogs_->Messages.empty());

  machine_.Modified = false;
  UseAlphabet("^ab");
  form_->show();
  SetCell(1, 2, "bL4");
  SetCell(1, 4, "  two   words  " + std::string(30, 'z'));  // 45 characters
  form_->OnAccept();
  EXPECT_TRUE(dialogs_->Messages.empty());
  EXPECT_EQ(machine_.Program.Table[1][2], (TTuringCell{'b', 'L', 4}));
  EXPECT_EQ(machine_.Program.StateComments[1], "two words " + std::string(25, 'z'));
  EXPECT_TRUE(machine_.Modified);
}

// Opening the editor and pressing "Ввод" without touching a cell changes
// nothing, also when "!" is a symbol the cells write.
TEST_F(TuringEditorTest, AnUntouchedGridStoresTheSameProgram) {
  const auto loaded = ParseTuringFile(test::Lines({"^!a", "!a", "aR2 !R1 !R1", "cm0"}));
  ASSERT_TRUE(loaded);
  machine_.Program = loaded->Program;
  const TTuringProgram before = machine_.Program;
  form_->show();
  EXPECT_EQ(Cell(1, 2), "!Rq1");
  form_->OnAccept();
  EXPECT_TRUE(dialogs_->Messages.empty());
  EXPECT_EQ(machine_.Program.Table, before.Table);
  EXPECT_EQ(machine_.Program.Table[1][2], (TTuringCell{'!', 'R', 1}));
  EXPECT_EQ(machine_.Program.Table[1][3], (TTuringCell{'!', 'R', 1}));
}

TEST_F(TuringEditorTest, CancelAndClosingLeaveTheModel) {
  form_->show();
  SetCell(1, 2, "R");
  form_->OnCancel();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(Shared().Status.Accepted);
  EXPECT_TRUE(dialogs_->Messages.empty());
  form_->show();
  EXPECT_EQ(Cell(1, 2), "");  // every showing starts from the model

  SetCell(1, 2, "R");
  SetCell(1, 3, std::string(45, 'n'));
  form_->SetCellText(2, 2, QString::fromUtf8("中R"));
  CloseAnsweringNo();
  EXPECT_EQ(Cell(1, 2), "R");
  EXPECT_EQ(Cell(1, 3), std::string(40, 'n'));
  EXPECT_EQ(form_->CellText(2, 2), QString::fromUtf8("中R")) << "kept as typed";

  dialogs_->Answers = {TAnswer::Yes};
  form_->close();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(machine_.Program.Table[1][2].IsEmpty());
  EXPECT_EQ(machine_.Program.StateComments[1], "");
  EXPECT_FALSE(machine_.Modified);
}

TEST_F(TuringEditorTest, HelpPaneHoldsTheEditorHelp) {
  const QStringList lines = form_->helpMemo_->toPlainText().remove(QChar(0x2060)).split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("     Управляющие клавиши: Ctrl+O")));
  EXPECT_TRUE(form_->helpMemo_->isReadOnly());
  EXPECT_EQ(form_->windowTitle(), QString::fromUtf8("Ввод и изменение программы"));
  EXPECT_EQ(form_->cancelButton_->text(), QString::fromUtf8("Oтказ"));
}

}  // namespace
}  // namespace emu
