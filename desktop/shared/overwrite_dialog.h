// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The overwrite/append confirmation window of the text report (TForm7, its instance Form7).
#pragma once

#include <QLabel>
#include <QPushButton>

#include "desktop/qt/qt_form.h"

namespace emu {

// Asks whether an existing report file is replaced, appended to or left alone;
// the answer is left in Shared().ReportChoice (0 when closed without a button).
class OverwriteDialog : public TFormBase {
  Q_OBJECT
 public:
  explicit OverwriteDialog(QWidget* parent = nullptr);

  QLabel* messageLabel_;       // Label1
  QPushButton* replaceButton_;  // Button1 " Заменить "
  QPushButton* appendButton_;   // Button2 " Дописать в конец "
  QPushButton* cancelButton_;   // Button3 "  Отказ"

  void FormCreate();
  void FormActivate();
  // The caption and the buttons in the language chosen now: at creation and
  // again at every showing, so the window follows a switch of the language
  // made while it was hidden (it is modal: no switch finds it shown).
  void ApplyTexts();
  void OnReplace();  // Button1Click
  void OnAppend();   // Button2Click
  void OnCancel();   // Button3Click

 protected:
  void showEvent(QShowEvent* event) override;
};

// The instance the program creates at start-up (null until then).
extern OverwriteDialog* TheOverwriteDialog;

}  // namespace emu
