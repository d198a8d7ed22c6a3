// The Turing machine window.
#include "turing/tm02.h"

namespace emu {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
