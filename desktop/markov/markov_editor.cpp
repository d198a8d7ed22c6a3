// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program editor: its grid's columns and colours, the keys that keep
// each row's rule type in step and move rows, and "Ввод". The grid's operations
// and the check live in editor_rules, the window it shares with the Turing
// editor in program_editor.
#include "desktop/markov/markov_editor.h"

#include <QHeaderView>
#include <algorithm>

#include "common/help_texts.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/qt_text.h"

namespace emu {

MarkovEditor* TheMarkovEditor = nullptr;

MarkovEditor::MarkovEditor(QWidget* parent)
    : ProgramEditor(new QTableWidget, parent), rulesGrid_(Grid()) {
  rulesGrid_->setObjectName("rulesGrid");
  FormCreate();
}

void MarkovEditor::FormCreate() {
  QStringList numbers;
  for (int row = 1; row <= MaxRules; ++row) numbers << ToQ(RuleNumberText(row));
  CreateFrame(numbers, [] { return MarkovEditorHelpLines(); });

  const int w = width();
  const int boxWidth = Round(w * 0.6);
  gridBox_->setGeometry(Div(w, 5), gridBox_->y(), boxWidth, gridBox_->height());

  // No fixed row: the columns have no headings.
  rulesGrid_->horizontalHeader()->hide();
  rulesGrid_->setColumnCount(RuleCommentColumn);
  const int gridWidth = Round(boxWidth * 0.99);
  const int numberWidth = Round(gridWidth * 0.07);
  const int partWidth = Round(gridWidth * 0.25);
  rulesGrid_->verticalHeader()->setFixedWidth(std::max(numberWidth, 1));
  rulesGrid_->horizontalHeader()->setMinimumSectionSize(1);
  rulesGrid_->setColumnWidth(LeftPartColumn - 1, partWidth);
  rulesGrid_->setColumnWidth(RuleTypeColumn - 1, numberWidth);
  rulesGrid_->setColumnWidth(RightPartColumn - 1, partWidth);
  rulesGrid_->setColumnWidth(RuleCommentColumn - 1, Round(gridWidth * 0.35));
  FitColumns();

  QPalette palette = rulesGrid_->palette();
  palette.setColor(QPalette::Base, QColor(240, 255, 255));
  rulesGrid_->setPalette(palette);
  // Flat: a native section would shade the colour.
  rulesGrid_->verticalHeader()->setStyleSheet(
      "QHeaderView::section { background-color: rgb(204, 204, 204); border: none;"
      " border-bottom: 1px solid rgb(160, 160, 160); }");
}

void MarkovEditor::FormActivate() {
  WriteGrid(GridFromProgram(algorithm_->Program));
  FinishActivate();
}

// The keys work on the texts as typed, so a character the files cannot hold
// stays in its cell, moved rows included, until "Ввод" refuses it.
bool MarkovEditor::OnGridKeyPress(int key) {
  const int column = CurrentColumn();
  TRuleGrid grid;
  const TTypedCells typed = ReadTypedCells(grid, RuleCommentColumn);
  RuleGridKeyPress(grid, key, CurrentRow(), column);
  WriteTypedCells(grid, RuleCommentColumn, typed);
  return key == CHAR_CTRL_O || key == CHAR_CTRL_Y || column == RuleTypeColumn;
}

void MarkovEditor::OnGridKeyUp(int) {
  TRuleGrid grid;
  const TTypedCells typed = ReadTypedCells(grid, RuleCommentColumn);
  RuleGridKeyUp(grid, CurrentRow(), CurrentColumn());
  WriteTypedCells(grid, RuleCommentColumn, typed);
}

// The parts, the type and the comment are checked as typed.
void MarkovEditor::OnAccept() {
  TRuleGrid grid = ReadGrid();
  const TTypedCells typed = ReadTypedCells(grid, RuleCommentColumn);
  if (FinishAccept(AcceptGrid(grid, algorithm_->Program), RuleCommentColumn, typed)) algorithm_->Modified = true;
}

TRuleGrid MarkovEditor::ReadGrid() {
  TRuleGrid grid;
  ReadCells(grid, RuleCommentColumn);
  return grid;
}

void MarkovEditor::WriteGrid(const TRuleGrid& grid) { WriteCells(grid, RuleCommentColumn); }

}  // namespace emu
