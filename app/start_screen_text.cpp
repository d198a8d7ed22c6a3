// Reading the start screen's setting lines.
#include "app/start_screen_text.h"

#include <fstream>
#include <sstream>

#include "platform/cp1251.h"

namespace emu {

// Text that is not valid UTF-8 is taken as Windows-1251 and converted, and a UTF-8 byte order mark
// is then dropped. The first four lines fill the result, each losing a trailing '\r', so "A\r\nB"
// gives "A", "B" and two empty strings. Any further lines are ignored.
std::array<std::string, 4> ParseStartScreenText(const std::string& bytes) {
  std::string text = IsValidUtf8(bytes) ? bytes : Cp1251ToUtf8(bytes);
  static const std::string kBom = "\xEF\xBB\xBF";
  if (text.compare(0, kBom.size(), kBom) == 0) text.erase(0, kBom.size());

  std::array<std::string, 4> lines;
  std::size_t start = 0;
  for (auto& line : lines) {
    if (start >= text.size()) break;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
  }
  return lines;
}

std::array<std::string, 4> ReadStartScreenText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A missing or unreadable file yields four empty lines.
  if (!file) return {};
  std::stringstream bytes;
  bytes << file.rdbuf();
  return ParseStartScreenText(bytes.str());
}

}  // namespace emu
