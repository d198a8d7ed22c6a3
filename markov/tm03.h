// The Markov algorithm window (TForm3).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm3 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  void FormCreate();
};

// The instance the program creates at start-up (null until then).
extern TForm3* Form3;

}  // namespace emu
