// The start screen.
#include "app/tm01.h"

namespace emu {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
