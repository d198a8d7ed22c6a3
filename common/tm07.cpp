// The overwrite/append confirmation window.
#include "common/tm07.h"

namespace emu {

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
