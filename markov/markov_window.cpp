// The Markov algorithm window: its caption, size and pinned place.
#include "markov/markov_window.h"

#include "app/screen_size.h"
#include "common/ui_shared.h"

namespace emu {

MarkovWindow* TheMarkovWindow = nullptr;

MarkovWindow::MarkovWindow(QWidget* parent) : TFormBase(parent) { FormCreate(); }

void MarkovWindow::FormCreate() {
  const QSize display = DisplaySize();
  const TWindowRect r = PlaceMainWindow(display.width(), display.height(), Shared().Screen);
  setWindowTitle(QString::fromUtf8("Hoрмальные алгоритмы Маркова"));
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
}

}  // namespace emu
