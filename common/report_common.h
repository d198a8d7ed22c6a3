// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the text reports of both emulators share: their beginning (the file
// name line and the program's comment lines between blank lines) and writing
// the report over a file or at its end.
#pragma once

#include <string>
#include <vector>

namespace emu {

// blankLinesBefore lines of one blank, " Файл " and the program's file name
// (UTF-8, converted; "Noname" when empty), a blank line, the comment lines, a
// blank line. Windows-1251, CR LF after every line.
std::string BuildReportHeader(int blankLinesBefore, const std::string& programFileName,
                              const std::vector<std::string>& commentLines);

// Writes a report to path (UTF-8), replacing the file or adding to its end.
// False when the file cannot be created or opened; later write errors are not
// reported, as the report is only a copy of what the window shows.
bool WriteReportFile(const std::string& path, const std::string& report, bool append);

}  // namespace emu
