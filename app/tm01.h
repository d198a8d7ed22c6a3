// The start screen (TForm1).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm1 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
};

// The instance the program creates at start-up (null until then).
extern TForm1* Form1;

}  // namespace emu
