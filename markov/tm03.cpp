// The Markov algorithm window: its caption, size and pinned place.
#include "markov/tm03.h"

#include "app/screen_size.h"
#include "common/ui_shared.h"

namespace emu {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TFormBase(parent) { FormCreate(); }

void TForm3::FormCreate() {
  const QSize display = DisplaySize();
  const TWindowRect r = PlaceMainWindow(display.width(), display.height(), Shared().Screen);
  setWindowTitle(QString::fromUtf8("Hoрмальные алгоритмы Маркова"));
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
}

}  // namespace emu
