// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own Russian texts for its standard dialogs and buttons ("Отмена" for
// "Cancel", the labels of the open and save dialogs).
#pragma once

class QCoreApplication;

namespace emu {

// Installs Qt's Russian translations (qtbase_ru.qm in Qt's translations folder)
// into the application; false when they cannot be loaded, and the standard
// dialogs then stay English.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace emu
