// The arithmetic of every layout rule: rounding to nearest with halves to even,
// and integer division that truncates toward zero.
#pragma once

namespace emu {

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int Round(double value);

// Integer division truncating toward zero, as every "div" of the layout rules.
int Div(int a, int b);

}  // namespace emu
