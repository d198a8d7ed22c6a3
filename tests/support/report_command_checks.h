// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of the text report command both emulator windows share: an existing
// file replaced, appended to or left alone as chosen in the overwrite/append
// window, and names that do not end in ".txt" refused.
#pragma once

#include <functional>
#include <string>

#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace emu::test {

// The window's report command in its test: the working folder, the modal
// forms (the overwrite/append window must be installed), the scripted
// dialogs and the trigger of "Записать в текстовый файл".
struct TReportCommand {
  const ScopedWorkDir& Dir;
  ScopedModal& Modal;
  ScriptedDialogs& Dialogs;
  std::function<void()> Run;
};

// An existing report file, chosen again once for each way out of the
// overwrite/append window (replace, append, cancel, its close box): the window
// names the file, which ends up as report, as its old text followed by
// report, or as it was.
void ExpectOverwriteChoicesHonoured(const TReportCommand& command, const std::string& report);

// Names whose first ".txt" does not end them (a capital ".TXT" too) get
// "Неверное имя файла." and no file.
void ExpectNamesWithoutTxtRefused(const TReportCommand& command);

// A name typed without an extension gets the dialog's default ".txt".
void ExpectBareNameGetsTxt(const TReportCommand& command, const std::string& report);

// A report that cannot be written (its folder is gone) gets the window's
// write-failure message with the name, never silence.
void ExpectUnwritableReportSaid(const TReportCommand& command, const std::string& writeFailedPrefix);

}  // namespace emu::test
