// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every checker command shares, whoever calls it (the command line or
// the web page): files as named bytes, the exit statuses, the answer's shape
// with its one-line refusals, and the one reading of program and task files
// from their bytes, with the windows' checks and texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "analysis/tested_program.h"
#include "common/shared_state.h"
#include "exercises/task_file.h"
#include "markov/model.h"
#include "turing/model.h"

namespace emu {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the command ran but the program failed
inline constexpr int kExitError = 2;   // bad usage, or a file unread, damaged or refused

// How the caller fared reading a file. A file that was not read is reported
// where the command would read it, so that its refusal keeps its place among
// the others (a program's name is judged before its absence, a task's after
// the program).
enum class TFileRead { Read, Missing, NotAFile, Unreadable };

// A file given to a command: its name stands where the checker writes a path.
struct TNamedBytes {
  std::string Name;
  std::string Bytes;
  TFileRead Read = TFileRead::Read;
};

// Why a command refused, for a caller that tells the cases apart.
enum class TRefusal { None, FileName, Unread, Damaged, Kinds, Word, TooLong, NoProgram, Task, Alphabet, Other };

// What a command printed (UTF-8, but for report's Windows-1251 bytes) and its
// exit status; a refusal is one line on Err with status 2.
struct TCheckerResult {
  std::string Out;
  std::string Err;
  int Status = kExitOk;
  TRefusal Refusal = TRefusal::None;
  // Err as the teacher's page shows it, every line in the page's words (the
  // interface language's: Russian unless another is chosen); empty when Err is
  // empty.
  std::string RussianErr;

  TCheckerResult() = default;
  TCheckerResult(std::string out, std::string err, int status, TRefusal refusal = TRefusal::None,
                 std::string russianErr = "")
      : Out(std::move(out)), Err(std::move(err)), Status(status), Refusal(refusal), RussianErr(std::move(russianErr)) {}
};

// A refusal as a command returns it; Russian is the line in the page's words
// (the interface language's) where the checker's line is plain English, else
// empty.
struct TRefused {
  TRefusal Kind = TRefusal::Other;
  std::string Line;
  std::string Russian;

  TRefused() = default;
  TRefused(TRefusal kind, std::string line, std::string russian = "")
      : Kind(kind), Line(std::move(line)), Russian(std::move(russian)) {}
  const std::string& RussianLine() const { return Russian.empty() ? Line : Russian; }
};
TCheckerResult RefusedResult(const TRefused& refused);

// A program file as its window holds it once read; Kind says which of the
// two emulators is set.
struct TProgramFile {
  TFileKind Kind = TFileKind::Unknown;
  TTuringMachine Machine;
  TMarkovAlgorithm Algorithm;
  TRunStatus Status;
  TCommentLines Comments;
};

// A program file read as the open command reads it: its kind by the name's
// extension and the open dialog's name rule, unless the caller knows the
// emulator (the page's own program, whatever its name), then the bytes.
// Nothing, with the refusal, when the name, the reading or the bytes fail.
std::optional<TProgramFile> LoadProgramFile(const TNamedBytes& file, std::optional<TFileKind> emulator,
                                            TRefused& refused);
std::unique_ptr<TTestedProgram> TestedProgramOf(TProgramFile&& file);

// The program of a command that has a task: the task's kind by its name, then
// the program read and of the task's emulator. Nothing, with the refusal,
// where the checker refuses.
std::unique_ptr<TTestedProgram> LoadProgramForTask(const TNamedBytes& program, const TNamedBytes& task,
                                                   std::optional<TFileKind> emulator, TRefused& refused);

// The task's kind by its name (the emulator when the caller knows it), or
// nothing, with the refusal.
std::optional<TFileKind> TaskKindOf(const TNamedBytes& task, std::optional<TFileKind> emulator, TRefused& refused);

// The draw of alternatives and order from the seed; without one the clock
// decides, as in the windows.
std::mt19937 DrawOf(const std::optional<uint64_t>& seed);

// A task read as the windows read it, with the draw given, or nothing, with
// the refusal naming the file and the line.
bool LoadTaskSuite(const TNamedBytes& task, bool turing, std::mt19937& random, TTaskSuite& suite, TRefused& refused);

// A task file inspected without a draw; a file not read is one that cannot be opened.
TTaskFileInfo InspectTask(const TNamedBytes& task, bool turing);

// A task inspected for a program, as lint and mutants read it (the task is
// not read for an empty program), or nothing, with the refusal test would give.
std::optional<TTaskFileInfo> InspectTaskFor(const TTestedProgram& program, const TNamedBytes& task, bool turing,
                                            TRefused& refused);

// A CSV field as RFC 4180 wants it: quoted when it holds a comma, a quote, CR
// or LF, with its quotes doubled.
std::string CsvField(const std::string& field);

}  // namespace emu
