// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1251 <-> UTF-8 conversion with our own table of the upper half.
#include "platform/cp1251.h"

#include <array>

namespace emu {

namespace {

// Code points of the bytes 0x80..0xFF; 0x98 has no character and stands for U+0098.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when invalid.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp) {
  // The lead byte sets the length and the payload bits. `min` is the smallest code point that
  // length may carry, so overlong forms are refused: C0 80 decodes to 0, which is below 0x80.
  unsigned char c = static_cast<unsigned char>(text[i]);
  size_t len;
  char32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2; cp = c & 0x1F; min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3; cp = c & 0x0F; min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4; cp = c & 0x07; min = 0x10000;
  } else {
    // A continuation byte (10xxxxxx) cannot start a sequence, and neither can F8..FF.
    return 0;
  }
  // A sequence cut off by the end of the text is invalid.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    unsigned char d = static_cast<unsigned char>(text[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits. For E2 80 94, cp goes 0x2, then 0x80, then 0x2014.
    cp = (cp << 6) | (d & 0x3F);
  }
  // Code points beyond U+10FFFF and UTF-16 surrogate halves are refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

// One byte below 0x80, then two, three or four bytes. For U+0410, the output is 0xC0 | 0x10 = D0,
// then 0x80 | 0x10 = 90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t Cp1251ToUnicode(unsigned char byte) {
  // The lower half is ASCII and maps to itself.
  return byte < 0x80 ? byte : kUpperHalf[byte - 0x80];
}

char Cp1251FromUnicode(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  // А..я, the letters of nearly every text, lie in one run from 0xC0.
  if (code >= 0x410 && code <= 0x44F) return static_cast<char>(0xC0 + (code - 0x410));
  // Any other character is found by a linear search of the table, and its index gives the byte.
  // Because 0x98 is listed as U+0098, that byte round-trips.
  for (size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] == code) return static_cast<char>(0x80 + i);
  // A character absent from the table gives the same byte as a real '?'; ReadTypedText tells the
  // two apart.
  return '?';
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    size_t len = DecodeUtf8(utf8, i, cp);
    // Each undecodable byte becomes its own '?', and decoding resumes at the next byte.
    if (len == 0) {
      out += '?';
      ++i;
    } else {
      out += Cp1251FromUnicode(cp);
      i += len;
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    size_t len = DecodeUtf8(text, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// Each character with no Windows-1251 byte becomes kForeignSymbol in Bytes. Its own text goes to
// Foreign, in order, so TypedTextToUtf8 can put it back.
TTypedText ReadTypedText(std::string_view utf8) {
  TTypedText typed;
  typed.Bytes.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const size_t len = DecodeUtf8(utf8, i, cp);
    if (len == 0) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(utf8[i]);
      // An invalid byte is kept as its hex escape, so 0xFF becomes "\xFF".
      typed.Foreign.push_back(std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF]);
      typed.Bytes += kForeignSymbol;
      ++i;
      continue;
    }
    const char byte = Cp1251FromUnicode(cp);
    // Three kinds of character are kept aside. The first is one the table lacks (the byte comes
    // back '?' although the character was not '?'). The second is one whose byte is kForeignSymbol
    // itself, so it cannot pass for a placeholder. The third is the character kUnassignedCode.
    if ((byte == '?' && cp != '?') || byte == kForeignSymbol || cp == kUnassignedCode) {
      typed.Foreign.emplace_back(utf8.substr(i, len));
      typed.Bytes += kForeignSymbol;
    } else {
      typed.Bytes += byte;
    }
    i += len;
  }
  return typed;
}

// Each kForeignSymbol takes the next Foreign entry, so the marks in cp1251 must keep the order in
// which they were typed. Once the entries run out, any further marks convert as ordinary bytes.
std::string TypedTextToUtf8(std::string_view cp1251, const TTypedText& typed) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  size_t next = 0;
  for (char c : cp1251) {
    if (c == kForeignSymbol && next < typed.Foreign.size())
      out += typed.Foreign[next++];
    else
      AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace emu
