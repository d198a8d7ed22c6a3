// The Markov program editor (TForm4, its instance Form4).
#pragma once

#include "platform/qt_form.h"

namespace emu {

class MarkovEditor : public TFormBase {
  Q_OBJECT
 public:
  explicit MarkovEditor(QWidget* parent = nullptr);

  void FormCreate();
};

// The instance the program creates at start-up (null until then).
extern MarkovEditor* TheMarkovEditor;

}  // namespace emu
