// The Turing program editor.
#include "turing/tm05.h"

namespace emu {

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
