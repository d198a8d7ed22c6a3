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
#include "turing/report.h"
#include "desktop/turing/turing_window.h"

namespace emu {

TProgramFileSetup TuringWindow::FileSetup() {
  TProgramFileSetup setup;
  setup.Extension = ".trn";
  setup.Filter = "Файлы TRN|*.trn";
  setup.SessionFile = kTuringSessionFile;
  setup.Caption = "Машины Тьюринга";
  setup.WriteFailedPrefix = "Неверное имя файла ";
  setup.Flows = kTuringFlows;
  return setup;
}

TProgramFileHooks TuringWindow::FileHooks() {
  TProgramFileHooks hooks;
  hooks.Read = [this](const std::string& path) {
    TFileReadError error = TFileReadError::Damaged;
    const std::optional<TLoadedTuringProgram> loaded = ReadTuringFile(path, &error);
    if (!loaded) return ReadFailure(error);
    TSharedState& shared = Shared();
    ApplyTuringProgram(machine_, shared.Status, shared.CommentLines, shared.ProgramFileName, *loaded, path);
    SetMemoLines(*notesMemo_, LoadedNoteLines(shared.CommentLines));
    notesMemo_->setReadOnly(true);
    return TProgramRead::Read;
  };
  hooks.BuildFile = [this] { return BuildTuringFile(machine_, Shared().CommentLines); };
  hooks.BuildReport = [this] {
    const TSharedState& shared = Shared();
    return BuildTuringReport(machine_.Program, shared.ProgramFileName, shared.CommentLines,
                             static_cast<int>(MemoLines(*notesMemo_).size()));
  };
  hooks.IsEmpty = [this] { return IsProgramEmpty(machine_.Program); };
  hooks.Modified = [this]() -> bool& { return machine_.Modified; };
  hooks.AfterSave = [this] { RedrawAll(); };
  hooks.IsInputOpen = [this] { return IsInputOpen(); };
  hooks.CancelInput = [this] { OnCancel(); };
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
  if (files_.Open()) {
    TSharedState& shared = Shared();
    shared.Task.TestCount = 0;
    shared.Status.TopRow = 1;
    machine_.Modified = false;
  }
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
