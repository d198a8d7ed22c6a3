// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a Turing program: execution mode, the step, stepping back and the
// silent runs of the checker and of task tests.
#include "turing/execution.h"

namespace emu {

namespace {

char ReadSymbol(const TTuringTape& tape, int cell) {
  const char c = tape.At(cell);
  return c == ' ' ? '^' : c;
}

void WriteSymbol(TTuringTape& tape, int cell, char symbol) { tape.At(cell) = symbol == '^' ? ' ' : symbol; }

// The column of a symbol as a step reads it ('^' for a blank); 0 for a symbol
// the alphabet lacks (only a task's word can bring one), which has no column.
int ColumnOf(const TTuringProgram& program, char symbol) {
  for (int i = 0; i < program.SymbolCount; ++i)
    if (program.Alphabet[i] == symbol) return i + 1;
  return 0;
}

// The window follows the head by one cell.
void FollowHead(TTuringTape& tape) {
  if (tape.HeadPos < tape.WindowLeft)
    --tape.WindowLeft;
  else if (tape.HeadPos > tape.WindowLeft + VisibleCells - 1)
    ++tape.WindowLeft;
}

}  // namespace

bool Ended(const TRunStatus& status) { return status.Halted || status.Overflow || status.StepLimitHit; }

bool BeginExecution(TTuringMachine& machine, TRunStatus& status) {
  TTuringTape& tape = machine.Tape;
  bool tooLong = false;
  if (status.Testing) {
    tooLong = tape.InitialWord.size() > static_cast<size_t>(TapeCells);
    PlaceWord(tape, tooLong ? std::string() : tape.InitialWord);
  } else {
    const std::string word = SqueezeTape(tape);
    if (word.size() > static_cast<size_t>(MaxWordLength)) return false;
    PlaceWord(tape, word);
  }
  status.StopNoAsk = false;
  status.TopRow = 1;
  status.StepCount = 0;
  status.Halted = false;
  status.StepLimitHit = false;
  // A test word longer than the tape cannot be placed: the test ends at once as
  // if the head had left the tape.
  status.Overflow = tooLong;
  status.Running = true;
  TTuringRun& run = machine.Run;
  run.PrevSymbol = ' ';
  run.PrevState = 0;
  run.State = 1;
  run.CurSymbol = ReadSymbol(tape, tape.HeadPos);
  return true;
}

void DoStep(TTuringMachine& machine, TRunStatus& status) {
  if (Ended(status)) return;
  TTuringTape& tape = machine.Tape;
  TTuringRun& run = machine.Run;
  const TTuringProgram& program = machine.Program;
  const int head = tape.HeadPos;
  TStepRecord& record = run.History[status.StepCount];
  record.Symbol = ReadSymbol(tape, head);

  // A symbol without a column stops the machine as an empty cell does.
  const int column = ColumnOf(program, run.CurSymbol);
  const TTuringCell& cell = column != 0 ? program.Table[run.State][column] : kEmptyCell;
  record.Move = cell.Move;
  record.State = static_cast<uint8_t>(run.State);

  if (cell.IsEmpty()) {
    status.Halted = true;
    return;
  }
  WriteSymbol(tape, head, cell.Symbol);
  if (cell.Move == 'R')
    ++tape.HeadPos;
  else if (cell.Move == 'L')
    --tape.HeadPos;
  if (cell.Next == 0) {
    status.Halted = true;
    return;
  }
  if (tape.HeadPos == 0 || tape.HeadPos == TapeCells + 1) {
    status.Overflow = true;
    return;
  }
  FollowHead(tape);

  run.PrevState = run.State;
  run.State = cell.Next;
  run.PrevSymbol = run.CurSymbol;
  run.CurSymbol = ReadSymbol(tape, tape.HeadPos);
  if (++status.StepCount >= StepLimit) status.StepLimitHit = true;
}

bool FollowState(const TTuringMachine& machine, TRunStatus& status, int visibleRows) {
  return BringIntoView(machine.Run.State, status, visibleRows);
}

void EndExecution(TTuringMachine& machine, TRunStatus& status) {
  TTuringRun& run = machine.Run;
  run.CurSymbol = ' ';
  run.PrevSymbol = ' ';
  run.State = 0;
  run.PrevState = 0;
  status.Running = false;
  status.Overflow = false;
  status.Halted = false;
  status.StepLimitHit = false;
  status.StepCount = 0;
  status.TopRow = 1;
}

bool StepBack(TTuringMachine& machine, TRunStatus& status, int visibleRows) {
  if (status.StepCount <= 0) return false;
  TTuringRun& run = machine.Run;
  TTuringTape& tape = machine.Tape;
  --status.StepCount;
  const TStepRecord record = run.History[status.StepCount];
  run.PrevState = run.State;
  run.PrevSymbol = run.CurSymbol;
  run.State = record.State;
  run.CurSymbol = record.Symbol;
  const bool scrolled = FollowState(machine, status, visibleRows);
  if (record.Move == 'R')
    --tape.HeadPos;
  else if (record.Move == 'L')
    ++tape.HeadPos;
  WriteSymbol(tape, tape.HeadPos, record.Symbol);
  FollowHead(tape);
  return scrolled;
}

namespace {

// A run already started, to its end, telling watch where it stands.
void RunWatched(TTuringMachine& machine, TRunStatus& status, const TTuringWatcher& watch) {
  if (Ended(status)) return;
  const TTuringTape& tape = machine.Tape;
  watch({status.StepCount, machine.Run.State, tape.HeadPos, &tape});
  int named = 0;  // the next state the cell of the step being made names
  RunUntilEnd(
      machine, status,
      [&](int state, char symbol) {
        const int column = ColumnOf(machine.Program, symbol);
        named = column != 0 ? machine.Program.Table[state][column].Next : 0;
      },
      [&] {
        // The stopping step and the step off the tape leave StepCount as it was.
        const bool last = status.Halted || status.Overflow;
        const int state = status.Halted ? 0 : status.Overflow ? named : machine.Run.State;
        watch({last ? status.StepCount + 1 : status.StepCount, state, tape.HeadPos, &tape});
      });
}

// A test run: run(), told to take a started run to its end, does it.
template <typename Run>
TTestRunResult RunTest(TTuringMachine& machine, TRunStatus& status, const std::string& word, Run&& run) {
  const bool wasTesting = status.Testing;
  status.Testing = true;
  machine.Tape.InitialWord = word == "<>" ? std::string() : word;
  BeginExecution(machine, status);
  run();
  TTestRunResult result;
  result.Obtained = TapeWord(machine.Tape);
  result.Abnormal = status.Overflow || status.StepLimitHit;
  EndExecution(machine, status);
  status.Testing = wasTesting;
  return result;
}

}  // namespace

TTuringEnd EndOf(const TRunStatus& status) {
  if (status.Overflow) return TTuringEnd::OffTape;
  if (status.StepLimitHit) return TTuringEnd::StepLimit;
  return TTuringEnd::Halted;
}

const char* EndKindName(TTuringEnd end) {
  static constexpr const char* kNames[] = {"halted", "off-tape", "step-limit"};  // in TTuringEnd's order
  return kNames[static_cast<int>(end)];
}

bool RunToEnd(TTuringMachine& machine, TRunStatus& status, TTuringResult& result) {
  return RunToEnd(machine, status, result, TTuringWatcher());
}

bool RunToEnd(TTuringMachine& machine, TRunStatus& status, TTuringResult& result, const TTuringWatcher& watch) {
  if (!status.Running && !BeginExecution(machine, status)) return false;
  if (watch)
    RunWatched(machine, status, watch);
  else
    RunUntilEnd(machine, status, [](int, char) {}, [] {});
  result.End = EndOf(status);
  result.Total = result.End == TTuringEnd::Halted ? status.StepCount + 1 : status.StepCount;
  result.Word = TapeWord(machine.Tape);
  EndExecution(machine, status);
  return true;
}

TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word) {
  return RunTest(machine, status, word, [&] { RunUntilEnd(machine, status, [](int, char) {}, [] {}); });
}

TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word,
                           const std::function<void(int state, char symbol)>& beforeStep) {
  return RunTest(machine, status, word, [&] { RunUntilEnd(machine, status, beforeStep, [] {}); });
}

TTestRunResult RunTestWord(TTuringMachine& machine, TRunStatus& status, const std::string& word,
                           const TTuringWatcher& watch) {
  return RunTest(machine, status, word, [&] { RunWatched(machine, status, watch); });
}

TBareTuring::TBareTuring(const TTuringProgram& program) : program_(program) {
  // The window's step reads a blank as '^', so a blank cell and a '^' a test
  // word put on the tape both take the blank's column.
  for (int i = program.SymbolCount; i >= 1; --i) columns_[static_cast<unsigned char>(program.Alphabet[i - 1])] = i;
  columns_[' '] = 1;
}

TBareTuringRun TBareTuring::Start(const std::string& word) const {
  TBareTuringRun run;
  run.Tape.fill(' ');
  const std::string_view placed = word == kEmptyWordPattern ? std::string_view() : std::string_view(word);
  if (placed.size() > static_cast<size_t>(TapeCells)) {
    run.Head = PlacedWordFirst(0);
    End(run, TTuringEnd::OffTape);
    return run;
  }
  run.Head = PlacedWordFirst(static_cast<int>(placed.size()));
  placed.copy(run.Tape.data() + run.Head, placed.size());
  return run;
}

std::string_view TBareTuring::Word(const TBareTuringRun& run) {
  const std::string_view cells(run.Tape.data() + 1, TapeCells);
  const size_t first = cells.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cells.substr(first, cells.find_last_not_of(' ') - first + 1);
}

}  // namespace emu
