// The start screen: fixes the working screen size, lays out its ten labels and
// opens one of the two emulators.
#include "app/tm01.h"

#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>

#include "app/screen_size.h"
#include "app/start_screen_text.h"
#include "common/ui_shared.h"
#include "markov/tm03.h"
#include "platform/geometry.h"
#include "platform/qt_text.h"
#include "turing/tm02.h"

namespace emu {

TForm1* Form1 = nullptr;

namespace {

const QColor kTextColour(0, 0, 0);
const QColor kTitleColour(68, 68, 85);
const QColor kHoverColour(0, 0, 255);

void SetColour(QLabel& label, const QColor& colour) {
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, colour);
  label.setPalette(p);
}

void SetFont(QLabel& label, int pointSize, bool bold = false, bool underline = false) {
  QFont f = label.font();
  // A size worked out as 0 or less is raised to 1, since Qt accepts only positive point sizes.
  f.setPointSize(pointSize > 0 ? pointSize : 1);
  f.setBold(bold);
  f.setUnderline(underline);
  label.setFont(f);
}

// The label's width follows its text. The labels below count from its stated
// height; a font taller than that still shows whole, since the label grows
// downwards rather than cutting the text.
void Place(QLabel& label, int left, int top, int height) {
  const QSize hint = label.sizeHint();
  label.setGeometry(left, top, hint.width(), std::max(height, hint.height()));
}

// The next label's top counts from this label's stated height, not its actual one: a label at y 20
// with height 24 and a gap of 16 puts the next at 60.
int Below(const QLabel& label, int height, int gap) { return label.y() + height + gap; }

}  // namespace

TForm1::TForm1(QWidget* parent) : TFormBase(parent) {
  // The ten labels are children of the form, so Qt deletes them with it. They are named Label1 to
  // Label10 in order and must exist before FormCreate places them.
  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
  int n = 1;
  for (QLabel** label : labels) {
    *label = new QLabel(this);
    (*label)->setObjectName(QString("Label%1").arg(n++));
  }
  FormCreate();
}

void TForm1::FormCreate() {
  const QSize display = DisplaySize();
  TScreenSize& screen = Shared().Screen;
  // The working screen size is stored in the shared state, and the layout below measures from it
  // rather than from the display.
  screen = ComputeWorkingScreen(display.width(), display.height(), MarkerFilePresent());
  const int sw = screen.ScreenW;
  const int sh = screen.ScreenH;

  const TWindowRect r = PlaceMainWindow(display.width(), display.height(), screen);
  setWindowTitle(QString::fromUtf8("Эмулятор Машин Тьюринга и Нормальных алгоритмов Маркова"));
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);

  const int w = r.Width;
  // Font sizes are fractions of the window's width: at 1000 pixels they are 20, 40, 35 and 15
  // points.
  const int size1 = Round(w * 0.02);
  const int size3 = Round(w * 0.04);
  const int size4 = Round(w * 0.035);
  const int size6 = Round(w * 0.015);

  const auto settings = ReadStartScreenText();
  Label1->setText(Utf8ToQ(settings[0]));
  Label2->setText(Utf8ToQ(settings[1]));
  Label3->setText(QString::fromUtf8("ЭМУЛЯТОР "));
  Label4->setText(QString::fromUtf8("Машин Тьюринга и"));
  Label5->setText(QString::fromUtf8("Нормальных алгоритмов Маркова"));
  Label6->setText(QString());
  Label7->setText(QString::fromUtf8("1. Машины Тьюринга"));
  Label8->setText(QString::fromUtf8("2. Нормальные алгоритмы Маркова"));
  Label9->setText(Utf8ToQ(settings[2]));
  Label10->setText(Utf8ToQ(settings[3]));

  SetFont(*Label1, size1);
  SetFont(*Label2, size1);
  SetFont(*Label3, size3, true);
  SetFont(*Label4, size4, true);
  SetFont(*Label5, size4, true);
  SetFont(*Label6, size6);
  SetFont(*Label7, size1, false, true);
  SetFont(*Label8, size1, false, true);
  SetFont(*Label9, size1);
  SetFont(*Label10, size1);
  for (QLabel* label : {Label1, Label2, Label6, Label7, Label8, Label9, Label10}) SetColour(*label, kTextColour);
  for (QLabel* label : {Label3, Label4, Label5}) SetColour(*label, kTitleColour);

  // Each label's top is the top of the label above, plus that label's stated height and a gap. The
  // bottom pair is measured up from the screen's foot instead.
  const int tall = Div(sh, 30);
  const int low = Div(sh, 50);
  Place(*Label1, Div(sw, 12), Div(sh, 50), tall);
  Place(*Label2, Div(sw, 10), Below(*Label1, tall, Div(sh, 50)), tall);
  Place(*Label3, Round(sw / 3.3), Below(*Label2, tall, Div(sh, 7)), tall);
  Place(*Label4, Round(sw / 4.6), Below(*Label3, tall, Div(sh, 20)), tall);
  Place(*Label5, Round(sw / 17.3), Below(*Label4, tall, Div(sh, 20)), tall);
  Place(*Label6, Div(sw, 8), Below(*Label5, tall, Div(sh, 6)), low);
  Place(*Label7, Div(sw, 8), Below(*Label6, low, Div(sh, 50)), low);
  Place(*Label8, Div(sw, 8), Below(*Label7, low, Div(sh, 50)), low);
  const int authorLeft = Div(sw, 3) - Div(sw, 30);
  Place(*Label9, authorLeft, sh - Round(sh / 4.6), low);
  Place(*Label10, authorLeft, Below(*Label9, low, Div(sh, 45)), low);

  // Mouse tracking makes MouseMove arrive without a button held, so the hover colour follows the
  // pointer. The filter routes these two labels' events to their handlers.
  for (QLabel* label : {Label7, Label8}) {
    label->setMouseTracking(true);
    label->installEventFilter(this);
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const bool line7 = watched == Label7;
  const bool line8 = watched == Label8;
  if (!line7 && !line8) return TFormBase::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      line7 ? Label7MouseMove() : Label8MouseMove();
      break;
    case QEvent::Leave:
      line7 ? Label7MouseLeave() : Label8MouseLeave();
      break;
    case QEvent::MouseButtonRelease:
      // Only a left-button release opens an emulator, and that event is consumed. Other buttons
      // and every other event reach the base class as usual.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        line7 ? Label7Click() : Label8Click();
        return true;
      }
      break;
    default:
      break;
  }
  return TFormBase::eventFilter(watched, event);
}

// The start screen is left only by choosing an emulator or closing it, not by
// the Esc that closes a dialog.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepting the key and returning keeps the base class's own Esc handling from running.
    event->accept();
    return;
  }
  TFormBase::keyPressEvent(event);
}

void TForm1::Label7MouseMove() { SetColour(*Label7, kHoverColour); }
void TForm1::Label7MouseLeave() { SetColour(*Label7, kTextColour); }
void TForm1::Label8MouseMove() { SetColour(*Label8, kHoverColour); }
void TForm1::Label8MouseLeave() { SetColour(*Label8, kTextColour); }

// Label7, the Turing line, opens Form2; Label8, the Markov line, opens Form3.
void TForm1::Label7Click() { OpenEmulator(Form2); }
void TForm1::Label8Click() { OpenEmulator(Form3); }

// The start screen stays hidden for good; the application ends when the
// emulator window closes.
void TForm1::OpenEmulator(QDialog* window) {
  // ShowModal returns only when the emulator window closes, and only then does the application
  // end. A null window ends it at once.
  hide();
  if (window != nullptr) ShowModal(*window);
  EndApplication(0);
}

}  // namespace emu
