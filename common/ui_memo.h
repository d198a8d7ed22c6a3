// Moving lines between a memo widget and the core's Windows-1251 lines, and the
// comment memo's commit and restore.
#pragma once

#include <string>
#include <vector>

#include "common/shared_state.h"

class QPlainTextEdit;

namespace emu {

// The memo's lines as Windows-1251; an empty memo has no lines.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

// The comment edit confirmed: the memo's lines normalised into comments and
// shown again. The caller makes the memo read-only and marks the change.
void CommitComments(QPlainTextEdit& memo, TCommentLines& comments);

// The comment edit cancelled: the memo shows the stored lines, read-only.
void RestoreComments(QPlainTextEdit& memo, const TCommentLines& comments);

}  // namespace emu
