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
#include "common/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/qt_text.h"
#include "turing/inputs.h"
#include "turing/tm02.h"

namespace emu {

// Empty text gives no lines. A single empty part left by a final newline is dropped, so "a\nb\n"
// gives {"a","b"} and "\n" gives one empty line.
std::vector<std::string> TForm2::MemoLines() const {
  const QString text = Memo1->toPlainText();
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  QStringList parts = text.split('\n');
  if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
  for (const QString& part : parts) lines.push_back(FromQ(part));
  return lines;
}

// The lines are joined without a final newline, so MemoLines reads back the same list unless its
// last line is empty.
void TForm2::SetMemoLines(const std::vector<std::string>& lines) {
  QStringList parts;
  for (const std::string& line : lines) parts << ToQ(line);
  Memo1->setPlainText(parts.join('\n'));
}

// Starts an in-place input whose kind is kept in inputKind_ until EndInput: 4 edits the comment
// memo, 2 the initial word, and any other kind uses the line edit beside Label1. Kind 1 fills it
// with the alphabet, while kind 3 starts it empty. Menus and tool buttons stay disabled until
// EndInput.
void TForm2::BeginInput(int kind) {
  inputKind_ = kind;
  const int W = metrics_.ScreenW, H = metrics_.ScreenH;
  if (kind == 4) {
    // With an empty memo, RedrawAll runs while the memo holds one line, so the window is drawn as
    // for a memo with text. The memo is emptied again before editing starts.
    if (MemoLines().empty()) {
      SetMemoLines({" "});
      RedrawAll();
      SetMemoLines({});
    }
    Memo1->setReadOnly(false);
    Button1->setGeometry(Round(W / 1.45), Label4->y() - Div(H, 200), Div(W, 12), Round(1.1 * Label4->height()));
  } else {
    QLabel* caption = kind == 2 ? Label2 : Label1;
    (kind == 2 ? Image2 : Image1)->hide();
    std::string text;
    // The alphabet's first character is left out of the edited text, so the user only sees the
    // symbols after it.
    if (kind == 1) text = machine_.Program.Alphabet.substr(1);
    if (kind == 2) text = machine_.Tape.InitialWord;
    Edit1->setText(ToQ(text));
    // The edit sits a twentieth of the screen width right of the caption's right edge, on the
    // caption's row and 1.25 times its height.
    Edit1->setGeometry((kind == 2 ? label2Right_ : label1Right_) + Div(W, 20), caption->y(), Div(W, 3),
                       Round(1.25 * caption->height()));
    Edit1->show();
    Button1->setGeometry(Edit1->x() + Edit1->width() + Div(W, 50), Edit1->y(), Div(W, 12), Edit1->height());
  }
  // Button2 copies Button1's size and sits just to its right, whichever branch placed Button1.
  Button2->setGeometry(Button1->x() + Button1->width() + Div(W, 60), Button1->y(), Button1->width(),
                       Button1->height());
  Button1->show();
  Button2->show();
  SetToolButtonsEnabled(false, false, false);
  SetCommandStates(false, false, false);
  if (kind == 4)
    Memo1->setFocus();
  else
    Edit1->setFocus();
}

// Label1 is not in the re-shown list, so it keeps whatever visibility it had. The memo drops to
// 0.95 of the screen height when it is empty and sits at 0.68 otherwise.
void TForm2::EndInput() {
  const int kind = inputKind_;
  Button1->hide();
  Button2->hide();
  Edit1->hide();
  SetCommandStates(true, true, true);
  for (QWidget* w : std::initializer_list<QWidget*>{Image1, Label2, Label3, Image2, Image3}) w->show();
  Memo1->move(Memo1->x(), Round(metrics_.ScreenH * (MemoLines().empty() ? 0.95 : 0.68)));
  if (kind == 4) RedrawAll();
  SetToolButtonsEnabled(true, true, true);
}

// CheckAlphabetText may rewrite the text, and the edit shows the rewritten text even when it is
// refused. Its message is CP1251 and is converted before display.
bool TForm2::CheckAlphabet() {
  std::string text = FromQ(Edit1->text());
  const std::optional<std::string> error = CheckAlphabetText(text);
  Edit1->setText(ToQ(text));
  if (error) {
    CurrentDialogs().Message(Cp1251ToUtf8(*error), TMsgKind::Error, TButtons::Ok);
    return false;
  }
  ApplyAlphabet(machine_, text);
  return true;
}

bool TForm2::CheckWord() {
  std::string word = FromQ(Edit1->text());
  const std::optional<std::string> error = CheckWordText(machine_.Program, word);
  Edit1->setText(ToQ(word));
  if (error) {
    CurrentDialogs().Message(Cp1251ToUtf8(*error), TMsgKind::Error, TButtons::Ok);
    return false;
  }
  // Accepted is set only for a word that passed the check.
  Shared().Status.Accepted = true;
  ApplyWord(machine_, word);
  return true;
}

void TForm2::Button1Click() {
  TSharedState& shared = Shared();
  switch (inputKind_) {
    case 1:
    // Kind 3 checks the alphabet like kind 1, then also starts a new program.
    case 3: {
      // A refused value keeps the input open with the focus back in the edit.
      if (!CheckAlphabet()) {
        Edit1->setFocus();
        return;
      }
      const int kind = inputKind_;
      EndInput();
      if (kind == 3) {
        // The accepted alphabet is saved before ResetProgram and written back after it, with
        // SymbolCount set to its length: a four-character alphabet gives 4.
        const std::string alphabet = machine_.Program.Alphabet;
        ResetProgram(machine_, shared.Status, shared.CommentLines, shared.ProgramFileName);
        shared.Task.TestCount = 0;
        SetMemoLines(RestoreComments(shared.CommentLines));
        machine_.Program.Alphabet = alphabet;
        machine_.Program.SymbolCount = static_cast<int>(alphabet.size());
      }
      machine_.Modified = true;
      RedrawAll();
      return;
    }
    case 2:
      if (!CheckWord()) {
        Edit1->setFocus();
        return;
      }
      EndInput();
      RedrawAll();
      return;
    case 4: {
      std::vector<std::string> lines = MemoLines();
      // CommitComments may change the lines, so the memo is refilled with what was committed.
      CommitComments(lines, shared.CommentLines);
      SetMemoLines(lines);
      EndInput();
      Memo1->setReadOnly(true);
      machine_.Modified = true;
      RedrawAll();
      return;
    }
    default: return;
  }
}

// Cancelling the comment input refills the memo from the stored comment lines, which drops the
// typed edits. Other kinds apply nothing.
void TForm2::Button2Click() {
  if (inputKind_ == 4) {
    SetMemoLines(RestoreComments(Shared().CommentLines));
    Memo1->setReadOnly(true);
  }
  RedrawAll();
  EndInput();
}

}  // namespace emu
