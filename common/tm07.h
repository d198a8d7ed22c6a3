// The overwrite/append confirmation window (TForm7).
#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/qt_form.h"

namespace emu {

// Asks whether an existing report file is replaced, appended to or left alone;
// the answer is left in Shared().ReportChoice (0 when closed without a button).
class TForm7 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);

  QLabel* Label1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

  void FormCreate();
  void FormActivate();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

// The instance the program creates at start-up (null until then).
extern TForm7* Form7;

}  // namespace emu
