// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program editors' help-pane layout applied to their Qt controls.
#pragma once

class QWidget;

namespace emu {

// Places both buttons, the grid's scroll box and the help memo for the current
// Shared().HelpShown in a window of height h; the other coordinates stay.
void LayoutEditorPanes(QWidget& button1, QWidget& button2, QWidget& scrollBox, int h, QWidget& helpMemo);

}  // namespace emu
