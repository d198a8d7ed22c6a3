// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding and division shared by every layout computation.
#include "platform/geometry.h"

#include <cmath>

namespace emu {

int Round(double value) {
  // std::nearbyint follows the current rounding mode, which is to-nearest-even
  // unless something changed it; rounding by hand keeps the rule independent.
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return static_cast<int>(floor) + 1;
  if (diff < 0.5) return static_cast<int>(floor);
  long long f = static_cast<long long>(floor);
  return static_cast<int>(f % 2 == 0 ? f : f + 1);
}

int Div(int a, int b) { return a / b; }

}  // namespace emu
