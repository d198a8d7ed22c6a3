// The Markov algorithm window.
#pragma once

#include "platform/qt_form.h"

namespace emu {

class MarkovWindow : public TFormBase {  // TForm3
  Q_OBJECT
 public:
  explicit MarkovWindow(QWidget* parent = nullptr);

  void FormCreate();
};

// The instance the program creates at start-up (null until then).
extern MarkovWindow* TheMarkovWindow;  // Form3

}  // namespace emu
