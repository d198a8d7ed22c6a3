// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state both emulator windows share: execution status, working screen size,
// the current program's file name and comment lines, help selectors and the
// report-file choice. The windows hold the one instance (Shared()); core
// routines take the parts they need as parameters.
#pragma once

#include <array>
#include <string>

#include "exercises/task_file.h"

namespace emu {

// Limits both emulators share.
inline constexpr int CommentLength = 40;   // a state comment or a rule field
inline constexpr int MaxCommentLines = 9;  // note lines kept with a program
inline constexpr int StepLimit = 500;      // most steps in one run

struct TRunStatus {
  bool Running = false;       // execution mode
  bool Halted = false;        // stopped normally
  bool Overflow = false;      // Turing: head left the tape; Markov: word too long
  bool StepLimitHit = false;  // 500 steps
  bool StopNoAsk = false;     // the next stop request needs no confirmation (Esc)
  int StepCount = 0;          // steps since execution mode began
  int TopRow = 1;             // first table row or rule shown
  bool Testing = false;       // the window shows or runs test results
  bool Accepted = false;      // the last modal editor or input accepted its changes
};

// Scrolls a list of visibleRows rows (TopRow first) so that row (1-based; 0 is
// none) is shown: from below it becomes the last row, from above the first.
// Returns true when TopRow changed.
inline bool BringIntoView(int row, TRunStatus& status, int visibleRows) {
  if (row < 1) return false;
  if (row >= status.TopRow + visibleRows) {
    status.TopRow = row - visibleRows + 1;
    return true;
  }
  if (row < status.TopRow) {
    status.TopRow = row;
    return true;
  }
  return false;
}

// Comment lines of the current program: entries 1..10 (entry 0 unused). At most
// nine lines, followed by the terminator "  " (two spaces).
using TCommentLines = std::array<std::string, 11>;
inline const std::string kCommentTerminator = "  ";

struct TScreenSize {
  int ScreenW = 0;
  int ScreenH = 0;
  int BaseFontSize = 0;  // ScreenH div 53
};

struct TSharedState {
  TRunStatus Status;
  TScreenSize Screen;
  std::string ProgramFileName;  // full path (UTF-8 on this platform); empty for a new program
  TCommentLines CommentLines;
  bool HelpShown = true;
  int HelpMode = 0;
  std::string ReportFileName;  // UTF-8 path
  int ReportChoice = 0;        // 0 none, 1 replace, 2 append, 3 cancel
  TTaskSuite Task;             // the chosen task and its tests
  std::array<int, MaxTaskNumber + 1> TaskNumbers{};  // task number of list line p (1..999), 0 none
  std::string TaskBaseName;    // "007": the chosen task file without its extension
};

}  // namespace emu
