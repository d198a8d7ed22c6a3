// The Turing program editor: layout, the grid's keys, "Ввод", "Oтказ" and the
// close question. The grid's operations and the check live in editor_grid.
#include "turing/turing_editor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/screen_size.h"
#include "common/help_texts.h"
#include "common/ui_editor_panes.h"
#include "common/ui_memo.h"
#include "common/ui_messages.h"
#include "common/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"

namespace emu {

TuringEditor* TheTuringEditor = nullptr;

// Keeps track of the open cell editor: while it is open, the text of its cell
// is the editor's text, and the form sees its keys.
class TEditorCellDelegate : public QStyledItemDelegate {
 public:
  // Holds the form as the key filter that every editor it creates will report to; the delegate
  // does not own it.
  TEditorCellDelegate(QObject* keyFilter, QObject* parent) : QStyledItemDelegate(parent), keyFilter_(keyFilter) {}

  // Besides creating the editor, records it and its cell and installs the form's filter, so F1,
  // Ctrl+O and Ctrl+Y reach the form's eventFilter while the editor has focus. The members are
  // mutable because this override is const.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->installEventFilter(keyFilter_);
    editor_ = editor;
    index_ = index;
    return editor;
  }

  // Forgets the tracked editor only when it is the one being destroyed, so destroying some other
  // editor never drops the current one.
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (editor == editor_.data()) editor_.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  QLineEdit* OpenEditor() const { return qobject_cast<QLineEdit*>(editor_.data()); }
  // Takes widget coordinates (0-based): for grid row 3, column 1 the form asks EditorAt(2, 0). It
  // gives the editor only when it is open on exactly that cell, and null otherwise.
  QLineEdit* EditorAt(int row, int column) const {
    QLineEdit* editor = OpenEditor();
    return editor != nullptr && index_.row() == row && index_.column() == column ? editor : nullptr;
  }

 private:
  QObject* keyFilter_;
  // QPointer turns null by itself if the editor is deleted without destroyEditor, so OpenEditor
  // never hands out a dangling widget.
  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex index_;
};

namespace {

// Sizes come from divisions of the screen or window and can reach 0 (Div(w, 35) for a width under
// 35), so the size is raised to at least 1 point.
void SetPointSize(QWidget& widget, int size, bool bold = false) {
  QFont f = widget.font();
  f.setPointSize(std::max(size, 1));
  f.setBold(bold);
  widget.setFont(f);
}

}  // namespace

// The grid is created without a parent; the scroll area takes it over at setWidget. machine_
// points at ownMachine_ until SetMachine names another machine.
TuringEditor::TuringEditor(QWidget* parent)
    : TFormBase(parent),
      titleLabel_(new QLabel(this)),
      gridBox_(new QScrollArea(this)),
      stateGrid_(new QTableWidget),
      helpMemo_(new QPlainTextEdit(this)),
      acceptButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)),
      machine_(&ownMachine_) {
  titleLabel_->setObjectName("titleLabel");
  gridBox_->setObjectName("gridBox");
  stateGrid_->setObjectName("stateGrid");
  helpMemo_->setObjectName("helpMemo");
  acceptButton_->setObjectName("acceptButton");
  cancelButton_->setObjectName("cancelButton");
  gridBox_->setWidget(stateGrid_);
  gridBox_->setWidgetResizable(true);
  // Parented to the grid and filtered by this form, so editor keys and grid keys meet in the same
  // eventFilter.
  delegate_ = new TEditorCellDelegate(this, stateGrid_);
  stateGrid_->setItemDelegate(delegate_);
  stateGrid_->installEventFilter(this);
  // Enter in the grid belongs to the cell editor, never to a button.
  acceptButton_->setAutoDefault(false);
  cancelButton_->setAutoDefault(false);
  connect(acceptButton_, &QPushButton::clicked, this, [this] { OnAccept(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { OnCancel(); });
  FormCreate();
}

void TuringEditor::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const int sw = screen.ScreenW;
  const int sh = screen.ScreenH;
  const int base = screen.BaseFontSize;

  // The help pane starts out shown; F1 later flips this shared flag.
  Shared().HelpShown = true;
  setWindowTitle(QString::fromUtf8("Ввод и изменение программы"));
  const QSize display = DisplaySize();
  // The window is 90% of the screen in each direction and centred on the display.
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(sw * 0.9), Round(sh * 0.9), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
  const int w = r.Width;
  const int h = r.Height;

  // Each button is a tenth of the screen wide, and the second one starts a tenth of the screen
  // after the first ends.
  acceptButton_->setGeometry(Div(sw, 10), acceptButton_->y(), Div(sw, 10), Div(sh, 27));
  cancelButton_->setGeometry(acceptButton_->x() + acceptButton_->width() + Div(sw, 10), cancelButton_->y(), Div(sw, 10),
                            Div(sh, 27));
  for (QPushButton* button : {acceptButton_, cancelButton_}) SetPointSize(*button, base, true);
  acceptButton_->setText(QString::fromUtf8("Ввод"));
  cancelButton_->setText(QString::fromUtf8("Oтказ"));

  titleLabel_->setText(QString::fromUtf8("Программа"));
  SetPointSize(*titleLabel_, Div(w, 35));
  titleLabel_->setGeometry(Div(sw, 3), Div(h, 150), titleLabel_->sizeHint().width(),
                          std::max(Div(sh, 30), titleLabel_->sizeHint().height()));

  gridBox_->move(gridBox_->x(), Div(w, 15));
  helpMemo_->setGeometry(Div(w, 40), helpMemo_->y(), Round(w * 0.95), helpMemo_->height());
  LayoutEditorPanes(*acceptButton_, *cancelButton_, *gridBox_, h, *helpMemo_);
  // Until Ввод or Oтказ sets it, any close goes through the question in FormCloseQuery.
  MayClose = false;

  QFont gridFont("Verdana");
  gridFont.setPointSize(std::max(Round(base * 0.7), 1));
  stateGrid_->setFont(gridFont);
  stateGrid_->setRowCount(StateCount);
  // With every trigger, typing into a cell starts editing it.
  stateGrid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  stateGrid_->setTabKeyNavigation(true);
  stateGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  stateGrid_->verticalHeader()->setMinimumSectionSize(1);
  stateGrid_->verticalHeader()->setDefaultSectionSize(std::max(Div(sh, 35), 1));
  stateGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  stateGrid_->horizontalHeader()->setMinimumSectionSize(1);
  stateGrid_->horizontalHeader()->setFixedHeight(std::max(Div(sh, 35), 1));
  stateGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QStringList states;
  for (int row = 1; row <= StateCount; ++row) states << QString("q%1").arg(row);
  stateGrid_->setVerticalHeaderLabels(states);

  SetPointSize(*helpMemo_, Round(base * 0.7));
  SetMemoLines(*helpMemo_, TuringEditorHelpLines());
  helpMemo_->moveCursor(QTextCursor::Start);
  helpMemo_->setReadOnly(true);
}

// Runs on every show, because the column count and the headers follow the current program's symbol
// count s.
void TuringEditor::FormActivate() {
  const TTuringProgram& program = machine_->Program;
  const int s = program.SymbolCount;
  const int w = width();
  const int sw = Shared().Screen.ScreenW;

  // For each symbol short of 9, the box loses w/40 on each side and stays centred. For example, w
  // = 1000 and s = 3 give a width of 980 − 300 = 680 and a left edge of 10 + 150 = 160.
  const int boxWidth = Round(0.98 * w - 2.0 * w / 40 * (9 - s));
  gridBox_->setGeometry(Round(0.01 * w + w / 40.0 * (9 - s)), gridBox_->y(), boxWidth, gridBox_->height());

  // s symbol columns plus the comment column, which is widget column s.
  stateGrid_->setColumnCount(s + 1);
  const int gridWidth = Round(boxWidth * 0.99);
  QStringList headers;
  for (int column = 1; column <= s; ++column) headers << ToQ(std::string("  ") + program.Alphabet[column - 1]);
  headers << QString::fromUtf8(" Примечания");
  stateGrid_->setHorizontalHeaderLabels(headers);

  const int stateWidth = Round(sw * 0.04);
  const int commentWidth = Round(sw * 0.2);
  stateGrid_->verticalHeader()->setFixedWidth(std::max(stateWidth, 1));
  stateGrid_->setColumnWidth(s, commentWidth);
  // The symbol columns share equally what is left of the grid after the state header and the
  // comment column.
  for (int column = 0; column < s; ++column)
    stateGrid_->setColumnWidth(column, Div(gridWidth - stateWidth - commentWidth, s));

  // Each show refills the grid from the program, so text that was never accepted does not survive
  // a reopen.
  WriteGrid(GridFromProgram(program));
  // With no current cell, currentRow is -1 and CurrentRow is 0, so the first symbol of q1 is
  // selected.
  if (CurrentRow() < 1 || CurrentColumn() < 1) SetCurrentCell(1, 1);
  stateGrid_->setFocus();
  MayClose = false;
}

// The grid is read before the question is asked. If the user stays, the grid is written back from
// that snapshot as CutCells left it.
bool TuringEditor::FormCloseQuery() {
  if (MayClose) return true;
  TEditorGrid snapshot = ReadGrid();
  CutCells(snapshot);
  MayClose = Confirm("Прервать редактирование программы?");
  if (!MayClose) WriteGrid(snapshot);
  return MayClose;
}

// Only F1 is handled: it toggles the help pane and lays the panes out again for the current
// height.
void TuringEditor::OnGridKeyDown(int key) {
  if (key != VK_F1) return;
  Shared().HelpShown = !Shared().HelpShown;
  LayoutEditorPanes(*acceptButton_, *cancelButton_, *gridBox_, height(), *helpMemo_);
}

// Ctrl+Y deletes the current state and Ctrl+O inserts one, on a copy read from the grid, which is
// then written back whole. The row check skips the case of no current cell (row 0).
void TuringEditor::OnGridKeyPress(int key) {
  if (key != CHAR_CTRL_O && key != CHAR_CTRL_Y) return;
  const int row = CurrentRow();
  if (row < 1 || row > StateCount) return;
  TEditorGrid grid = ReadGrid();
  if (key == CHAR_CTRL_Y)
    DeleteState(grid, row);
  else
    InsertState(grid, row);
  WriteGrid(grid);
}

// Acts on Space release, when the space has already been typed, and only in symbol columns, not
// the comment column s + 1. An open editor on the cell takes precedence over the cell's item.
void TuringEditor::OnGridKeyUp(int key) {
  if (key != VK_SPACE) return;
  const int column = CurrentColumn();
  if (column < 1 || column > machine_->Program.SymbolCount) return;
  if (QLineEdit* editor = delegate_->EditorAt(CurrentRow() - 1, column - 1)) {
    std::string text = FromQ(editor->text());
    if (DropTypedSpace(text)) editor->setText(ToQ(text));
    return;
  }
  std::string text = FromQ(CellText(CurrentRow(), column));
  if (DropTypedSpace(text)) SetCellText(CurrentRow(), column, ToQ(text));
}

// AcceptGrid checks the grid against the program. On failure, its message, converted from CP1251,
// is shown, the offending cell is selected and the grid is rewritten from the result's snapshot.
void TuringEditor::OnAccept() {
  const TAcceptResult result = AcceptGrid(ReadGrid(), machine_->Program);
  if (!result.Ok) {
    ShowError(Cp1251ToUtf8(result.Message));
    stateGrid_->setFocus();
    SetCurrentCell(result.Row, result.Column);
    WriteGrid(result.Snapshot);
    return;
  }
  // MayClose is set before close() so that FormCloseQuery lets the window close without asking.
  MayClose = true;
  close();
  Shared().Status.Accepted = true;
  machine_->Modified = true;
}

// Closes without asking; the grid's edits are not handed to the program, and the status records
// that nothing was accepted.
void TuringEditor::OnCancel() {
  MayClose = true;
  close();
  Shared().Status.Accepted = false;
}

// Reads grid coordinates 1..StateCount by 1..CommentColumn. Through CellText, an open editor's
// text wins over its cell's stored text.
TEditorGrid TuringEditor::ReadGrid() {
  TEditorGrid grid;
  grid.SymbolCount = machine_->Program.SymbolCount;
  for (int row = 1; row <= StateCount; ++row)
    for (int column = 1; column <= grid.CommentColumn(); ++column) grid.At(row, column) = FromQ(CellText(row, column));
  return grid;
}

void TuringEditor::WriteGrid(const TEditorGrid& grid) {
  for (int row = 1; row <= StateCount; ++row)
    for (int column = 1; column <= grid.CommentColumn(); ++column) SetCellText(row, column, ToQ(grid.At(row, column)));
}

QLineEdit* TuringEditor::CellEditor() const { return delegate_->OpenEditor(); }

// A cell that was never written has no item and reads as empty.
QString TuringEditor::CellText(int row, int column) const {
  if (const QLineEdit* editor = delegate_->EditorAt(row - 1, column - 1)) return editor->text();
  const QTableWidgetItem* item = stateGrid_->item(row - 1, column - 1);
  return item != nullptr ? item->text() : QString();
}

void TuringEditor::SetCellText(int row, int column, const QString& text) {
  // The editor's text may differ from the cell's unchanged text, which then
  // would not reach the editor by itself.
  if (QLineEdit* editor = delegate_->EditorAt(row - 1, column - 1)) {
    if (editor->text() != text) editor->setText(text);
  }
  QTableWidgetItem* item = stateGrid_->item(row - 1, column - 1);
  // Cells never written have no item yet, so one is created with the text.
  if (item == nullptr) {
    stateGrid_->setItem(row - 1, column - 1, new QTableWidgetItem(text));
    return;
  }
  item->setText(text);
}

// Converts to grid coordinates; no current cell (-1) becomes 0, which callers treat as "none".
int TuringEditor::CurrentRow() const { return stateGrid_->currentRow() + 1; }
int TuringEditor::CurrentColumn() const { return stateGrid_->currentColumn() + 1; }
void TuringEditor::SetCurrentCell(int row, int column) { stateGrid_->setCurrentCell(row - 1, column - 1); }

// Esc and the close box pass through the close question; the dialog is rejected only if it agrees.
void TuringEditor::reject() {
  if (FormCloseQuery()) TFormBase::reject();
}

// The grid is filled and sized before the base class shows the window.
void TuringEditor::showEvent(QShowEvent* event) {
  FormActivate();
  TFormBase::showEvent(event);
}

// Handles keys from the grid or from its open cell editor. F1, Ctrl+O and Ctrl+Y are consumed, so
// neither widget also handles them.
bool TuringEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool fromGrid = watched == stateGrid_ || watched == delegate_->OpenEditor();
  if (fromGrid && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (VirtualKeyOf(key) == VK_F1) {
      OnGridKeyDown(VK_F1);
      return true;
    }
    const int typed = TypedCharOf(key);
    if (typed == CHAR_CTRL_O || typed == CHAR_CTRL_Y) {
      OnGridKeyPress(typed);
      return true;
    }
  }
  // The release of Space is not consumed, so the event still goes on to the base class after the
  // typed space has been dealt with.
  if (fromGrid && event->type() == QEvent::KeyRelease && VirtualKeyOf(*static_cast<QKeyEvent*>(event)) == VK_SPACE)
    OnGridKeyUp(VK_SPACE);
  return TFormBase::eventFilter(watched, event);
}

}  // namespace emu
