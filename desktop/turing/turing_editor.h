// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing program editor (TForm5, its instance Form5): the state table as a
// grid of texts with the help pane under it, "Ввод" and "Oтказ".
#pragma once

#include <QTableWidget>

#include "desktop/shared/program_editor.h"
#include "turing/editor_grid.h"

namespace emu {

class TuringEditor : public ProgramEditor {
  Q_OBJECT
 public:
  explicit TuringEditor(QWidget* parent = nullptr);

  // The machine the editor works on; the Turing window sets it before showing.
  void SetMachine(TTuringMachine* machine) { machine_.Use(machine); }
  TTuringMachine& Machine() { return *machine_; }

  // Row 0 and column 0 of the table are the grid's headers: grid row r
  // (state qr) is the widget's row r - 1, grid column c its column c - 1.
  QTableWidget* const stateGrid_;  // StringGrid1

  void FormCreate();
  void FormActivate() override;
  bool OnGridKeyPress(int key) override;  // Ctrl+O, Ctrl+Y
  void OnGridKeyUp(int key) override;     // a typed space
  void OnAccept() override;

  // The grid's texts and writing them back.
  TEditorGrid ReadGrid();
  void WriteGrid(const TEditorGrid& grid);

 private:
  TEditedModel<TTuringMachine> machine_;
};

// The instance the program creates at start-up (null until then).
extern TuringEditor* TheTuringEditor;

}  // namespace emu
