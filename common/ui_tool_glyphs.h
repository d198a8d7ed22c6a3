// The pictures of the emulator windows' tool buttons: our own glyphs, painted
// at start-up, unless "<index>.bmp" in the current directory takes their place.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace emu {

// The built-in glyph of picture 1..5 (edit word, edit program, run, step,
// restore / step back), size pixels square; empty for another index.
QPixmap BuiltInToolGlyph(int index, int size);

// The picture file "<index>.bmp" when it can be read, else the built-in glyph.
QIcon ToolButtonIcon(int index, int size);

}  // namespace emu
