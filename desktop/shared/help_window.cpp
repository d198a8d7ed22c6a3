// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: one of six fixed texts in a read-only memo.
#include "desktop/shared/help_window.h"

#include <QKeyEvent>

#include "platform/screen_size.h"
#include "common/help_texts.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/qt_keys.h"
#include "desktop/qt/qt_text.h"

namespace emu {

// Null until the program creates the window.
HelpWindow* TheHelpWindow = nullptr;

HelpWindow::HelpWindow(QWidget* parent) : TFormBase(parent), textMemo_(new QPlainTextEdit(this)) {
  textMemo_->setObjectName("textMemo");
  // The filter lets Escape reach eventFilter before the memo handles the key.
  textMemo_->installEventFilter(this);
  FormCreate();
}

void HelpWindow::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const QSize display = DisplaySize();
  // The window is 60% of the screen's width and a third of its height, centred on the display: a
  // 1920×1080 screen gives 1152×360.
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(screen.ScreenW * 0.6),
                                     Div(screen.ScreenH, 3), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
  // The bold set here stays, because FormActivate starts from the memo's current font.
  QFont f = textMemo_->font();
  f.setBold(true);
  textMemo_->setFont(f);
}

// Runs at every showing, from showEvent, so the caption and text follow the current HelpMode.
void HelpWindow::FormActivate() {
  const int mode = Shared().HelpMode;
  setWindowTitle(ToQ(HelpWindowCaption(mode)));
  textMemo_->setReadOnly(true);
  textMemo_->setGeometry(0, 0, width(), height());
  textMemo_->clear();
  QFont f = textMemo_->font();
  f.setFamily("Verdana");
  // The type is the base size divided by 1.2, at least 1 point: a base of 12 gives 10.
  const int size = Round(Shared().Screen.BaseFontSize / 1.2);
  f.setPointSize(size > 0 ? size : 1);
  textMemo_->setFont(f);
  SetReadingText(*textMemo_, HelpWindowLines(HelpTexts(), mode));
  // Reading starts at the top of the text, not where the filling left the cursor.
  textMemo_->moveCursor(QTextCursor::Start);
}

void HelpWindow::OnTextKeyPress(int key) {
  if (key == VK_ESCAPE) close();
}

void HelpWindow::showEvent(QShowEvent* event) {
  FormActivate();
  TFormBase::showEvent(event);
}

// Only Escape is consumed; every other key goes on to the base filter and the memo.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textMemo_ && event->type() == QEvent::KeyPress) {
    const int typed = TypedCharOf(*static_cast<QKeyEvent*>(event));
    if (typed == VK_ESCAPE) {
      OnTextKeyPress(typed);
      return true;
    }
  }
  return TFormBase::eventFilter(watched, event);
}

}  // namespace emu
