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
#include <string>
#include <vector>

#include "platform/qt_form.h"
#include "platform/qt_text.h"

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
  void CreateFrame(const QStringList& rowNames, const std::vector<std::string>& helpLines);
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

  // "Ввод" after the check: a refusal shows its message, puts the cursor on the
  // faulty cell and writes the refusal's snapshot of the grid back, the editor
  // staying open; an acceptance closes it. True when accepted (the model is then
  // the caller's to mark changed).
  template <class Result>
  bool FinishAccept(const Result& result, int columns) {
    if (result.Ok) {
      CloseAccepted();
      return true;
    }
    ShowRefusal(result.Message, result.Row, result.Column);
    WriteCells(result.Snapshot, columns);
    return false;
  }

  int RowCount() const;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseAccepted();
  void FocusCurrentCell();
  void FitHelpText();
  void ShowRefusal(const std::string& message, int row, int column);

  QTableWidget* grid_;
  TEditorCellDelegate* delegate_ = nullptr;
};

}  // namespace emu
