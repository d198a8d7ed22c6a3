// The Turing machine window: creation and layout of its controls, activation,
// closing and the translation of Qt's key events.
#include "turing/turing_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "common/text_utils.h"
#include "common/ui_input_buttons.h"
#include "common/ui_memo.h"
#include "common/ui_shared.h"
#include "common/ui_tool_glyphs.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/picture_box.h"
#include "platform/qt_canvas.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"

namespace emu {

TuringWindow* TheTuringWindow = nullptr;

namespace {

QFont LabelFont(int size, bool bold = true) {
  TFontSpec font;
  font.Size = size;
  font.Bold = bold;
  return MakeQFont(font);
}

int RightEdge(const QWidget* w) { return w->x() + w->width(); }

}  // namespace

TuringWindow::TuringWindow(QWidget* parent) : TFormBase(parent) {
  TScreenSize& screen = Shared().Screen;
  metrics_ = TuringMetrics(screen.ScreenW, screen.ScreenH);
  screen.BaseFontSize = metrics_.FontSize;
  windowW_ = screen.ScreenW - Div(screen.ScreenW, 10);
  windowH_ = screen.ScreenH - Div(screen.ScreenH, 10);
  setWindowTitle(QString::fromUtf8("Машины Тьюринга"));
  SetFixedClientSize(windowW_, windowH_);
  const QSize display = DisplaySize();
  PinAt(Div(display.width() - windowW_, 2), Div(display.height() - windowH_, 2) - Div(screen.ScreenH, 100));

  CreateMenus();
  CreateControls();
  CreateModeTable();
  CreateTaskTesting();
  SetMode(WindowMode::Idle);
  LayOut();
}

void TuringWindow::CreateControls() {
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, windowW_, menuHeight);
  clientArea_ = new QWidget(this);
  clientArea_->setGeometry(0, menuHeight, windowW_, windowH_ - menuHeight);

  auto label = [this](const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), clientArea_);
    l->hide();
    return l;
  };
  alphabetLabel_ = label("Алфавит символов:");
  tapeLabel_ = label("Лента:");
  statusLabel_ = label("");
  notesLabel_ = label("Примечания:");
  taskListLabel_ = label("");
  taskTextLabel_ = label("");
  alphabetPicture_ = new PictureBox(clientArea_);
  tapePicture_ = new PictureBox(clientArea_);
  programPicture_ = new PictureBox(clientArea_);
  for (PictureBox* image : {alphabetPicture_, tapePicture_, programPicture_}) image->hide();
  tapePicture_->OnClick = [this](int x, int y) { OnTapeClick(x, y); };
  programPicture_->OnClick = [this](int x, int y) { OnProgramClick(x, y); };

  notesMemo_ = new QPlainTextEdit(clientArea_);
  notesMemo_->setReadOnly(true);
  notesMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  notesMemo_->installEventFilter(this);
  notesMemo_->hide();

  inputEdit_ = new QLineEdit(clientArea_);
  inputEdit_->hide();
  acceptButton_ = MakeInputButton("Ввод", clientArea_);
  cancelButton_ = MakeInputButton("Отказ", clientArea_);
  connect(acceptButton_, &QPushButton::clicked, this, [this] { OnAccept(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { OnCancel(); });

  taskList_ = new QListWidget(clientArea_);
  taskList_->hide();

  const char* hints[] = {"Редактирование исходного слова", "Редактирование программы", "Выполнение программы",
                         "Выполнение программы по шагам", "Восстановление исходного слова"};
  const char* names[] = {"wordButton", "programButton", "runButton", "stepButton", "restoreButton"};
  QToolButton** buttons[] = {&wordButton_, &programButton_, &runButton_, &stepButton_, &restoreButton_};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(clientArea_);
    b->setObjectName(names[i]);
    b->setToolTip(QString::fromUtf8(hints[i]));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, i] { OnToolButton(i + 1); });
    *buttons[i] = b;
  }
}

void TuringWindow::LayOut() {
  const int W = metrics_.ScreenW, H = metrics_.ScreenH, F = metrics_.FontSize, c = metrics_.CellWidth;
  SetFonts();

  alphabetLabel_->setGeometry(Div(W, 17), Div(H, 120), Div(W, 6), Div(H, 28));
  alphabetLabelRight_ = RightEdge(alphabetLabel_);
  alphabetPicture_->move(alphabetLabelRight_ + Div(W, 25), alphabetLabel_->y() - Div(H, 400));
  alphabetPicture_->SetPictureSize(8 * c + 2, alphabetLabel_->height() + 2);
  tapeLabel_->setGeometry(Div(W, 95), alphabetLabel_->y() + Div(H, 20), Div(W, 16), alphabetLabel_->height());
  tapeLabelRight_ = RightEdge(tapeLabel_);
  tapePicture_->move(tapeLabelRight_ + Div(W, 50), tapeLabel_->y() - Div(H, 200));
  tapePicture_->SetPictureSize(VisibleCells * c + 2, tapeLabel_->height() + 2);
  // The substitute of Verdana runs wider: the captions may reach into the gap
  // before their strips rather than lose their last letters, and where even
  // that is too little their type gets smaller until the whole caption shows.
  for (auto [label, strip] : {std::pair{alphabetLabel_, alphabetPicture_}, std::pair{tapeLabel_, tapePicture_}}) {
    const int room = strip->x() - label->x() - 2;
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pointSize() > 6)
      font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    label->resize(std::clamp(label->sizeHint().width(), label->width(), room), label->height());
  }
  statusLabel_->setGeometry(Round(W / 3.4), tapeLabel_->y() + Div(H, 28), Div(W, 2),
                      QFontMetrics(LabelFont(Round(1.4 * F))).height() + 2);
  notesLabel_->setGeometry(Div(W, 4), Round(H * 0.645), Div(W, 2), QFontMetrics(LabelFont(F)).height() + 2);
  notesMemo_->setGeometry(Div(W, 35), Round(H * 0.68), windowW_ - Div(windowW_, 18), Round(H / 5.5));
  programPicture_->SetPictureSize(1200, 1000);

  const int side = Div(W, 40);
  for (int i = 1; i <= 5; ++i) {
    QToolButton* b = ToolButton(i);
    b->setGeometry(Round(W * 0.76) + (i - 1) * (side + Div(W, 500)), 0, side, side);
    b->setIconSize(QSize(side - 4, side - 4));
    b->setIcon(ToolButtonIcon(i, side - 4));
  }

  alphabetPicture_->Draw([&](Canvas& canvas) { PrepareStrip(canvas, MaxSymbols, c); });
  tapePicture_->Draw([&](Canvas& canvas) { PrepareStrip(canvas, VisibleCells, c); });
}

void TuringWindow::SetFonts() {
  const int F = metrics_.FontSize;
  for (QWidget* w :
       std::initializer_list<QWidget*>{alphabetLabel_, tapeLabel_, statusLabel_, notesLabel_, taskListLabel_,
                                       taskTextLabel_, inputEdit_, acceptButton_, cancelButton_, taskList_})
    w->setFont(LabelFont(F));
  notesMemo_->setFont(LabelFont(Round(0.9 * F)));
}

QToolButton* TuringWindow::ToolButton(int index) const {
  switch (index) {
    case 1: return wordButton_;
    case 2: return programButton_;
    case 3: return runButton_;
    case 4: return stepButton_;
    default: return restoreButton_;
  }
}

void TuringWindow::FormActivate() {
  if (!Initialized) {
    TSharedState& shared = Shared();
    ResetProgram(machine_, shared.Status, shared.CommentLines, shared.ProgramFileName);
    SetMemoLines(*notesMemo_, RestoreComments(shared.CommentLines));
    ReadStateFile();
    RedrawAll();
    Initialized = true;
  }
  CloseConfirmed = false;
}

bool TuringWindow::FormCloseQuery() {
  if (!CloseConfirmed) OnExit();
  return CloseConfirmed;
}

void TuringWindow::showEvent(QShowEvent* event) {
  TFormBase::showEvent(event);
  FormActivate();
}

void TuringWindow::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  TFormBase::closeEvent(event);
}

// Every way of closing the dialog (its close box, a platform reject) runs the
// exit command first; Esc never gets here because the window keeps its keys.
void TuringWindow::reject() {
  if (FormCloseQuery()) TFormBase::reject();
}

void TuringWindow::keyPressEvent(QKeyEvent* event) {
  DispatchKey(*event);
  event->accept();
}

// Double clicks on the tool buttons and the keys of the read-only comment memo
// are the window's.
bool TuringWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a tool button only puts it up again: the first click has
  // acted already, and a second run or step would surprise the user.
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 1; i <= 5; ++i)
      if (watched == ToolButton(i)) {
        ToolButton(i)->setDown(false);
        return true;
      }
  }
  // The memo passes its keys on, except the ones that scroll it.
  if (watched == notesMemo_ && event->type() == QEvent::KeyPress && notesMemo_->isReadOnly()) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Left:
      case Qt::Key_Right: return false;
      default: DispatchKey(*key); return true;
    }
  }
  return TFormBase::eventFilter(watched, event);
}

// One key event is a key and, when it types something, a character. Esc and
// Backspace type themselves: they were handled as keys already and are not
// passed on a second time.
void TuringWindow::DispatchKey(const QKeyEvent& event) {
  const int key = VirtualKeyOf(event);
  if (key != 0) FormKeyDown(key);
  const int ch = TypedCharOf(event);
  if (ch >= 0 && ch != key) FormKeyPress(ch);
}

}  // namespace emu
