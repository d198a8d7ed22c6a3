// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading program files for the checker, and the two emulators behind one
// interface for testing.
#include "cli/programs.h"

#include <filesystem>

#include "analysis/checker_text.h"
#include "common/program_files.h"
#include "markov/program_file.h"
#include "turing/program_file.h"

namespace emu::cli {

namespace {

// Only CannotOpen gets the unreadable-file text; every other read error is reported with the
// damaged-file text.
void RefuseUnread(const std::string& path, TFileReadError error, std::ostream& err) {
  err << (error == TFileReadError::CannotOpen ? UnreadableFile(path) : DamagedFile(path)) << "\n";
}

// The checks that come before reading: the file exists, and the open dialog
// would take its name (it ends with its first extension).
bool CheckProgramName(const std::string& path, const std::string& extension, std::ostream& err) {
  // The error_code overload keeps a failed lookup from throwing. The status it then returns fails
  // exists(), so such a path is reported as missing.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    err << path << ": no such file\n";
    return false;
  }
  // std::filesystem::status follows links, so a link to a regular file passes this check.
  if (!std::filesystem::is_regular_file(status)) {
    err << path << ": not a file (a folder, a device or a pipe)\n";
    return false;
  }
  // The name is checked last, so a missing path or a folder gets its own message rather than the
  // bad-name one.
  if (!EndsWithFirst(path, extension)) {
    err << BadFileName() << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Only Unknown writes a line on err; a known kind returns silently.
TFileKind CheckProgramKind(const std::string& path, std::ostream& err) {
  const TFileKind kind = ProgramKind(path);
  if (kind == TFileKind::Unknown) err << NotProgramFile(path) << "\n";
  return kind;
}

TFileKind CheckTaskKind(const std::string& path, std::ostream& err) {
  const TFileKind kind = TaskKind(path);
  if (kind == TFileKind::Unknown) err << NotTaskFile(path) << "\n";
  return kind;
}

std::optional<TLoadedMachine> LoadTuringProgram(const std::string& path, std::ostream& err) {
  // The name checks come before any read, so a missing or misnamed file never reaches
  // ReadTuringFile.
  if (!CheckProgramName(path, ".trn", err)) return std::nullopt;
  // The error is read only when the read fails, and then the reader has filled it.
  TFileReadError error{};
  const auto loaded = ReadTuringFile(path, &error);
  if (!loaded) {
    RefuseUnread(path, error, err);
    return std::nullopt;
  }
  TLoadedMachine result;
  // ApplyTuringProgram fills the four fields in place from the read file and its path, as the
  // window does when it opens one.
  ApplyTuringProgram(result.Machine, result.Status, result.Comments, result.FileName, *loaded, path);
  return result;
}

std::optional<TLoadedAlgorithm> LoadMarkovProgram(const std::string& path, std::ostream& err) {
  if (!CheckProgramName(path, ".mar", err)) return std::nullopt;
  TFileReadError error{};
  const auto loaded = ReadMarkovFile(path, &error);
  if (!loaded) {
    RefuseUnread(path, error, err);
    return std::nullopt;
  }
  TLoadedAlgorithm result;
  ApplyMarkovProgram(result.Algorithm, result.Status, result.Comments, result.FileName, *loaded, path);
  return result;
}

std::unique_ptr<TTestedProgram> LoadTestedProgram(const std::string& path, const std::string& taskPath,
                                                  std::ostream& err) {
  const TFileKind kind = CheckProgramKind(path, err);
  // An unknown program kind has already written its line, so no mismatch line is added.
  if (kind == TFileKind::Unknown) return nullptr;
  // The task's kind is taken without a message of its own. An unrecognised task name stays Unknown
  // and can never equal the program's known kind, so it comes out as a mismatch line.
  const TFileKind taskKind = TaskKind(taskPath);
  if (kind != taskKind) {
    err << KindMismatch(path, kind, taskKind, taskPath) << "\n";
    return nullptr;
  }
  // LoadProgram checks the kind again; it is known here, so that second check writes nothing.
  return LoadProgram(path, err);
}

std::unique_ptr<TTestedProgram> LoadProgram(const std::string& path, std::ostream& err) {
  const TFileKind kind = CheckProgramKind(path, err);
  if (kind == TFileKind::Unknown) return nullptr;
  // Any known kind other than Turing takes the Markov branch below.
  if (kind == TFileKind::Turing) {
    auto loaded = LoadTuringProgram(path, err);
    if (!loaded) return nullptr;
    // The machine is moved into the tested program, along with the status read beside it.
    return MakeTestedProgram(std::move(loaded->Machine), loaded->Status);
  }
  auto loaded = LoadMarkovProgram(path, err);
  if (!loaded) return nullptr;
  return MakeTestedProgram(std::move(loaded->Algorithm), loaded->Status);
}

}  // namespace emu::cli
