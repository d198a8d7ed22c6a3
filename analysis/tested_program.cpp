// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two emulators behind one interface for testing, lint and mutants.
#include "analysis/tested_program.h"

#include "analysis/checker_text.h"
#include "common/texts.h"
#include "markov/execution.h"
#include "platform/cp1251.h"
#include "turing/execution.h"
#include "turing/texts.h"

namespace emu {

namespace {

// The length check comes first, so the compare never starts before the string's beginning: "a.trn"
// against ".trn" compares from position 1. The match is case-sensitive, so ".TRN" does not match.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The Turing suffix is tried before the Markov one. A path ending in neither, or in one that
// differs only in case, is Unknown.
TFileKind KindOf(const std::string& path, const char* turing, const char* markov) {
  if (EndsWith(path, turing)) return TFileKind::Turing;
  if (EndsWith(path, markov)) return TFileKind::Markov;
  return TFileKind::Unknown;
}

class TuringTested : public TTestedProgram {
 public:
  // The machine is moved in and owned here. Every later call works on this one member, together
  // with the run status given at construction.
  TuringTested(TTuringMachine machine, TRunStatus status) : machine_(std::move(machine)), status_(status) {}
  bool IsEmpty() const override { return IsProgramEmpty(machine_.Program); }
  // The alphabets must be the same, symbol for symbol and in order.
  std::optional<std::string> RefuseTask(const TTaskSuite& task) const override {
    // This takes the program's alphabet from index 1, at most 20 characters and fewer when it is
    // shorter: an alphabet of 5 characters yields its last 4.
    const std::string programAlphabet = machine_.Program.Alphabet.substr(1, 20);
    if (programAlphabet == task.TaskAlphabet) return std::nullopt;
    // The refusal puts the task's alphabet and then the program's between the three Turing texts.
    return Text(TTuringText::AlphabetMismatchTask) + task.TaskAlphabet + Text(TTuringText::AlphabetMismatchProgram) +
           programAlphabet + Text(TTuringText::AlphabetMismatchEnd);
  }
  TTestRunResult RunTest(const std::string& initialWord) override {
    return RunTestWord(machine_, status_, initialWord);
  }
  std::string TraceTest(const std::string& initialWord) override {
    std::string lines;
    // This is the same run RunTest makes. The callback appends one trace line per configuration,
    // in the order the run reports them.
    RunTestWord(machine_, status_, initialWord,
                [&](const TTuringConfiguration& seen) { lines += TuringTraceLine(seen); });
    return lines;
  }
  std::vector<TLintFinding> Lint() const override { return LintTuringProgram(machine_.Program); }
  std::vector<TLintFinding> LintTests(const std::vector<TLintTest>& tests, const std::string& taskName) override {
    return LintTuringTests(machine_, status_, tests, taskName);
  }
  TMutantReport Mutants(const std::vector<TLintTest>& tests, const TMutantSearch& search) const override {
    return TuringMutants(machine_.Program, tests, search);
  }
  // The two emulators report different limits: MaxWordLength here, MaxInitialWordLength for
  // Markov.
  int LongestWord() const override { return MaxWordLength; }

 private:
  TTuringMachine machine_;
  TRunStatus status_;
};

class MarkovTested : public TTestedProgram {
 public:
  // Compacting happens once, here. So the runs, IsEmpty, Lint and Mutants all see the compacted
  // rules.
  MarkovTested(TMarkovAlgorithm algorithm, TRunStatus status) : algorithm_(std::move(algorithm)), status_(status) {
    CompactRules(algorithm_.Program);
  }
  bool IsEmpty() const override { return IsProgramEmpty(algorithm_.Program); }
  // A Markov task has no alphabet to compare.
  std::optional<std::string> RefuseTask(const TTaskSuite&) const override { return std::nullopt; }
  TTestRunResult RunTest(const std::string& initialWord) override {
    return RunTestWord(algorithm_, status_, initialWord);
  }
  // A word too long to start leaves the log as the run found it: the word alone.
  std::string TraceTest(const std::string& initialWord) override {
    // The log is seeded before the run, which then extends it. The empty-word pattern seeds it
    // with nothing rather than with the pattern itself.
    algorithm_.Run.TransformationLog = initialWord == kEmptyWordPattern ? std::string() : initialWord;
    RunTestWord(algorithm_, status_, initialWord);
    // The log is read back from the member after the run, so the run records into this object's
    // own algorithm.
    return MarkovLogLine(algorithm_.Run.TransformationLog);
  }
  std::vector<TLintFinding> Lint() const override { return LintMarkovProgram(algorithm_.Program); }
  std::vector<TLintFinding> LintTests(const std::vector<TLintTest>& tests, const std::string& taskName) override {
    return LintMarkovTests(algorithm_, status_, tests, taskName);
  }
  TMutantReport Mutants(const std::vector<TLintTest>& tests, const TMutantSearch& search) const override {
    return MarkovMutants(algorithm_.Program, tests, search);
  }
  int LongestWord() const override { return MaxInitialWordLength; }

 private:
  TMarkovAlgorithm algorithm_;
  TRunStatus status_;
};

}  // namespace

// Both match on the path's ending only: "x.trn" is a Turing program, "x.mrt" a Markov task,
// "x.txt" Unknown.
TFileKind ProgramKind(const std::string& path) { return KindOf(path, ".trn", ".mar"); }
TFileKind TaskKind(const std::string& path) { return KindOf(path, ".trt", ".mrt"); }

// The argument's type chooses the overload and so the emulator. The caller gets sole ownership of
// the wrapper.
std::unique_ptr<TTestedProgram> MakeTestedProgram(TTuringMachine machine, TRunStatus status) {
  return std::make_unique<TuringTested>(std::move(machine), status);
}

std::unique_ptr<TTestedProgram> MakeTestedProgram(TMarkovAlgorithm algorithm, TRunStatus status) {
  return std::make_unique<MarkovTested>(std::move(algorithm), status);
}

std::string NoProgramMessage() { return Text(TCommonText::NoProgramToTest); }

}  // namespace emu
