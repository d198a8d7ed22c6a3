// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the emulator windows' drawn areas share: a control's place in its
// window and the bold Verdana the pictures write with.
#pragma once

#include "platform/canvas.h"

namespace emu {

struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Bottom() const { return Top + Height; }
  bool operator==(const TBounds&) const = default;
};

// The font of the pictures: bold Verdana.
TFontSpec PictureFont(int size);

}  // namespace emu
