// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's in-place inputs: the initial word, with its length
// check, and the notes.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/text_utils.h"
#include "desktop/shared/ui_input_buttons.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/markov/markov_window.h"
#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"

namespace emu {

// Unlike the notes, the word opens for editing with no reference-example refusal checked first.
void MarkovWindow::OnEditWord() { BeginInput(TInputKind::Word); }

void MarkovWindow::OnEditNotes() {
  // When the refusal is shown, no input opens and the notes stay read-only.
  if (RefuseEditingReference()) return;
  BeginInput(TInputKind::Notes);
}

void MarkovWindow::BeginInput(TInputKind kind) {
  // OnAccept and OnCancel read inputKind_ to choose which control to store or restore, so it is
  // set before anything else here.
  inputKind_ = kind;
  const int LW = metrics_.ScreenW, LH = metrics_.ScreenH;
  if (kind == TInputKind::Word) {
    // The word being edited is the initial word.
    session_.RestoreWord();
    // The drawn word is hidden so that the editable line takes its place.
    wordPicture_->hide();
    wordEdit_->setText(ToQ(session_.CurrentWord()));
    wordEdit_->setReadOnly(false);
    // The edit widens to about half the window while typing, e.g. a window 780 wide gives 400;
    // EndInput puts back controls_.WordEdit.Width.
    wordEdit_->resize(Round(windowW_ / 1.95), wordEdit_->height());
    wordEdit_->show();
    // The buttons sit just right of the edit, a gap of LW/105 after it, on its top and with its
    // height.
    PlaceInputButtons(*acceptButton_, *cancelButton_, wordEdit_->x() + wordEdit_->width() + Div(LW, 105),
                      wordEdit_->y(), wordEdit_->height(), LW);
  } else {
    RedrawAsWithNotes();
    // For the notes the buttons go at two thirds of the screen width, raised LH/300 above the
    // notes label and 1.1 times its height.
    PlaceInputButtons(*acceptButton_, *cancelButton_, Round(LW / 1.5), notesLabel_->y() - Div(LH, 300),
                      Round(1.1 * notesLabel_->height()), LW);
    notesMemo_->setReadOnly(false);
  }
  if (kind == TInputKind::Notes)
    OpenInput(*notesMemo_);
  else
    OpenInput(*wordEdit_);
}

void MarkovWindow::EndInput() {
  CloseInput();
  rulesPicture_->show();
  titleLabel_->show();
  wordEdit_->resize(controls_.WordEdit.Width, wordEdit_->height());
  notesMemo_->move(notesMemo_->x(), NotesMemoTop(metrics_, !MemoHasLines()));
}

void MarkovWindow::OnAccept() {
  if (inputKind_ == TInputKind::Word) {
    std::string shown;
    // SetWord gives a refusal message or nothing, and fills shown with the text the edit displays
    // next, which is set in both cases.
    const std::optional<std::string> refusal = session_.SetWord(QToUtf8(wordEdit_->text()), &shown);
    wordEdit_->setText(Utf8ToQ(shown));
    // On a refusal the input stays open with the focus back in the edit, so the user can correct
    // the word.
    if (refusal) {
      ShowError(*refusal);
      wordEdit_->setFocus();
      return;
    }
    EndInput();
    RedrawWord();
  } else if (inputKind_ == TInputKind::Notes) {
    std::vector<std::string> lines;
    // Without this, the joiners would be stored as part of the notes; splitting on '\n' gives one
    // entry per memo line, and an empty memo gives one empty line.
    const QString typed = notesMemo_->toPlainText().remove(QChar(0x2060));  // the joiners of SetReadingText
    for (const QString& line : typed.split('\n')) lines.push_back(QToUtf8(line));
    std::vector<std::string> stored;
    if (const std::optional<std::string> refusal = session_.SetNotes(lines, &stored)) {
      ShowError(*refusal);
      notesMemo_->setFocus();
      return;
    }
    // The memo is refilled from what the session stored, which need not match what was typed.
    SetMemoLines(*notesMemo_, stored);
    notesMemo_->setReadOnly(true);
    RedrawAll();
    EndInput();
  }
}

void MarkovWindow::OnCancel() {
  if (inputKind_ == TInputKind::Notes) {
    RestoreNotes();
    RedrawAll();
  } else {
    // The word only changes on a successful accept, so the session's initial word is what the edit
    // showed before.
    wordEdit_->setText(ToQ(session_.InitialWord()));
    RedrawWord();
  }
  // Both kinds of input close the same way: pictures and title shown again, the edit and memo put
  // back in place.
  EndInput();
}

}  // namespace emu
