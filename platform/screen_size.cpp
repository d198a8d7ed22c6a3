// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working screen size and the placement of the windows.
#include "platform/screen_size.h"

#include <fstream>

#include "platform/geometry.h"

namespace emu {

// Example: a 1920 × 1200 display clamps to 1280 × 1024, and 1024 div 53 gives BaseFontSize 19. A
// portrait 768 × 1024 widens to Round(1331.2) = 1331. The marker overrides both sides before the
// font is derived, so it gets 605 div 53 = 11.
TScreenSize ComputeWorkingScreen(int displayW, int displayH, bool markerPresent) {
  TScreenSize s;
  s.ScreenW = displayW > 1280 ? 1280 : displayW;
  s.ScreenH = displayH > 1024 ? 1024 : displayH;
  if (s.ScreenW < s.ScreenH) s.ScreenW = Round(s.ScreenH * 1.3);
  if (markerPresent) {
    s.ScreenW = 872;
    s.ScreenH = 605;
  }
  s.BaseFontSize = Div(s.ScreenH, 53);
  return s;
}

bool MarkerFilePresent() {
  std::ifstream marker(kMarkerFileName, std::ios::binary);
  return marker.is_open();
}

// Example: 785 × 545 on 1920 × 1200 with ScreenH 605 gives Left (1920 − 785) div 2 = 567 and Top
// (1200 − 545) div 2 − 6 = 321.
TWindowRect CentreWindow(int displayW, int displayH, int width, int height, const TScreenSize& screen) {
  TWindowRect r;
  r.Width = width;
  r.Height = height;
  r.Left = Div(displayW - width, 2);
  r.Top = Div(displayH - height, 2) - Div(screen.ScreenH, 100);
  return r;
}

// Example: a 1024 × 768 working screen gives 1024 − 102 = 922 by 768 − 76 = 692, placed at 51, 38
// − 7 = 31.
TWindowRect PlaceMainWindow(int displayW, int displayH, const TScreenSize& screen) {
  const int width = screen.ScreenW - Div(screen.ScreenW, 10);
  const int height = screen.ScreenH - Div(screen.ScreenH, 10);
  return CentreWindow(displayW, displayH, width, height, screen);
}

}  // namespace emu
