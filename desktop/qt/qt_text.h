// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between the core's Windows-1251 text and Qt's strings, done once
// where text meets a widget.
#pragma once

#include <QString>
#include <string>

namespace emu {

QString ToQ(const std::string& cp1251);
// A character that Windows-1251 lacks becomes '?'.
std::string FromQ(const QString& text);
// UTF-8 std::string (paths, dialog texts) to and from QString.
QString Utf8ToQ(const std::string& utf8);
std::string QToUtf8(const QString& text);

// The text with a word joiner (U+2060) at every place a line may break that
// does not follow a space: a memo wraps it at spaces only, never inside a
// token such as "(8,1)->" or "'-->'" (a token longer than a line still breaks).
QString BreakAtSpacesOnly(const QString& text);

// A named text of the core's tables (TCommonText, TTuringText, TMarkovText).
template <class Id>
QString QText(Id id) {
  return QString::fromUtf8(Utf8Text(id));
}

}  // namespace emu
