// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The overwrite/append confirmation window.
#include "desktop/shared/overwrite_dialog.h"

#include "common/texts.h"
#include "platform/screen_size.h"
#include "desktop/shared/ui_shared.h"
#include "platform/geometry.h"
#include "desktop/qt/qt_text.h"

namespace emu {

// Null until the program creates the window.
OverwriteDialog* TheOverwriteDialog = nullptr;

OverwriteDialog::OverwriteDialog(QWidget* parent)
    : TFormBase(parent),
      messageLabel_(new QLabel(this)),
      replaceButton_(new QPushButton(this)),
      appendButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)) {
  messageLabel_->setObjectName("messageLabel");
  replaceButton_->setObjectName("replaceButton");
  appendButton_->setObjectName("appendButton");
  cancelButton_->setObjectName("cancelButton");
  // Each button stores its own code in Shared().ReportChoice and closes the window.
  connect(replaceButton_, &QPushButton::clicked, this, &OverwriteDialog::OnReplace);
  connect(appendButton_, &QPushButton::clicked, this, &OverwriteDialog::OnAppend);
  connect(cancelButton_, &QPushButton::clicked, this, &OverwriteDialog::OnCancel);
  FormCreate();
}

void OverwriteDialog::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const QSize display = DisplaySize();
  // The window is 66% of the screen's width and a ninth of its height.
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(screen.ScreenW * 0.66),
                                     Div(screen.ScreenH, 9), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);

  const int w = r.Width;
  const int h = r.Height;
  // The type is the base size less a fifth of it, at least 1 point: a base of 10 gives 8.
  const int f = screen.BaseFontSize - Div(screen.BaseFontSize, 5);
  for (QWidget* control :
       std::initializer_list<QWidget*>{messageLabel_, replaceButton_, appendButton_, cancelButton_}) {
    QFont font = control->font();
    font.setPointSize(f > 0 ? f : 1);
    control->setFont(font);
  }
  messageLabel_->move(Div(w, 20), Div(h, 12));

  // The buttons stand a third of the height tall, ending an eighth above the bottom: with h = 120,
  // top is 120 − 40 − 15 = 65 and the bottoms lie at 105.
  const int top = h - Div(h, 3) - Div(h, 8);
  const int gap = Div(w, 40);
  // Append is twice as wide as the other two, with w/40 between neighbours: with w = 1400, the
  // buttons span 70–270, 305–705 and 740–940.
  const int narrow = Div(w, 7);
  const int buttonH = Div(h, 3);
  replaceButton_->setGeometry(Div(w, 20), top, narrow, buttonH);
  appendButton_->setGeometry(replaceButton_->x() + replaceButton_->width() + gap, top, 2 * narrow, buttonH);
  cancelButton_->setGeometry(appendButton_->x() + appendButton_->width() + gap, top, narrow, buttonH);
  ApplyTexts();
}

void OverwriteDialog::ApplyTexts() {
  setWindowTitle(QText(TCommonText::OverwriteTitle));
  replaceButton_->setText(QText(TCommonText::OverwriteReplace));
  appendButton_->setText(QText(TCommonText::OverwriteAppend));
  cancelButton_->setText(QText(TCommonText::OverwriteCancel));
}

void OverwriteDialog::FormActivate() {
  ApplyTexts();
  // Reset before each showing, so a window closed without a button leaves 0.
  Shared().ReportChoice = 0;
  messageLabel_->setText(Utf8ToQ(FillName(Utf8Text(TCommonText::OverwriteFileExists), Shared().ReportFileName)));
  // Lets the label grow to the message with the file name filled in.
  messageLabel_->adjustSize();
}

void OverwriteDialog::showEvent(QShowEvent* event) {
  FormActivate();
  TFormBase::showEvent(event);
}

// Set before close, so the caller finds 1 when the dialog returns; Append gives 2 and Cancel 3.
void OverwriteDialog::OnReplace() {
  Shared().ReportChoice = 1;
  close();
}

void OverwriteDialog::OnAppend() {
  Shared().ReportChoice = 2;
  close();
}

void OverwriteDialog::OnCancel() {
  Shared().ReportChoice = 3;
  close();
}

}  // namespace emu
