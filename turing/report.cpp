// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text report of a Turing program.
#include "turing/report.h"

#include <algorithm>
#include <vector>

#include "common/program_files.h"
#include "common/report_common.h"
#include "common/text_utils.h"

namespace emu {

namespace {

// The grid's vertical bar, written as the single byte 0xA6 (code 166) in the Windows-1251 report,
// so that every bar takes one column.
constexpr char kBar = static_cast<char>(0xA6);

// Every cell is exactly seven characters wide, so the columns line up. An empty cell is seven
// spaces. Otherwise the cell is a space, the symbol and the move, then "!" and three spaces for
// next state 0, or "q" and the state padded to two digits. For example, 'a', 'R', 12 gives " aRq12
// " and 'a', 'R', 3 gives " aRq3  ".
std::string ReportCell(const TTuringCell& cell) {
  if (cell.IsEmpty()) return std::string(7, ' ');
  std::string text{' ', cell.Symbol, cell.Move};
  if (cell.Next == 0) return text + "!   ";
  return text + "q" + std::to_string(cell.Next) + (cell.Next <= 9 ? "  " : " ");
}

}  // namespace

// One pass over all states finds both the longest comment and the last state with a cell or a
// comment. Here last stays 1 when nothing is used, so row q1 is always drawn. Each row is a
// 7-character state column, 8 per symbol (the cell and its bar) and longest+3 for the comment
// column. For example, s = 3 and longest = 10 give 7 + 24 + 13 = 44.
std::string BuildTuringReport(const TTuringProgram& program, const std::string& programFileName,
                              const TCommentLines& comments, int commentLineCount) {
  const int s = program.SymbolCount;
  int longest = 0;
  int last = 1;
  for (int q = 1; q <= StateCount; ++q) {
    const int length = static_cast<int>(program.StateComments[q].size());
    longest = std::max(longest, length);
    bool used = length > 0;
    for (int c = 1; c <= s && !used; ++c) used = !program.Table[q][c].IsEmpty();
    if (used) last = q;
  }
  const int width = 7 + 8 * s + (longest > 0 ? longest + 3 : 0);
  const std::string rule = std::string(width, '-') + kFileLineEnd;

  std::vector<std::string> commentLines;
  // Notes are 1-based; only the first commentLineCount of them go into the header, and never more
  // than MaxCommentLines.
  for (int i = 1; i <= std::min(commentLineCount, MaxCommentLines); ++i) commentLines.push_back(comments[i]);
  std::string out = BuildReportHeader(2, programFileName, commentLines);

  out += rule;
  out += kBar + std::string(5, ' ') + kBar;
  // Column c shows Alphabet[c-1], so the first column is the alphabet's leading blank symbol. Each
  // symbol is centred as three spaces, the symbol and three spaces, matching the seven-character
  // cells.
  for (int c = 1; c <= s; ++c) out += std::string(3, ' ') + program.Alphabet[c - 1] + std::string(3, ' ') + kBar;
  if (longest > 0) out += std::string(longest + 2, ' ') + kBar;
  out += kFileLineEnd;
  out += rule;

  for (int q = 1; q <= last; ++q) {
    // The state label fills five characters: " q", the number, then two spaces after one digit or
    // one space after two.
    out += kBar + std::string(" q") + std::to_string(q) + (q <= 9 ? "  " : " ") + kBar;
    for (int c = 1; c <= s; ++c) out += ReportCell(program.Table[q][c]) + kBar;
    // Comments are padded to the longest one, so the final bar lines up on every row.
    if (longest > 0) out += " " + PadRight(program.StateComments[q], longest) + " " + kBar;
    out += kFileLineEnd;
  }
  out += rule;
  return out;
}

}  // namespace emu
