// The overwrite/append confirmation window (TForm7).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm7 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);
};

// The instance the program creates at start-up (null until then).
extern TForm7* Form7;

}  // namespace emu
