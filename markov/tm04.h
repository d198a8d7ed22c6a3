// The Markov program editor (TForm4).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class TForm4 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);

  void FormCreate();
};

// The instance the program creates at start-up (null until then).
extern TForm4* Form4;

}  // namespace emu
