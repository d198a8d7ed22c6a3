// The Markov program editor.
#include "markov/tm04.h"

namespace emu {

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
