// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's one reading of program and task files from their bytes, and
// the shape of its refusals.
#include "analysis/checker_loading.h"

#include <chrono>

#include "analysis/checker_text.h"
#include "common/program_files.h"
#include "markov/program_file.h"
#include "turing/program_file.h"

namespace emu {

namespace {

// Reads program and task bytes the way the windows do, in a fixed order of checks, and records the
// first failing check as a TRefused with an English line and an optional page-language line.
// LoadProgramFile is the single path into a TProgramFile; LoadProgramForTask adds the task's kind
// check before it, and TestedProgramOf wraps the result for test runs. Tasks are either drawn
// (LoadTaskSuite, with a generator from DrawOf) or inspected without a draw (InspectTask,
// InspectTaskFor). RefusedResult turns any refusal into the status-2 answer the commands return.
std::optional<TProgramFile> Refused(TRefused& refused, TRefusal kind, std::string line, std::string russian = "") {
  refused = {kind, std::move(line), std::move(russian)};
  return std::nullopt;
}

}  // namespace

TCheckerResult RefusedResult(const TRefused& refused) {
  // Err always ends in a newline, and RussianErr falls back to the English line when no
  // page-language line was given.
  return {"", refused.Line + "\n", kExitError, refused.Kind, refused.RussianLine() + "\n"};
}

// The order is the open command's: the name's kind, the file's presence, the
// dialog's name rule, then the reading and the bytes.
std::optional<TProgramFile> LoadProgramFile(const TNamedBytes& file, std::optional<TFileKind> emulator,
                                            TRefused& refused) {
  const std::string& name = file.Name;
  // An explicit emulator skips the name's kind. Otherwise an Unknown kind is refused before
  // anything else, even before a missing file.
  const TFileKind kind = emulator ? *emulator : ProgramKind(name);
  if (kind == TFileKind::Unknown) return Refused(refused, TRefusal::FileName, NotProgramFile(name), NotProgramFileRu(name));
  if (file.Read == TFileRead::Missing) return Refused(refused, TRefusal::Unread, name + ": no such file");
  if (file.Read == TFileRead::NotAFile)
    return Refused(refused, TRefusal::Unread, name + ": not a file (a folder, a device or a pipe)");
  // The name rule applies only when the kind came from the name.
  if (!emulator && !EndsWithFirst(name, kind == TFileKind::Turing ? ".trn" : ".mar"))
    return Refused(refused, TRefusal::FileName, BadFileName());
  // Any unread state not caught above (Unreadable) is refused here, after the name rule.
  if (file.Read != TFileRead::Read) return Refused(refused, TRefusal::Unread, UnreadableFile(name));
  // Oversized bytes are refused as damaged before any parsing.
  if (IsOversized(file.Bytes)) return Refused(refused, TRefusal::Damaged, DamagedFile(name));

  TProgramFile program;
  program.Kind = kind;
  std::string fileName;
  if (kind == TFileKind::Turing) {
    const auto loaded = ParseTuringFile(file.Bytes);
    if (!loaded) return Refused(refused, TRefusal::Damaged, DamagedFile(name));
    ApplyTuringProgram(program.Machine, program.Status, program.Comments, fileName, *loaded, name);
  } else {
    const auto loaded = ParseMarkovFile(file.Bytes);
    if (!loaded) return Refused(refused, TRefusal::Damaged, DamagedFile(name));
    ApplyMarkovProgram(program.Algorithm, program.Status, program.Comments, fileName, *loaded, name);
  }
  return program;
}

std::unique_ptr<TTestedProgram> TestedProgramOf(TProgramFile&& file) {
  // The machine or algorithm is moved out, so the TProgramFile is not to be used after this call.
  if (file.Kind == TFileKind::Turing) return MakeTestedProgram(std::move(file.Machine), file.Status);
  return MakeTestedProgram(std::move(file.Algorithm), file.Status);
}

std::optional<TFileKind> TaskKindOf(const TNamedBytes& task, std::optional<TFileKind> emulator, TRefused& refused) {
  const TFileKind kind = emulator ? *emulator : TaskKind(task.Name);
  if (kind != TFileKind::Unknown) return kind;
  refused = {TRefusal::FileName, NotTaskFile(task.Name), NotTaskFileRu(task.Name)};
  return std::nullopt;
}

std::unique_ptr<TTestedProgram> LoadProgramForTask(const TNamedBytes& program, const TNamedBytes& task,
                                                   std::optional<TFileKind> emulator, TRefused& refused) {
  // The task's kind is judged first, so a bad task name is refused before anything about the
  // program.
  const auto taskKind = TaskKindOf(task, emulator, refused);
  if (!taskKind) return nullptr;
  // With an explicit emulator, both files are taken as that kind and the program's name checks are
  // skipped.
  if (!emulator) {
    const TFileKind kind = ProgramKind(program.Name);
    if (kind == TFileKind::Unknown) {
      refused = {TRefusal::FileName, NotProgramFile(program.Name), NotProgramFileRu(program.Name)};
      return nullptr;
    }
    // A program whose name gives Turing, paired with a task whose name gives Markov, is refused
    // here as Kinds.
    if (kind != *taskKind) {
      refused = {TRefusal::Kinds, KindMismatch(program.Name, kind, *taskKind, task.Name),
                 KindMismatchRu(program.Name, kind, task.Name)};
      return nullptr;
    }
  }
  auto file = LoadProgramFile(program, emulator, refused);
  return file ? TestedProgramOf(std::move(*file)) : nullptr;
}

std::mt19937 DrawOf(const std::optional<uint64_t>& seed) {
  // Without a seed, the clock's tick count seeds the draw, so the draw differs from run to run.
  return SeededRandom(seed ? *seed
                           : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

bool LoadTaskSuite(const TNamedBytes& task, bool turing, std::mt19937& random, TTaskSuite& suite, TRefused& refused) {
  // The error starts as unreadable, so a file that was not read reports that reason; ParseTaskFile
  // overwrites it when it reads the bytes and fails.
  TTaskFileError error{0, kUnreadableFileReason};
  // The parse also fills suite.TaskAlphabet with the task's alphabet.
  if (task.Read == TFileRead::Read && ParseTaskFile(suite, task.Bytes, turing, suite.TaskAlphabet, random, &error))
    return true;
  // TestCount is zeroed so that a failed suite never looks like it has tests.
  suite.TestCount = 0;
  refused = {task.Read == TFileRead::Read ? TRefusal::Task : TRefusal::Unread, DescribeTaskFileError(task.Name, error),
             DescribeTaskFileErrorRu(task.Name, error)};
  return false;
}

TTaskFileInfo InspectTask(const TNamedBytes& task, bool turing) {
  if (task.Read == TFileRead::Read) return InspectTaskBytes(task.Bytes, turing);
  TTaskFileInfo info;
  info.Turing = turing;
  info.Error = TTaskFileError{0, kUnreadableFileReason};
  return info;
}

std::optional<TTaskFileInfo> InspectTaskFor(const TTestedProgram& program, const TNamedBytes& task, bool turing,
                                            TRefused& refused) {
  // For an empty program the task is not read; RefuseTaskFor then sees an empty info.
  TTaskFileInfo info = program.IsEmpty() ? TTaskFileInfo{} : InspectTask(task, turing);
  const auto refusal = RefuseTaskFor(program, info, task.Name);
  if (!refusal) return info;
  // The kind follows this order: empty program first, then a task error, then the alphabet.
  const TRefusal kind = program.IsEmpty() ? TRefusal::NoProgram : info.Error ? TRefusal::Task : TRefusal::Alphabet;
  // Only task errors carry a separate page-language line; the others fall back to Line.
  refused = {kind, *refusal, kind == TRefusal::Task ? DescribeTaskFileErrorRu(task.Name, *info.Error) : ""};
  return std::nullopt;
}

std::string CsvField(const std::string& field) {
  // A field with no comma, quote, CR or LF is returned unchanged; a"b becomes "a""b".
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace emu
