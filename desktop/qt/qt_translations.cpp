// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading Qt's translations from the folder Qt was installed with.
#include "desktop/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "common/language.h"

namespace emu {

namespace {

QPointer<QTranslator>& Installed() {
  static QPointer<QTranslator> translator;
  return translator;
}

}  // namespace

bool InstallQtTranslations(QCoreApplication& app, const std::string& language) {
  QPointer<QTranslator>& installed = Installed();
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  const bool russian = language == kRussian;
  // The locale goes with the texts, so the dialogs' dates and sizes read the same way.
  QLocale::setDefault(russian ? QLocale(QLocale::Russian, QLocale::Russia)
                              : QLocale(QString::fromStdString(language)));
  if (!russian) return true;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  installed = translator;
  return true;
}

}  // namespace emu
