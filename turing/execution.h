// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a Turing program: entering and leaving execution mode, one step,
// stepping back, and the silent runs of the checker and of task tests. Nothing
// here draws or shows a message; the window's commands do that around these calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "exercises/task_file.h"
#include "turing/model.h"

namespace emu {

// Enters execution mode. Outside test mode the tape's symbols are closed up and
// centred; false (nothing changed) when they are more than 30. In test mode
// (status.Testing) InitialWord is placed without a limit; a word longer than the
// tape sets Overflow at once (the test ends abnormally without running).
bool BeginExecution(TTuringMachine& machine, TRunStatus& status);

// Whether the run has ended: halted, off the tape or at the step limit.
bool Ended(const TRunStatus& status);

// Exactly one step, no drawing.
void DoStep(TTuringMachine& machine, TRunStatus& status);

// The loop of every continuous run, started already: until the run has ended,
// beforeStep(state, symbol under the head) is told, one step made, then
// afterStep() told. The window draws in afterStep; the silent runs pass
// nothing that acts there.
template <typename BeforeStep, typename AfterStep>
void RunUntilEnd(TTuringMachine& machine, TRunStatus& status, BeforeStep&& beforeStep, AfterStep&& afterStep) {
  while (!Ended(status)) {
    beforeStep(machine.Run.State, machine.Run.CurSymbol);
    DoStep(machine, status);
    afterStep();
  }
}

// Scrolls the program view (TopRow) so that the current state's row is among the
// visibleRows shown. Returns true when TopRow changed.
bool FollowState(const TTuringMachine& machine, TRunStatus& status, int visibleRows);

// Leaves execution mode; the tape keeps what execution left on it.
void EndExecution(TTuringMachine& machine, TRunStatus& status);

// Undoes the last step (StepCount > 0). Returns true when TopRow changed.
bool StepBack(TTuringMachine& machine, TRunStatus& status, int visibleRows);

enum class TTuringEnd { Halted, OffTape, StepLimit };
// How a run that has ended ended, by the status's flags.
TTuringEnd EndOf(const TRunStatus& status);
// The end's name in the checker's output and the page: "halted", "off-tape", "step-limit".
const char* EndKindName(TTuringEnd end);

struct TTuringResult {
  TTuringEnd End = TTuringEnd::Halted;
  int Total = 0;  // the count the window reports (a normal stop counts the stopping step)
  std::string Word;  // TapeWord at the end
};

// A whole run as the window's run command does it, from the tape's present
// symbols; false when the tape is refused (more than 30 symbols).
bool RunToEnd(TTuringMachine& machine, TRunStatus& status, TTuringResult& result);

// What a trace of a run is told: the machine once it has started (step 0) and
// after every step, the stopping step and one that leaves the tape included.
// Step counts as the window counts (a stop counts the stopping step, the step
// that leaves the tape is one more than the window's total); State is the
// state the machine goes on in, 0 once it has stopped, and after leaving the
// tape the state the leaving cell names; Head is 0 or 241 off the tape.
struct TTuringConfiguration {
  int Step = 0;
  int State = 1;
  int Head = 0;
  const TTuringTape* Tape = nullptr;
};
using TTuringWatcher = std::function<void(const TTuringConfiguration&)>;

// The run of RunToEnd, watched.
bool RunToEnd(TTuringMachine& machine, TRunStatus& status, TTuringResult& result, const TTuringWatcher& watch);

// One task test in test mode: places the word ("<>" is the empty word), runs it
// silently and leaves execution mode. Abnormal is true for the step limit and
// for leaving the tape. Tape and InitialWord are left as the run left them.
TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word);
// The same run, telling beforeStep the state and the symbol under the head
// ('^' for a blank) before every step, the stopping one included: the cell the
// step takes is that state's cell in that symbol's column.
TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word,
                           const std::function<void(int state, char symbol)>& beforeStep);
// The same run, watched; a word longer than the tape, which never starts,
// tells nothing.
TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word,
                           const TTuringWatcher& watch);

// A test run without the window's bookkeeping (no step history, no tape
// window, no execution mode), for the checker's thousands of runs of one
// program and its variants on many words. It ends as RunTestWord ends and
// leaves the same word; a copy of a run goes on independently.
struct TBareTuringRun {
  std::array<char, TapeCells + 2> Tape{};  // cell i at [i], a space for a blank; 0 and 241 lie off the tape
  int Head = 0;
  int State = 1;
  int Steps = 0;  // as StepCount: the stopping step is not counted
  bool Ended = false;
  TTuringEnd End = TTuringEnd::Halted;  // once Ended
};

// Runs the program it was made with, reading its table at every step, so a
// cell changed between steps takes effect at the next one. The alphabet must
// not change while it lives.
class TBareTuring {
 public:
  explicit TBareTuring(const TTuringProgram& program);

  // The start of a test run of a word ("<>" is the empty word) placed as
  // PlaceWord places it; a word longer than the tape ends the run at once off
  // the tape.
  TBareTuringRun Start(const std::string& word) const;

  // The column of the symbol under the head, whose cell the next step takes;
  // 0 for a symbol the alphabet lacks (the machine stops on it).
  int Column(const TBareTuringRun& run) const {
    return columns_[static_cast<unsigned char>(run.Tape[run.Head])];
  }

  // One step of a run that has not ended, taking the cell of column.
  void Step(TBareTuringRun& run, int column) const {
    const TTuringCell& cell = column != 0 ? program_.Table[run.State][column] : kEmptyCell;
    if (cell.IsEmpty()) return End(run, TTuringEnd::Halted);
    run.Tape[run.Head] = cell.Symbol == '^' ? ' ' : cell.Symbol;
    run.Head += cell.Move == 'R' ? 1 : cell.Move == 'L' ? -1 : 0;
    if (cell.Next == 0) return End(run, TTuringEnd::Halted);
    if (run.Head == 0 || run.Head == TapeCells + 1) return End(run, TTuringEnd::OffTape);
    run.State = cell.Next;
    if (++run.Steps >= StepLimit) End(run, TTuringEnd::StepLimit);
  }

  void RunToEnd(TBareTuringRun& run) const {
    while (!run.Ended) Step(run, Column(run));
  }

  // The obtained word: the tape from its first to its last non-blank cell.
  static std::string_view Word(const TBareTuringRun& run);
  static bool Abnormal(const TBareTuringRun& run) { return run.End != TTuringEnd::Halted; }

 private:
  static void End(TBareTuringRun& run, TTuringEnd end) {
    run.Ended = true;
    run.End = end;
  }

  const TTuringProgram& program_;
  std::array<uint8_t, 256> columns_{};
};

}  // namespace emu
