// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's in-place inputs: the alphabet, the initial word and the
// comment lines, with their checks and messages.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include "common/text_utils.h"
#include "desktop/shared/ui_input_buttons.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"
#include "desktop/turing/turing_window.h"

namespace emu {

// Opens and closes the in-place inputs and applies what was typed through the session. BeginInput
// records inputKind_ and either unlocks the notes memo or puts the line edit over the alphabet or
// tape picture, with the accept and cancel buttons beside it. OnAccept dispatches on inputKind_
// and calls EndInput only after the session's check accepts the text, so a refused input stays
// open. EndInput shows the machine's widgets again and returns the memo to its resting position.
void TuringWindow::BeginInput(TInputKind kind) {
  inputKind_ = kind;
  const int W = metrics_.ScreenW, H = metrics_.ScreenH;
  if (kind == TInputKind::Notes) {
    // An empty memo first gets the window redrawn with room for notes, so the memo has a place to
    // be typed into.
    if (MemoLines(*notesMemo_).empty()) RedrawAsWithNotes();
    notesMemo_->setReadOnly(false);
    PlaceInputButtons(*acceptButton_, *cancelButton_, Round(W / 1.45), notesLabel_->y() - Div(H, 200),
                      Round(1.1 * notesLabel_->height()), W);
  } else {
    const bool word = kind == TInputKind::Word;
    QLabel* caption = word ? tapeLabel_ : alphabetLabel_;
    (word ? tapePicture_ : alphabetPicture_)->hide();
    std::string text;
    // NewAlphabet fills in neither text, so a new program starts from an empty field.
    if (kind == TInputKind::Alphabet) text = session_.Symbols();
    if (word) text = session_.InitialWord();
    inputEdit_->setText(ToQ(text));
    // The field starts W/20 right of its caption's right edge and is a third of the screen wide
    // and 1.25 times the caption's height.
    inputEdit_->setGeometry((word ? tapeLabelRight_ : alphabetLabelRight_) + Div(W, 20), caption->y(), Div(W, 3),
                            Round(1.25 * caption->height()));
    inputEdit_->show();
    PlaceInputButtonsAfter(*inputEdit_, *acceptButton_, *cancelButton_, W, ToolButton(1));
  }
  if (kind == TInputKind::Notes)
    OpenInput(*notesMemo_);
  else
    OpenInput(*inputEdit_);
}

void TuringWindow::EndInput() {
  // The kind is read before CloseInput, so the Notes check below sees the input that was open.
  const TInputKind kind = inputKind_;
  CloseInput();
  inputEdit_->hide();
  for (QWidget* w :
       std::initializer_list<QWidget*>{alphabetPicture_, tapeLabel_, statusLabel_, tapePicture_, programPicture_})
    w->show();
  // The memo rests at 68% of the screen height when it has lines and at 95% when it is empty.
  notesMemo_->move(notesMemo_->x(), Round(metrics_.ScreenH * (MemoLines(*notesMemo_).empty() ? 0.95 : 0.68)));
  if (kind == TInputKind::Notes) RedrawAll();
}

// The field shows the text as the check left it; a refusal keeps it open.
bool TuringWindow::AcceptTyped(std::optional<std::string> (TuringSession::*accept)(const std::string&,
                                                                                   std::string*)) {
  std::string shown;
  // The chosen session check gets the typed text and fills shown with the text to put back into
  // the field.
  const std::optional<std::string> refusal = (session_.*accept)(QToUtf8(inputEdit_->text()), &shown);
  inputEdit_->setText(Utf8ToQ(shown));
  if (!refusal) return true;
  ShowError(*refusal);
  inputEdit_->setFocus();
  return false;
}

void TuringWindow::OnAccept() {
  switch (inputKind_) {
    case TInputKind::Alphabet:
      if (!AcceptTyped(&TuringSession::SetAlphabet)) return;
      EndInput();
      RedrawAll();
      return;
    case TInputKind::NewAlphabet:
      if (!AcceptTyped(&TuringSession::NewProgram)) return;
      EndInput();
      // After a new program is accepted, the memo gets the comments restored from the shared
      // comment lines.
      SetMemoLines(*notesMemo_, RestoreComments(Shared().CommentLines));
      RedrawAll();
      return;
    case TInputKind::Word:
      if (!AcceptTyped(&TuringSession::SetWord)) return;
      EndInput();
      RedrawAll();
      return;
    case TInputKind::Notes:
      if (!StoreNotes()) return;
      EndInput();
      // Changed notes mark the machine as modified, so the file commands treat it as unsaved.
      session_.Machine().Modified = true;
      RedrawAll();
      return;
    case TInputKind::None: return;
  }
}

void TuringWindow::OnCancel() {
  // The notes are restored before the redraw, so the window shows them as they were before
  // editing.
  if (inputKind_ == TInputKind::Notes) RestoreNotes();
  RedrawAll();
  EndInput();
}

}  // namespace emu
