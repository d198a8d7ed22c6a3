// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the emulator windows' tool buttons: our own glyphs, painted
// at start-up, unless "<index>.bmp" in the current directory takes their place.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace emu {

// The built-in glyph of picture 1..7 (edit tape word, edit state table, run,
// step, restore / step back, edit Markov word, edit rules), size pixels
// square; empty for another index.
QPixmap BuiltInToolGlyph(int index, int size);

// The picture file "<index>.bmp" when it can be read, else the built-in glyph.
QIcon ToolButtonIcon(int index, int size);

}  // namespace emu
