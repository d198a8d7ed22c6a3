// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box, question and file dialog of the program goes through this
// interface: QtDialogs shows the real ones, ScriptedDialogs answers them in tests.
// Texts here are UTF-8: they are what the user reads.
#pragma once

#include <optional>
#include <string>

namespace emu {

enum class TMsgKind { Warning, Error, Information, Confirmation };
enum class TButtons { Ok, YesNo, YesNoCancel };
// Closing a box counts as Cancel, or No where there is no Cancel.
enum class TAnswer { Ok, Yes, No, Cancel };

struct TFileDialogSpec {
  std::string Title;
  std::string Filter;  // "Description|*.ext"
  std::string DefaultExt;  // without the dot
  std::string InitialDir;
  bool FileMustExist = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual TAnswer Message(const std::string& text, TMsgKind kind, TButtons buttons) = 0;
  // The chosen path, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> OpenFile(const TFileDialogSpec& request) = 0;
  virtual std::optional<std::string> SaveFile(const TFileDialogSpec& request) = 0;
};

// The dialogs the program uses now; set once at start-up (or by a test).
Dialogs& CurrentDialogs();
void SetCurrentDialogs(Dialogs* dialogs);

}  // namespace emu
