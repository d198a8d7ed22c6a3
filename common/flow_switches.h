// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the flows both emulator windows share (task testing, opening a
// program, the state file) act differently in each: the switches, with both
// windows' values side by side. Each window keeps the way it has always worked
// for its users.
#pragma once

namespace emu {

struct TFlowSwitches {
  // Markov forgets the chosen task when the list opens (F7 there asks again); Turing when another is clicked.
  bool ChoiceForgetsTask;
  // A task unreadable at a rerun: Markov goes back to the program; Turing's empty table shows the task is gone.
  bool UnreadableTaskEndsTesting;
  // The state file's path ends with a line end in turing.res but not in markov.res, as each has always been.
  bool SessionLineEnd;
  // Opening attempts per read: Markov tries again, as another program may hold the file for a moment.
  int OpenAttempts;
  // Reads per open command while the file will not open: Markov waits longer still; Turing reads once.
  int OpenReads;
};

//                                          forgets  ends   line end  attempts  reads
inline constexpr TFlowSwitches kTuringFlows{false,   false, true,     1,        1};
inline constexpr TFlowSwitches kMarkovFlows{true,    true,  false,    5,        100};

}  // namespace emu
