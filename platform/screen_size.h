// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working screen size every window derives its layout from, and the rule
// that sizes and places the large windows on the real display.
#pragma once

#include "common/shared_state.h"

namespace emu {

// The marker file that fixes the working screen size at 872 x 605.
inline constexpr const char* kMarkerFileName = "velmora.fp";

// The display clamped to 1280 x 1024, widened on a portrait display, or the
// fixed size when the marker file is present; BaseFontSize = ScreenH div 53.
TScreenSize ComputeWorkingScreen(int displayW, int displayH, bool markerPresent);

// Whether the marker file can be opened for reading in the current directory.
bool MarkerFilePresent();

struct TWindowRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Centred on the real display and lifted by ScreenH div 100.
TWindowRect CentreWindow(int displayW, int displayH, int width, int height, const TScreenSize& screen);

// The start screen and the two emulator windows: the working screen less a tenth.
TWindowRect PlaceMainWindow(int displayW, int displayH, const TScreenSize& screen);

}  // namespace emu
