// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov algorithm window: creation and layout of its controls and its
// first activation.
#include "desktop/markov/markov_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"

namespace emu {

MarkovWindow* TheMarkovWindow = nullptr;

MarkovWindow::MarkovWindow(QWidget* parent) : EmulatorWindow(TEmulator::Markov, parent) {
  TSharedState& shared = Shared();
  metrics_ = MarkovMetrics(shared.Screen.ScreenW, shared.Screen.ScreenH);
  shared.Screen.BaseFontSize = metrics_.FontSize;
  controls_ = MarkovControls(metrics_);
  shared.Status.Testing = false;
  shared.Task.TestCount = 0;
  ShowTitle(TMarkovText::CaptionCreated, "");
  Build();
}

void MarkovWindow::CreateControls() {
  CreateClientArea();
  // From the top of the window down.
  wordLabel_ = AddLabel(Utf8Text(TMarkovText::WordLabel));
  wordPicture_ = AddPicture();
  wordEdit_ = new QLineEdit(clientArea_);
  wordEdit_->setReadOnly(true);
  wordEdit_->hide();
  AcceptOnEnter(*wordEdit_);
  titleLabel_ = AddLabel("");
  rulesPicture_ = AddPicture();
  rulesPicture_->OnClick = [this](int x, int y) { OnRulesClick(x, y); };
  notesLabel_ = AddLabel(Utf8Text(TCommonText::NotesLabel));
  taskListLabel_ = AddLabel("");
  taskList_ = new QListWidget(clientArea_);
  taskList_->hide();
  taskTextLabel_ = AddLabel("");
  resultsPicture_ = AddPicture();

  CreateSharedControls({TextFor(TMarkovText::HintEditWord), TextFor(TMarkovText::HintEditProgram),
                        TextFor(TCommonText::ToolRun), TextFor(TCommonText::ToolStep),
                        TextFor(TCommonText::ToolRestoreWord)});
  // The commands of the picture buttons are in the menus and keys: the
  // buttons are kept, with their state and hints, but never shown.
  for (int i = 1; i <= 5; ++i) ToolButton(i)->hide();
  // The sequence memo wraps its text again when its scroll bar appears or its
  // layout catches up, and the newest lines then lie below the end it was put
  // to: it goes on following as long as nobody moved it from there.
  QScrollBar* bar = notesMemo_->verticalScrollBar();
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (!sequenceShown_ || memoFollowValue_ < 0 || bar->value() != memoFollowValue_) return;
    bar->setValue(maximum);
    memoFollowValue_ = bar->value();
  });
}

void MarkovWindow::LayOut() {
  const int F = metrics_.FontSize;
  for (QWidget* w : std::initializer_list<QWidget*>{wordLabel_, notesLabel_, wordEdit_, notesMemo_, acceptButton_,
                                                    cancelButton_, taskTextLabel_, taskListLabel_, taskList_})
    w->setFont(LabelFont(F));
  titleLabel_->setFont(LabelFont(controls_.TitleFontSize, false));

  auto place = [](QWidget* w, const TBounds& b) { w->setGeometry(b.Left, b.Top, b.Width, b.Height); };
  place(wordLabel_, controls_.WordCaption);
  place(wordEdit_, controls_.WordEdit);
  place(titleLabel_, controls_.Title);
  FitTitleWidth();
  place(notesLabel_, controls_.NotesCaption);
  place(notesMemo_, controls_.Memo);
  notesMemo_->resize(notesMemo_->width(), WholeLinesHeight(*notesMemo_, controls_.Memo.Height));
  wordPicture_->move(controls_.WordPicture.Left, controls_.WordPicture.Top);
  wordPicture_->SetPictureSize(controls_.WordPicture.Width, controls_.WordPicture.Height);
  rulesPicture_->SetPictureSize(1200, 1000);
  resultsPicture_->SetPictureSize(1200, 1000);
  LayOutToolButtons(metrics_.ScreenW, {6, 7, 3, 4, 5});
}

// The title is as wide as its longest text, the step count of the last step
// included, so that a run never has to widen it.
void MarkovWindow::FitTitleWidth() {
  TRunStatus lastStep;
  lastStep.Running = true;
  lastStep.StepCount = StepLimit - 1;
  int titleWidth = controls_.Title.Width;
  for (const TRunStatus& status : {TRunStatus{}, lastStep}) {
    const TRuleListTitle title = RuleListTitle(status, metrics_);
    const QFontMetrics metrics(LabelFont(title.FontSize, title.Bold));
    titleWidth = std::max(titleWidth, metrics.horizontalAdvance(ToQ(title.Text)));
  }
  titleLabel_->resize(titleWidth + Div(metrics_.ScreenW, 100), titleLabel_->height());
}

void MarkovWindow::ShowTitle(TMarkovText caption, const std::string& utf8Path) {
  SetTitle(TextFor(caption), utf8Path);
}

// The pictures hold no text of the tables: the title above the rules is
// the only one that changes, and it is set again as a step sets it.
void MarkovWindow::RetranslateWindow() {
  wordLabel_->setText(QText(TMarkovText::WordLabel));
  notesLabel_->setText(QText(TCommonText::NotesLabel));
  sequenceAction_->setText(QText(session_.SequenceItem()));
  FitTitleWidth();
  if (Initialized && !Shared().Status.Testing) RedrawTitle();
}

void MarkovWindow::FormActivate() {
  if (!Initialized) {
    ResetToEmptyProgram();
    files_.ReadStateFile();
    RedrawAll();
    Initialized = true;
  }
  CloseConfirmed = false;
}

void MarkovWindow::ResetToEmptyProgram() {
  session_.NewProgram();
  sequenceShown_ = false;
  notesMemo_->clear();
  memoLogLength_ = 0;
  inputKind_ = TInputKind::None;
  ShowTitle(TMarkovText::CaptionFiles, "");
}

}  // namespace emu
