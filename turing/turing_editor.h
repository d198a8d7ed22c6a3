// The Turing program editor (TForm5, its instance Form5): the state table as a
// grid of texts with the help pane under it, "Ввод" and "Oтказ".
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include "platform/qt_form.h"
#include "turing/editor_grid.h"

namespace emu {

class TEditorCellDelegate;

class TuringEditor : public TFormBase {
  Q_OBJECT
 public:
  explicit TuringEditor(QWidget* parent = nullptr);

  // The machine the editor works on; the Turing window sets it before showing.
  void SetMachine(TTuringMachine* machine) { machine_ = machine; }
  TTuringMachine& Machine() { return *machine_; }

  QLabel* titleLabel_;   // Label1 "Программа"
  QScrollArea* gridBox_;  // ScrollBox1
  // Row 0 and column 0 of the table are the grid's headers: grid row r
  // (state qr) is the widget's row r - 1, grid column c its column c - 1.
  QTableWidget* stateGrid_;     // StringGrid1
  QPlainTextEdit* helpMemo_;    // Memo1
  QPushButton* acceptButton_;  // Button1 "Ввод"
  QPushButton* cancelButton_;  // Button2 "Oтказ"

  bool MayClose = false;

  void FormCreate();
  void FormActivate();
  bool FormCloseQuery();
  void OnGridKeyDown(int key);   // StringGrid1KeyDown
  void OnGridKeyPress(int key);  // StringGrid1KeyPress
  void OnGridKeyUp(int key);     // StringGrid1KeyUp
  void OnAccept();               // Button1Click
  void OnCancel();               // Button2Click

  // The grid's texts and writing them back. While a cell's editor is open the
  // cell's text is the editor's (as the grid keeps them in step while typing).
  TEditorGrid ReadGrid();
  void WriteGrid(const TEditorGrid& grid);
  QString CellText(int row, int column) const;
  QLineEdit* CellEditor() const;  // the open cell editor, or null
  void SetCellText(int row, int column, const QString& text);
  // The current cell in grid coordinates (row 1..50, column 1..s + 1).
  int CurrentRow() const;
  int CurrentColumn() const;
  void SetCurrentCell(int row, int column);

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TTuringMachine* machine_ = nullptr;
  TTuringMachine ownMachine_;  // edited until the Turing window names its own
  TEditorCellDelegate* delegate_ = nullptr;
};

// The instance the program creates at start-up (null until then).
extern TuringEditor* TheTuringEditor;

}  // namespace emu
