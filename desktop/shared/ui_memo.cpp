// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memo lines to and from the core.
#include "desktop/shared/ui_memo.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "desktop/qt/qt_text.h"

namespace emu {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  QString text = memo.toPlainText();
  text.remove(QChar(0x2060));  // the joiners of SetReadingText
  if (text.isEmpty()) return lines;
  QStringList parts = text.split('\n');
  if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
  for (const QString& part : parts) lines.push_back(FromQ(part));
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList parts;
  for (const std::string& line : lines) parts << ToQ(line);
  memo.setPlainText(parts.join('\n'));
}

// A memo's first line stands one document margin below its top; the lines
// follow one line's height apart, as the memo's own layout measures it. The margin at the foot would show the top of
// the next line, so the view ends where a line ends.
int WholeLinesHeight(const QPlainTextEdit& memo, int height) {
  QTextLayout sample(QStringLiteral("Wq"), memo.font());
  sample.beginLayout();
  QTextLine first = sample.createLine();
  first.setLineWidth(1e6);
  const double line = first.height();
  sample.endLayout();
  if (line <= 0) return height;
  const double margin = memo.document()->documentMargin();
  const int frame = 2 * memo.frameWidth();
  const int lines = static_cast<int>((height - frame - margin) / line);
  if (lines < 1) return height;
  return frame + static_cast<int>(std::floor(margin + lines * line));
}

void SetReadingText(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList parts;
  for (const std::string& line : lines) parts << BreakAtSpacesOnly(ToQ(line));
  memo.setPlainText(parts.join('\n'));
}

}  // namespace emu
