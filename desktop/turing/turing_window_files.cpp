// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's file commands: new, open, save, save as, the text
// report, exit with its save question, and the state file read at start-up,
// through the file commands both emulator windows share.
#include <QLabel>
#include <QPlainTextEdit>

#include "common/text_utils.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "turing/program_file.h"
#include "turing/texts.h"
#include "desktop/turing/turing_window.h"

namespace emu {

TProgramFileSetup TuringWindow::FileSetup() {
  TProgramFileSetup setup;
  setup.Extension = ".trn";
  setup.Filter = [] { return std::string(Utf8Text(TTuringText::FileFilter)); };
  setup.SessionFile = kTuringSessionFile;
  setup.WriteFailedPrefix = [] { return std::string(Utf8Text(TCommonText::WriteFailedPrefix)); };
  setup.Flows = kTuringFlows;
  return setup;
}

TProgramFileHooks TuringWindow::FileHooks() {
  TProgramFileHooks hooks;
  hooks.Read = [this](const std::string& path) {
    if (const std::optional<TFileReadError> error = session_.ReadFile(path)) return ReadFailure(*error);
    SetMemoLines(*notesMemo_, LoadedNoteLines(Shared().CommentLines));
    notesMemo_->setReadOnly(true);
    return TProgramRead::Read;
  };
  hooks.BuildFile = [this] { return session_.FileBytes(); };
  hooks.BuildReport = [this] { return session_.ReportBytes(static_cast<int>(MemoLines(*notesMemo_).size())); };
  hooks.IsEmpty = [this] { return session_.IsEmpty(); };
  hooks.Modified = [this]() -> bool& { return Machine().Modified; };
  hooks.AfterSave = [this] { RedrawAll(); };
  hooks.IsInputOpen = [this] { return IsInputOpen(); };
  hooks.CancelInput = [this] { OnCancel(); };
  hooks.ShowCaption = [this](const std::string& path) { ShowTitle(path); };
  return hooks;
}

void TuringWindow::OnNew() {
  if (!files_.StartNew()) return;
  Shared().Task.TestCount = 0;
  HideMachine();
  BeginInput(TInputKind::NewAlphabet);
  // The machine is hidden, but the new alphabet is typed beside its caption.
  alphabetLabel_->show();
}

void TuringWindow::OnOpen() {
  if (!files_.AskToSave()) return;
  HideMachine();
  files_.Open();
  RedrawAll();
}

void TuringWindow::OnSave() { files_.Save(); }

void TuringWindow::OnSaveAs() { files_.SaveAs(); }

void TuringWindow::OnSaveReport() { files_.SaveReport(); }

void TuringWindow::OnExit() {
  if (!files_.ConfirmExit()) return;
  CloseConfirmed = true;
  EndApplication(0);
}

}  // namespace emu
