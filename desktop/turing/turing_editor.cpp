// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing program editor: its grid's columns for the alphabet, the keys that
// renumber states and drop a typed space, and "Ввод". The grid's operations and
// the check live in editor_grid, the window it shares with the Markov editor in
// program_editor.
#include "desktop/turing/turing_editor.h"

#include <QHeaderView>
#include <algorithm>

#include "common/help_texts.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/qt_text.h"
#include "turing/texts.h"

namespace emu {

TuringEditor* TheTuringEditor = nullptr;

TuringEditor::TuringEditor(QWidget* parent)
    : ProgramEditor(new QTableWidget, parent), stateGrid_(Grid()) {
  stateGrid_->setObjectName("stateGrid");
  FormCreate();
}

void TuringEditor::FormCreate() {
  QStringList states;
  for (int row = 1; row <= StateCount; ++row) states << QString("q%1").arg(row);
  CreateFrame(states, [] { return TuringEditorHelpLines(); });
  const int sh = Shared().Screen.ScreenH;
  stateGrid_->horizontalHeader()->setMinimumSectionSize(1);
  stateGrid_->horizontalHeader()->setFixedHeight(std::max(Div(sh, 35), 1));
  stateGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TuringEditor::FormActivate() {
  const TTuringProgram& program = machine_->Program;
  const int s = program.SymbolCount;
  const int w = width();
  const int sw = Shared().Screen.ScreenW;

  const int boxWidth = Round(0.98 * w - 2.0 * w / 40 * (9 - s));
  gridBox_->setGeometry(Round(0.01 * w + w / 40.0 * (9 - s)), gridBox_->y(), boxWidth, gridBox_->height());

  stateGrid_->setColumnCount(s + 1);
  const int gridWidth = Round(boxWidth * 0.99);
  QStringList headers;
  for (int column = 1; column <= s; ++column) headers << ToQ(std::string("  ") + program.Alphabet[column - 1]);
  headers << QText(TTuringText::EditorNotesHeader);
  stateGrid_->setHorizontalHeaderLabels(headers);

  const int stateWidth = Round(sw * 0.04);
  const int commentWidth = Round(sw * 0.2);
  stateGrid_->verticalHeader()->setFixedWidth(std::max(stateWidth, 1));
  stateGrid_->setColumnWidth(s, commentWidth);
  for (int column = 0; column < s; ++column)
    stateGrid_->setColumnWidth(column, Div(gridWidth - stateWidth - commentWidth, s));
  FitColumns();

  WriteGrid(GridFromProgram(program));
  FinishActivate();
}

bool TuringEditor::OnGridKeyPress(int key) {
  if (key != CHAR_CTRL_O && key != CHAR_CTRL_Y) return false;
  const int row = CurrentRow();
  if (row < 1 || row > StateCount) return true;
  // The rows move with their texts as typed, so a character the files cannot
  // hold stays until "Ввод" refuses it.
  TEditorGrid grid;
  grid.SymbolCount = machine_->Program.SymbolCount;
  const TTypedCells typed = ReadTypedCells(grid, grid.CommentColumn());
  if (key == CHAR_CTRL_Y)
    DeleteState(grid, row);
  else
    InsertState(grid, row);
  WriteTypedCells(grid, grid.CommentColumn(), typed);
  return true;
}

void TuringEditor::OnGridKeyUp(int key) {
  if (key != VK_SPACE) return;
  const int column = CurrentColumn();
  if (column < 1 || column > machine_->Program.SymbolCount) return;
  const TTypedText typed = ReadTypedText(QToUtf8(CellText(CurrentRow(), column)));
  std::string text = typed.Bytes;
  if (DropTypedSpace(text)) SetCellText(CurrentRow(), column, Utf8ToQ(TypedTextToUtf8(text, typed)));
}

// The table's cells and the comments are checked as typed.
void TuringEditor::OnAccept() {
  TEditorGrid grid = ReadGrid();
  const TTypedCells typed = ReadTypedCells(grid, grid.CommentColumn());
  if (FinishAccept(AcceptGrid(grid, machine_->Program), grid.CommentColumn(), typed)) machine_->Modified = true;
}

TEditorGrid TuringEditor::ReadGrid() {
  TEditorGrid grid;
  grid.SymbolCount = machine_->Program.SymbolCount;
  ReadCells(grid, grid.CommentColumn());
  return grid;
}

void TuringEditor::WriteGrid(const TEditorGrid& grid) { WriteCells(grid, grid.CommentColumn()); }

}  // namespace emu
