// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Markov commands of the window and the page do to the algorithm,
// and what they answer.
#include "markov/session.h"

#include <charconv>

#include "common/text_utils.h"
#include "markov/editor_rules.h"
#include "markov/execution.h"
#include "markov/program_file.h"
#include "markov/report.h"
#include "platform/cp1251.h"

namespace emu {

namespace {

// The grid has the rule columns up to and including the comment column, and every one of them is
// checked as typed.
constexpr int kColumns = RuleCommentColumn;
constexpr int kChecked = RuleCommentColumn;  // the parts, the type and the comment are checked as typed

// Rows 1..MaxRules of the grid are filled from cells.
TRuleGrid GridOf(const TCells& cells) {
  TRuleGrid grid;
  FillGrid(grid, cells, MaxRules, kColumns);
  return grid;
}

TCells CellsOf(const TRuleGrid& grid) { return CellsOfGrid(grid, MaxRules, kColumns); }

}  // namespace

// Delegates so the references point at the session's own status, notes and file name, then gives
// those the new-program defaults.
MarkovSession::MarkovSession() : MarkovSession(ownStatus_, ownComments_, ownFileName_) {
  ResetProgram(algorithm_, status_, comments_, fileName_);
}

// The shared state may hold the other window's program: it is left as it is
// until the window starts its own.
MarkovSession::MarkovSession(TRunStatus& status, TCommentLines& comments, std::string& fileName)
    : MarkovSession(status, comments, fileName, ownTask_) {}

// Keeps references only, so the shared status, notes, file name and task must outlive the session.
MarkovSession::MarkovSession(TRunStatus& status, TCommentLines& comments, std::string& fileName, TTaskSuite& task)
    : status_(status), comments_(comments), fileName_(fileName), task_(task) {}

// Only a parsed file reaches Load; a damaged one leaves the algorithm, notes and name as they
// were.
bool MarkovSession::Open(const std::string& bytes, const std::string& name) {
  const auto loaded = ParseMarkovFile(bytes);
  if (!loaded) return false;
  Load(*loaded, name);
  return true;
}

void MarkovSession::Load(const TLoadedMarkovProgram& loaded, const std::string& name) {
  ApplyMarkovProgram(algorithm_, status_, comments_, fileName_, loaded, name);
  // A new program clears the test count and the hint, the same as NewProgram does.
  task_.TestCount = 0;
  hint_.Clear();
}

std::string MarkovSession::FileBytes() const { return BuildMarkovFile(algorithm_.Program, comments_); }

std::string MarkovSession::ReportBytes() const {
  return BuildMarkovReport(algorithm_.Program, fileName_, comments_);
}

bool MarkovSession::IsEmpty() const { return IsProgramEmpty(algorithm_.Program); }

void MarkovSession::NewProgram() {
  ResetProgram(algorithm_, status_, comments_, fileName_);
  task_.TestCount = 0;
  hint_.Clear();
}

// A refused word stays in the line without its spaces, for the user to mend;
// a character the files cannot hold is refused and named as typed.
std::optional<std::string> MarkovSession::SetWord(const std::string& typed, std::string* shown) {
  const TTypedText read = ReadTypedText(typed);
  // The checked word is the typed bytes. Shown gets the word with its spaces removed even when it
  // is refused, so the line can be corrected.
  std::string word = read.Bytes;
  const std::optional<std::string> error = CheckInitialWordText(word);
  if (shown != nullptr) *shown = TypedTextToUtf8(word, read);
  if (error) return TypedTextToUtf8(*error, read);
  // The word is already squeezed and checked here. AcceptInitialWord repeats both steps on it and
  // sets the initial and current words.
  AcceptInitialWord(algorithm_, word);
  hint_.Clear();
  return std::nullopt;
}

std::optional<std::string> MarkovSession::SetNotes(const std::vector<std::string>& lines,
                                                   std::vector<std::string>* stored) {
  if (auto error = StoreNotes(lines, comments_, stored)) return error;
  // The program counts as modified only when StoreNotes accepted the lines.
  algorithm_.Modified = true;
  hint_.Clear();
  return std::nullopt;
}

std::vector<std::string> MarkovSession::Notes() const { return RestoreComments(comments_); }

TCells MarkovSession::EditorCells() const { return CellsOf(GridFromProgram(algorithm_.Program)); }

std::optional<TEditorRefusal> MarkovSession::AcceptEditor(const TCells& cells) {
  TRuleGrid grid = GridOf(cells);
  // The typed texts are read before AcceptGrid, so a refusal can name cells as they were typed.
  const auto typed = ReadTypedCells(grid, cells, MaxRules, kColumns, kChecked);
  const TRuleAcceptResult result = AcceptGrid(grid, algorithm_.Program);
  if (result.Ok) {
    // Modified and the hint change only on success. On refusal the answer is built from the result
    // and the typed cells.
    algorithm_.Modified = true;
    hint_.Clear();
    return std::nullopt;
  }
  return RefusalOf(result, typed, MaxRules, kColumns, kChecked);
}

namespace {

// A key's work on the grid, the parts and comments keeping what was typed: the
// key is also played on a grid of row numbers, which tells where each cell's
// text came from (the type column holds only the type texts).
template <class Key>
TCells KeepTyped(const TCells& cells, Key key) {
  // rows has the same shape as grid. Each of its cells holds its own row number as text, for
  // example "3" in every column of row 3.
  TRuleGrid grid = GridOf(cells), rows;
  for (int r = 1; r <= MaxRules; ++r)
    for (int c = 1; c <= kColumns; ++c) rows.At(r, c) = std::to_string(r);
  // The same key is played on both grids, so wherever text moved, rows shows which row it came
  // from.
  key(grid);
  key(rows);
  TCells out = CellsOf(grid);
  for (int r = 1; r <= MaxRules; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const std::string& from = rows.At(r, c);
      // The type column always keeps the grid's value. So does any cell whose rows entry is empty
      // or not all digits, such as text the key wrote.
      if (c == RuleTypeColumn || from.empty() || from.find_first_not_of("0123456789") != std::string::npos) continue;
      // Not std::stoul: its error path alone would bring printf into the web module.
      size_t row = 0;
      // The entry is digits only by now, so the parse cannot meet a sign or other character.
      std::from_chars(from.data(), from.data() + from.size(), row);
      const size_t source = row - 1;
      // For example, a key that moves row 3 up leaves "3" in rows at row 2, so output row 2 takes
      // cells[2]'s typed text. A row of 0 wraps source to a huge value and fails the bound check.
      if (source < cells.size() && static_cast<size_t>(c) <= cells[source].size()) out[r - 1][c - 1] = cells[source][c - 1];
    }
  return out;
}

}  // namespace

TCells MarkovSession::EditorKey(const TCells& cells, int key, int row, int column) {
  return KeepTyped(cells, [&](TRuleGrid& grid) { RuleGridKeyPress(grid, key, row, column); });
}

TCells MarkovSession::EditorKeyUp(const TCells& cells, int row, int column) {
  return KeepTyped(cells, [&](TRuleGrid& grid) { RuleGridKeyUp(grid, row, column); });
}

std::optional<TMarkovText> MarkovSession::Begin(bool stepMode) {
  // StepMode is set only after a successful begin. A refused begin reports the word as too long.
  if (!BeginExecution(algorithm_, status_)) return TMarkovText::WordTooLong;
  algorithm_.Run.StepMode = stepMode;
  return std::nullopt;
}

bool MarkovSession::FindFirst(int visibleRows) {
  // Searches for the first applicable rule and then lets FollowRule act on the visible row count.
  // The result of FollowRule is passed back to the caller.
  FindApplicableRule(algorithm_);
  return FollowRule(algorithm_, status_, visibleRows);
}

bool MarkovSession::Step(int visibleRows) {
  DoStep(algorithm_, status_);
  return FollowRule(algorithm_, status_, visibleRows);
}

// One turn of the window's run loop: the rule found is shown, then applied.
bool MarkovSession::RunFind(int visibleRows) {
  // The same search as FindFirst. The window's run loop calls this, and then RunApply, on each
  // turn.
  FindApplicableRule(algorithm_);
  return FollowRule(algorithm_, status_, visibleRows);
}

void MarkovSession::RunApply() {
  // CurrentRule 0 means no rule was found, so nothing is applied.
  if (algorithm_.Run.CurrentRule != 0) ApplyRule(algorithm_, status_);
}

bool MarkovSession::RunEnded() const { return emu::RunEnded(algorithm_, status_); }

TRunEnd MarkovSession::End() const {
  // In TMarkovEnd's order; None has no message.
  static constexpr TMarkovText kMessages[] = {TMarkovText{}, TMarkovText::EndTerminal, TMarkovText::EndNoRule,
                                              TMarkovText::EndStepLimit, TMarkovText::EndTooLong};
  const TMarkovEnd end = EndReason(algorithm_, status_);
  // The array is indexed by the end's enum value. The flag is true only for Halted and
  // NoRuleApplicable, not for the step limit or an overlong word.
  return {end, kMessages[static_cast<int>(end)], end == TMarkovEnd::Halted || end == TMarkovEnd::NoRuleApplicable};
}

TBackStep MarkovSession::StepBack(int visibleRows) {
  // Stepping back works only during a run in step mode. At step 0 the run is left instead, and
  // otherwise emu::StepBack's answer chooses List or Rows.
  if (!status_.Running || !algorithm_.Run.StepMode) return TBackStep::Nothing;
  if (status_.StepCount == 0) {
    Leave();
    return TBackStep::Left;
  }
  return emu::StepBack(algorithm_, status_, visibleRows) ? TBackStep::List : TBackStep::Rows;
}

bool MarkovSession::Stop() {
  // A continuous run only gets a stop request and returns false, since its loop ends it. A
  // step-mode run is left at once.
  if (!algorithm_.Run.StepMode) {
    RequestStop();
    return false;
  }
  Leave();
  return true;
}

void MarkovSession::Leave() { EndExecution(algorithm_, status_); }

bool MarkovSession::RestoreWord() {
  // The current word is put back to the initial word only when no run is going on.
  if (status_.Running) return false;
  algorithm_.Run.CurrentWord = algorithm_.Program.InitialWord;
  return true;
}

std::string MarkovSession::Spoken() const {
  const std::string& word = CurrentWord();
  // Outside a run, only the word is spoken. During a run, a found rule is added and the step count
  // follows.
  std::string text = word.empty() ? Text(TMarkovText::SpokenEmptyWord) : FillName(Text(TMarkovText::SpokenWord), word);
  if (!status_.Running) return text;
  const int slot = CurrentRule();
  if (slot > 0) {
    const TMarkovRule& rule = algorithm_.Program.Rule(slot);
    std::string said = FillName(Text(TMarkovText::SpokenRule), std::to_string(slot));
    const size_t at = said.find("%2");
    // The "%2" placeholder becomes the rule as written; for example, a left part "ab", a marker "
    // --> " and a right part "c" give "ab --> c".
    if (at != std::string::npos) said.replace(at, 2, rule.LeftPart + rule.RuleType + rule.RightPart);
    text += " " + said;
  }
  return text + " " + FillName(Text(TCommonText::SpokenStep), std::to_string(StepCount()));
}

TTitle MarkovSession::Title(int screenW, int screenH) const {
  const TRuleListTitle title = RuleListTitle(status_, MarkovMetrics(screenW, screenH));
  return {title.Text, title.FontSize, title.Bold};
}

bool MarkovSession::RulesClick(int y, int height, int rows) {
  // True only when the top row changed, so the caller knows the list moved.
  const int top = ClickScrollTopRow(y, height, rows, status_.TopRow, status_.Running);
  if (top == status_.TopRow) return false;
  status_.TopRow = top;
  return true;
}

TRuleListLayout MarkovSession::RulesLayout(int screenW, int screenH, bool memoHasLines) const {
  const TMarkovProgram& program = algorithm_.Program;
  return RuleListLayout(MarkovMetrics(screenW, screenH), program.HasComments, program.ShortComments, memoHasLines);
}

TWordDisplayLayout MarkovSession::WordLayout(int screenW, int screenH) const {
  return WordDisplayLayout(MarkovMetrics(screenW, screenH), static_cast<int>(algorithm_.Run.CurrentWord.size()));
}

void MarkovSession::DrawRules(Canvas& canvas, int screenW, int screenH, bool memoHasLines, bool highlight) const {
  TRuleListLayout layout = RulesLayout(screenW, screenH, memoHasLines);
  // The layout comes from the screen metrics, but its bounds are replaced by the canvas size.
  layout.Bounds.Width = canvas.Width();
  layout.Bounds.Height = canvas.Height();
  DrawRules(canvas, layout, screenW, screenH, highlight);
}

void MarkovSession::DrawRules(Canvas& canvas, const TRuleListLayout& layout, int screenW, int screenH,
                              bool highlight) const {
  const TMarkovMetrics metrics = MarkovMetrics(screenW, screenH);
  // This is a copy. Without highlight, Running is cleared on it only, so the rows draw as if no
  // run were going on and status_ is left as it is.
  TRunStatus status = status_;
  if (!highlight) {
    DrawRuleListGrid(canvas, layout);
    status.Running = false;
  }
  DrawRuleRows(canvas, layout, algorithm_.Program, algorithm_.Run, status, metrics);
}

void MarkovSession::DrawWord(Canvas& canvas, int screenW, int screenH) const {
  TWordDisplayLayout layout = WordLayout(screenW, screenH);
  layout.Bounds.Width = canvas.Width();
  layout.Bounds.Height = canvas.Height();
  DrawWord(canvas, layout, screenW, screenH);
}

void MarkovSession::DrawWord(Canvas& canvas, const TWordDisplayLayout& layout, int screenW, int screenH) const {
  DrawWordDisplay(canvas, layout, algorithm_.Run, WordMark(algorithm_, status_), MarkovMetrics(screenW, screenH));
}

void MarkovSession::DrawResults(Canvas& canvas, int screenW, int screenH, int upTo, int selected) const {
  // The results view is prepared over the whole canvas before the task table is drawn on it.
  PrepareResultsView(canvas, {0, 0, canvas.Width(), canvas.Height()}, MarkovMetrics(screenW, screenH));
  DrawTaskTable(canvas, task_, upTo, selected);
}

void MarkovSession::BeginTests() {
  // Compaction stays after the tests. The current word is kept so that EndTests can put it back
  // once the RunTest calls are done.
  CompactRules(algorithm_.Program);
  keptWord_ = algorithm_.Run.CurrentWord;
  hint_.Clear();
}

TTestRunResult MarkovSession::RunTest(const std::string& word) { return RunTestWord(algorithm_, status_, word); }

void MarkovSession::EndTests() { algorithm_.Run.CurrentWord = keptWord_; }

// The tests run on a copy, so the page's word stays; the rules without their
// free slots stay so afterwards, as in the window.
std::optional<std::string> MarkovSession::Test(const std::string& taskBytes, const std::string& taskName,
                                               uint64_t seed) {
  // An empty program is refused before the task text is even read.
  if (IsEmpty()) return "no-program";
  TTaskSuite suite;
  if (auto refusal = ReadTaskBytes(taskBytes, taskName, false, seed, suite)) return refusal;
  // Any run in progress is ended before the rules are compacted.
  if (status_.Running) Leave();
  CompactRules(algorithm_.Program);
  // The tests use a copy of the algorithm and a fresh status marked Testing, so algorithm_ and
  // status_ keep their word and run state.
  TMarkovAlgorithm algorithm = algorithm_;
  TRunStatus status;
  status.Testing = true;
  lastTest_ = RunTaskTests(suite, [&](const std::string& word) { return RunTestWord(algorithm, status, word); });
  // task_ takes the suite only after the tests ran; a refused task leaves the old one.
  task_ = suite;
  hint_.Clear();
  return std::nullopt;
}

}  // namespace emu
