// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Ввод" and "Отказ" buttons of the emulator windows' in-place inputs:
// made so that Enter never presses them, and placed side by side.
#pragma once

class QPushButton;
class QString;
class QWidget;

namespace emu {

// A hidden push button that is never a default button: Enter typed in an
// input must not press "Ввод" behind the user's back.
QPushButton* MakeInputButton(const QString& caption, QWidget* parent);

// "Ввод" at (left, top), screenW div 12 wide and height high, with "Отказ" of
// the same size screenW div 60 to its right.
void PlaceInputButtons(QWidget& accept, QWidget& cancel, int left, int top, int height, int screenW);

// The buttons placed screenW div 50 to the right of an input line, as high as
// it. Where "Отказ" would reach past `obstacle` (a widget of the same window,
// the tool buttons) on the line's row, the line gets shorter by as much, so
// that both buttons move left and nothing covers them.
void PlaceInputButtonsAfter(QWidget& edit, QWidget& accept, QWidget& cancel, int screenW,
                            const QWidget* obstacle = nullptr);

}  // namespace emu
