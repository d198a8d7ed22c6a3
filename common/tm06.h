// The help window (TForm6).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm6 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

// The instance the program creates at start-up (null until then).
extern TForm6* Form6;

}  // namespace emu
