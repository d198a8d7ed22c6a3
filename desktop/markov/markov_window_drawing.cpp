// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's redraw operations: the rule list with its title, the
// word, the notes memo and the transformation sequence in it, the views that
// replace the program, and the click scrolling of the rule list.
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "common/text_utils.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "markov/execution.h"
#include "desktop/markov/markov_window.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"

namespace emu {

void MarkovWindow::RedrawAll() {
  RedrawWord();
  RedrawRuleList();
  LayOutNotesMemo();
  // Any results view is left.
  taskTextLabel_->hide();
  resultsPicture_->hide();
  Shared().Status.Testing = false;
  if (Mode() == WindowMode::Results || Mode() == WindowMode::TestRun) SetMode(WindowMode::Idle);
  const std::string& name = Shared().ProgramFileName;
  ShowTitle(TMarkovText::Caption, name);
}

bool MarkovWindow::MemoHasLines() const { return !notesMemo_->document()->isEmpty(); }

// The sequence display keeps the memo's room even before the first piece of
// the log reaches it.
void MarkovWindow::LayOutRuleList() {
  ruleList_ = session_.RulesLayout(metrics_.ScreenW, metrics_.ScreenH, MemoHasLines() || sequenceShown_);
  rulesPicture_->move(ruleList_.Bounds.Left, ruleList_.Bounds.Top);
  rulesPicture_->SetPictureSize(ruleList_.Bounds.Width, ruleList_.Bounds.Height);
}

void MarkovWindow::RedrawRuleList() {
  LayOutRuleList();
  rulesPicture_->Draw(
      [&](Canvas& canvas) { session_.DrawRules(canvas, ruleList_, metrics_.ScreenW, metrics_.ScreenH, false); });
  rulesPicture_->show();
  titleLabel_->show();
  if (session_.Running())
    RedrawRuleRows();
  else
    RedrawTitle();
}

void MarkovWindow::RedrawRuleRows() {
  rulesPicture_->Draw(
      [&](Canvas& canvas) { session_.DrawRules(canvas, ruleList_, metrics_.ScreenW, metrics_.ScreenH, true); });
  RedrawTitle();
}

void MarkovWindow::ClearRowHint() {
  session_.ClearHint();
  rowHintLabel_->hide();
}

void MarkovWindow::RedrawTitle() {
  const TTitle title = session_.Title(metrics_.ScreenW, metrics_.ScreenH);
  const QFont font = LabelFont(title.FontSize, title.Bold);
  if (titleLabel_->font() != font) titleLabel_->setFont(font);
  titleLabel_->setText(ToQ(title.Text));
  ShowRowHint(session_.Hint(), *titleLabel_);
}

void MarkovWindow::RedrawWord() {
  const TWordDisplayLayout layout = session_.WordLayout(metrics_.ScreenW, metrics_.ScreenH);
  wordLabel_->move(layout.CaptionLeft, wordLabel_->y());
  wordLabel_->show();
  wordEdit_->hide();
  wordPicture_->move(layout.Bounds.Left, layout.Bounds.Top);
  wordPicture_->SetPictureSize(layout.Bounds.Width, layout.Bounds.Height);
  wordPicture_->show();
  wordPicture_->Draw([&](Canvas& canvas) { session_.DrawWord(canvas, layout, metrics_.ScreenW, metrics_.ScreenH); });
  if (sequenceShown_) ShowLogInMemo();
}

void MarkovWindow::LayOutNotesMemo() {
  LayOutNotes(*notesLabel_, NotesMemoTop(metrics_, false), NotesMemoTop(metrics_, true));
}

void MarkovWindow::ShowSequenceInMemo() {
  sequenceShown_ = true;
  notesLabel_->hide();
  notesMemo_->setGeometry(notesMemo_->x(), SequenceMemoTop(metrics_), notesMemo_->width(),
                          WholeLinesHeight(*notesMemo_, MemoHeight(metrics_, true)));
  notesMemo_->clear();
  memoLogLength_ = 0;
  memoFollowValue_ = 0;
  memoShown_.invalidate();
  notesMemo_->show();
}

void MarkovWindow::ShowNotesInMemo() {
  sequenceShown_ = false;
  notesLabel_->show();
  SetMemoLines(*notesMemo_, RestoreComments(Shared().CommentLines));
  memoLogLength_ = 0;
  notesMemo_->resize(notesMemo_->width(), WholeLinesHeight(*notesMemo_, MemoHeight(metrics_, false)));
  LayOutNotesMemo();
}

// The log only grows between two steps, so the memo takes the new piece
// alone. Still the memo lays its one long line out again at every change:
// during a continuous run, which no eye follows step by step, it takes the
// log at most every 40 ms, and in full once the run has ended. The memo
// follows the newest step unless the user has scrolled it up (moved it from
// where it was last put); it wraps at spaces only (each piece " (n,r)-> word"
// starts with one).
void MarkovWindow::ShowLogInMemo() {
  constexpr int kContinuousInterval = 40;  // ms
  if (session_.Busy() && !session_.RunEnded() && memoShown_.isValid() && memoShown_.elapsed() < kContinuousInterval)
    return;
  memoShown_.start();
  QScrollBar& bar = *notesMemo_->verticalScrollBar();
  const bool follow = bar.value() >= bar.maximum() || bar.value() == memoFollowValue_;
  const std::string& log = session_.Log();
  const int size = static_cast<int>(log.size());
  QTextDocument* document = notesMemo_->document();
  if (memoLogLength_ > 0 && memoLogLength_ <= size && document->characterCount() - 1 == memoTextLength_) {
    if (memoLogLength_ < size) {
      QTextCursor end(document);
      end.movePosition(QTextCursor::End);
      const QString piece = BreakAtSpacesOnly(ToQ(log.substr(memoLogLength_)));
      end.insertText(piece);
      memoTextLength_ += static_cast<int>(piece.size());
    }
  } else {
    SetReadingText(*notesMemo_, {log});
    memoTextLength_ = document->characterCount() - 1;
  }
  memoLogLength_ = size;
  if (follow) bar.setValue(bar.maximum());
  memoFollowValue_ = follow ? bar.value() : -1;
}

void MarkovWindow::ClearMainView() {
  for (QWidget* w : std::initializer_list<QWidget*>{wordLabel_, titleLabel_, notesLabel_, rulesPicture_, wordEdit_,
                                                    wordPicture_, rowHintLabel_})
    w->hide();
  notesMemo_->move(notesMemo_->x(), ClearedViewMemoTop(metrics_));
}

int MarkovWindow::LayoutForTests(const std::string& taskText, int testCount) {
  for (QWidget* w : std::initializer_list<QWidget*>{titleLabel_, rulesPicture_, wordPicture_, notesMemo_, notesLabel_,
                                                    taskList_, wordLabel_, acceptButton_, rowHintLabel_})
    w->hide();
  const TResultsViewLayout layout = ResultsViewLayout(metrics_, wordPicture_->y() + wordPicture_->height(),
                                                      taskListLabel_->height(), testCount);
  taskListLabel_->move(taskListLabel_->x(), layout.TaskListCaptionTop);
  taskListLabel_->hide();
  ShowTaskText(*taskTextLabel_, taskText, Round(1.4 * metrics_.FontSize));
  taskTextLabel_->move(layout.TaskCaptionLeft, layout.TaskCaptionTop);
  taskTextLabel_->show();
  resultsPicture_->move(layout.Picture.Left, layout.Picture.Top);
  resultsPicture_->SetPictureSize(layout.Picture.Width, layout.Picture.Height);
  resultsPicture_->Draw([&](Canvas& canvas) { PrepareResultsView(canvas, layout.Picture, metrics_); });
  resultsPicture_->show();
  return layout.Rows;
}

// Not while the notes are typed.
void MarkovWindow::OnRulesClick(int, int y) {
  if (notesMemo_->isReadOnly() && session_.RulesClick(y, rulesPicture_->height(), ruleList_.Rows)) RedrawRuleList();
}

}  // namespace emu
