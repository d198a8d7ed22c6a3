// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four setting lines of the start screen (institution, department, author,
// place and year), read from an optional file in the current directory.
#pragma once

#include <array>
#include <string>

namespace emu {

inline constexpr const char* kStartScreenFileName = "startscreen.txt";

// The lines in that order as UTF-8, for the labels only. The bytes are taken as
// UTF-8 when they are valid UTF-8 and as Windows-1251 otherwise; line ends CR LF,
// LF or CR; a leading byte-order mark is dropped; lines beyond the file are empty.
std::array<std::string, 4> ParseStartScreenText(const std::string& bytes);

// The file's lines, or four empty lines when it cannot be read.
std::array<std::string, 4> ReadStartScreenText(const std::string& path = kStartScreenFileName);

}  // namespace emu
