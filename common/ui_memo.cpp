// Memo lines to and from the core.
#include "common/ui_memo.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "platform/qt_text.h"

namespace emu {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  const QString text = memo.toPlainText();
  if (text.isEmpty()) return lines;
  QStringList parts = text.split('\n');
  // The trailing empty part is dropped only when there is more than one part, so "a\nb\n" gives
  // two lines and "\n" gives one empty line.
  if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
  for (const QString& part : parts) lines.push_back(FromQ(part));
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList parts;
  for (const std::string& line : lines) parts << ToQ(line);
  // Joining adds no final line break, and an empty vector leaves the memo empty.
  memo.setPlainText(parts.join('\n'));
}

}  // namespace emu
