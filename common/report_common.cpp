// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The beginning of the text reports of both emulators, and writing a report.
#include "common/report_common.h"

#include <fstream>

#include "common/program_files.h"
#include "common/texts.h"
#include "platform/cp1251.h"

namespace emu {

std::string BuildReportHeader(int blankLinesBefore, const std::string& programFileName,
                              const std::vector<std::string>& commentLines) {
  // A blank line here is one space followed by CR LF, not an empty line.
  const std::string blank = std::string(" ") + kFileLineEnd;
  std::string out;
  for (int i = 0; i < blankLinesBefore; ++i) out += blank;
  // Only the file name is converted from UTF-8 to Windows-1251; the comment lines are added as
  // given, and the name follows the label directly.
  out += Text(TCommonText::ReportFileLabel) +
         (programFileName.empty() ? std::string("Noname") : Utf8ToCp1251(programFileName)) +
         kFileLineEnd;
  out += blank;
  for (const std::string& line : commentLines) out += line + kFileLineEnd;
  return out + blank;
}

bool WriteReportFile(const std::string& path, const std::string& report, bool append) {
  // append adds to the end of an existing file, otherwise it is truncated; binary mode writes the
  // CR LF pairs exactly as built.
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (!out) return false;
  out.write(report.data(), static_cast<std::streamsize>(report.size()));
  return true;
}

}  // namespace emu
