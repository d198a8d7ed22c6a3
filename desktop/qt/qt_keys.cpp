// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Key translation.
#include "desktop/qt/qt_keys.h"

#include <QKeyEvent>

#include "platform/cp1251.h"
#include "platform/keys.h"

namespace emu {

int VirtualKeyOf(const QKeyEvent& event) {
  int key = event.key();
  // F-keys run in order in both schemes: F5 gives VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  // Letters give the uppercase code whatever the shift state.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    // Pause is returned as a plain number, having no named constant here.
    case Qt::Key_Pause: return 19;
    // Any other key gives 0.
    default: return 0;
  }
}

int TypedCharOf(const QKeyEvent& event) {
  int key = event.key();
  if (event.modifiers() & Qt::ControlModifier) {
    // Ctrl with a letter gives its control code, 1 to 26: Ctrl+C is 3; any other Ctrl combination
    // types nothing.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 1 + (key - Qt::Key_A);
    return -1;
  }
  // Esc, Backspace and Enter give their codes before the event's text is looked at.
  if (key == Qt::Key_Escape) return VK_ESCAPE;
  if (key == Qt::Key_Backspace) return VK_BACK;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return VK_RETURN;
  QString text = event.text();
  if (text.isEmpty()) return -1;
  std::string bytes = Utf8ToCp1251(text.toStdString());
  // The text counts only when it converts to exactly one byte.
  if (bytes.size() != 1) return -1;
  // The unsigned cast gives 128 to 255 for the upper half of the code page rather than negative
  // values.
  return static_cast<unsigned char>(bytes[0]);
}

}  // namespace emu
