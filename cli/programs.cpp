// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading program files for the checker, and the two emulators behind one
// interface for testing.
#include "cli/programs.h"

#include <filesystem>

#include "common/program_files.h"
#include "markov/execution.h"
#include "markov/program_file.h"
#include "platform/cp1251.h"
#include "turing/execution.h"
#include "turing/program_file.h"

namespace emu::cli {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TFileKind KindOf(const std::string& path, const char* turing, const char* markov) {
  if (EndsWith(path, turing)) return TFileKind::Turing;
  if (EndsWith(path, markov)) return TFileKind::Markov;
  return TFileKind::Unknown;
}

void RefuseDamaged(const std::string& path, std::ostream& err) {
  err << Cp1251ToUtf8(Win("Файл ")) << path << Cp1251ToUtf8(Win(" поврежден.")) << "\n";
}

// The checks that come before reading: the file exists, and the open dialog
// would take its name (it ends with its first extension).
bool CheckProgramName(const std::string& path, const std::string& extension, std::ostream& err) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    err << path << ": no such file\n";
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    err << path << ": not a file (a folder, a device or a pipe)\n";
    return false;
  }
  if (!EndsWithFirst(path, extension)) {
    err << Cp1251ToUtf8(Win("Неверное имя файла.")) << "\n";
    return false;
  }
  return true;
}

class TuringTested : public TTestedProgram {
 public:
  explicit TuringTested(TLoadedMachine loaded) : loaded_(std::move(loaded)) {}
  bool IsEmpty() const override { return IsProgramEmpty(loaded_.Machine.Program); }
  // The alphabets must be the same, symbol for symbol and in order.
  std::optional<std::string> RefuseTask(const TTaskSuite& task) const override {
    const std::string programAlphabet = loaded_.Machine.Program.Alphabet.substr(1, 20);
    if (programAlphabet == task.TaskAlphabet) return std::nullopt;
    return Win("Алфавит символов теста (") + task.TaskAlphabet +
           Win(") не совпадает с алфавитом символов текущей программы (") + programAlphabet +
           Win("). Теcтиpoвание невозможнo.");
  }
  TTestRunResult RunTest(const std::string& initialWord) override {
    return RunTestWord(loaded_.Machine, loaded_.Status, initialWord);
  }
  std::vector<TLintFinding> Lint() const override { return LintTuringProgram(loaded_.Machine.Program); }
  std::vector<TLintFinding> LintTests(const std::vector<TLintTest>& tests, const std::string& taskName) override {
    return LintTuringTests(loaded_.Machine, loaded_.Status, tests, taskName);
  }
  TMutantReport Mutants(const std::vector<TLintTest>& tests, int length) const override {
    return TuringMutants(loaded_.Machine.Program, tests, length);
  }
  int LongestWord() const override { return MaxWordLength; }

 private:
  TLoadedMachine loaded_;
};

class MarkovTested : public TTestedProgram {
 public:
  // The rules are compacted before the tests, as the window does.
  explicit MarkovTested(TLoadedAlgorithm loaded) : loaded_(std::move(loaded)) {
    CompactRules(loaded_.Algorithm.Program);
  }
  bool IsEmpty() const override { return IsProgramEmpty(loaded_.Algorithm.Program); }
  // A Markov task has no alphabet to compare.
  std::optional<std::string> RefuseTask(const TTaskSuite&) const override { return std::nullopt; }
  TTestRunResult RunTest(const std::string& initialWord) override {
    return RunTestWord(loaded_.Algorithm, loaded_.Status, initialWord);
  }
  std::vector<TLintFinding> Lint() const override { return LintMarkovProgram(loaded_.Algorithm.Program); }
  std::vector<TLintFinding> LintTests(const std::vector<TLintTest>& tests, const std::string& taskName) override {
    return LintMarkovTests(loaded_.Algorithm, loaded_.Status, tests, taskName);
  }
  TMutantReport Mutants(const std::vector<TLintTest>& tests, int length) const override {
    return MarkovMutants(loaded_.Algorithm.Program, tests, length);
  }
  int LongestWord() const override { return MaxInitialWordLength; }

 private:
  TLoadedAlgorithm loaded_;
};

const char* KindName(TFileKind kind) { return kind == TFileKind::Turing ? "Turing" : "Markov"; }

}  // namespace

TFileKind ProgramKind(const std::string& path) { return KindOf(path, ".trn", ".mar"); }
TFileKind TaskKind(const std::string& path) { return KindOf(path, ".trt", ".mrt"); }

TFileKind CheckProgramKind(const std::string& path, std::ostream& err) {
  const TFileKind kind = ProgramKind(path);
  if (kind == TFileKind::Unknown) err << path << ": not a program file (expected a .trn or .mar file)\n";
  return kind;
}

TFileKind CheckTaskKind(const std::string& path, std::ostream& err) {
  const TFileKind kind = TaskKind(path);
  if (kind == TFileKind::Unknown) err << path << ": not a task file (expected a .trt or .mrt file)\n";
  return kind;
}

std::optional<TLoadedMachine> LoadTuringProgram(const std::string& path, std::ostream& err) {
  if (!CheckProgramName(path, ".trn", err)) return std::nullopt;
  const auto loaded = ReadTuringFile(path);
  if (!loaded) {
    RefuseDamaged(path, err);
    return std::nullopt;
  }
  TLoadedMachine result;
  ApplyTuringProgram(result.Machine, result.Status, result.Comments, result.FileName, *loaded, path);
  return result;
}

std::optional<TLoadedAlgorithm> LoadMarkovProgram(const std::string& path, std::ostream& err) {
  if (!CheckProgramName(path, ".mar", err)) return std::nullopt;
  TMarkovReadError error{};
  const auto loaded = ReadMarkovFile(path, &error);
  if (!loaded) {
    if (error == TMarkovReadError::CannotOpen)
      err << path << ": the file cannot be read\n";
    else
      RefuseDamaged(path, err);
    return std::nullopt;
  }
  TLoadedAlgorithm result;
  ApplyMarkovProgram(result.Algorithm, result.Status, result.Comments, result.FileName, *loaded, path);
  return result;
}

std::unique_ptr<TTestedProgram> LoadTestedProgram(const std::string& path, const std::string& taskPath,
                                                  std::ostream& err) {
  const TFileKind kind = CheckProgramKind(path, err);
  if (kind == TFileKind::Unknown) return nullptr;
  const TFileKind taskKind = TaskKind(taskPath);
  if (kind != taskKind) {
    err << path << ": a " << KindName(kind) << " program cannot be tested against the " << KindName(taskKind)
        << " task " << taskPath << "\n";
    return nullptr;
  }
  return LoadProgram(path, err);
}

std::unique_ptr<TTestedProgram> LoadProgram(const std::string& path, std::ostream& err) {
  const TFileKind kind = CheckProgramKind(path, err);
  if (kind == TFileKind::Unknown) return nullptr;
  if (kind == TFileKind::Turing) {
    auto loaded = LoadTuringProgram(path, err);
    if (!loaded) return nullptr;
    return std::make_unique<TuringTested>(std::move(*loaded));
  }
  auto loaded = LoadMarkovProgram(path, err);
  if (!loaded) return nullptr;
  return std::make_unique<MarkovTested>(std::move(*loaded));
}

std::string NoProgramMessage() { return Win("Нет программы. Тестирование невозможно."); }

}  // namespace emu::cli
