// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window (TForm6, its instance Form6): one of the fixed help texts.
#pragma once

#include <QPlainTextEdit>

#include "desktop/qt/qt_form.h"

namespace emu {

// Shows the help text chosen by Shared().HelpMode, refilled at every showing.
class HelpWindow : public TFormBase {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QPlainTextEdit* textMemo_;  // Memo1

  void FormCreate();
  void FormActivate();
  void OnTextKeyPress(int key);  // Memo1KeyPress

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The instance the program creates at start-up (null until then).
extern HelpWindow* TheHelpWindow;

}  // namespace emu
