// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start language, the language switch and its remembered choice.
#include "desktop/shared/ui_language.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "common/language.h"
#include "common/program_files.h"
#include "desktop/qt/qt_translations.h"

namespace emu {

namespace {

bool IsLanguage(const std::string& code) {
  const std::vector<std::string> languages = Languages();
  return std::find(languages.begin(), languages.end(), code) != languages.end();
}

}  // namespace

std::string StartLanguage(const std::string& localeName) {
  if (const std::optional<std::string> bytes = ReadFileBytes(kLanguageFile)) {
    std::string code = *bytes;
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r' || code.back() == ' ')) code.pop_back();
    if (IsLanguage(code)) return code;
  }
  return LanguageOfLocale(localeName);
}

std::string NextLanguage() {
  const std::vector<std::string> languages = Languages();
  const auto current = std::find(languages.begin(), languages.end(), Language());
  if (current == languages.end() || current + 1 == languages.end()) return languages.front();
  return *(current + 1);
}

bool SwitchLanguage(const std::string& language) {
  if (!SetLanguage(language)) return false;
  WriteFileBytes(kLanguageFile, language);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) InstallQtTranslations(*app, language);
  // Every window: the ones hidden now show the new texts when they come back.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* follower = dynamic_cast<LanguageFollower*>(window)) follower->Retranslate();
  return true;
}

}  // namespace emu
