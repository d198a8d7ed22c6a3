// Moving lines between a memo widget and the core's Windows-1251 lines.
#pragma once

#include <string>
#include <vector>

class QPlainTextEdit;

namespace emu {

// The memo's lines as Windows-1251: an empty memo has no lines, and the empty
// line after a final line break is not a line of its own.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

}  // namespace emu
