// The pictures of the Turing window's tool buttons: our own glyphs, painted at
// start-up, unless "1.bmp".."5.bmp" in the current directory take their place.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace emu {

// The built-in glyph of tool button 1..5 (edit word, edit program, run, step,
// restore / step back), size pixels square.
QPixmap BuiltInToolGlyph(int index, int size);

// The picture file "<index>.bmp" when it can be read, else the built-in glyph.
QIcon ToolButtonIcon(int index, int size);

}  // namespace emu
