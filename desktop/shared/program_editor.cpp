// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program editors' shared window: layout, F1, "Oтказ", the close question,
// the grid's keys and its texts with the open cell editor's.
#include "desktop/shared/program_editor.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "common/language.h"
#include "common/texts.h"
#include "platform/screen_size.h"
#include "desktop/shared/ui_editor_panes.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/qt_keys.h"
#include "desktop/qt/qt_text.h"

namespace emu {

// Keeps track of the open cell editor: while it is open, the text of its cell
// is the editor's text, and the form sees its keys.
class TEditorCellDelegate : public QStyledItemDelegate {
 public:
  TEditorCellDelegate(QObject* keyFilter, QObject* parent) : QStyledItemDelegate(parent), keyFilter_(keyFilter) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->installEventFilter(keyFilter_);
    editor_ = editor;
    index_ = index;
    // A cell opened by the click that made it current counts as clicked once.
    clicked_ = clickInProgress_;
    return editor;
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (editor == editor_.data()) editor_.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  QLineEdit* OpenEditor() const { return qobject_cast<QLineEdit*>(editor_.data()); }

  // A filled cell is selected by its first click and opened for editing by
  // the next one: true when a press on the open editor is that first click.
  bool TakeSelectingClick() {
    const QLineEdit* editor = OpenEditor();
    if (editor == nullptr || clicked_) return false;
    clicked_ = true;
    return !editor->text().isEmpty() && !editor->isModified();
  }
  void SetClickInProgress(bool pressed) { clickInProgress_ = pressed; }
  QLineEdit* EditorAt(int row, int column) const {
    QLineEdit* editor = OpenEditor();
    return editor != nullptr && index_.row() == row && index_.column() == column ? editor : nullptr;
  }

  // A cell whose text the grid shows cut with "…" shows it whole as its tooltip.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = CutText(*view, index, option.rect.width());
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(event->globalPos(), text, view, option.rect);
    }
    return true;
  }

  // The cell's whole text when it is wider than the cell shows it; empty otherwise.
  static QString CutText(const QAbstractItemView& view, const QModelIndex& index, int cellWidth) {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return {};
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) > cellWidth - 2 * margin ? text : QString();
  }

 private:
  QObject* keyFilter_;
  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex index_;
  mutable bool clicked_ = false;
  bool clickInProgress_ = false;
};

namespace {

// The grid's box shows whole rows: its height shrinks to the last row that
// shows in full.
void FitBoxToWholeRows(QScrollArea& box, QTableWidget& grid) {
  const int rowHeight = grid.verticalHeader()->defaultSectionSize();
  QHeaderView& header = *grid.horizontalHeader();
  const int chrome = 2 * box.frameWidth() + 2 * grid.frameWidth() +
                     (header.isHidden() ? 0 : std::max(header.minimumHeight(), header.sizeHint().height()));
  const int rows = (box.height() - chrome) / std::max(rowHeight, 1);
  if (rows >= 1) box.resize(box.width(), chrome + rows * rowHeight);
}

void SetPointSize(QWidget& widget, int size, bool bold = false) {
  QFont f = widget.font();
  f.setPointSize(std::max(size, 1));
  f.setBold(bold);
  widget.setFont(f);
}

}  // namespace

ProgramEditor::ProgramEditor(QTableWidget* grid, QWidget* parent)
    : TFormBase(parent),
      titleLabel_(new QLabel(this)),
      gridBox_(new QScrollArea(this)),
      helpMemo_(new QPlainTextEdit(this)),
      acceptButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)),
      grid_(grid) {
  titleLabel_->setObjectName("titleLabel");
  gridBox_->setObjectName("gridBox");
  helpMemo_->setObjectName("helpMemo");
  acceptButton_->setObjectName("acceptButton");
  cancelButton_->setObjectName("cancelButton");
  gridBox_->setWidget(grid_);
  gridBox_->setWidgetResizable(true);
  delegate_ = new TEditorCellDelegate(this, grid_);
  grid_->setItemDelegate(delegate_);
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  // Enter in the grid belongs to the cell editor, never to a button.
  acceptButton_->setAutoDefault(false);
  cancelButton_->setAutoDefault(false);
  connect(acceptButton_, &QPushButton::clicked, this, [this] { OnAccept(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void ProgramEditor::CreateFrame(const QStringList& rowNames, std::function<std::vector<std::string>()> helpLines) {
  helpLines_ = std::move(helpLines);
  const TScreenSize& screen = Shared().Screen;
  const int sw = screen.ScreenW;
  const int sh = screen.ScreenH;
  const int base = screen.BaseFontSize;

  Shared().HelpShown = true;
  const QSize display = DisplaySize();
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(sw * 0.9), Round(sh * 0.9), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
  const int w = r.Width;
  const int h = r.Height;

  acceptButton_->setGeometry(Div(sw, 10), acceptButton_->y(), Div(sw, 10), Div(sh, 27));
  cancelButton_->setGeometry(acceptButton_->x() + acceptButton_->width() + Div(sw, 10), cancelButton_->y(), Div(sw, 10),
                             Div(sh, 27));
  for (QPushButton* button : {acceptButton_, cancelButton_}) SetPointSize(*button, base, true);
  SetPointSize(*titleLabel_, Div(w, 35));
  titleLabel_->move(Div(sw, 3), Div(h, 150));

  gridBox_->move(gridBox_->x(), Div(w, 15));
  helpMemo_->setGeometry(Div(w, 40), helpMemo_->y(), Round(w * 0.95), helpMemo_->height());
  LayoutEditorPanes(*acceptButton_, *cancelButton_, *gridBox_, h, *helpMemo_);
  MayClose = false;

  QFont gridFont("Verdana");
  gridFont.setPointSize(std::max(Round(base * 0.7), 1));
  grid_->setFont(gridFont);
  grid_->setRowCount(static_cast<int>(rowNames.size()));
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);  // the cell editor is always open
  grid_->setTabKeyNavigation(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(std::max(Div(sh, 35), 1));
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setVerticalHeaderLabels(rowNames);

  // The grid scrolls down only: its columns are fitted to the box, so the
  // state or rule column never scrolls out of sight.
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  gridBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  ApplyTexts();
  FitBoxToWholeRows(*gridBox_, *grid_);
}

void ProgramEditor::ApplyTexts() {
  const TScreenSize& screen = Shared().Screen;
  textsLanguage_ = Language();
  setWindowTitle(QText(TCommonText::EditorTitle));
  acceptButton_->setText(QText(TCommonText::Accept));
  cancelButton_->setText(QText(TCommonText::EditorCancel));
  titleLabel_->setText(QText(TCommonText::EditorProgramLabel));
  titleLabel_->resize(titleLabel_->sizeHint().width(), std::max(Div(screen.ScreenH, 30), titleLabel_->sizeHint().height()));
  SetPointSize(*helpMemo_, Round(screen.BaseFontSize * 0.7));
  SetReadingText(*helpMemo_, helpLines_());
  FitHelpText();
  helpMemo_->moveCursor(QTextCursor::Start);
  helpMemo_->setReadOnly(true);
}

// The substitute of Verdana runs wider: the help's type gets smaller until its
// last line shows without scrolling.
void ProgramEditor::FitHelpText() {
  const int room = helpMemo_->height() - 2 * helpMemo_->frameWidth() - 2 * Round(helpMemo_->document()->documentMargin());
  const int width = helpMemo_->width() - 2 * helpMemo_->frameWidth() -
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, helpMemo_) -
                    2 * Round(helpMemo_->document()->documentMargin());
  QFont font = helpMemo_->font();
  const QString text = helpMemo_->toPlainText();
  auto height = [&](const QFont& f) {
    return QFontMetrics(f).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
  };
  font.setPointSize(FittingSize(font.pointSize(), room, [&](int size) {
    QFont f = font;
    f.setPointSize(size);
    return height(f);
  }));
  helpMemo_->setFont(font);
}

void ProgramEditor::FitColumns() {
  const int columns = grid_->columnCount();
  const int room = gridBox_->width() - 2 * gridBox_->frameWidth() - 2 * grid_->frameWidth() -
                   grid_->verticalHeader()->width() -
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  int total = 0;
  for (int column = 0; column < columns; ++column) total += grid_->columnWidth(column);
  if (total <= room || total <= 0) return;
  int used = 0;
  for (int column = 0; column + 1 < columns; ++column) {
    const int width = static_cast<int>(static_cast<long long>(grid_->columnWidth(column)) * room / total);
    grid_->setColumnWidth(column, width);
    used += width;
  }
  grid_->setColumnWidth(columns - 1, room - used);
}

void ProgramEditor::FinishActivate() {
  SetCurrentCell(1, 1);
  FocusCurrentCell();
  MayClose = false;
}

// The current cell's editor opens as the cell becomes current, even while the
// window is hidden; the keys must reach that editor, not the grid around it,
// which ignores them while an editor is open.
void ProgramEditor::FocusCurrentCell() {
  if (QLineEdit* editor = CellEditor())
    editor->setFocus();
  else
    grid_->setFocus();
}

bool ProgramEditor::FormCloseQuery() {
  if (MayClose) return true;
  // The texts as the cells can hold them, for a No; characters as typed.
  const int columns = grid_->columnCount();
  QStringList snapshot;
  for (int row = 1; row <= RowCount(); ++row)
    for (int column = 1; column <= columns; ++column) snapshot << CellText(row, column).left(CommentLength);
  MayClose = Confirm(Utf8Text(TCommonText::EditorAbortQuestion));
  if (!MayClose) {
    auto text = snapshot.cbegin();
    for (int row = 1; row <= RowCount(); ++row)
      for (int column = 1; column <= columns; ++column) SetCellText(row, column, *text++);
  }
  return MayClose;
}

void ProgramEditor::OnGridKeyDown(int key) {
  if (key != VK_F1) return;
  Shared().HelpShown = !Shared().HelpShown;
  LayoutEditorPanes(*acceptButton_, *cancelButton_, *gridBox_, height(), *helpMemo_);
  FitBoxToWholeRows(*gridBox_, *grid_);
}

void ProgramEditor::OnCancel() {
  MayClose = true;
  close();
  Shared().Status.Accepted = false;
}

void ProgramEditor::CloseAccepted() {
  MayClose = true;
  close();
  Shared().Status.Accepted = true;
}

std::string ProgramEditor::AsTyped(const TTypedCells& typed, int row, int column, const std::string& cp1251) {
  const auto cell = typed.find(std::pair(row, column));
  return cell == typed.end() ? Cp1251ToUtf8(cp1251) : TypedTextToUtf8(cp1251, cell->second);
}

void ProgramEditor::ShowRefusal(const std::string& utf8Message, int row, int column) {
  ShowError(utf8Message);
  SetCurrentCell(row, column);
  FocusCurrentCell();
}

QLineEdit* ProgramEditor::CellEditor() const { return delegate_->OpenEditor(); }

QString ProgramEditor::CutCellTip(int row, int column) const {
  const QModelIndex index = grid_->model()->index(row - 1, column - 1);
  if (!index.isValid()) return {};
  return TEditorCellDelegate::CutText(*grid_, index, grid_->columnWidth(column - 1));
}

QString ProgramEditor::CellText(int row, int column) const {
  if (const QLineEdit* editor = delegate_->EditorAt(row - 1, column - 1)) return editor->text();
  const QTableWidgetItem* item = grid_->item(row - 1, column - 1);
  return item != nullptr ? item->text() : QString();
}

void ProgramEditor::SetCellText(int row, int column, const QString& text) {
  // A cell that already shows the text is left alone, so an open editor keeps
  // its cursor while the form rewrites the grid at every key.
  if (CellText(row, column) == text) return;
  if (QLineEdit* editor = delegate_->EditorAt(row - 1, column - 1)) editor->setText(text);
  QTableWidgetItem* item = grid_->item(row - 1, column - 1);
  if (item == nullptr) {
    grid_->setItem(row - 1, column - 1, new QTableWidgetItem(text));
    return;
  }
  item->setText(text);
}

int ProgramEditor::CurrentRow() const { return grid_->currentRow() + 1; }
int ProgramEditor::CurrentColumn() const { return grid_->currentColumn() + 1; }
void ProgramEditor::SetCurrentCell(int row, int column) { grid_->setCurrentCell(row - 1, column - 1); }
int ProgramEditor::RowCount() const { return grid_->rowCount(); }

void ProgramEditor::reject() {
  if (FormCloseQuery()) TFormBase::reject();
}

void ProgramEditor::showEvent(QShowEvent* event) {
  if (textsLanguage_ != Language()) ApplyTexts();
  FormActivate();
  TFormBase::showEvent(event);
}

// Left at the start of a cell's text and Right at its end go on to the
// neighbouring cell, as Up, Down and Tab do, the caret standing at the side it
// came in from; inside the text they move the caret.
bool ProgramEditor::MoveAcrossCellEdge(const QKeyEvent& key) {
  const bool left = key.key() == Qt::Key_Left, right = key.key() == Qt::Key_Right;
  if ((!left && !right) || key.modifiers() != Qt::NoModifier) return false;
  QLineEdit* editor = delegate_->OpenEditor();
  if (editor == nullptr || editor->hasSelectedText()) return false;
  if (left ? editor->cursorPosition() > 0 : editor->cursorPosition() < editor->text().size()) return false;
  const int column = CurrentColumn() + (left ? -1 : 1);
  if (column < 1 || column > grid_->columnCount()) return true;
  SetCurrentCell(CurrentRow(), column);
  if (QLineEdit* next = CellEditor()) {
    next->deselect();
    next->setCursorPosition(left ? next->text().size() : 0);
  }
  return true;
}

bool ProgramEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) delegate_->SetClickInProgress(true);
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease) delegate_->SetClickInProgress(false);
  if (QLineEdit* editor = delegate_->OpenEditor(); watched == editor && event->type() == QEvent::MouseButtonPress &&
                                                   delegate_->TakeSelectingClick()) {
    editor->setFocus();
    editor->selectAll();
    return true;
  }
  const bool fromGrid = watched == grid_ || watched == delegate_->OpenEditor();
  if (fromGrid && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (watched == delegate_->OpenEditor() && MoveAcrossCellEdge(key)) return true;
    if (VirtualKeyOf(key) == VK_F1) {
      OnGridKeyDown(VK_F1);
      return true;
    }
    // Tab moves between the cells and Esc closes the window: neither is typed.
    const int typed = TypedCharOf(key);
    if (typed >= 0 && typed != VK_TAB && typed != VK_ESCAPE && OnGridKeyPress(typed)) return true;
  }
  if (fromGrid && event->type() == QEvent::KeyRelease) OnGridKeyUp(VirtualKeyOf(*static_cast<QKeyEvent*>(event)));
  return TFormBase::eventFilter(watched, event);
}

}  // namespace emu
