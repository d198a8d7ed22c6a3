// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// QString <-> Windows-1251 through our own codec.
#include "desktop/qt/qt_text.h"

#include <QTextBoundaryFinder>

#include "platform/cp1251.h"

namespace emu {

// Goes through UTF-8: the Windows-1251 bytes become UTF-8, which QString::fromStdString then
// decodes.
QString ToQ(const std::string& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

// Goes the other way: the QString is encoded as UTF-8, then converted to Windows-1251.
std::string FromQ(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

QString Utf8ToQ(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string QToUtf8(const QString& text) { return text.toStdString(); }

QString BreakAtSpacesOnly(const QString& text) {
  static const QChar kWordJoiner(0x2060);
  QString out;
  // Leaves room for the joiners, about one per eight characters, so most texts need no second
  // allocation.
  out.reserve(text.size() + text.size() / 8);
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype from = 0;
  // A boundary at 0 or at the text's end gets no joiner, and -1 from the finder also ends the
  // loop.
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
    // A break after a space stays: in "ab cd" the boundary at 3 follows the space, so nothing is
    // inserted there.
    if (text[at - 1].isSpace()) continue;
    out += QStringView(text).mid(from, at - from);
    out += kWordJoiner;
    from = at;
  }
  out += QStringView(text).mid(from);
  return out;
}

}  // namespace emu
