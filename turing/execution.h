// Running a Turing program: entering and leaving execution mode, one step,
// stepping back, and the silent runs of the checker and of task tests. Nothing
// here draws or shows a message; the window's commands do that around these calls.
#pragma once

#include <functional>
#include <string>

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

struct TTuringResult {
  TTuringEnd End = TTuringEnd::Halted;
  int Total = 0;  // the count the window reports (a normal stop counts the stopping step)
  std::string Word;  // TapeWord at the end
};

// A whole run as the window's run command does it, from the tape's present
// symbols; false when the tape is refused (more than 30 symbols).
bool RunToEnd(TTuringMachine& machine, TRunStatus& status, TTuringResult& result);

// One task test in test mode: places the word ("<>" is the empty word), runs it
// silently and leaves execution mode. Abnormal is true for the step limit and
// for leaving the tape. Tape and InitialWord are left as the run left them.
TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word);
// The same run, telling beforeStep the state and the symbol under the head
// ('^' for a blank) before every step, the stopping one included: the cell the
// step takes is that state's cell in that symbol's column.
TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word,
                           const std::function<void(int state, char symbol)>& beforeStep);

}  // namespace emu
