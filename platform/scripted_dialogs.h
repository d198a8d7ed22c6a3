// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialogs that never block: every message is recorded and answered from a queue
// of prepared answers (or the closing answer when the queue is empty).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace emu {

struct TRecordedMessage {
  std::string Text;
  TMsgKind Kind;
  TButtons Buttons;
};

class ScriptedDialogs : public Dialogs {
 public:
  TAnswer Message(const std::string& text, TMsgKind kind, TButtons buttons) override;
  std::optional<std::string> OpenFile(const TFileDialogSpec& request) override;
  std::optional<std::string> SaveFile(const TFileDialogSpec& request) override;

  std::vector<TRecordedMessage> Messages;
  std::vector<TFileDialogSpec> FileDialogs;
  std::deque<TAnswer> Answers;                      // for Message
  std::deque<std::optional<std::string>> Files;     // for OpenFile and SaveFile

  const std::string& LastText() const;
  void Reset();
};

}  // namespace emu
