// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-place inputs' buttons.
#include "desktop/shared/ui_input_buttons.h"

#include <QPushButton>
#include <algorithm>

#include "platform/geometry.h"

namespace emu {

QPushButton* MakeInputButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->hide();
  return button;
}

void PlaceInputButtons(QWidget& accept, QWidget& cancel, int left, int top, int height, int screenW) {
  // With screenW 1200 each button is 100 wide and "Отказ" starts at left + 120, leaving a gap of
  // 20.
  const int width = Div(screenW, 12);
  accept.setGeometry(left, top, width, height);
  cancel.setGeometry(left + width + Div(screenW, 60), top, width, height);
}

void PlaceInputButtonsAfter(QWidget& edit, QWidget& accept, QWidget& cancel, int screenW, const QWidget* obstacle) {
  const int gap = Div(screenW, 50);
  const QWidget& window = *edit.window();
  // Tops are measured in the window's coordinates, so the line and the obstacle compare correctly
  // even when they have different parents.
  auto top = [&](const QWidget& w) { return w.mapTo(&window, QPoint(0, 0)).y(); };
  // Same row means the two vertical spans overlap; spans that only touch do not count.
  const bool sameRow = obstacle != nullptr && top(*obstacle) < top(edit) + edit.height() &&
                       top(edit) < top(*obstacle) + obstacle->height();
  if (sameRow && edit.parentWidget() != nullptr) {
    // The obstacle's left edge in the coordinates of the line's parent, less a margin of screenW
    // div 100, so it can be compared with edit.x().
    const int limit = obstacle->mapTo(&window, QPoint(0, 0)).x() - edit.parentWidget()->mapTo(&window, QPoint(0, 0)).x() -
                      Div(screenW, 100);
    // This is where "Отказ" would end. With screenW 1200 that is the line's right edge + 24 + 200
    // + 20, i.e. 244 past it.
    const int cancelRight = edit.x() + edit.width() + gap + 2 * Div(screenW, 12) + Div(screenW, 60);
    // The line shrinks by the overshoot but never below screenW div 10, so a line that is already
    // short can still leave the buttons over the obstacle.
    if (cancelRight > limit) edit.resize(std::max(edit.width() - (cancelRight - limit), Div(screenW, 10)), edit.height());
  }
  PlaceInputButtons(accept, cancel, edit.x() + edit.width() + gap, edit.y(), edit.height(), screenW);
}

}  // namespace emu
