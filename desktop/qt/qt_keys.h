// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt key events to the virtual-key codes and typed characters the windows use.
#pragma once

class QKeyEvent;

namespace emu {

// The virtual-key code of a pressed key (F1 = 112, Esc = 27, 'A' = 65), or 0.
int VirtualKeyOf(const QKeyEvent& event);

// The typed character as a Windows-1251 byte value (Ctrl+O = 15, Ctrl+S = 19,
// Ctrl+Y = 25, Esc = 27, Backspace = 8), or -1 when the key types nothing.
int TypedCharOf(const QKeyEvent& event);

}  // namespace emu
