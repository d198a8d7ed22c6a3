// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real message boxes and file dialogs.
#pragma once

#include "platform/dialogs.h"

namespace emu {

class QtDialogs : public Dialogs {
 public:
  TAnswer Message(const std::string& text, TMsgKind kind, TButtons buttons) override;
  std::optional<std::string> OpenFile(const TFileDialogSpec& request) override;
  std::optional<std::string> SaveFile(const TFileDialogSpec& request) override;
};

// "Файлы TRN|*.trn" as a Qt name filter: "Файлы TRN (*.trn)".
std::string QtFilterOf(const std::string& filter);

}  // namespace emu
