// The Turing program editor: layout, the grid's keys, "Ввод", "Oтказ" and the
// close question. The grid's operations and the check live in editor_grid.
#include "turing/tm05.h"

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
#include "common/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"

namespace emu {

// Stays null until a form is created and stored here; the Turing window checks it before use.
TForm5* Form5 = nullptr;

// Keeps track of the open cell editor: while it is open, the text of its cell
// is the editor's text, and the form sees its keys.
class TEditorCellDelegate : public QStyledItemDelegate {
 public:
  // keyFilter receives the events of every editor this delegate creates.
  TEditorCellDelegate(QObject* keyFilter, QObject* parent) : QStyledItemDelegate(parent), keyFilter_(keyFilter) {}

  // The filter lets F1, Ctrl+O and Ctrl+Y typed inside an open editor reach the form's
  // eventFilter. The index is kept so the editor can be matched to its cell.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->installEventFilter(keyFilter_);
    editor_ = editor;
    index_ = index;
    return editor;
  }

  // The pointer is cleared only for the tracked editor. QPointer also becomes null by itself if
  // the widget is deleted.
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (editor == editor_.data()) editor_.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  QLineEdit* OpenEditor() const { return qobject_cast<QLineEdit*>(editor_.data()); }
  // Takes zero-based coordinates. It returns the editor only if one is open, is a QLineEdit and
  // belongs to that cell.
  QLineEdit* EditorAt(int row, int column) const {
    QLineEdit* editor = OpenEditor();
    return editor != nullptr && index_.row() == row && index_.column() == column ? editor : nullptr;
  }

 private:
  QObject* keyFilter_;
  // These are mutable because createEditor and destroyEditor are const overrides.
  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex index_;
};

namespace {

// The point size is clamped to at least 1, since sizes derived from a small window can reach 0.
// Bold is set every time, so it defaults to off.
void SetPointSize(QWidget& widget, int size, bool bold = false) {
  QFont f = widget.font();
  f.setPointSize(std::max(size, 1));
  f.setBold(bold);
  widget.setFont(f);
}

}  // namespace

// The grid is created without a parent and handed to the scroll area by setWidget. machine_ points
// at the form's own machine until another one is set.
TForm5::TForm5(QWidget* parent)
    : TFormBase(parent),
      Label1(new QLabel(this)),
      ScrollBox1(new QScrollArea(this)),
      StringGrid1(new QTableWidget),
      Memo1(new QPlainTextEdit(this)),
      Button1(new QPushButton(this)),
      Button2(new QPushButton(this)),
      machine_(&ownMachine_) {
  Label1->setObjectName("Label1");
  ScrollBox1->setObjectName("ScrollBox1");
  StringGrid1->setObjectName("StringGrid1");
  Memo1->setObjectName("Memo1");
  Button1->setObjectName("Button1");
  Button2->setObjectName("Button2");
  ScrollBox1->setWidget(StringGrid1);
  ScrollBox1->setWidgetResizable(true);
  delegate_ = new TEditorCellDelegate(this, StringGrid1);
  StringGrid1->setItemDelegate(delegate_);
  // The grid's own key events also pass through eventFilter, not only those of the cell editor.
  StringGrid1->installEventFilter(this);
  // Enter in the grid belongs to the cell editor, never to a button.
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  FormCreate();
}

void TForm5::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const int sw = screen.ScreenW;
  const int sh = screen.ScreenH;
  const int base = screen.BaseFontSize;

  // The help pane starts shown; F1 in the grid toggles it.
  Shared().HelpShown = true;
  setWindowTitle(QString::fromUtf8("Ввод и изменение программы"));
  const QSize display = DisplaySize();
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(sw * 0.9), Round(sh * 0.9), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
  const int w = r.Width;
  const int h = r.Height;

  Button1->setGeometry(Div(sw, 10), Button1->y(), Div(sw, 10), Div(sh, 27));
  Button2->setGeometry(Button1->x() + Button1->width() + Div(sw, 10), Button2->y(), Div(sw, 10), Div(sh, 27));
  for (QPushButton* button : {Button1, Button2}) SetPointSize(*button, base, true);
  Button1->setText(QString::fromUtf8("Ввод"));
  Button2->setText(QString::fromUtf8("Oтказ"));

  Label1->setText(QString::fromUtf8("Программа"));
  SetPointSize(*Label1, Div(w, 35));
  Label1->setGeometry(Div(sw, 3), Div(h, 150), Label1->sizeHint().width(), std::max(Div(sh, 30), Label1->sizeHint().height()));

  ScrollBox1->move(ScrollBox1->x(), Div(w, 15));
  Memo1->setGeometry(Div(w, 40), Memo1->y(), Round(w * 0.95), Memo1->height());
  LayoutEditorPanes(*Button1, *Button2, *ScrollBox1, h, *Memo1);
  MayClose = false;

  QFont gridFont("Verdana");
  gridFont.setPointSize(std::max(Round(base * 0.7), 1));
  StringGrid1->setFont(gridFont);
  // The row count is fixed at StateCount. Columns depend on the alphabet and are set on each
  // activation.
  StringGrid1->setRowCount(StateCount);
  StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
  StringGrid1->setTabKeyNavigation(true);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->verticalHeader()->setMinimumSectionSize(1);
  StringGrid1->verticalHeader()->setDefaultSectionSize(std::max(Div(sh, 35), 1));
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
  StringGrid1->horizontalHeader()->setFixedHeight(std::max(Div(sh, 35), 1));
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QStringList states;
  // Grid rows are one-based states: row r is labelled q(r).
  for (int row = 1; row <= StateCount; ++row) states << QString("q%1").arg(row);
  StringGrid1->setVerticalHeaderLabels(states);

  SetPointSize(*Memo1, Round(base * 0.7));
  SetMemoLines(*Memo1, TuringEditorHelpLines());
  Memo1->moveCursor(QTextCursor::Start);
  Memo1->setReadOnly(true);
}

// Runs on every show, so the layout follows the machine's current alphabet.
void TForm5::FormActivate() {
  const TTuringProgram& program = machine_->Program;
  const int s = program.SymbolCount;
  const int w = width();
  const int sw = Shared().Screen.ScreenW;

  // Each symbol below nine narrows the box by w/40 on both sides. For w=1000 and s=4, the left
  // edge is 10+25*5=135 and the width is 980-250=730.
  const int boxWidth = Round(0.98 * w - 2.0 * w / 40 * (9 - s));
  ScrollBox1->setGeometry(Round(0.01 * w + w / 40.0 * (9 - s)), ScrollBox1->y(), boxWidth, ScrollBox1->height());

  // There are s symbol columns plus the comment column at zero-based index s.
  StringGrid1->setColumnCount(s + 1);
  const int gridWidth = Round(boxWidth * 0.99);
  QStringList headers;
  // Symbol column c takes its heading from alphabet character c-1, so the headings start at the
  // first character.
  for (int column = 1; column <= s; ++column) headers << ToQ(std::string("  ") + program.Alphabet[column - 1]);
  headers << QString::fromUtf8(" Примечания");
  StringGrid1->setHorizontalHeaderLabels(headers);

  const int stateWidth = Round(sw * 0.04);
  const int commentWidth = Round(sw * 0.2);
  StringGrid1->verticalHeader()->setFixedWidth(std::max(stateWidth, 1));
  StringGrid1->setColumnWidth(s, commentWidth);
  // The symbol columns share equally the width left after the state header and the comment column.
  for (int column = 0; column < s; ++column) StringGrid1->setColumnWidth(column, Div(gridWidth - stateWidth - commentWidth, s));

  WriteGrid(GridFromProgram(program));
  // A valid current cell is kept; otherwise the top-left symbol cell (1,1) is selected.
  if (CurrentRow() < 1 || CurrentColumn() < 1) SetCurrentCell(1, 1);
  StringGrid1->setFocus();
  MayClose = false;
}

// MayClose set by "Ввод" or "Oтказ" skips the question. If the user answers No, the grid is
// rewritten from the CutCells result of its snapshot.
bool TForm5::FormCloseQuery() {
  if (MayClose) return true;
  TEditorGrid snapshot = ReadGrid();
  CutCells(snapshot);
  const TAnswer answer =
      CurrentDialogs().Message("Прервать редактирование программы?", TMsgKind::Confirmation, TButtons::YesNo);
  MayClose = answer == TAnswer::Yes;
  if (!MayClose) WriteGrid(snapshot);
  return MayClose;
}

void TForm5::StringGrid1KeyDown(int key) {
  if (key != VK_F1) return;
  Shared().HelpShown = !Shared().HelpShown;
  LayoutEditorPanes(*Button1, *Button2, *ScrollBox1, height(), *Memo1);
}

// The whole grid is read, changed at the current state row and written back, so text in an open
// editor moves with its row.
void TForm5::StringGrid1KeyPress(int key) {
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

// Only symbol columns are handled, not the comment column. The typed space is removed from the
// open editor if there is one, otherwise from the cell.
void TForm5::StringGrid1KeyUp(int key) {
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

// On failure, the focus goes to the offending cell and the checker's snapshot is written back. On
// success, MayClose is set before close() so no question is asked. Accepted and Modified are then
// set for the Turing window to read.
void TForm5::Button1Click() {
  const TAcceptResult result = AcceptGrid(ReadGrid(), machine_->Program);
  if (!result.Ok) {
    CurrentDialogs().Message(Cp1251ToUtf8(result.Message), TMsgKind::Error, TButtons::Ok);
    StringGrid1->setFocus();
    SetCurrentCell(result.Row, result.Column);
    WriteGrid(result.Snapshot);
    return;
  }
  MayClose = true;
  close();
  Shared().Status.Accepted = true;
  machine_->Modified = true;
}

void TForm5::Button2Click() {
  MayClose = true;
  close();
  Shared().Status.Accepted = false;
}

// Cells are read through CellText, so an open editor's unsaved text is included. Columns run from
// 1 through the comment column.
TEditorGrid TForm5::ReadGrid() {
  TEditorGrid grid;
  grid.SymbolCount = machine_->Program.SymbolCount;
  for (int row = 1; row <= StateCount; ++row)
    for (int column = 1; column <= grid.CommentColumn(); ++column) grid.At(row, column) = FromQ(CellText(row, column));
  return grid;
}

void TForm5::WriteGrid(const TEditorGrid& grid) {
  for (int row = 1; row <= StateCount; ++row)
    for (int column = 1; column <= grid.CommentColumn(); ++column) SetCellText(row, column, ToQ(grid.At(row, column)));
}

QLineEdit* TForm5::CellEditor() const { return delegate_->OpenEditor(); }

// Takes one-based coordinates. An open editor's text wins over the cell's, and a cell without an
// item reads as empty.
QString TForm5::CellText(int row, int column) const {
  if (const QLineEdit* editor = delegate_->EditorAt(row - 1, column - 1)) return editor->text();
  const QTableWidgetItem* item = StringGrid1->item(row - 1, column - 1);
  return item != nullptr ? item->text() : QString();
}

void TForm5::SetCellText(int row, int column, const QString& text) {
  // The editor's text may differ from the cell's unchanged text, which then
  // would not reach the editor by itself.
  if (QLineEdit* editor = delegate_->EditorAt(row - 1, column - 1)) {
    if (editor->text() != text) editor->setText(text);
  }
  QTableWidgetItem* item = StringGrid1->item(row - 1, column - 1);
  // Items are created lazily the first time a cell is written.
  if (item == nullptr) {
    StringGrid1->setItem(row - 1, column - 1, new QTableWidgetItem(text));
    return;
  }
  item->setText(text);
}

// These convert Qt's zero-based indices to one-based ones. With no current cell, Qt's -1 becomes
// 0, which callers reject.
int TForm5::CurrentRow() const { return StringGrid1->currentRow() + 1; }
int TForm5::CurrentColumn() const { return StringGrid1->currentColumn() + 1; }
void TForm5::SetCurrentCell(int row, int column) { StringGrid1->setCurrentCell(row - 1, column - 1); }

// Escape and other rejects go through the close question as well.
void TForm5::reject() {
  if (FormCloseQuery()) TFormBase::reject();
}

// FormActivate runs before the base handler, so the grid is filled each time the form is shown.
void TForm5::showEvent(QShowEvent* event) {
  FormActivate();
  TFormBase::showEvent(event);
}

// F1, Ctrl+O and Ctrl+Y are consumed so neither the grid nor the editor also acts on them. A Space
// release is passed on after handling, because the space has already been typed.
bool TForm5::eventFilter(QObject* watched, QEvent* event) {
  const bool fromGrid = watched == StringGrid1 || watched == delegate_->OpenEditor();
  if (fromGrid && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (VirtualKeyOf(key) == VK_F1) {
      StringGrid1KeyDown(VK_F1);
      return true;
    }
    const int typed = TypedCharOf(key);
    if (typed == CHAR_CTRL_O || typed == CHAR_CTRL_Y) {
      StringGrid1KeyPress(typed);
      return true;
    }
  }
  if (fromGrid && event->type() == QEvent::KeyRelease && VirtualKeyOf(*static_cast<QKeyEvent*>(event)) == VK_SPACE)
    StringGrid1KeyUp(VK_SPACE);
  return TFormBase::eventFilter(watched, event);
}

}  // namespace emu
