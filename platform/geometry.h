// The arithmetic of every layout rule: rounding to nearest with halves to even,
// integer division that truncates toward zero, and fitting a text to its room.
#pragma once

namespace emu {

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int Round(double value);

// Integer division truncating toward zero, as every "div" of the layout rules.
int Div(int a, int b);

// The type size a text is drawn in where its room is short: the given size,
// or the largest smaller one down to smallest whose extent (width or height
// at that size) fits the room; smallest when none does.
template <class Extent>
int FittingSize(int size, int room, Extent extent, int smallest = 6) {
  while (size > smallest && extent(size) > room) --size;
  return size;
}

}  // namespace emu
