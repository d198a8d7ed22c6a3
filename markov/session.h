// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator's session: the algorithm, its run, notes and file name,
// and the chosen task, with what the commands of the window and the page do
// to them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/drawing_common.h"
#include "common/shared_state.h"
#include "markov/drawing.h"
#include "markov/execution.h"
#include "markov/model.h"
#include "markov/program_file.h"
#include "markov/texts.h"
#include "platform/canvas.h"
#include "common/session.h"

namespace emu {

// The title above the rule list: its text (Windows-1251) and font.
struct TTitle {
  std::string Text;
  int FontSize = 0;
  bool Bold = false;
};

// How a run ended, for its message; End is None (and Message means nothing)
// while it goes on or when the user stopped it. The title shows the total
// while the message is up after a terminal rule or when no rule applied.
struct TRunEnd {
  TMarkovEnd End = TMarkovEnd::None;
  TMarkovText Message{};
  bool TotalInTitle = false;
};

// What a step back did: nothing outside a step-by-step run; at its start the
// run was left; else the rows of the rules changed, or the list scrolled.
enum class TBackStep { Nothing, Left, Rows, List };

// The Markov emulator as the window and the page hold it: the algorithm, its
// run, notes and file name, what the commands do to them, and what each
// answers for the front end to show. Typed inputs arrive as UTF-8 (they may
// hold a character the files cannot, and a refusal names it as typed); the
// words, the log, the notes and the title go out in Windows-1251. The
// program editor's grid and the task's report are the page's and cross as UTF-8.
class MarkovSession {
 public:
  // A session with its own run status, notes and file name (the page's).
  MarkovSession();
  // A session on the given ones (the window's, which the editors and the
  // task testing share).
  MarkovSession(TRunStatus& status, TCommentLines& comments, std::string& fileName);
  // ... and on the task the window's testing reads, whose results rows it loads.
  MarkovSession(TRunStatus& status, TCommentLines& comments, std::string& fileName, TTaskSuite& task);
  MarkovSession(const MarkovSession&) = delete;
  MarkovSession& operator=(const MarkovSession&) = delete;

  TMarkovAlgorithm& Algorithm() { return algorithm_; }
  const TMarkovAlgorithm& Algorithm() const { return algorithm_; }

  // The program file: false (nothing changed) when the bytes are damaged.
  bool Open(const std::string& bytes, const std::string& name);
  // A program read, as a fresh one named name.
  void Load(const TLoadedMarkovProgram& loaded, const std::string& name);
  std::string FileBytes() const;
  // The text report, the file's name in its header.
  std::string ReportBytes() const;
  void SetFileName(const std::string& name) {
    fileName_ = name;
    hint_.Clear();
  }
  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return algorithm_.Modified; }
  void MarkSaved() {
    algorithm_.Modified = false;
    hint_.Clear();
  }
  // A program that came from elsewhere than a file (the page's link) is new to this computer.
  void MarkUnsaved() { algorithm_.Modified = true; }
  bool IsEmpty() const;
  void NewProgram();

  // The inputs.
  // The initial word: the refusal (UTF-8), or nothing when accepted; shown
  // (when given) takes what the line shows afterwards, as typed but without
  // its spaces.
  std::optional<std::string> SetWord(const std::string& typed, std::string* shown = nullptr);
  // The notes: the refusal, or nothing when stored; stored (when given) takes
  // the lines as stored, for the memo.
  std::optional<std::string> SetNotes(const std::vector<std::string>& typedLines,
                                      std::vector<std::string>* stored = nullptr);
  std::vector<std::string> Notes() const;
  const std::string& InitialWord() const { return algorithm_.Program.InitialWord; }
  const std::string& CurrentWord() const { return algorithm_.Run.CurrentWord; }
  const std::string& Log() const { return algorithm_.Run.TransformationLog; }  // the transformation sequence

  // The program editor's grid: rows 1..50, columns left part, type, right part, comment.
  TCells EditorCells() const;
  std::optional<TEditorRefusal> AcceptEditor(const TCells& cells);
  // Ctrl+O and Ctrl+Y (insert, delete), or another key in the type column (steps the type on).
  static TCells EditorKey(const TCells& cells, int key, int row, int column);
  // After a key in a cell: a row with text and no type becomes an ordinary rule.
  static TCells EditorKeyUp(const TCells& cells, int row, int column);

  // Execution. Begin refuses a word too long to run (its message); the first
  // step of a step-by-step run only finds the rule; a continuous run's step
  // finds it (RunFind, saying whether the list scrolled), the front end
  // draws, then RunApply applies it, so the rule of the step before turns
  // white. While a continuous run goes on (Busy) the front end may let the
  // user's keys through between its steps; run, step and step back keep out.
  bool Running() const { return status_.Running; }
  bool Busy() const { return status_.Running && !algorithm_.Run.StepMode; }
  std::optional<TMarkovText> Begin(bool stepMode);
  // A step-by-step run goes on as a continuous one.
  void ContinueAsRun() { algorithm_.Run.StepMode = false; }
  bool FindFirst(int visibleRows);
  bool Step(int visibleRows);
  bool RunFind(int visibleRows);
  void RunApply();
  bool RunEnded() const;
  TRunEnd End() const;
  int StepCount() const { return status_.StepCount; }
  int CurrentRule() const { return algorithm_.Run.CurrentRule; }
  // What a screen reader says of the picture (Windows-1251): the word, the
  // rule found during a run, and the steps made.
  std::string Spoken() const;
  TBackStep StepBack(int visibleRows);
  // The stop, once confirmed: a step-by-step run is left (true); a continuous
  // one is asked to stop before its next step.
  bool Stop();
  void RequestStop() { algorithm_.Run.StopRequested = true; }
  // The run stops running while its end is reported, then is left.
  void StopRunning() { status_.Running = false; }
  void Leave();
  // The initial word back in the display (not during a run; false then).
  bool RestoreWord();
  TTitle Title(int screenW, int screenH) const;
  // A click on the rule list's top or bottom row scrolls it by one rule: true when it did.
  bool RulesClick(int y, int height, int rows);
  int TopRow() const { return status_.TopRow; }

  // The sequence display chosen in the menu, and the menu item's caption,
  // which says what choosing it will do.
  bool ToggleSequence() { return showSequence_ = !showSequence_; }
  bool ShowsSequence() const { return showSequence_; }
  TCommonText SequenceItem() const {
    return showSequence_ ? TCommonText::MenuShowWordOnly : TCommonText::MenuShowSequence;
  }

  // The pictures' places in the window for the present program and memo.
  TRuleListLayout RulesLayout(int screenW, int screenH, bool memoHasLines) const;
  TWordDisplayLayout WordLayout(int screenW, int screenH) const;

  // Drawing on the pictures: the whole list, or during a run only the rows of
  // the rule found and the one before (highlight). The pictures are laid out
  // as given, or to the canvas's size.
  void DrawRules(Canvas& canvas, const TRuleListLayout& layout, int screenW, int screenH, bool highlight) const;
  void DrawRules(Canvas& canvas, int screenW, int screenH, bool memoHasLines, bool highlight) const;
  void DrawWord(Canvas& canvas, const TWordDisplayLayout& layout, int screenW, int screenH) const;
  void DrawWord(Canvas& canvas, int screenW, int screenH) const;
  void DrawResults(Canvas& canvas, int screenW, int screenH, int upTo, int selected = 0) const;

  // The window's task tests: the rules compacted first (they stay so), each
  // test run in test mode on the algorithm itself, the user's word back at the end.
  void BeginTests();
  TTestRunResult RunTest(const std::string& word);
  void EndTests();

  // The page's task checking: the rules are compacted first and stay so; the
  // task is read with the draw of seed; nothing when its tests ran, else why
  // not ("no-program", "task:<why>").
  std::optional<std::string> Test(const std::string& taskBytes, const std::string& taskName, uint64_t seed);
  const TTestReport& LastTest() const { return lastTest_; }
  int TestCount() const { return task_.TestCount; }

  // A row of the last results (1..TestCount) taken to the algorithm: its word
  // in as the word input takes it, and the hint of what it expects, which the
  // window shows beside the title until the next input or file command
  // (Windows-1251; empty when none).
  TRowLoad LoadTestRow(int row) {
    return LoadTaskRow(task_, row, [this](const std::string& word) { return SetWord(word); }, hint_);
  }
  int TestRowAt(int y, int height) const { return TaskTableRowAt(task_, y, height); }
  std::string Hint() const { return hint_.Text(); }
  void ClearHint() { hint_.Clear(); }

 private:
  TMarkovAlgorithm algorithm_;
  // The page's own status, notes and file name; the window's are shared.
  TRunStatus ownStatus_;
  TCommentLines ownComments_;
  std::string ownFileName_;
  TRunStatus& status_;
  TCommentLines& comments_;
  std::string& fileName_;
  bool showSequence_ = false;
  std::string keptWord_;  // the user's word while the window's tests run
  // The task and its tests as the page last ran them, or the window's.
  TTaskSuite ownTask_;
  TTaskSuite& task_;
  TTestReport lastTest_;
  TRowHint hint_;  // a results row's hint, Row 0 when none
};

}  // namespace emu
