// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the start screen's setting lines.
#include "common/start_screen_text.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "common/program_files.h"
#include "platform/cp1251.h"

namespace emu {

std::array<std::string, 4> ParseStartScreenText(const std::string& bytes) {
  // The whole file is either taken as UTF-8 or converted from Windows-1251, never a mix of the
  // two.
  std::string text = IsValidUtf8(bytes) ? bytes : Cp1251ToUtf8(bytes);
  static const std::string kBom = "\xEF\xBB\xBF";
  // The byte-order mark is looked for after any conversion. A text shorter than three bytes simply
  // fails the compare.
  if (text.compare(0, kBom.size(), kBom) == 0) text.erase(0, kBom.size());

  std::array<std::string, 4> lines;
  const std::vector<std::string> read = SplitFileLines(text);
  // Lines past the fourth are ignored, and missing lines stay empty.
  for (std::size_t i = 0; i < lines.size() && i < read.size(); ++i) lines[i] = read[i];
  return lines;
}

std::array<std::string, 4> ReadStartScreenText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives the same four empty lines as an empty file.
  if (!file) return {};
  std::stringstream bytes;
  bytes << file.rdbuf();
  return ParseStartScreenText(bytes.str());
}

}  // namespace emu
