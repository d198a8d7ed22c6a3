// The start screen (TForm1).
#pragma once

#include <QLabel>

#include "platform/qt_form.h"

namespace emu {

class TForm1 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;

  void FormCreate();
  void Label7Click();
  void Label7MouseMove();
  void Label7MouseLeave();
  void Label8Click();
  void Label8MouseMove();
  void Label8MouseLeave();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenEmulator(QDialog* window);
};

// The instance the program creates at start-up (null until then).
extern TForm1* Form1;

}  // namespace emu
