// The help window.
#include "common/tm06.h"

namespace emu {

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
