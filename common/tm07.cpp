// The overwrite/append confirmation window.
#include "common/tm07.h"

#include "app/screen_size.h"
#include "common/ui_shared.h"
#include "platform/geometry.h"
#include "platform/qt_text.h"

namespace emu {

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent)
    : TFormBase(parent),
      Label1(new QLabel(this)),
      Button1(new QPushButton(this)),
      Button2(new QPushButton(this)),
      Button3(new QPushButton(this)) {
  Label1->setObjectName("Label1");
  Button1->setObjectName("Button1");
  Button2->setObjectName("Button2");
  Button3->setObjectName("Button3");
  connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
  // FormCreate runs after the controls exist and their clicks are connected, since it lays them
  // out and sets their fonts.
  FormCreate();
}

void TForm7::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const QSize display = DisplaySize();
  setWindowTitle(QString::fromUtf8("Подтверждение записи в текстовый файл"));
  // The window is 0.66 of ScreenW wide and ScreenH divided by 9 high, centred on the display and
  // pinned there.
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(screen.ScreenW * 0.66),
                                     Div(screen.ScreenH, 9), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);

  const int w = r.Width;
  const int h = r.Height;
  // All four controls get the base size less a fifth of it, raised to 1 when it would be zero or
  // below.
  const int f = screen.BaseFontSize - Div(screen.BaseFontSize, 5);
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, Button1, Button2, Button3}) {
    QFont font = control->font();
    font.setPointSize(f > 0 ? f : 1);
    control->setFont(font);
  }
  Label1->move(Div(w, 20), Div(h, 12));

  // Buttons are buttonH tall and end Div(h, 8) above the bottom, so with h 96 the top is 96-32-12
  // = 52 and the buttons end at 84.
  const int top = h - Div(h, 3) - Div(h, 8);
  const int gap = Div(w, 40);
  const int narrow = Div(w, 7);
  const int buttonH = Div(h, 3);
  Button1->setGeometry(Div(w, 20), top, narrow, buttonH);
  Button1->setText(QString::fromUtf8(" Заменить "));
  // Each button starts a gap after the previous one's right edge, and the middle one is twice as
  // wide for its longer caption.
  Button2->setGeometry(Button1->x() + Button1->width() + gap, top, 2 * narrow, buttonH);
  Button2->setText(QString::fromUtf8(" Дописать в конец "));
  Button3->setGeometry(Button2->x() + Button2->width() + gap, top, narrow, buttonH);
  Button3->setText(QString::fromUtf8("  Отказ"));
}

void TForm7::FormActivate() {
  // Resetting to 0 at each showing means a close without a button reports 0, not the previous
  // answer.
  Shared().ReportChoice = 0;
  Label1->setText(QString::fromUtf8("Файл ") + Utf8ToQ(Shared().ReportFileName) +
                  QString::fromUtf8(" уже существует."));
  // The label is resized to its new text at every showing, since the file name changes its length.
  Label1->adjustSize();
}

void TForm7::showEvent(QShowEvent* event) {
  FormActivate();
  TFormBase::showEvent(event);
}

void TForm7::Button1Click() {
  // Each button records its own answer, 1, 2 or 3, before closing, and callers read ReportChoice
  // once the window has closed.
  Shared().ReportChoice = 1;
  close();
}

void TForm7::Button2Click() {
  Shared().ReportChoice = 2;
  close();
}

void TForm7::Button3Click() {
  Shared().ReportChoice = 3;
  close();
}

}  // namespace emu
