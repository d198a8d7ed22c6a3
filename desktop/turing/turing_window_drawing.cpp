// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's redraw operations, the results layout and the mouse
// clicks that scroll the tape and the program view.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_canvas.h"
#include "desktop/qt/qt_text.h"
#include "desktop/turing/turing_window.h"
#include "turing/texts.h"

namespace emu {

// Redraws the Turing window's pictures from the machine and the shared run status, lays out the
// test results and turns clicks into scrolls. RedrawAll shows the machine's widgets and redraws
// the alphabet, tape, program view and notes, then the title and the diagram follower.
// RedrawProgramView recomputes visibleRows_ and grid_, which RedrawCells and OnProgramClick then
// use, so it must run whenever the program layout may have changed. Shared().Status.Running picks
// the highlighted style of the cells and the status line. Clicks scroll only while the machine is
// idle, no test runs or results show, and the notes are not being edited.
void TuringWindow::RedrawAll() {
  alphabetLabel_->show();
  alphabetPicture_->show();
  alphabetPicture_->Draw([this](Canvas& canvas) { DrawAlphabetStrip(canvas, Machine().Program, metrics_); });
  tapeLabel_->show();
  tapePicture_->show();
  statusLabel_->show();
  programPicture_->show();
  RedrawTape();
  RedrawProgramView();
  RedrawComments();
  const std::string& name = Shared().ProgramFileName;
  ShowTitle(name);
  if (diagram_ != nullptr) diagram_->Follow();
}

void TuringWindow::ClearRowHint() {
  session_.ClearHint();
  rowHintLabel_->hide();
}

void TuringWindow::RedrawTape() {
  // Read once here and passed into the lambda by value, so the tape is drawn with the run state of
  // this moment.
  const bool running = Shared().Status.Running;
  tapePicture_->Draw([this, running](Canvas& canvas) { DrawTapeWindow(canvas, Machine().Tape, running, metrics_); });
}

void TuringWindow::RedrawProgramView() {
  // Whether the notes memo has lines decides how many program rows fit and how tall the view's
  // bounds are.
  const bool hasComments = !MemoLines(*notesMemo_).empty();
  visibleRows_ = VisibleProgramRows(hasComments);
  const TBounds bounds =
      ProgramViewBounds(metrics_, windowW_, Machine().Program.SymbolCount, statusLabel_->y(), hasComments);
  programPicture_->move(bounds.Left, bounds.Top);
  programPicture_->SetPictureSize(bounds.Width, bounds.Height);
  // Kept in grid_ so that RedrawCells and the later partial redraws paint into the same layout.
  grid_ = ProgramGrid(bounds.Width, bounds.Height, visibleRows_, Machine().Program.SymbolCount, metrics_.ScreenW);
  programPicture_->Draw([this](Canvas& canvas) { DrawProgramGrid(canvas, grid_); });
  // The whole view is drawn without highlight; a later partial redraw adds it.
  TRunStatus& status = Shared().Status;
  const bool running = status.Running;
  status.Running = false;
  RedrawCells();
  // The caller's run state is put back, so the next RedrawCells after a step draws the highlight.
  status.Running = running;
}

void TuringWindow::RedrawCells() {
  const TRunStatus& status = Shared().Status;
  TFontSpec font;
  // Running uses the plain size in bold; idle uses 1.4 times the size, not bold, e.g. a FontSize
  // of 10 gives 14.
  font.Size = status.Running ? metrics_.FontSize : Round(1.4 * metrics_.FontSize);
  font.Bold = status.Running;
  const QFont qfont = MakeQFont(font);
  // The font is set only when it differs from the current one.
  if (statusLabel_->font() != qfont) statusLabel_->setFont(qfont);
  statusLabel_->setText(ToQ(session_.StatusLine()));
  ShowRowHint(session_.Hint(), *statusLabel_);
  programPicture_->Draw(
      [this, &status](Canvas& canvas) { DrawProgramCells(canvas, grid_, Machine(), status, metrics_); });
  if (diagram_ != nullptr) diagram_->Follow();
}

void TuringWindow::RedrawComments() {
  // The notes are laid out between 68% and 95% of the screen height, the two memo positions
  // EndInput also uses.
  LayOutNotes(*notesLabel_, Round(metrics_.ScreenH * 0.68), Round(metrics_.ScreenH * 0.95));
}

void TuringWindow::HideMachine() {
  for (QWidget* w : std::initializer_list<QWidget*>{alphabetLabel_, tapeLabel_, statusLabel_, notesLabel_,
                                                    alphabetPicture_, tapePicture_, programPicture_, rowHintLabel_})
    w->hide();
  // With the machine hidden, the memo goes down to 94% of the screen height.
  notesMemo_->move(notesMemo_->x(), Round(metrics_.ScreenH * 0.94));
}

void TuringWindow::LayoutForTests(const std::string& taskText, int testCount) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{alphabetLabel_, tapeLabel_, statusLabel_, notesLabel_, alphabetPicture_,
                                       tapePicture_, notesMemo_, taskList_, taskListLabel_, acceptButton_,
                                       rowHintLabel_})

    w->hide();
  const int W = metrics_.ScreenW, H = metrics_.ScreenH;
  ShowTaskText(*taskTextLabel_, taskText, Round(1.4 * metrics_.FontSize));
  // The task text starts a fifteenth of the screen width from the left, H/60 + H/30 below the tape
  // caption.
  taskTextLabel_->move(Div(W, 15), tapeLabel_->y() + Div(H, 60) + Div(H, 30));
  taskTextLabel_->show();

  const int left = taskTextLabel_->x() - Div(W, 24);
  // The picture keeps a margin of left on each side and loses 3% of the screen height for each
  // test under ten: 10 tests give 0.55H, 4 tests give 0.37H.
  programPicture_->SetPictureSize(windowW_ - 2 * left, Round((0.55 - 0.03 * (10 - testCount)) * H));
  programPicture_->move(Round(0.9 * left), taskTextLabel_->y() + Div(H, 12));
  programPicture_->Draw([this](Canvas& canvas) { PrepareResultsPicture(canvas, metrics_.FontSize); });
  programPicture_->show();
}

// programPicture_ holds the results table while tests are shown: a click there must not
// paint the program over it.
bool TuringWindow::IsScrollAllowed() const {
  // A visible task text label means the results layout is on screen.
  const TRunStatus& status = Shared().Status;
  return !status.Running && !status.Testing && taskTextLabel_->isHidden() &&
         !(IsInputOpen() && inputKind_ == TInputKind::Notes);
}

void TuringWindow::OnTapeClick(int x, int) {
  // A zero or negative cell width would break the division below, so the click is dropped.
  if (!IsScrollAllowed() || metrics_.CellWidth <= 0) return;
  // The x coordinate becomes a cell index, e.g. x = 95 with cells 30 wide gives cell 3; the tape
  // is redrawn only when the session reports a change.
  if (session_.TapeClick(x / metrics_.CellWidth)) RedrawTape();
}

void TuringWindow::OnProgramClick(int, int y) {
  if (!IsScrollAllowed()) return;
  // The whole view is redrawn only when the session reports that the click scrolled it.
  if (session_.ProgramClick(y, programPicture_->height(), visibleRows_)) RedrawProgramView();
}

}  // namespace emu
