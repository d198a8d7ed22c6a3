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
#include "markov/report.h"

namespace emu {

TProgramFileSetup MarkovWindow::FileSetup() {
  TProgramFileSetup setup;
  setup.Extension = ".mar";
  setup.Filter = "Файлы MAR|*.mar";
  setup.SessionFile = kMarkovSessionFile;
  setup.Caption = "Нормальные алгоритмы Маркова";
  // The path follows the text directly, with no space between.
  setup.WriteFailedPrefix = "Неверное имя файла";
  setup.Flows = kMarkovFlows;
  return setup;
}

TProgramFileHooks MarkovWindow::FileHooks() {
  TProgramFileHooks hooks;
  hooks.Read = [this](const std::string& path) {
    TFileReadError error = TFileReadError::Damaged;
    const std::optional<TLoadedMarkovProgram> loaded = ReadMarkovFile(path, &error);
    algorithm_.OpenFailed = !loaded && error == TFileReadError::CannotOpen;
    if (!loaded) return ReadFailure(error);
    ResetToEmptyProgram();
    TSharedState& shared = Shared();
    ApplyMarkovProgram(algorithm_, shared.Status, shared.CommentLines, shared.ProgramFileName, *loaded, path);
    SetMemoLines(*notesMemo_, LoadedNoteLines(shared.CommentLines));
    notesMemo_->setReadOnly(true);
    return TProgramRead::Read;
  };
  hooks.BuildFile = [this] { return BuildMarkovFile(algorithm_.Program, Shared().CommentLines); };
  hooks.BuildReport = [this] {
    const TSharedState& shared = Shared();
    return BuildMarkovReport(algorithm_.Program, shared.ProgramFileName, shared.CommentLines);
  };
  hooks.IsEmpty = [this] { return IsProgramEmpty(algorithm_.Program); };
  hooks.Modified = [this]() -> bool& { return algorithm_.Modified; };
  // Nothing on the screen shows whether the program is saved.
  hooks.AfterSave = [] {};
  hooks.IsInputOpen = [this] { return IsInputOpen(); };
  hooks.CancelInput = [this] { OnCancel(); };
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
    algorithm_.Modified = false;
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
  if (Shared().Status.Running) algorithm_.Run.StopRequested = true;
  CloseConfirmed = true;
  EndApplication(0);
}

}  // namespace emu
