// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text report of a Markov program.
#include "markov/report.h"

#include <algorithm>

#include "common/program_files.h"
#include "common/report_common.h"
#include "common/text_utils.h"

namespace emu {

namespace {

// Right-aligned in three characters: "  1", " 12".
std::string SlotNumber(int slot) {
  // Pads to three characters by the digit count; for example, 7 gives "  7" and 50 gives " 50".
  // Slots stop at 50, so the count stays below three.
  const std::string number = std::to_string(slot);
  return std::string(3 - number.size(), ' ') + number;
}

bool HasNonBlank(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

}  // namespace

std::string BuildMarkovReport(const TMarkovProgram& program, const std::string& programFileName,
                              const TCommentLines& comments) {
  std::string out = BuildReportHeader(1, programFileName, LoadedNoteLines(comments));
  // The widths come from all 50 slots, free ones included. For example, a longest left part "abc"
  // gives a width of 4, so at least one space always follows the padded part.
  std::size_t longestLeft = 0;
  std::size_t longestRight = 0;
  for (int slot = 1; slot <= MaxRules; ++slot) {
    longestLeft = std::max(longestLeft, program.Rule(slot).LeftPart.size());
    longestRight = std::max(longestRight, program.Rule(slot).RightPart.size());
  }
  const int leftWidth = static_cast<int>(longestLeft) + 1;
  const int rightWidth = static_cast<int>(longestRight) + 1;
  for (int slot = 1; slot <= MaxRules; ++slot) {
    const TMarkovRule& rule = program.Rule(slot);
    // Both rule markers contain '-' and the free marker does not. So a free slot is skipped unless
    // it has a comment, and then it still gets a numbered line.
    if (rule.RuleType.find('-') == std::string::npos && rule.Comment.empty()) continue;
    out += SlotNumber(slot) + ")  " + PadRight(rule.LeftPart, leftWidth) + " " + rule.RuleType + " " +
           PadRight(rule.RightPart, rightWidth);
    // A comment made only of spaces adds nothing after the parts.
    if (HasNonBlank(rule.Comment)) out += "  | " + rule.Comment;
    out += kFileLineEnd;
  }
  // The report ends with a line holding a single space.
  return out + " " + kFileLineEnd;
}

}  // namespace emu
