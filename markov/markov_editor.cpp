// The Markov program editor: its caption, size and pinned place.
#include "markov/markov_editor.h"

#include "app/screen_size.h"
#include "common/ui_shared.h"
#include "platform/geometry.h"

namespace emu {

MarkovEditor* TheMarkovEditor = nullptr;

// The constructor runs FormCreate itself, so the caption, size and place are set as soon as the
// form exists.
MarkovEditor::MarkovEditor(QWidget* parent) : TFormBase(parent) { FormCreate(); }

void MarkovEditor::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const QSize display = DisplaySize();
  // Asks for nine tenths of the recorded screen width and height, rounded, placed by CentreWindow
  // against the display size; for example, a ScreenW of 1000 asks for a width of 900.
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(screen.ScreenW * 0.9),
                                     Round(screen.ScreenH * 0.9), screen);
  setWindowTitle(QString::fromUtf8("Ввод и изменение программы"));
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
}

}  // namespace emu
