// The in-place inputs' buttons.
#include "common/ui_input_buttons.h"

#include <QPushButton>

#include "platform/geometry.h"

namespace emu {

QPushButton* MakeInputButton(const char* utf8Caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(utf8Caption), parent);
  button->setAutoDefault(false);
  // Neither button is a default button, so Enter in the in-place edit does not click one of them.
  button->setDefault(false);
  // Buttons stay hidden until an input is opened.
  button->hide();
  return button;
}

void PlaceInputButtons(QWidget& accept, QWidget& cancel, int left, int top, int height, int screenW) {
  const int width = Div(screenW, 12);
  accept.setGeometry(left, top, width, height);
  // Both buttons are Div(screenW, 12) wide, and cancel sits Div(screenW, 60) to the right of
  // accept.
  cancel.setGeometry(left + width + Div(screenW, 60), top, width, height);
}

void PlaceInputButtonsAfter(const QWidget& edit, QWidget& accept, QWidget& cancel, int screenW) {
  // The pair goes Div(screenW, 50) right of the edit, with the edit's top and height.
  PlaceInputButtons(accept, cancel, edit.x() + edit.width() + Div(screenW, 50), edit.y(), edit.height(), screenW);
}

}  // namespace emu
