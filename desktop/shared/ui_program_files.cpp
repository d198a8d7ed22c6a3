// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file commands both emulator windows share, with their dialogs, name
// checks, messages and atomic writing.
#include "desktop/shared/ui_program_files.h"

#include <QSaveFile>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "desktop/shared/overwrite_dialog.h"
#include "common/program_files.h"
#include "common/report_common.h"
#include "common/text_utils.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/dialogs.h"
#include "desktop/qt/qt_form.h"
#include "desktop/qt/qt_text.h"
#include "common/texts.h"

namespace emu {

namespace {

// The bytes replace the file only once they are all written: a failed save
// leaves the old file as it was. The flush is checked here because a commit
// does not notice a write that failed in its buffer (a full disk, a file-size
// limit) and would put the cut file in place of the old one.
bool SaveBytesAtomically(const std::string& path, const std::string& bytes) {
  QSaveFile file(Utf8ToQ(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  // Without a commit the temporary file is thrown away.
  if (file.write(bytes.data(), size) != size || !file.flush() || file.error() != QFileDevice::NoError) return false;
  return file.commit();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::string CurrentDirectoryPath() {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string() : dir.string();
}

TFileDialogSpec FileDialog(const std::string& utf8Title, const std::string& utf8Filter,
                           const std::string& extension, const std::string& initialDir, bool mustExist) {
  TFileDialogSpec request;
  request.Title = utf8Title;
  request.Filter = utf8Filter;
  request.DefaultExt = extension.substr(1);
  request.InitialDir = initialDir;
  request.FileMustExist = mustExist;
  return request;
}

}  // namespace

ProgramFileCommands::ProgramFileCommands(QWidget& window, TProgramFileSetup setup, TProgramFileHooks hooks)
    : window_(window), setup_(std::move(setup)), hooks_(std::move(hooks)), initialDir_(CurrentDirectoryPath()) {}

void ProgramFileCommands::SetCaption(const std::string& programFileName) {
  hooks_.ShowCaption(programFileName);
}

void ProgramFileCommands::WriteSession(const std::string& programFileName) {
  WriteSessionFile(setup_.SessionFile, programFileName, setup_.Flows.SessionLineEnd);
}

// A file that cannot be opened may be held for a moment by another program:
// it is tried again before the read gives up.
TProgramRead ProgramFileCommands::ReadWithAttempts(const std::string& name) {
  TProgramRead result = TProgramRead::CannotOpen;
  for (int attempt = 0; attempt < setup_.Flows.OpenAttempts && result == TProgramRead::CannotOpen; ++attempt)
    result = hooks_.Read(name);
  return result;
}

// The window's program changes only when the whole file was sound: a damaged
// file leaves the program, its notes and its unsaved-changes flag as they were.
// The name is a copy: the read resets ProgramFileName, which it may come from.
bool ProgramFileCommands::Load(std::string name, bool byUser) {
  const int reads = byUser ? setup_.Flows.OpenReads : 1;
  TProgramRead result = TProgramRead::CannotOpen;
  for (int read = 0; read < reads && result == TProgramRead::CannotOpen; ++read) result = ReadWithAttempts(name);
  if (result == TProgramRead::Read) {
    WriteSession(name);
    SetCaption(name);
    return true;
  }
  if (!byUser) {
    Shared().ProgramFileName.clear();
    DeleteSessionFile(setup_.SessionFile);
  } else if (result == TProgramRead::Damaged) {
    ShowError(FillName(Utf8Text(TCommonText::FileDamaged), name));
  } else {
    // Both windows say so, once their attempts are spent: a file that will
    // not open is not a damaged one.
    ShowError(FillName(Utf8Text(TCommonText::FileUnreadable), name));
  }
  return false;
}

void ProgramFileCommands::ReadStateFile() {
  const std::optional<std::string> name = ReadSessionFile(setup_.SessionFile, setup_.Extension);
  if (name) Load(*name, false);
}

bool ProgramFileCommands::Write() {
  const std::string& name = Shared().ProgramFileName;
  if (!SaveBytesAtomically(name, hooks_.BuildFile())) {
    ShowError(setup_.WriteFailedPrefix() + name + ".");
    return false;
  }
  SetCaption(name);
  hooks_.Modified() = false;
  WriteSession(name);
  hooks_.AfterSave();
  return true;
}

bool ProgramFileCommands::ChooseOpenName() {
  const std::optional<std::string> chosen = CurrentDialogs().OpenFile(
      FileDialog(Utf8Text(TCommonText::OpenFileTitle), setup_.Filter(), setup_.Extension, initialDir_, true));
  if (!chosen) return false;
  if (!IsOpenName(*chosen, setup_.Extension)) {
    ShowError(Utf8Text(TCommonText::BadFileName));
    return false;
  }
  Shared().ProgramFileName = *chosen;
  return true;
}

bool ProgramFileCommands::ChooseSaveName() {
  const std::optional<std::string> chosen = CurrentDialogs().SaveFile(
      FileDialog(Utf8Text(TCommonText::SaveFileTitle), setup_.Filter(), setup_.Extension, initialDir_, false));
  if (!chosen) return false;
  const TSaveName name = CompleteSaveName(*chosen, setup_.Extension);
  if (name.Error) {
    ShowError(Cp1251ToUtf8(*name.Error));
    return false;
  }
  if (FileExists(name.Name) && CurrentDialogs().Message(FillName(Utf8Text(TCommonText::ReplaceFileQuestion), name.Name),
                                                        TMsgKind::Warning, TButtons::YesNo) != TAnswer::Yes)
    return false;
  Shared().ProgramFileName = name.Name;
  return true;
}

bool ProgramFileCommands::RefuseSavingReference(const std::string& name) {
  if (!IsReferenceExample(name)) return false;
  ShowError(Utf8Text(TCommonText::NoSavingReference));
  return true;
}

// A reference example is never written over, not even from a save question:
// the user names the program first, or answers No.
bool ProgramFileCommands::SaveForQuestion() {
  const std::string& name = Shared().ProgramFileName;
  if (name.empty()) {
    if (!ChooseSaveName()) return false;
  } else if (RefuseSavingReference(name)) {
    return false;
  }
  return Write();
}

bool ProgramFileCommands::AskToSave(const std::string& utf8Question) {
  if (!hooks_.Modified() || hooks_.IsEmpty()) return true;
  switch (CurrentDialogs().Message(utf8Question, TMsgKind::Warning, TButtons::YesNoCancel)) {
    case TAnswer::No: return true;
    case TAnswer::Yes: return SaveForQuestion();
    default: return false;
  }
}

bool ProgramFileCommands::StartNew() {
  if (!AskToSave()) return false;
  SetCaption("");
  return true;
}

bool ProgramFileCommands::Open() {
  std::string& name = Shared().ProgramFileName;
  const std::string previousName = name;
  if (ChooseOpenName() && Load(name, true)) return true;
  name = previousName;
  return false;
}

void ProgramFileCommands::Save() {
  if (hooks_.IsEmpty()) return;
  const std::string& name = Shared().ProgramFileName;
  if (RefuseSavingReference(name)) return;
  if (name.empty() && !ChooseSaveName()) return;
  Write();
}

void ProgramFileCommands::SaveAs() {
  if (hooks_.IsEmpty()) return;
  if (ChooseSaveName()) Write();
}

// Write errors are not reported: the report is a copy of what the window
// shows, and the program itself is not at stake.
void ProgramFileCommands::SaveReport() {
  TSharedState& shared = Shared();
  shared.ReportFileName.clear();
  const std::optional<std::string> chosen = CurrentDialogs().SaveFile(FileDialog(
      Utf8Text(TCommonText::SaveFileTitle), Utf8Text(TCommonText::TextFileFilter), ".txt", initialDir_, false));
  if (!chosen) return;
  shared.ReportFileName = *chosen;
  // The dialog's default extension: a name typed without one gets ".txt".
  const size_t slash = shared.ReportFileName.find_last_of("/\\");
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  if (shared.ReportFileName.find('.', base) == std::string::npos) shared.ReportFileName += ".txt";
  if (!EndsWithFirst(shared.ReportFileName, ".txt")) {
    ShowError(Utf8Text(TCommonText::BadFileName));
    return;
  }
  bool append = false;
  if (std::ifstream(shared.ReportFileName, std::ios::binary)) {
    shared.ReportChoice = 0;
    MakeLaterWindows();
    if (TheOverwriteDialog != nullptr) ShowModal(*TheOverwriteDialog);
    if (shared.ReportChoice != 1 && shared.ReportChoice != 2) return;
    append = shared.ReportChoice == 2;
  }
  // A report that cannot be written is said so, as a program file is: the
  // student must not believe it was written.
  if (!WriteReportFile(shared.ReportFileName, hooks_.BuildReport(), append))
    ShowError(setup_.WriteFailedPrefix() + shared.ReportFileName + ".");
}

bool ProgramFileCommands::ConfirmExit() {
  if (!hooks_.Modified() || hooks_.IsEmpty()) return true;
  const TAnswer answer =
      CurrentDialogs().Message(Utf8Text(TCommonText::NotSavedQuestion), TMsgKind::Warning, TButtons::YesNoCancel);
  if (answer == TAnswer::No) return true;
  if (hooks_.IsInputOpen()) hooks_.CancelInput();
  return answer == TAnswer::Yes && SaveForQuestion();
}

}  // namespace emu
