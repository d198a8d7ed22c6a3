// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program editor (TForm4, its instance Form4): the fifty rule slots
// as a grid of left part, rule type, right part and comment, with the help pane
// under it, "Ввод" and "Oтказ".
#pragma once

#include <QTableWidget>

#include "desktop/shared/program_editor.h"
#include "markov/editor_rules.h"

namespace emu {

class MarkovEditor : public ProgramEditor {
  Q_OBJECT
 public:
  explicit MarkovEditor(QWidget* parent = nullptr);

  // The algorithm the editor works on; the Markov window sets it before showing.
  void SetAlgorithm(TMarkovAlgorithm* algorithm) { algorithm_.Use(algorithm); }
  TMarkovAlgorithm& Algorithm() { return *algorithm_; }

  // Grid row r (rule slot r) is the widget's row r - 1; the fixed column holds
  // the rule numbers, and grid column c (LeftPartColumn .. RuleCommentColumn)
  // is the widget's column c - 1.
  QTableWidget* const rulesGrid_;  // StringGrid1

  void FormCreate();
  void FormActivate() override;
  // Every typed key keeps the row's type in step; Ctrl+O and Ctrl+Y insert and
  // delete the row, and a key in the type column steps the type on instead of
  // reaching the cell.
  bool OnGridKeyPress(int key) override;
  void OnGridKeyUp(int key) override;  // the type cell back to five characters
  void OnAccept() override;

  // The grid's texts and writing them back.
  TRuleGrid ReadGrid();
  void WriteGrid(const TRuleGrid& grid);

 private:
  TEditedModel<TMarkovAlgorithm> algorithm_;
};

// The instance the program creates at start-up (null until then).
extern MarkovEditor* TheMarkovEditor;

}  // namespace emu
