// The Markov program editor.
#pragma once

#include "platform/qt_form.h"

namespace emu {

class MarkovEditor : public TFormBase {  // TForm4
  Q_OBJECT
 public:
  explicit MarkovEditor(QWidget* parent = nullptr);

  void FormCreate();
};

// The instance the program creates at start-up (null until then).
extern MarkovEditor* TheMarkovEditor;  // Form4

}  // namespace emu
