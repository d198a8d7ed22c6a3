// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of saving a program file when the write fails, shared by both
// emulator windows: a read-only folder, a folder removed since the program
// was read from it, a name taken by a folder, and the file-size limit reached
// part-way. Each leaves the old file byte for byte, the program unsaved, and
// says so with the window's write-failure message.
#pragma once

#include <functional>
#include <string>

#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace emu::test {

struct TSaveUnderFaults {
  const ScopedWorkDir& Dir;
  ScriptedDialogs& Dialogs;
  std::string Extension;          // ".trn"
  std::string WriteFailedPrefix;  // the message before the path and "."
  std::string Old;                // the file's bytes, which the window reads
  // A fresh window with the program read from the file named (relative to
  // the folder, written there before), then changed.
  std::function<void(const std::string& name)> OpenChanged;
  std::function<void()> Save;    // "Записать"
  std::function<void()> SaveAs;  // "Записать как"
  std::function<bool()> Modified;
};

void ExpectFailedSavesKeepTheOldFile(const TSaveUnderFaults& command);

}  // namespace emu::test
