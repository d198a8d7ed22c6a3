// The Markov algorithm window.
#include "markov/tm03.h"

namespace emu {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TFormBase(parent) {}

}  // namespace emu
