// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's file commands: new, open, save, save as, the text
// report, exit with its save question, and the state file read at the first
// activation, through the file commands both emulator windows share.
#include <QPlainTextEdit>

#include "common/text_utils.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/markov/markov_window.h"
#include "markov/program_file.h"
#include "markov/texts.h"

namespace emu {

TProgramFileSetup MarkovWindow::FileSetup() {
  TProgramFileSetup setup;
  setup.Extension = ".mar";
  setup.Filter = [] { return std::string(Utf8Text(TMarkovText::FileFilter)); };
  setup.SessionFile = kMarkovSessionFile;
  // The path follows the text directly, with no space between.
  setup.WriteFailedPrefix = [] { return std::string(Utf8Text(TCommonText::MarkovWriteFailedPrefix)); };
  setup.Flows = kMarkovFlows;
  return setup;
}

TProgramFileHooks MarkovWindow::FileHooks() {
  TProgramFileHooks hooks;
  hooks.Read = [this](const std::string& path) {
    TFileReadError error = TFileReadError::Damaged;
    const std::optional<TLoadedMarkovProgram> loaded = ReadMarkovFile(path, &error);
    session_.Algorithm().OpenFailed = !loaded && error == TFileReadError::CannotOpen;
    if (!loaded) return ReadFailure(error);
    ResetToEmptyProgram();
    session_.Load(*loaded, path);
    SetMemoLines(*notesMemo_, LoadedNoteLines(Shared().CommentLines));
    notesMemo_->setReadOnly(true);
    return TProgramRead::Read;
  };
  hooks.BuildFile = [this] { return session_.FileBytes(); };
  hooks.BuildReport = [this] { return session_.ReportBytes(); };
  hooks.IsEmpty = [this] { return session_.IsEmpty(); };
  hooks.Modified = [this]() -> bool& { return session_.Algorithm().Modified; };
  // Nothing on the screen shows whether the program is saved.
  hooks.AfterSave = [] {};
  hooks.IsInputOpen = [this] { return IsInputOpen(); };
  hooks.CancelInput = [this] { OnCancel(); };
  hooks.ShowCaption = [this](const std::string& path) { ShowTitle(TMarkovText::CaptionFiles, path); };
  return hooks;
}

void MarkovWindow::OnNew() {
  if (!files_.StartNew()) return;
  ResetToEmptyProgram();
  RedrawAll();
  Shared().Task.TestCount = 0;
}

void MarkovWindow::OnOpen() {
  if (!files_.AskToSave()) return;
  ClearMainView();
  if (files_.Open()) {
    Shared().Status.TopRow = 1;
    session_.MarkSaved();
  }
  RedrawAll();
  Shared().Task.TestCount = 0;
}

void MarkovWindow::OnSave() { files_.Save(); }

void MarkovWindow::OnSaveAs() { files_.SaveAs(); }

void MarkovWindow::OnSaveReport() { files_.SaveReport(); }

// A run in progress (the window closed between its steps) is asked to stop
// before the application ends.
void MarkovWindow::OnExit() {
  if (!files_.ConfirmExit()) return;
  if (session_.Running()) session_.RequestStop();
  CloseConfirmed = true;
  EndApplication(0);
}

}  // namespace emu
