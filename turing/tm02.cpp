// The Turing machine window: creation and layout of its controls, activation,
// closing and the translation of Qt's key events.
#include "turing/tm02.h"

#include <QCloseEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/text_utils.h"
#include "common/ui_shared.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/picture_box.h"
#include "platform/qt_canvas.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"
#include "turing/ui_tool_glyphs.h"

namespace emu {

TForm2* Form2 = nullptr;

namespace {

QFont LabelFont(int size, bool bold = true) {
  TFontSpec font;
  font.Size = size;
  font.Bold = bold;
  return MakeQFont(font);
}

int RightEdge(const QWidget* w) { return w->x() + w->width(); }

}  // namespace

TForm2::TForm2(QWidget* parent) : TFormBase(parent) {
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
  LayOut();
}

void TForm2::CreateControls() {
  const int menuHeight = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, windowW_, menuHeight);
  ClientArea = new QWidget(this);
  ClientArea->setGeometry(0, menuHeight, windowW_, windowH_ - menuHeight);

  auto label = [this](const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), ClientArea);
    l->hide();
    return l;
  };
  Label1 = label("Алфавит символов:");
  Label2 = label("Лента:");
  Label3 = label("");
  Label4 = label("Примечания:");
  Label5 = label("");
  Label6 = label("");
  Image1 = new PictureBox(ClientArea);
  Image2 = new PictureBox(ClientArea);
  Image3 = new PictureBox(ClientArea);
  for (PictureBox* image : {Image1, Image2, Image3}) image->hide();
  Image2->OnClick = [this](int x, int y) { Image2Click(x, y); };
  Image3->OnClick = [this](int x, int y) { Image3Click(x, y); };

  Memo1 = new QPlainTextEdit(ClientArea);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->installEventFilter(this);
  Memo1->hide();

  Edit1 = new QLineEdit(ClientArea);
  Edit1->hide();
  // Enter in the input line must not press "Ввод" behind the user's back: the
  // buttons are never default buttons.
  Button1 = new QPushButton(QString::fromUtf8("Ввод"), ClientArea);
  Button2 = new QPushButton(QString::fromUtf8("Отказ"), ClientArea);
  for (QPushButton* b : {Button1, Button2}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    b->hide();
  }
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  ListBox1 = new QListWidget(ClientArea);
  ListBox1->hide();
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });

  const char* hints[] = {"Редактирование исходного слова", "Редактирование программы", "Выполнение программы",
                         "Выполнение программы по шагам", "Восстановление исходного слова"};
  QToolButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(ClientArea);
    b->setObjectName(QString("SpeedButton%1").arg(i + 1));
    b->setToolTip(QString::fromUtf8(hints[i]));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i + 1); });
    *buttons[i] = b;
  }
}

void TForm2::LayOut() {
  const int W = metrics_.ScreenW, H = metrics_.ScreenH, F = metrics_.FontSize, c = metrics_.CellWidth;
  SetFonts();

  Label1->setGeometry(Div(W, 17), Div(H, 120), Div(W, 6), Div(H, 28));
  label1Right_ = RightEdge(Label1);
  Image1->move(label1Right_ + Div(W, 25), Label1->y() - Div(H, 400));
  Image1->SetPictureSize(8 * c + 2, Label1->height() + 2);
  Label2->setGeometry(Div(W, 95), Label1->y() + Div(H, 20), Div(W, 16), Label1->height());
  label2Right_ = RightEdge(Label2);
  Image2->move(label2Right_ + Div(W, 50), Label2->y() - Div(H, 200));
  Image2->SetPictureSize(VisibleCells * c + 2, Label2->height() + 2);
  // The substitute of Verdana runs wider: the captions may reach into the gap
  // before their strips rather than lose their last letters, and where even
  // that is too little their type gets smaller until the whole caption shows.
  for (auto [label, strip] : {std::pair{Label1, Image1}, std::pair{Label2, Image2}}) {
    const int room = strip->x() - label->x() - 2;
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pointSize() > 6)
      font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    label->resize(std::clamp(label->sizeHint().width(), label->width(), room), label->height());
  }
  Label3->setGeometry(Round(W / 3.4), Label2->y() + Div(H, 28), Div(W, 2),
                      QFontMetrics(LabelFont(Round(1.4 * F))).height() + 2);
  Label4->setGeometry(Div(W, 4), Round(H * 0.645), Div(W, 2), QFontMetrics(LabelFont(F)).height() + 2);
  Memo1->setGeometry(Div(W, 35), Round(H * 0.68), windowW_ - Div(windowW_, 18), Round(H / 5.5));
  Image3->SetPictureSize(1200, 1000);

  const int side = Div(W, 40);
  for (int i = 1; i <= 5; ++i) {
    QToolButton* b = SpeedButton(i);
    b->setGeometry(Round(W * 0.76) + (i - 1) * (side + Div(W, 500)), 0, side, side);
    b->setIconSize(QSize(side - 4, side - 4));
    b->setIcon(ToolButtonIcon(i, side - 4));
  }

  Image1->Draw([&](Canvas& canvas) { PrepareStrip(canvas, MaxSymbols, c); });
  Image2->Draw([&](Canvas& canvas) { PrepareStrip(canvas, VisibleCells, c); });
}

void TForm2::SetFonts() {
  const int F = metrics_.FontSize;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Label6, Edit1, Button1,
                                                    Button2, ListBox1})
    w->setFont(LabelFont(F));
  Memo1->setFont(LabelFont(Round(0.9 * F)));
}

QToolButton* TForm2::SpeedButton(int index) const {
  switch (index) {
    case 1: return SpeedButton1;
    case 2: return SpeedButton2;
    case 3: return SpeedButton3;
    case 4: return SpeedButton4;
    default: return SpeedButton5;
  }
}

void TForm2::FormActivate() {
  if (!Initialized) {
    TSharedState& shared = Shared();
    ResetProgram(machine_, shared.Status, shared.CommentLines, shared.ProgramFileName);
    SetMemoLines(RestoreComments(shared.CommentLines));
    ReadStateFile();
    RedrawAll();
    Initialized = true;
  }
  CloseConfirmed = false;
}

bool TForm2::FormCloseQuery() {
  if (!CloseConfirmed) MenuItem20Click();
  return CloseConfirmed;
}

void TForm2::showEvent(QShowEvent* event) {
  TFormBase::showEvent(event);
  FormActivate();
}

void TForm2::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  TFormBase::closeEvent(event);
}

// Every way of closing the dialog (its close box, a platform reject) runs the
// exit command first; Esc never gets here because the window keeps its keys.
void TForm2::reject() {
  if (FormCloseQuery()) TFormBase::reject();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  DispatchKey(*event);
  event->accept();
}

// Double clicks on the tool buttons and the keys of the read-only comment memo
// are the window's.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a tool button only puts it up again: the first click has
  // acted already, and a second run or step would surprise the user.
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 1; i <= 5; ++i)
      if (watched == SpeedButton(i)) {
        SpeedButton(i)->setDown(false);
        return true;
      }
  }
  // The memo passes its keys on, except the ones that scroll it.
  if (watched == Memo1 && event->type() == QEvent::KeyPress && Memo1->isReadOnly()) {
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
void TForm2::DispatchKey(const QKeyEvent& event) {
  const int key = VirtualKeyOf(event);
  if (key != 0) FormKeyDown(key);
  const int ch = TypedCharOf(event);
  if (ch >= 0 && ch != key) FormKeyPress(ch);
}

}  // namespace emu
