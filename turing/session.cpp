// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Turing window's and the page's commands do to the machine.
#include "turing/session.h"

#include <algorithm>

#include "common/text_utils.h"
#include "exercises/task_file.h"
#include "exercises/test_table.h"
#include "platform/cp1251.h"
#include "turing/drawing.h"
#include "turing/inputs.h"
#include "turing/program_file.h"
#include "turing/report.h"

namespace emu {

namespace {

// The program's refusal of a task: "no-program", "alphabet:<the task's
// symbols>" or "task:<why the file is refused>"; nothing when the tests may run.
std::optional<std::string> ReadTask(const TTuringMachine& machine, const std::string& taskBytes,
                                    const std::string& taskName, uint64_t seed, TTaskSuite& suite) {
  // An empty program is refused before the task bytes are read at all. The alphabets are compared
  // without the program's leading blank. The task's symbols are Windows-1251, so they are
  // converted to UTF-8 for the refusal, which crosses to the front end as UTF-8.
  if (IsProgramEmpty(machine.Program)) return "no-program";
  if (auto refusal = ReadTaskBytes(taskBytes, taskName, true, seed, suite)) return refusal;
  if (machine.Program.Alphabet.substr(1) != suite.TaskAlphabet) return "alphabet:" + Cp1251ToUtf8(suite.TaskAlphabet);
  return std::nullopt;
}

// Every test run silently on a copy of the machine, so the page's tape and word stay.
TTestReport RunTests(TTuringMachine machine, TTaskSuite& suite) {
  TRunStatus status;
  return RunTaskTests(suite, [&](const std::string& word) { return RunTestWord(machine, status, word); });
}

std::optional<TLoadedTuringProgram> Parse(const std::string& bytes) { return ParseTuringFile(bytes); }

}  // namespace

// own_ is declared before the reference members, so it is built first and the references can bind
// to its parts. Reset then gives the new-program defaults.
TuringSession::TuringSession()
    : own_(std::make_unique<TOwnPlaces>()),
      status_(own_->Status),
      comments_(own_->Comments),
      fileName_(own_->FileName),
      task_(own_->Task) {
  Reset();
}

void TuringSession::Reset() {
  ResetProgram(machine_, status_, comments_, fileName_);
  hint_.Clear();
}

// own_ stays null here and the references bind to the caller's objects, which must outlive the
// session. No Reset is done, so the shared status, notes, file name and task keep what they hold.
TuringSession::TuringSession(TTuringPlaces places)
    : status_(places.Status), comments_(places.Comments), fileName_(places.FileName), task_(places.Task) {}

bool TuringSession::Open(const std::string& bytes, const std::string& name) {
  // The bytes are parsed before anything is touched, so damaged bytes leave the session as it was.
  // TestCount is zeroed so that results of the earlier program are no longer shown.
  const auto loaded = Parse(bytes);
  if (!loaded) return false;
  ApplyTuringProgram(machine_, status_, comments_, fileName_, *loaded, name);
  task_.TestCount = 0;
  hint_.Clear();
  return true;
}

std::optional<TFileReadError> TuringSession::ReadFile(const std::string& path) {
  // The error stays Damaged unless ReadTuringFile writes another kind. It is only looked at when
  // nothing was loaded.
  TFileReadError error = TFileReadError::Damaged;
  const std::optional<TLoadedTuringProgram> loaded = ReadTuringFile(path, &error);
  if (!loaded) return error;
  ApplyTuringProgram(machine_, status_, comments_, fileName_, *loaded, path);
  task_.TestCount = 0;
  hint_.Clear();
  return std::nullopt;
}

std::string TuringSession::FileBytes() const { return BuildTuringFile(machine_, comments_); }

std::string TuringSession::ReportBytes(int memoLines) const {
  return BuildTuringReport(machine_.Program, fileName_, comments_, memoLines);
}

void TuringSession::SetFileName(const std::string& name) {
  fileName_ = name;
  hint_.Clear();
}

bool TuringSession::IsEmpty() const { return IsProgramEmpty(machine_.Program); }

// The accepted alphabet is copied out because Reset wipes the program, and then it is put back.
// SymbolCount counts the leading blank too; for example, an alphabet of "^ab" gives 3. Modified is
// set so that the new program counts as unsaved.
std::optional<std::string> TuringSession::NewProgram(const std::string& symbols, std::string* shown) {
  std::string accepted;
  if (auto error = CheckTyped(symbols, CheckAlphabetText, accepted, shown)) return error;
  ApplyAlphabet(machine_, accepted);
  const std::string alphabet = machine_.Program.Alphabet;
  Reset();
  task_.TestCount = 0;
  machine_.Program.Alphabet = alphabet;
  machine_.Program.SymbolCount = static_cast<int>(alphabet.size());
  machine_.Modified = true;
  return std::nullopt;
}

std::optional<std::string> TuringSession::SetAlphabet(const std::string& symbols, std::string* shown) {
  std::string accepted;
  // Unlike NewProgram, this keeps the table, the notes and the file name and only applies the
  // alphabet.
  if (auto error = CheckTyped(symbols, CheckAlphabetText, accepted, shown)) return error;
  ApplyAlphabet(machine_, accepted);
  machine_.Modified = true;
  hint_.Clear();
  return std::nullopt;
}

std::optional<std::string> TuringSession::SetWord(const std::string& word, std::string* shown) {
  std::string accepted;
  // The word is checked against the program's current alphabet, so a word is only valid for the
  // alphabet in force when it is typed.
  const auto check = [this](std::string& text) { return CheckWordText(machine_.Program, text); };
  if (auto error = CheckTyped(word, check, accepted, shown)) return error;
  status_.Accepted = true;
  ApplyWord(machine_, accepted);
  hint_.Clear();
  return std::nullopt;
}

std::optional<std::string> TuringSession::SetNotes(const std::vector<std::string>& lines) {
  if (auto error = StoreNotes(lines, comments_)) return error;
  machine_.Modified = true;
  hint_.Clear();
  return std::nullopt;
}

std::vector<std::string> TuringSession::Notes() const { return NotesOf(comments_); }

std::string TuringSession::Symbols() const { return machine_.Program.Alphabet.substr(1); }

std::string TuringSession::InitialWord() const { return machine_.Tape.InitialWord; }

namespace {

// The comment column's index comes from grid.CommentColumn(), which depends on the symbol count.
// For that reason GridOf sets SymbolCount before filling.
TCells CellsOf(const TEditorGrid& grid) { return CellsOfGrid(grid, StateCount, grid.CommentColumn()); }

TEditorGrid GridOf(const TCells& cells, int symbolCount) {
  TEditorGrid grid;
  grid.SymbolCount = symbolCount;
  FillGrid(grid, cells, StateCount, grid.CommentColumn());
  return grid;
}

}  // namespace

std::vector<std::vector<std::string>> TuringSession::EditorCells() const {
  return CellsOf(GridFromProgram(machine_.Program));
}

// The table's cells and the comments are checked as typed, so a refusal names
// a character the encoding lacks as it was typed.
std::optional<TEditorRefusal> TuringSession::AcceptEditor(const std::vector<std::vector<std::string>>& cells) {
  TEditorGrid grid = GridOf(cells, machine_.Program.SymbolCount);
  // The typed UTF-8 texts are captured before AcceptGrid, so a refusal can quote what the user
  // typed. On success the program is marked modified and the hint goes.
  const auto typed = ReadTypedCells(grid, cells, StateCount, grid.CommentColumn(), grid.CommentColumn());
  const TAcceptResult result = AcceptGrid(grid, machine_.Program);
  if (result.Ok) {
    machine_.Modified = true;
    hint_.Clear();
    return std::nullopt;
  }
  return RefusalOf(result, typed, StateCount, grid.CommentColumn(), grid.CommentColumn());
}

std::vector<std::vector<std::string>> TuringSession::MoveStates(const std::vector<std::vector<std::string>>& cells,
                                                                int symbolCount, int row, bool insert) {
  // The rows move with their texts as typed, so a character the files cannot
  // hold stays until "Ввод" refuses it.
  TEditorGrid grid = GridOf(cells, symbolCount);
  const auto typed = ReadTypedCells(grid, cells, StateCount, grid.CommentColumn(), grid.CommentColumn());
  // A row outside 1..StateCount leaves the grid as it was, and the cells come back unchanged.
  if (row >= 1 && row <= StateCount) {
    if (insert)
      InsertState(grid, row);
    else
      DeleteState(grid, row);
  }
  return TypedCellsOf(grid, typed, StateCount, grid.CommentColumn(), grid.CommentColumn());
}

void TuringSession::RemoveEmptyRows() {
  emu::RemoveEmptyRows(machine_);
  hint_.Clear();
}

std::optional<TTuringText> TuringSession::Begin() {
  // When the tape is refused, execution mode is not entered: Running stays false, the stop
  // question is re-armed and the view returns to the first state.
  if (!BeginExecution(machine_, status_)) {
    status_.StopNoAsk = false;
    status_.TopRow = 1;
    return TTuringText::TapeTooLong;
  }
  status_.Running = true;
  return std::nullopt;
}

TTuringStep TuringSession::Step(int visibleRows) {
  DoStep(machine_, status_);
  TTuringStep step;
  // FollowState reports whether the view had to scroll to keep the current state visible. That
  // decides between redrawing the whole view and redrawing only the changed cells.
  step.Scrolled = FollowState(machine_, status_, visibleRows);
  step.Ended = Ended();
  return step;
}

std::string TuringSession::EndKind() const { return EndKindName(EndOf(status_)); }

TTuringEnding TuringSession::Ending() const {
  // Off-tape and step-limit endings report without the total. A halt falls through to Finished,
  // the only ending that shows the step count.
  switch (EndOf(status_)) {
    case TTuringEnd::OffTape: return {TTuringText::OffTape, false};
    case TTuringEnd::StepLimit: return {TTuringText::StepLimit, false};
    case TTuringEnd::Halted: break;
  }
  return {TTuringText::Finished, true};
}

std::string TuringSession::TotalStepsLine() const {
  // The stopping step is counted too, so a run with StepCount 4 reports 5.
  return Text(TCommonText::TotalSteps) + std::to_string(status_.StepCount + 1);
}

TStepBack TuringSession::StepBack(int visibleRows) {
  if (!status_.Running) return TStepBack::NotRunning;
  // At step 0 there is nothing left to undo, so a step back leaves execution mode instead.
  if (status_.StepCount == 0) {
    Leave();
    return TStepBack::Left;
  }
  return emu::StepBack(machine_, status_, visibleRows) ? TStepBack::Scrolled : TStepBack::Stepped;
}

void TuringSession::Leave() { EndExecution(machine_, status_); }

void TuringSession::Stop(bool leave) {
  if (leave) Leave();
  status_.StopNoAsk = false;
}

bool TuringSession::RestoreWord() {
  if (status_.Running) return false;
  PlaceWord(machine_.Tape, machine_.Tape.InitialWord);
  return true;
}

std::string TuringSession::StatusLine() const { return StatusLineText(status_); }

// Blanks at either end of the window are left out, but never the head's
// cell; a blank is said as "^", as the checker writes it.
std::string TuringSession::Spoken() const {
  const TTuringTape& tape = machine_.Tape;
  // The window's last cell is clipped to the tape's end. from and to start at the head, so the
  // head's cell is always included. They then widen to cover every non-blank cell in the window.
  // For example, with the head at 5 and symbols at 3 and 4, cells 3..5 are said and the head is at
  // position 3.
  const int last = std::min(tape.WindowLeft + VisibleCells - 1, TapeCells);
  int from = tape.HeadPos, to = tape.HeadPos;
  for (int cell = tape.WindowLeft; cell <= last; ++cell)
    if (tape.At(cell) != ' ') {
      from = std::min(from, cell);
      to = std::max(to, cell);
    }
  auto said = [&](int cell) { return std::string(1, tape.At(cell) == ' ' ? '^' : tape.At(cell)); };
  std::string cells;
  for (int cell = from; cell <= to; ++cell) cells += (cells.empty() ? "" : " ") + said(cell);
  std::string text = FillName(Text(TTuringText::SpokenTape), cells) + " " +
                     FillName(Text(TTuringText::SpokenHead), std::to_string(tape.HeadPos - from + 1), said(tape.HeadPos));
  if (status_.Running)
    text += " " + FillName(Text(TTuringText::SpokenState), std::to_string(machine_.Run.State)) + " " + StatusLine();
  return text;
}

// A click on the leftmost or rightmost visible cell moves the window and the
// head one cell along.
bool TuringSession::TapeClick(int cell) {
  // cell is an index within the visible window, 0..VisibleCells-1. The window moves right only
  // while its right edge, WindowLeft + VisibleCells - 1, is short of TapeCells. The head lands on
  // the cell just brought into view.
  if (status_.Running) return false;
  TTuringTape& tape = machine_.Tape;
  if (cell == 0 && tape.WindowLeft > 1) {
    --tape.WindowLeft;
    tape.HeadPos = tape.WindowLeft;
    return true;
  }
  if (cell == VisibleCells - 1 && tape.WindowLeft <= TapeCells - VisibleCells) {
    ++tape.WindowLeft;
    tape.HeadPos = tape.WindowLeft + VisibleCells - 1;
    return true;
  }
  return false;
}

bool TuringSession::ProgramScroll(int delta, int visibleRows) {
  if (status_.Running) return false;
  // The top row is clamped so that the last page still fills the view. For example, with 50 states
  // and 20 rows the top can be 1..31. False means nothing moved and nothing needs redrawing.
  const int top = std::clamp(status_.TopRow + delta, 1, StateCount - visibleRows + 1);
  if (top == status_.TopRow) return false;
  status_.TopRow = top;
  return true;
}

bool TuringSession::ProgramClick(int y, int height, int visibleRows) {
  const int v = visibleRows;
  // Multiplying by v instead of dividing height avoids rounding. For example, with height 200 and
  // v 10, y > 180 (the bottom row band) scrolls down, and 20 < y < 40 (the band under the header)
  // scrolls up.
  if (y * v > (v - 1) * height) return ProgramScroll(1, v);
  if (y * v > height && y * v < 2 * height) return ProgramScroll(-1, v);
  return false;
}

TBounds TuringSession::ProgramBounds(int screenW, int screenH, int windowWidth, bool hasComments) const {
  return ProgramViewBounds(TuringMetrics(screenW, screenH), windowWidth, machine_.Program.SymbolCount, 0, hasComments);
}

// The alphabet strip is prepared each time, the tape's frame only when asked
// (its canvas was sized afresh): a run redraws the tape after every step.
void TuringSession::DrawAlphabet(Canvas& canvas, int screenW, int screenH) const {
  const TTuringMetrics metrics = TuringMetrics(screenW, screenH);
  // The strip is sized for MaxSymbols cells whatever the present alphabet holds.
  PrepareStrip(canvas, MaxSymbols, metrics.CellWidth);
  DrawAlphabetStrip(canvas, machine_.Program, metrics);
}

void TuringSession::DrawTape(Canvas& canvas, int screenW, int screenH, bool prepare) const {
  const TTuringMetrics metrics = TuringMetrics(screenW, screenH);
  if (prepare) PrepareStrip(canvas, VisibleCells, metrics.CellWidth);
  DrawTapeWindow(canvas, machine_.Tape, status_.Running, metrics);
}

// The whole view without highlight; with it, the cells a step changed as the
// window draws them after each step.
void TuringSession::DrawProgram(Canvas& canvas, int screenW, int screenH, int rows, bool highlight) const {
  const TTuringMetrics metrics = TuringMetrics(screenW, screenH);
  const TProgramGrid grid = ProgramGrid(canvas.Width(), canvas.Height(), rows, machine_.Program.SymbolCount, screenW);
  // A copy is used, so the full redraw can pass Running as false without touching the session's
  // run.
  TRunStatus status = status_;
  if (!highlight) {
    DrawProgramGrid(canvas, grid);
    status.Running = false;
  }
  DrawProgramCells(canvas, grid, machine_, status, metrics);
}

void TuringSession::DrawResults(Canvas& canvas, int fontSize, int upTo, int selected) const {
  PrepareResultsPicture(canvas, fontSize);
  DrawTaskTable(canvas, task_, upTo, selected);
}

std::optional<std::string> TuringSession::Test(const std::string& taskBytes, const std::string& taskName,
                                               uint64_t seed) {
  TTaskSuite suite;
  // The suite is local, and task_ is replaced only after the tests ran. A refused task therefore
  // keeps the earlier results and TestCount.
  if (auto refusal = ReadTask(machine_, taskBytes, taskName, seed, suite)) return refusal;
  lastTest_ = RunTests(machine_, suite);
  task_ = suite;
  hint_.Clear();
  return std::nullopt;
}

void TuringSession::EndTaskRuns() {
  // Only the cells and the initial word kept by BeginTaskRuns come back. This relies on
  // BeginTaskRuns having been called for these runs.
  machine_.Tape.Cells = keptTape_.Cells;
  machine_.Tape.InitialWord = keptTape_.InitialWord;
}

std::optional<std::string> TuringSession::AlphabetMismatch(const std::string& taskAlphabet) const {
  // A task lists at most 20 symbols.
  const std::string& alphabet = machine_.Program.Alphabet;
  // An alphabet holding only the blank, or nothing, compares as empty. Otherwise at most 20
  // symbols after the blank are taken; for example, "^abc" gives "abc".
  const std::string programAlphabet = alphabet.size() > 1 ? alphabet.substr(1, 20) : std::string();
  if (taskAlphabet == programAlphabet) return std::nullopt;
  return Text(TTuringText::AlphabetMismatchTask) + taskAlphabet + Text(TTuringText::AlphabetMismatchProgram) +
         programAlphabet + Text(TTuringText::AlphabetMismatchEnd);
}

}  // namespace emu
