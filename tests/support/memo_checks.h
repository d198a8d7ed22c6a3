// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of what a memo shows: where its wrapped lines break, and whether a
// line shows only in part.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextLayout>

#include <vector>

namespace emu::test {

// The wrapped lines that end neither after a space nor at their paragraph's
// end: each such line's text (empty when the memo wraps at spaces only).
inline std::vector<QString> LinesBrokenInsideTokens(const QPlainTextEdit& memo) {
  std::vector<QString> found;
  QTextDocument* document = memo.document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const int end = line.textStart() + line.textLength();
      if (end > 0 && !text[end - 1].isSpace()) found.push_back(text.mid(line.textStart(), line.textLength()));
    }
  }
  return found;
}

// The memo's view holds whole lines: scrolled to its top and to its end, no
// line shows only in part at the bottom. Returns the pixels shown of such a
// line, 0 when there is none.
inline int PartLineShown(QPlainTextEdit& memo) {
  const int height = memo.viewport()->height();
  QTextDocument* document = memo.document();
  for (int value : {memo.verticalScrollBar()->minimum(), memo.verticalScrollBar()->maximum()}) {
    memo.verticalScrollBar()->setValue(value);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      document->documentLayout()->blockBoundingRect(block);  // lays the block out
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        QTextCursor at(block);
        at.setPosition(block.position() + layout->lineAt(i).textStart());
        const QRect line = memo.cursorRect(at);
        if (line.top() >= 0 && line.top() < height && line.bottom() >= height) return height - line.top();
      }
    }
  }
  return 0;
}

}  // namespace emu::test
