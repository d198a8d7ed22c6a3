// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Turing program read from any bytes, run from its initial word as the
// window runs it and as a task test: every step keeps the head on the tape
// (leaving it ends the run at once), and every run ends within the step limit
// with the result the silent run reports.
#include "fuzz/fuzz_check.h"
#include "turing/execution.h"
#include "turing/program_file.h"

using namespace emu;

namespace {

// Steps the machine to its end, checking every step.
void StepToEnd(TTuringMachine& machine, TRunStatus& status) {
  for (int steps = 0; !Ended(status); ++steps) {
    fuzz::Require(steps <= StepLimit, "the run ends within the step limit");
    DoStep(machine, status);
    fuzz::Require(status.StepCount <= StepLimit, "no step beyond the limit is counted");
    const int head = machine.Tape.HeadPos;
    if (status.Overflow) {
      fuzz::Require(head == 0 || head == TapeCells + 1, "leaving the tape ends the run");
    } else if (status.Halted) {
      // A stop entry still makes its move, which may take the head just off the tape.
      fuzz::Require(head >= 0 && head <= TapeCells + 1, "a stop moves the head by one cell at most");
    } else {
      fuzz::Require(head >= 1 && head <= TapeCells, "the head stays on the tape");
      fuzz::Require(machine.Tape.WindowLeft >= 1 && machine.Tape.WindowLeft + VisibleCells - 1 <= TapeCells,
                    "the window shows tape cells");
    }
    fuzz::Require(machine.Tape.Cells.size() == static_cast<size_t>(TapeCells), "the tape keeps its size");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto loaded = ParseTuringFile(fuzz::Bytes(data, size));
  if (!loaded) return 0;
  TTuringMachine machine;
  TRunStatus status;
  TCommentLines comments;
  std::string name;
  ApplyTuringProgram(machine, status, comments, name, *loaded, "fuzz.trn");
  const TTuringMachine start = machine;

  fuzz::Require(BeginExecution(machine, status), "a word from a file is accepted");
  StepToEnd(machine, status);
  const std::string word = TapeWord(machine.Tape);
  const int steps = status.StepCount;
  const bool offTape = status.Overflow;
  EndExecution(machine, status);

  TTuringMachine again = start;
  TTuringResult result;
  fuzz::Require(RunToEnd(again, status, result), "the silent run accepts the word");
  fuzz::Require(result.Word == word, "the silent run ends with the same tape");
  fuzz::Require(result.Total == (result.End == TTuringEnd::Halted ? steps + 1 : steps), "the same count");
  fuzz::Require((result.End == TTuringEnd::OffTape) == offTape, "the same end");

  // A task test may bring a word with symbols the alphabet lacks, and a word
  // as long as the tape, which puts the head on its first cell.
  std::string fullTape = loaded->InitialWord.empty() ? std::string(1, '#') : loaded->InitialWord;
  while (fullTape.size() < static_cast<size_t>(TapeCells)) fullTape += fullTape;
  fullTape.resize(TapeCells);
  status.Testing = true;
  for (const std::string& word : {loaded->InitialWord + "#" + loaded->InitialWord, fullTape}) {
    TTuringMachine tested = start;
    tested.Tape.InitialWord = word;
    BeginExecution(tested, status);
    StepToEnd(tested, status);
    EndExecution(tested, status);
  }
  return 0;
}
