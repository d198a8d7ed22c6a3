// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The font the emulator windows' pictures write with.
#include "common/drawing_common.h"

namespace emu {

TFontSpec PictureFont(int size) {
  TFontSpec font;
  font.Size = size;
  font.Bold = true;
  return font;
}

}  // namespace emu
