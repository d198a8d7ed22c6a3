// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two program editors share: the window with its title, the grid of
// cell texts in its box, the help pane under it that F1 hides and shows, the
// buttons "Ввод" and "Oтказ", the close question, and the grid's keys and texts
// (an open cell editor's text counting as its cell's).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTableWidget>
#include <map>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/text_grid.h"
#include "platform/cp1251.h"
#include "desktop/qt/qt_form.h"
#include "desktop/qt/qt_text.h"

class QKeyEvent;

namespace emu {

class TEditorCellDelegate;

// The model an editor works on: the window that shows the editor names its
// own; until then the editor has one of its own, so it can be built alone.
template <class Model>
class TEditedModel {
 public:
  TEditedModel() = default;
  TEditedModel(const TEditedModel&) = delete;
  TEditedModel& operator=(const TEditedModel&) = delete;

  void Use(Model* model) { model_ = model; }
  Model& operator*() const { return *model_; }
  Model* operator->() const { return model_; }

 private:
  Model own_;
  Model* model_ = &own_;
};

class ProgramEditor : public TFormBase {
  Q_OBJECT
 public:
  QLabel* titleLabel_;         // Label1 "Программа"
  QScrollArea* gridBox_;       // ScrollBox1
  QPlainTextEdit* helpMemo_;   // Memo1
  QPushButton* acceptButton_;  // Button1 "Ввод"
  QPushButton* cancelButton_;  // Button2 "Oтказ"

  // The window may close without the question: set by "Ввод", "Oтказ" and a
  // confirmed close, cleared at every showing.
  bool MayClose = false;

  // Every showing starts from the model.
  virtual void FormActivate() = 0;
  bool FormCloseQuery();
  void OnGridKeyDown(int key);  // StringGrid1KeyDown: F1
  // A character typed in the grid, before it reaches the cell; true when it
  // has done its work and is kept out of the cell.
  virtual bool OnGridKeyPress(int key) = 0;  // StringGrid1KeyPress
  // A key released in the grid (its virtual-key code, 0 for other keys).
  virtual void OnGridKeyUp(int key) = 0;  // StringGrid1KeyUp
  virtual void OnAccept() = 0;            // Button1Click
  void OnCancel();                        // Button2Click

  // The cells in grid coordinates: row 1..50 is the widget's row 0..49 and
  // column c (after the fixed column 0) its column c - 1.
  QString CellText(int row, int column) const;
  // The tooltip of a cell the grid shows cut with "…" (its whole text), or empty.
  QString CutCellTip(int row, int column) const;
  QLineEdit* CellEditor() const;  // the open cell editor, or null
  void SetCellText(int row, int column, const QString& text);
  int CurrentRow() const;
  int CurrentColumn() const;
  void SetCurrentCell(int row, int column);

 public slots:
  void reject() override;

 protected:
  // Takes the editor's grid (the derived window names it by its role).
  ProgramEditor(QTableWidget* grid, QWidget* parent);
  QTableWidget* Grid() const { return grid_; }

  // Creation: caption, size and pinned place, the buttons, the title, the
  // box's top, the help pane and its layout, and the grid's font, rows, row
  // names in the fixed column, row height and editing keys.
  void CreateFrame(const QStringList& rowNames, std::function<std::vector<std::string>()> helpLines);
  // Narrows the columns in proportion until they fit the box beside the row
  // names and the vertical scroll bar.
  void FitColumns();
  // The end of every showing: the first cell current and focused, no leave to close.
  void FinishActivate();

  // The texts of columns 1..columns of every row, and writing them back.
  template <class Grid>
  void ReadCells(Grid& grid, int columns) const {
    for (int row = 1; row <= RowCount(); ++row)
      for (int column = 1; column <= columns; ++column) grid.At(row, column) = FromQ(CellText(row, column));
  }
  template <class Grid>
  void WriteCells(const Grid& grid, int columns) {
    for (int row = 1; row <= RowCount(); ++row)
      for (int column = 1; column <= columns; ++column) SetCellText(row, column, ToQ(grid.At(row, column)));
  }

  // The cells whose check must see every character as typed: read with the
  // characters Windows-1251 lacks as kForeignSymbol, which the check refuses.
  // Their typed texts are kept for the cells that hold such a character.
  using TTypedCells = std::map<std::pair<int, int>, TTypedText>;
  template <class Grid>
  TTypedCells ReadTypedCells(Grid& grid, int columns) const {
    TTypedCells typed;
    for (int row = 1; row <= RowCount(); ++row)
      for (int column = 1; column <= columns; ++column) {
        TTypedText text = ReadTypedText(QToUtf8(CellText(row, column)));
        grid.At(row, column) = text.Bytes;
        if (!text.Foreign.empty()) typed.emplace(std::pair(row, column), std::move(text));
      }
    return typed;
  }

  // Writes texts read as typed back, after the grid's keys have changed them
  // (TypedTextsAfterMove): what was typed stays, moved rows included.
  template <class Grid>
  void WriteTypedCells(const Grid& grid, int columns, const TTypedCells& typed) {
    const auto restored = TypedTextsAfterMove(grid, RowCount(), columns, [&](int row, int column) {
      const auto cell = typed.find(std::pair(row, column));
      return cell != typed.end() ? &cell->second : nullptr;
    });
    for (int row = 1; row <= RowCount(); ++row)
      for (int column = 1; column <= columns; ++column) {
        const auto text = restored.find(std::pair(row, column));
        SetCellText(row, column, Utf8ToQ(text != restored.end() ? text->second : Cp1251ToUtf8(grid.At(row, column))));
      }
  }

  // "Ввод" after the check: a refusal shows its message, puts the cursor on the
  // faulty cell and writes the refusal's snapshot of the grid back, the editor
  // staying open; an acceptance closes it. True when accepted (the model is then
  // the caller's to mark changed). A cell read as typed gives its characters
  // back as typed, in the message and in the grid.
  template <class Result>
  bool FinishAccept(const Result& result, int columns, const TTypedCells& typed = {}) {
    if (result.Ok) {
      CloseAccepted();
      return true;
    }
    ShowRefusal(AsTyped(typed, result.Row, result.Column, result.Message), result.Row, result.Column);
    for (int row = 1; row <= RowCount(); ++row)
      for (int column = 1; column <= columns; ++column)
        SetCellText(row, column, Utf8ToQ(AsTyped(typed, row, column, result.Snapshot.At(row, column))));
    return false;
  }

  int RowCount() const;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseAccepted();
  bool MoveAcrossCellEdge(const QKeyEvent& key);
  void FocusCurrentCell();
  // The caption, buttons, title and help in the language chosen now. The
  // editor is modal, so a switch of the language finds it hidden: it takes
  // the new texts at its next showing.
  void ApplyTexts();
  void FitHelpText();
  void ShowRefusal(const std::string& utf8Message, int row, int column);
  // Windows-1251 text of the cell at row and column in UTF-8, with its
  // characters as typed when the cell was read as typed.
  static std::string AsTyped(const TTypedCells& typed, int row, int column, const std::string& cp1251);

  QTableWidget* grid_;
  TEditorCellDelegate* delegate_ = nullptr;
  std::function<std::vector<std::string>()> helpLines_;
  std::string textsLanguage_;
};

}  // namespace emu
