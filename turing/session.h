// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator as the window and the page hold it: the machine, its run
// status, notes and file name, and the chosen task, with what their commands
// do to them; the front ends draw and show what it answers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "common/drawing_common.h"
#include "platform/canvas.h"
#include "turing/editor_grid.h"
#include "turing/execution.h"
#include "turing/model.h"
#include "turing/texts.h"
#include "common/program_files.h"
#include "common/session.h"

namespace emu {

// Where a session keeps what the Turing window shares with the program's other
// windows (the editors, the state diagram, task testing): the run status, the
// notes, the program's file name and the chosen task. A session made without
// them keeps its own.
struct TTuringPlaces {
  TRunStatus& Status;
  TCommentLines& Comments;
  std::string& FileName;
  TTaskSuite& Task;
};

// What one step changed: the program view scrolled to follow the state (the
// whole view is redrawn, else only the cells the step changed), the run ended.
struct TTuringStep {
  bool Scrolled = false;
  bool Ended = false;
};

// What a step back did: nothing outside execution mode; at step 0 it left
// execution mode; else it undid a step, scrolling the view or not.
enum class TStepBack { NotRunning, Left, Stepped, Scrolled };

// How an ended run is reported: its message and whether the status line
// shows the step total (TotalStepsLine) first.
struct TTuringEnding {
  TTuringText Message = TTuringText::Finished;
  bool ShowsTotal = false;
};

// Texts are Windows-1251 but for what the user types (the inputs, the notes,
// the editor's cells): those cross as UTF-8, so that a refusal can name a
// character Windows-1251 lacks as it was typed. Messages go by their names.
class TuringSession {
 public:
  TuringSession();
  explicit TuringSession(TTuringPlaces places);
  TuringSession(const TuringSession&) = delete;
  TuringSession& operator=(const TuringSession&) = delete;

  // A fresh program: the new-program defaults, no notes, no file name.
  void Reset();

  TTuringMachine& Machine() { return machine_; }
  const TTuringMachine& Machine() const { return machine_; }
  const TRunStatus& Status() const { return status_; }

  // The program file: false (nothing changed) when the bytes are damaged.
  bool Open(const std::string& bytes, const std::string& name);
  // The file at path (UTF-8) read whole: nothing when it was read, else why not.
  std::optional<TFileReadError> ReadFile(const std::string& path);
  std::string FileBytes() const;
  // The text report; memoLines: how many note lines the window shows.
  std::string ReportBytes(int memoLines) const;
  void SetFileName(const std::string& name);
  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return machine_.Modified; }
  void MarkSaved() {
    machine_.Modified = false;
    hint_.Clear();
  }
  // A program that came from elsewhere than a file (the page's link) is new to this computer.
  void MarkUnsaved() { machine_.Modified = true; }
  bool IsEmpty() const;

  // The inputs (UTF-8): nothing when accepted, else the refusal. shown, when
  // given, is set to the text as the check left it, for the input to show.
  // A new program keeps only the alphabet typed.
  std::optional<std::string> NewProgram(const std::string& symbols, std::string* shown = nullptr);
  std::optional<std::string> SetAlphabet(const std::string& symbols, std::string* shown = nullptr);
  std::optional<std::string> SetWord(const std::string& word, std::string* shown = nullptr);
  std::optional<std::string> SetNotes(const std::vector<std::string>& lines);  // the refusal, or nothing
  std::vector<std::string> Notes() const;
  std::string Symbols() const;  // the user's symbols, without the blank
  std::string InitialWord() const;

  // The program editor's grid (UTF-8): rows 1..50, columns 1..s the cells, s+1 the comment.
  std::vector<std::vector<std::string>> EditorCells() const;
  std::optional<TEditorRefusal> AcceptEditor(const std::vector<std::vector<std::string>>& cells);
  static std::vector<std::vector<std::string>> MoveStates(const std::vector<std::vector<std::string>>& cells,
                                                          int symbolCount, int row, bool insert);
  void RemoveEmptyRows();

  // Execution. Begin enters execution mode, or names why the tape is refused.
  bool Running() const { return status_.Running; }
  std::optional<TTuringText> Begin();
  TTuringStep Step(int visibleRows);
  // Steps until the run ends, telling afterStep each step's TTuringStep.
  template <class AfterStep>
  void Run(int visibleRows, AfterStep&& afterStep) {
    while (!Ended()) afterStep(Step(visibleRows));
  }
  bool Ended() const { return emu::Ended(status_); }
  std::string EndKind() const;  // "halted", "off-tape", "step-limit"
  TTuringEnding Ending() const;
  std::string TotalStepsLine() const;  // "Всего шагов - N", the stopping step counted
  int StepCount() const { return status_.StepCount; }
  TStepBack StepBack(int visibleRows);
  void Leave();
  // The stop command, after its question when StopAsks(): leave is the answer.
  bool StopAsks() const { return !status_.StopNoAsk; }
  void Stop(bool leave);
  bool RestoreWord();  // false in execution mode, where nothing is restored
  std::string StatusLine() const;
  // What a screen reader says of the picture (Windows-1251): the tape
  // window's written part with the head's place in it and the symbol under
  // it, the state during a run, and the status line's step.
  std::string Spoken() const;
  bool TapeClick(int cell);
  bool ProgramScroll(int delta, int visibleRows);
  // A click at y on a program view height high showing visibleRows rows: the
  // bottom row band scrolls down, the first row band under the header up.
  bool ProgramClick(int y, int height, int visibleRows);
  int TopRow() const { return status_.TopRow; }
  // The program view's left edge and width in a window of windowWidth, as the
  // window places it for the present alphabet.
  TBounds ProgramBounds(int screenW, int screenH, int windowWidth, bool hasComments) const;

  // Drawing on the page's pictures.
  void DrawAlphabet(Canvas& canvas, int screenW, int screenH) const;
  void DrawTape(Canvas& canvas, int screenW, int screenH, bool prepare) const;
  void DrawProgram(Canvas& canvas, int screenW, int screenH, int rows, bool highlight) const;
  void DrawResults(Canvas& canvas, int fontSize, int upTo, int selected = 0) const;

  // Task checking: the task is read with the draw of seed; nothing when its
  // tests ran, else why not (UTF-8).
  std::optional<std::string> Test(const std::string& taskBytes, const std::string& taskName, uint64_t seed);
  const TTestReport& LastTest() const { return lastTest_; }
  int TestCount() const { return task_.TestCount; }
  // The window's task tests, run one by one on the machine itself in test
  // mode: each starts from its own word; at the end the user's tape and
  // initial word come back, while the head and the tape window stay where the
  // last test left them.
  void BeginTaskRuns() {
    keptTape_ = machine_.Tape;
    hint_.Clear();
  }

  TTestRunResult RunTaskWord(const std::string& word) { return RunTestWord(machine_, status_, word); }
  void EndTaskRuns();
  // The refusal of a task whose alphabet (without the blank) is not the
  // program's, or nothing when they agree.
  std::optional<std::string> AlphabetMismatch(const std::string& taskAlphabet) const;

  // A row of the last results (1..TestCount) taken to the machine: its word
  // on the tape as the word input takes it, and the hint of what it expects,
  // which the window shows beside its status line until the next input or
  // file command (Windows-1251; empty when none).
  TRowLoad LoadTestRow(int row) {
    return LoadTaskRow(task_, row, [this](const std::string& word) { return SetWord(word); }, hint_);
  }
  int TestRowAt(int y, int height) const { return TaskTableRowAt(task_, y, height); }
  std::string Hint() const { return hint_.Text(); }
  void ClearHint() { hint_.Clear(); }

 private:
  struct TOwnPlaces {
    TRunStatus Status;
    TCommentLines Comments;
    std::string FileName;
    TTaskSuite Task;
  };
  std::unique_ptr<TOwnPlaces> own_;
  TTuringMachine machine_;
  TRunStatus& status_;
  TCommentLines& comments_;
  std::string& fileName_;
  TTaskSuite& task_;
  TTestReport lastTest_;
  TTuringTape keptTape_;  // the user's tape while the window's task tests run
  TRowHint hint_;         // a results row's hint, Row 0 when none
};

}  // namespace emu
