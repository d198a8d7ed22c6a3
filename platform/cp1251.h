// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows-1251 codec: every text of the core is one byte per symbol in this
// encoding; windows, dialogs and the checker's output speak UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emu {

// One Windows-1251 byte to its Unicode code point. The unassigned byte 0x98 maps
// to U+0098, so that every byte of a file round-trips.
char32_t Cp1251ToUnicode(unsigned char byte);
inline constexpr char32_t kUnassignedCode = 0x98;

// A code point to its Windows-1251 byte, or '?' when the encoding lacks it.
char Cp1251FromUnicode(char32_t code);

// A code point's UTF-8 bytes appended to out.
void AppendUtf8(std::string& out, char32_t cp);

std::string Cp1251ToUtf8(std::string_view cp1251);

// Invalid UTF-8 sequences and characters that Windows-1251 lacks become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

// Text typed into an input whose check must see every character as typed
// (the alphabet, a word, a table cell, a rule's part). Each character
// Windows-1251 lacks (U+0098, which only stands for the unassigned byte, too),
// and each byte that is not UTF-8, becomes kForeignSymbol, a byte no such check
// takes for a symbol, and is kept in Foreign in the order typed.
inline constexpr char kForeignSymbol = '\x01';
struct TTypedText {
  std::string Bytes;                 // Windows-1251
  std::vector<std::string> Foreign;  // UTF-8 as typed; a byte that is not UTF-8 as "\xNN"
};
TTypedText ReadTypedText(std::string_view utf8);

// Windows-1251 text made from typed text (the text without its spaces, or a
// message naming one of its characters) in UTF-8, each kForeignSymbol given
// back as the character typed there: the n-th one as the n-th foreign
// character. A check names the first symbol it refuses, so a message naming a
// foreign character names the first.
std::string TypedTextToUtf8(std::string_view cp1251, const TTypedText& typed);

// A UTF-8 literal of the program's own texts as Windows-1251 bytes.
inline std::string Win(std::string_view utf8) { return Utf8ToCp1251(utf8); }

}  // namespace emu
