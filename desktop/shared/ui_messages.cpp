// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The emulator windows' common message boxes.
#include "desktop/shared/ui_messages.h"

#include "platform/dialogs.h"

namespace emu {

void ShowError(const std::string& utf8Text) { CurrentDialogs().Message(utf8Text, TMsgKind::Error, TButtons::Ok); }

void ShowInformation(const std::string& utf8Text) {
  CurrentDialogs().Message(utf8Text, TMsgKind::Information, TButtons::Ok);
}

bool Confirm(const std::string& utf8Question) {
  return CurrentDialogs().Message(utf8Question, TMsgKind::Confirmation, TButtons::YesNo) == TAnswer::Yes;
}

}  // namespace emu
