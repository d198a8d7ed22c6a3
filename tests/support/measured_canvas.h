// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A recording canvas that measures texts as the screen draws them: with Qt's
// metrics of the font asked for ("Verdana", which fontconfig answers with
// DejaVu Sans), so a test can check that every text fits its room.
#pragma once

#include <QFontMetrics>

#include "platform/cp1251.h"
#include "desktop/qt/qt_canvas.h"
#include "platform/recording_canvas.h"

namespace emu::test {

inline int MeasuredWidth(const TFontSpec& font, const std::string& cp1251Text) {
  return QFontMetrics(MakeQFont(font)).horizontalAdvance(QString::fromStdString(Cp1251ToUtf8(cp1251Text)));
}

class MeasuredCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  int TextWidth(const std::string& text) const override { return MeasuredWidth(Font(), text); }
};

}  // namespace emu::test
