// The Turing window's redraw operations, the results layout and the mouse
// scrolling of the tape and the program view.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui_shared.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"
#include "turing/tm02.h"

namespace emu {

void TForm2::RedrawAll() {
  Label1->show();
  Image1->show();
  Image1->Draw([this](Canvas& canvas) { DrawAlphabetStrip(canvas, machine_.Program, metrics_); });
  Label2->show();
  Image2->show();
  Label3->show();
  Image3->show();
  RedrawTape();
  RedrawProgramView();
  RedrawComments();
  const std::string& name = Shared().ProgramFileName;
  setWindowTitle(QString::fromUtf8("Машины Тьюринга") + (name.empty() ? QString() : " - " + Utf8ToQ(name)));
}

void TForm2::RedrawTape() {
  const bool running = Shared().Status.Running;
  Image2->Draw([this, running](Canvas& canvas) { DrawTapeWindow(canvas, machine_.Tape, running, metrics_); });
}

void TForm2::RedrawProgramView() {
  const bool hasComments = !MemoLines().empty();
  visibleRows_ = VisibleProgramRows(hasComments);
  const TBounds bounds =
      ProgramViewBounds(metrics_, windowW_, machine_.Program.SymbolCount, Label3->y(), hasComments);
  Image3->move(bounds.Left, bounds.Top);
  Image3->SetPictureSize(bounds.Width, bounds.Height);
  grid_ = ProgramGrid(bounds.Width, bounds.Height, visibleRows_, machine_.Program.SymbolCount, metrics_.ScreenW);
  Image3->Draw([this](Canvas& canvas) { DrawProgramGrid(canvas, grid_); });
  // The whole view is drawn without highlight; a later partial redraw adds it.
  TRunStatus& status = Shared().Status;
  const bool running = status.Running;
  status.Running = false;
  RedrawCells();
  status.Running = running;
}

void TForm2::RedrawCells() {
  const TRunStatus& status = Shared().Status;
  TFontSpec font;
  font.Size = status.Running ? metrics_.FontSize : Round(1.4 * metrics_.FontSize);
  font.Bold = status.Running;
  const QFont qfont = MakeQFont(font);
  if (Label3->font() != qfont) Label3->setFont(qfont);
  Label3->setText(ToQ(StatusLineText(status)));
  Image3->Draw([this, &status](Canvas& canvas) { DrawProgramCells(canvas, grid_, machine_, status, metrics_); });
}

void TForm2::RedrawComments() {
  std::vector<std::string> lines = MemoLines();
  if (lines.size() > static_cast<size_t>(MaxCommentLines)) {
    lines.resize(MaxCommentLines);
    SetMemoLines(lines);
  }
  const bool any = !lines.empty();
  Label4->setVisible(any);
  Memo1->setVisible(any);
  Memo1->move(Memo1->x(), Round(metrics_.ScreenH * (any ? 0.68 : 0.95)));
}

void TForm2::HideMachine() {
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Image1, Image2, Image3}) w->hide();
  Memo1->move(Memo1->x(), Round(metrics_.ScreenH * 0.94));
}

void TForm2::LayoutForTests(const std::string& taskText, int testCount) {
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Image1, Image2, Memo1, ListBox1,
                                                    Label5, Button1})
    w->hide();
  const int W = metrics_.ScreenW, H = metrics_.ScreenH;
  Label6->setText(ToQ(taskText.empty() ? taskText : taskText.substr(0, taskText.size() - 1)));
  TFontSpec font;
  font.Size = Round(1.4 * metrics_.FontSize);
  font.Bold = true;
  Label6->setFont(MakeQFont(font));
  Label6->adjustSize();
  Label6->move(Div(W, 15), Label2->y() + Div(H, 60) + Div(H, 30));
  Label6->show();

  const int left = Label6->x() - Div(W, 24);
  Image3->SetPictureSize(windowW_ - 2 * left, Round((0.55 - 0.03 * (10 - testCount)) * H));
  Image3->move(Round(0.9 * left), Label6->y() + Div(H, 12));
  Image3->Draw([this](Canvas& canvas) { PrepareResultsPicture(canvas, metrics_.FontSize); });
  Image3->show();
}

// Image3 holds the results table while tests are shown: a click there must not
// paint the program over it.
bool TForm2::IsScrollAllowed() const {
  const TRunStatus& status = Shared().Status;
  return !status.Running && !status.Testing && Label6->isHidden() && !(IsInputOpen() && inputKind_ == 4);
}

// A click on the leftmost or rightmost visible cell moves the window and the
// head one cell along; the head can be brought to any cell this way.
void TForm2::Image2Click(int x, int) {
  if (!IsScrollAllowed() || metrics_.CellWidth <= 0) return;
  TTuringTape& tape = machine_.Tape;
  const int cell = x / metrics_.CellWidth;
  if (cell == 0) {
    if (tape.WindowLeft > 1) {
      --tape.WindowLeft;
      tape.HeadPos = tape.WindowLeft;
    }
  } else if (cell == VisibleCells - 1) {
    if (tape.WindowLeft <= TapeCells - VisibleCells) {
      ++tape.WindowLeft;
      tape.HeadPos = tape.WindowLeft + VisibleCells - 1;
    }
  } else {
    return;
  }
  RedrawTape();
}

// The bottom row band scrolls down, the first row band under the header up.
void TForm2::Image3Click(int, int y) {
  if (!IsScrollAllowed()) return;
  const int v = visibleRows_;
  const int h = Image3->height();
  TRunStatus& status = Shared().Status;
  if (y * v > (v - 1) * h) {
    if (status.TopRow <= StateCount - v) ++status.TopRow;
  } else if (y * v > h && y * v < 2 * h) {
    if (status.TopRow > 1) --status.TopRow;
  } else {
    return;
  }
  RedrawProgramView();
}

}  // namespace emu
