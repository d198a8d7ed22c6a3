// The Markov algorithm window (TForm3, its instance Form3).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class MarkovWindow : public TFormBase {
  Q_OBJECT
 public:
  explicit MarkovWindow(QWidget* parent = nullptr);

  void FormCreate();
};

// The instance the program creates at start-up (null until then).
extern MarkovWindow* TheMarkovWindow;

}  // namespace emu
