// The Windows-1251 codec: every text of the core is one byte per symbol in this
// encoding; windows, dialogs and the checker's output speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace emu {

// One Windows-1251 byte to its Unicode code point. The unassigned byte 0x98 maps
// to U+0098, so that every byte round-trips.
char32_t Cp1251ToUnicode(unsigned char byte);

// A code point to its Windows-1251 byte, or '?' when the encoding lacks it.
char Cp1251FromUnicode(char32_t code);

std::string Cp1251ToUtf8(std::string_view cp1251);

// Invalid UTF-8 sequences and characters that Windows-1251 lacks become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

// A UTF-8 literal of the program's own texts as Windows-1251 bytes.
inline std::string Win(std::string_view utf8) { return Utf8ToCp1251(utf8); }

}  // namespace emu
