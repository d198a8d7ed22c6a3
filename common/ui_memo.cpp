// Memo lines to and from the core.
#include "common/ui_memo.h"

#include <QPlainTextEdit>

#include "common/text_utils.h"
#include "platform/qt_text.h"

namespace emu {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  const QString text = memo.toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split('\n')) lines.push_back(FromQ(line));
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  memo.clear();
  for (const std::string& line : lines) memo.appendPlainText(ToQ(line));
}

void CommitComments(QPlainTextEdit& memo, TCommentLines& comments) {
  std::vector<std::string> lines = MemoLines(memo);
  const bool hadLines = !lines.empty();
  CommitComments(lines, comments);
  if (hadLines) SetMemoLines(memo, lines);
}

void RestoreComments(QPlainTextEdit& memo, const TCommentLines& comments) {
  SetMemoLines(memo, RestoreComments(comments));
  memo.setReadOnly(true);
}

}  // namespace emu
