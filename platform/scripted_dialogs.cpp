// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The non-blocking dialogs of the tests.
#include "platform/scripted_dialogs.h"

namespace emu {

// The message is recorded before it is answered. A queued answer is returned whatever the buttons
// are, even one those buttons cannot give. With an empty queue the closing answer is returned: Ok,
// No for YesNo, Cancel for YesNoCancel.
TAnswer ScriptedDialogs::Message(const std::string& text, TMsgKind kind, TButtons buttons) {
  Messages.push_back({text, kind, buttons});
  if (!Answers.empty()) {
    TAnswer a = Answers.front();
    Answers.pop_front();
    return a;
  }
  switch (buttons) {
    case TButtons::Ok: return TAnswer::Ok;
    case TButtons::YesNo: return TAnswer::No;
    case TButtons::YesNoCancel: return TAnswer::Cancel;
  }
  return TAnswer::Cancel;
}

// Each request is recorded first. Both an empty queue and a queued nullopt answer as a cancelled
// dialog.
std::optional<std::string> ScriptedDialogs::OpenFile(const TFileDialogSpec& request) {
  FileDialogs.push_back(request);
  if (Files.empty()) return std::nullopt;
  auto f = Files.front();
  Files.pop_front();
  return f;
}

// SaveFile shares the record and the queue with OpenFile, so a test that uses both prepares their
// paths in call order.
std::optional<std::string> ScriptedDialogs::SaveFile(const TFileDialogSpec& request) {
  return OpenFile(request);
}

// The static empty string keeps the returned reference valid when nothing was shown.
const std::string& ScriptedDialogs::LastText() const {
  static const std::string empty;
  return Messages.empty() ? empty : Messages.back().Text;
}

void ScriptedDialogs::Reset() {
  Messages.clear();
  FileDialogs.clear();
  Answers.clear();
  Files.clear();
}

}  // namespace emu
