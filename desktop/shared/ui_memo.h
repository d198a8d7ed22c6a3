// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving lines between a memo widget and the core's Windows-1251 lines.
#pragma once

#include <string>
#include <vector>

class QPlainTextEdit;

namespace emu {

// The memo's lines as Windows-1251: an empty memo has no lines, and the empty
// line after a final line break is not a line of its own. The word joiners of
// SetReadingText are left out.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

// The memo's height: `height` or a little less, so that it shows whole lines
// of its font and never the top half of one.
int WholeLinesHeight(const QPlainTextEdit& memo, int height);

// Sets the memo's text for reading (the sequence, the help): it wraps at spaces only.
void SetReadingText(QPlainTextEdit& memo, const std::vector<std::string>& lines);

}  // namespace emu
