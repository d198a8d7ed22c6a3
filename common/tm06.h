// The help window (TForm6).
#pragma once

#include <QPlainTextEdit>

#include "platform/qt_form.h"

namespace emu {

// Shows the help text chosen by Shared().HelpMode, refilled at every showing.
class TForm6 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;

  void FormCreate();
  void FormActivate();
  void FormClick() {}
  void Memo1KeyPress(int key);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The instance the program creates at start-up (null until then).
extern TForm6* Form6;

}  // namespace emu
