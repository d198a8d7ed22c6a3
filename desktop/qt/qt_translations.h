// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts for its standard dialogs and buttons in the interface's
// language: Russian from Qt's translations ("Отмена" for "Cancel", the labels
// of the open and save dialogs), English built into Qt.
#pragma once

#include <string>

class QCoreApplication;

namespace emu {

// Puts Qt's texts and the default locale in language ("ru" or "en"),
// removing the Russian translations installed before when there are any.
// False when the Russian ones cannot be loaded: the standard dialogs then
// stay English.
bool InstallQtTranslations(QCoreApplication& app, const std::string& language = "ru");

}  // namespace emu
