// The Turing window's file commands: new, open, save, save as, the text
// report, exit with its save question, and the state file read at start-up.
#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QString>
#include <filesystem>
#include <fstream>

#include "common/overwrite_dialog.h"
#include "common/text_utils.h"
#include "common/ui_memo.h"
#include "common/ui_messages.h"
#include "common/ui_shared.h"
#include "platform/cp1251.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "turing/program_file.h"
#include "turing/report.h"
#include "turing/turing_window.h"

namespace emu {

namespace {

const char* const kSaveQuestion = "Текущая программа не записана на диск. Записать?";
const char* const kBadName = "Неверное имя файла.";
const char* const kNoSavingReference =
    "Нельзя сохранять на диске эталонный пример. Вы можете записать его "
    "под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";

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

// True when the first ".txt" in name ends it.
bool EndsWithFirstTxt(const std::string& name) {
  const auto pos = name.find(".txt");
  return pos != std::string::npos && pos + 4 == name.size();
}

TFileDialogSpec FileDialog(const char* utf8Title, const char* utf8Filter, const char* ext,
                           const std::string& initialDir, bool mustExist) {
  TFileDialogSpec request;
  request.Title = utf8Title;
  request.Filter = utf8Filter;
  request.DefaultExt = ext;
  request.InitialDir = initialDir;
  request.FileMustExist = mustExist;
  return request;
}

}  // namespace

std::string TuringWindow::CurrentDirectoryPath() {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string() : dir.string();
}

void TuringWindow::ReadStateFile() { LoadTuringProgram(false); }

// The file is read whole before the machine is touched, so a damaged file
// leaves the program, its notes and its unsaved-changes flag as they were.
bool TuringWindow::LoadTuringProgram(bool fromCurrentName) {
  TSharedState& shared = Shared();
  std::string name;
  if (fromCurrentName) {
    name = shared.ProgramFileName;
  } else {
    const std::optional<std::string> session = ReadTuringSession();
    if (!session) return false;
    name = *session;
  }
  const std::optional<TLoadedTuringProgram> loaded = ReadTuringFile(name);
  if (!loaded) {
    if (fromCurrentName) {
      ShowError("Файл " + name + " поврежден.");
    } else {
      shared.ProgramFileName.clear();
      DeleteTuringSession();
    }
    return false;
  }
  ApplyTuringProgram(machine_, shared.Status, shared.CommentLines, shared.ProgramFileName, *loaded, name);
  SetMemoLines(*notesMemo_, LoadedNoteLines(shared.CommentLines));
  notesMemo_->setReadOnly(true);
  WriteTuringSession(shared.ProgramFileName);
  setWindowTitle(QString::fromUtf8("Машины Тьюринга - ") + Utf8ToQ(shared.ProgramFileName));
  return true;
}

bool TuringWindow::SaveTuringProgram() {
  TSharedState& shared = Shared();
  const std::string bytes = BuildTuringFile(machine_, shared.CommentLines);
  if (!SaveBytesAtomically(shared.ProgramFileName, bytes)) {
    ShowError("Неверное имя файла " + shared.ProgramFileName + ".");
    return false;
  }
  setWindowTitle(QString::fromUtf8("Машины Тьюринга - ") + Utf8ToQ(shared.ProgramFileName));
  machine_.Modified = false;
  WriteTuringSession(shared.ProgramFileName);
  RedrawAll();
  return true;
}

bool TuringWindow::ChooseTuringOpenName() {
  const std::optional<std::string> chosen =
      CurrentDialogs().OpenFile(FileDialog("Открыть существующий файл", "Файлы TRN|*.trn", "trn", initialDir_, true));
  if (!chosen) return false;
  if (!IsTuringOpenName(*chosen)) {
    ShowError(kBadName);
    return false;
  }
  Shared().ProgramFileName = *chosen;
  return true;
}

bool TuringWindow::ChooseTuringSaveName() {
  const std::optional<std::string> chosen =
      CurrentDialogs().SaveFile(FileDialog("Сохранить файл как", "Файлы TRN|*.trn", "trn", initialDir_, false));
  if (!chosen) return false;
  const TSaveName name = CompleteTuringSaveName(*chosen);
  if (name.Error) {
    ShowError(Cp1251ToUtf8(*name.Error));
    return false;
  }
  if (FileExists(name.Name) && CurrentDialogs().Message("Файл " + name.Name + " уже существует. Заменить?",
                                                        TMsgKind::Warning, TButtons::YesNo) != TAnswer::Yes)
    return false;
  Shared().ProgramFileName = name.Name;
  return true;
}

bool TuringWindow::RefuseSavingReference(const std::string& name) {
  if (!IsReferenceExample(name)) return false;
  ShowError(kNoSavingReference);
  return true;
}

// A reference example is never written over, not even from a save question:
// the user names the program first, or answers No.
bool TuringWindow::SaveForQuestion() {
  const std::string& name = Shared().ProgramFileName;
  if (name.empty()) {
    if (!ChooseTuringSaveName()) return false;
  } else if (RefuseSavingReference(name)) {
    return false;
  }
  return SaveTuringProgram();
}

bool TuringWindow::AskToSave(const std::string& utf8Question) {
  if (!machine_.Modified || IsProgramEmpty(machine_.Program)) return true;
  switch (CurrentDialogs().Message(utf8Question, TMsgKind::Warning, TButtons::YesNoCancel)) {
    case TAnswer::No: return true;
    case TAnswer::Yes: return SaveForQuestion();
    default: return false;
  }
}

void TuringWindow::OnNew() {
  if (!AskToSave(kSaveQuestion)) return;
  setWindowTitle(QString::fromUtf8("Машины Тьюринга"));
  Shared().Task.TestCount = 0;
  HideMachine();
  BeginInput(3);
  // The machine is hidden, but the new alphabet is typed beside its caption.
  alphabetLabel_->show();
}

void TuringWindow::OnOpen() {
  if (!AskToSave(kSaveQuestion)) return;
  TSharedState& shared = Shared();
  HideMachine();
  const std::string previousName = shared.ProgramFileName;
  if (ChooseTuringOpenName() && LoadTuringProgram(true)) {
    shared.Task.TestCount = 0;
    shared.Status.TopRow = 1;
    machine_.Modified = false;
  } else {
    shared.ProgramFileName = previousName;
  }
  RedrawAll();
}

void TuringWindow::OnSave() {
  if (IsProgramEmpty(machine_.Program)) return;
  const std::string& name = Shared().ProgramFileName;
  if (RefuseSavingReference(name)) return;
  if (name.empty() && !ChooseTuringSaveName()) return;
  SaveTuringProgram();
}

void TuringWindow::OnSaveAs() {
  if (IsProgramEmpty(machine_.Program)) return;
  if (ChooseTuringSaveName() && SaveTuringProgram()) machine_.Modified = false;
}

// The text report. Write errors are not reported: the report is a copy of what
// the window shows, and the program itself is not at stake.
void TuringWindow::OnSaveReport() {
  TSharedState& shared = Shared();
  shared.ReportFileName.clear();
  const std::optional<std::string> chosen =
      CurrentDialogs().SaveFile(FileDialog("Сохранить файл как", "Файлы txt|*.txt", "txt", initialDir_, false));
  if (!chosen) return;
  shared.ReportFileName = *chosen;
  if (!EndsWithFirstTxt(shared.ReportFileName)) {
    ShowError(kBadName);
    return;
  }
  bool append = false;
  if (std::ifstream(shared.ReportFileName, std::ios::binary)) {
    shared.ReportChoice = 0;
    if (TheOverwriteDialog != nullptr) ShowModal(*TheOverwriteDialog);
    if (shared.ReportChoice != 1 && shared.ReportChoice != 2) return;
    append = shared.ReportChoice == 2;
  }
  const std::string report = BuildTuringReport(machine_.Program, shared.ProgramFileName, shared.CommentLines,
                                               static_cast<int>(MemoLines(*notesMemo_).size()));
  std::ofstream out(shared.ReportFileName, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (out) out.write(report.data(), static_cast<std::streamsize>(report.size()));
}

void TuringWindow::OnExit() {
  if (machine_.Modified && !IsProgramEmpty(machine_.Program)) {
    const TAnswer answer = CurrentDialogs().Message(kSaveQuestion, TMsgKind::Warning, TButtons::YesNoCancel);
    if (answer != TAnswer::Yes && answer != TAnswer::No) {
      if (IsInputOpen()) OnCancel();
      return;
    }
    if (answer == TAnswer::Yes) {
      if (IsInputOpen()) OnCancel();
      if (!SaveForQuestion()) return;
    }
  }
  CloseConfirmed = true;
  EndApplication(0);
}

}  // namespace emu
