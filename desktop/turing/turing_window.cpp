// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing machine window: creation and layout of its controls and its
// first activation.
#include "desktop/turing/turing_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <tuple>

#include "common/text_utils.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_canvas.h"
#include "desktop/qt/qt_text.h"
#include "turing/texts.h"

namespace emu {

TuringWindow* TheTuringWindow = nullptr;

namespace {

int RightEdge(const QWidget* w) { return w->x() + w->width(); }

}  // namespace

// Unfollow comes first because the diagram may be a child of this window and be deleted after this
// destructor has run; once unfollowed, it no longer calls SetDiagram on a window that is going
// away.
TuringWindow::~TuringWindow() {
  if (diagram_ != nullptr) diagram_->Unfollow();
}

// The metrics are worked out from the shared screen size, and their font size becomes the shared
// base font size before Build makes the controls. The title starts with no file path.
TuringWindow::TuringWindow(QWidget* parent) : EmulatorWindow(TEmulator::Turing, parent) {
  TScreenSize& screen = Shared().Screen;
  metrics_ = TuringMetrics(screen.ScreenW, screen.ScreenH);
  screen.BaseFontSize = metrics_.FontSize;
  ShowTitle("");
  Build();
}

void TuringWindow::CreateControls() {
  CreateClientArea();
  alphabetLabel_ = AddLabel(Utf8Text(TTuringText::AlphabetLabel));
  tapeLabel_ = AddLabel(Utf8Text(TTuringText::TapeLabel));
  statusLabel_ = AddLabel("");
  notesLabel_ = AddLabel(Utf8Text(TCommonText::NotesLabel));
  taskListLabel_ = AddLabel("");
  taskTextLabel_ = AddLabel("");
  alphabetPicture_ = AddPicture();
  tapePicture_ = AddPicture();
  programPicture_ = AddPicture();
  // Clicks on the tape and program pictures reach their handlers with the click's coordinates in
  // the picture.
  tapePicture_->OnClick = [this](int x, int y) { OnTapeClick(x, y); };
  programPicture_->OnClick = [this](int x, int y) { OnProgramClick(x, y); };

  // The input field and the task list stay hidden until an in-place input or task selection shows
  // them.
  inputEdit_ = new QLineEdit(clientArea_);
  inputEdit_->hide();
  AcceptOnEnter(*inputEdit_);
  taskList_ = new QListWidget(clientArea_);
  taskList_->hide();

  CreateSharedControls({TextFor(TCommonText::ToolEditWord), TextFor(TCommonText::ToolEditProgram),
                        TextFor(TCommonText::ToolRun), TextFor(TCommonText::ToolStep),
                        TextFor(TCommonText::ToolRestoreWord)});
}

void TuringWindow::LayOut() {
  // Every position and size here is a fraction of the screen metrics, not of the window, so the
  // layout scales with the screen.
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
  // This call must follow the moves of both strips, because each caption's room is measured up to
  // its strip's left edge.
  FitCaptions();
  statusLabel_->setGeometry(Round(W / 3.4), tapeLabel_->y() + Div(H, 28), Div(W, 2),
                      QFontMetrics(LabelFont(Round(1.4 * F))).height() + 2);
  notesLabel_->setGeometry(Div(W, 4), Round(H * 0.645), Div(W, 2), QFontMetrics(LabelFont(F)).height() + 2);
  notesMemo_->setGeometry(Div(W, 35), Round(H * 0.68), windowW_ - Div(windowW_, 18),
                          WholeLinesHeight(*notesMemo_, Round(H / 5.5)));
  // The program picture's size is fixed and does not depend on the screen.
  programPicture_->SetPictureSize(1200, 1000);

  LayOutToolButtons(W, {1, 2, 3, 4, 5});

  // The strips are prepared only after SetPictureSize, so they are drawn at their final sizes.
  alphabetPicture_->Draw([&](Canvas& canvas) { PrepareStrip(canvas, MaxSymbols, c); });
  tapePicture_->Draw([&](Canvas& canvas) { PrepareStrip(canvas, VisibleCells, c); });
}

// The substitute of Verdana runs wider: the captions may reach into the gap
// before their strips rather than lose their last letters, and where even
// that is too little their type gets smaller until the whole caption shows.
void TuringWindow::FitCaptions() {
  const int W = metrics_.ScreenW;
  for (auto [label, strip, width] : {std::tuple{alphabetLabel_, alphabetPicture_, Div(W, 6)},
                                     std::tuple{tapeLabel_, tapePicture_, Div(W, 16)}}) {
    // The room runs from the caption's left edge to two pixels before its strip.
    const int room = strip->x() - label->x() - 2;
    QFont font = LabelFont(metrics_.FontSize);
    // The point size is reduced from the metrics' size until the caption's advance fits within the
    // room.
    font.setPointSize(FittingSize(font.pointSize(), room, [&](int size) {
      QFont f = font;
      f.setPointSize(size);
      return QFontMetrics(f).horizontalAdvance(label->text());
    }));
    label->setFont(font);
    // The caption's width is its size hint, held between its laid-out width and the room.
    label->resize(std::clamp(label->sizeHint().width(), width, room), label->height());
  }
}

void TuringWindow::ShowTitle(const std::string& utf8Path) { SetTitle(TextFor(TTuringText::Caption), utf8Path); }

// The machine's pictures are drawn again only where they show the machine:
// while the results are up the program's picture holds their table, and a run
// gets its highlight back as after a step that scrolled.
void TuringWindow::RetranslateWindow() {
  alphabetLabel_->setText(QText(TTuringText::AlphabetLabel));
  tapeLabel_->setText(QText(TTuringText::TapeLabel));
  notesLabel_->setText(QText(TCommonText::NotesLabel));
  FitCaptions();
  // Nothing is redrawn before the first activation, while a results table is shown, or during
  // testing.
  if (!Initialized || !taskTextLabel_->isHidden() || Shared().Status.Testing) return;
  if (!tapePicture_->isHidden()) RedrawTape();
  if (!programPicture_->isHidden()) {
    RedrawProgramView();
    // RedrawProgramView draws without highlight, so a running machine gets its highlight back from
    // RedrawCells.
    if (Shared().Status.Running) RedrawCells();
  } else {
    // With the program picture hidden, only the status line carries the session's state in the new
    // language.
    statusLabel_->setText(ToQ(session_.StatusLine()));
  }
}

void TuringWindow::SetFonts() {
  const int F = metrics_.FontSize;
  for (QWidget* w :
       std::initializer_list<QWidget*>{alphabetLabel_, tapeLabel_, statusLabel_, notesLabel_, taskListLabel_,
                                       taskTextLabel_, inputEdit_, acceptButton_, cancelButton_, taskList_})
    w->setFont(LabelFont(F));
  // The notes memo uses a smaller type, 0.9 of the font size: for a size of 20 it gets 18.
  notesMemo_->setFont(LabelFont(Round(0.9 * F)));
}

void TuringWindow::FormActivate() {
  // The session reset, the restored notes and the state file are done only on the first
  // activation. Initialized is set after RedrawAll, so later activations skip all of this.
  if (!Initialized) {
    TSharedState& shared = Shared();
    session_.Reset();
    SetMemoLines(*notesMemo_, RestoreComments(shared.CommentLines));
    files_.ReadStateFile();
    RedrawAll();
    Initialized = true;
  }
  // The close confirmation is cleared on every activation.
  CloseConfirmed = false;
}

}  // namespace emu
