// The Turing machine window (TForm2).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm2 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
};

// The instance the program creates at start-up (null until then).
extern TForm2* Form2;

}  // namespace emu
