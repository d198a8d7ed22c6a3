// The Turing program editor (TForm5).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm5 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);
};

// The instance the program creates at start-up (null until then).
extern TForm5* Form5;

}  // namespace emu
