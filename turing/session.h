// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator as the page holds it: the machine, its run status,
// notes and file name, and the chosen task, with what the page's commands do
// to them. Texts cross to the page as UTF-8; the core keeps Windows-1251.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "common/drawing_common.h"
#include "platform/canvas.h"
#include "turing/editor_grid.h"
#include "turing/execution.h"
#include "turing/model.h"
#include "common/session.h"

namespace emu {

class TuringSession {
 public:
  TuringSession();

  // The program file: false (nothing changed) when the bytes are damaged.
  bool Open(const std::string& bytes, const std::string& name);
  std::string FileBytes() const;
  void SetFileName(const std::string& name);
  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return machine_.Modified; }
  void MarkSaved() { machine_.Modified = false; }
  bool IsEmpty() const;

  // The inputs: nothing when accepted, else the message (UTF-8).
  std::optional<std::string> NewProgram(const std::string& symbols);
  std::optional<std::string> SetAlphabet(const std::string& symbols);
  std::optional<std::string> SetWord(const std::string& word);
  std::optional<std::string> SetNotes(const std::vector<std::string>& lines);  // the refusal, or nothing
  std::vector<std::string> Notes() const;
  std::string Symbols() const;  // the user's symbols, without the blank
  std::string InitialWord() const;

  // The program editor's grid: rows 1..50, columns 1..s the cells, s+1 the comment.
  std::vector<std::vector<std::string>> EditorCells() const;
  std::optional<TEditorRefusal> AcceptEditor(const std::vector<std::vector<std::string>>& cells);
  static std::vector<std::vector<std::string>> MoveStates(const std::vector<std::vector<std::string>>& cells,
                                                          int symbolCount, int row, bool insert);
  void RemoveEmptyRows();

  // Execution, as the window's commands drive it.
  bool Running() const { return status_.Running; }
  std::optional<std::string> Begin();  // the message when the tape is refused
  void Step(int visibleRows);
  bool Ended() const { return emu::Ended(status_); }
  std::string EndKind() const;  // "halted", "off-tape", "step-limit"
  int StepCount() const { return status_.StepCount; }
  bool StepBack(int visibleRows);  // false when it left execution mode
  void Leave();
  void RestoreWord();
  std::string StatusLine() const;
  bool TapeClick(int cell);
  bool ProgramScroll(int delta, int visibleRows);
  int TopRow() const { return status_.TopRow; }
  // The program view's left edge and width in a window of windowWidth, as the
  // window places it for the present alphabet.
  TBounds ProgramBounds(int screenW, int screenH, int windowWidth, bool hasComments) const;

  // Drawing on the page's pictures.
  void DrawAlphabet(Canvas& canvas, int screenW, int screenH) const;
  void DrawTape(Canvas& canvas, int screenW, int screenH, bool prepare) const;
  void DrawProgram(Canvas& canvas, int screenW, int screenH, int rows, bool highlight) const;
  void DrawResults(Canvas& canvas, int fontSize, int upTo) const;

  // Task checking: the task is read with the draw of seed; nothing when its
  // tests ran, else why not (UTF-8).
  std::optional<std::string> Test(const std::string& taskBytes, const std::string& taskName, uint64_t seed);
  const TTestReport& LastTest() const { return lastTest_; }
  int TestCount() const { return task_.TestCount; }

  // The checker's run and test commands on a program file's bytes.
  static std::optional<TRunReport> CheckRun(const std::string& bytes, const std::optional<std::string>& word,
                                            std::string& message);
  static std::optional<TTestReport> CheckTest(const std::string& programBytes, const std::string& taskBytes,
                                              const std::string& taskName, uint64_t seed, std::string& message);

 private:
  TTuringMachine machine_;
  TRunStatus status_;
  TCommentLines comments_;
  std::string fileName_;
  TTaskSuite task_;
  TTestReport lastTest_;
};

}  // namespace emu
