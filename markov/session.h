// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator as the page holds it: the algorithm, its run, notes and
// file name, and the chosen task, with what the page's commands do to them.
// Texts cross to the page as UTF-8; the core keeps Windows-1251.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/drawing_common.h"
#include "common/shared_state.h"
#include "markov/drawing.h"
#include "markov/model.h"
#include "platform/canvas.h"
#include "common/session.h"

namespace emu {

// The title above the rule list: its text and font.
struct TTitle {
  std::string Text;
  int FontSize = 0;
  bool Bold = false;
};

class MarkovSession {
 public:
  MarkovSession();

  // The program file: false (nothing changed) when the bytes are damaged.
  bool Open(const std::string& bytes, const std::string& name);
  std::string FileBytes() const;
  // The text report, the file's name in its header.
  std::string ReportBytes() const;
  void SetFileName(const std::string& name) { fileName_ = name; }
  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return algorithm_.Modified; }
  void MarkSaved() { algorithm_.Modified = false; }
  bool IsEmpty() const;
  void NewProgram();

  // The inputs: nothing when accepted, else the message (UTF-8).
  std::optional<std::string> SetWord(const std::string& word);
  std::optional<std::string> SetNotes(const std::vector<std::string>& lines);  // the refusal, or nothing
  std::vector<std::string> Notes() const;
  std::string InitialWord() const;
  std::string CurrentWord() const;
  std::string Log() const;  // the transformation sequence of the run

  // The program editor's grid: rows 1..50, columns left part, type, right part, comment.
  TCells EditorCells() const;
  std::optional<TEditorRefusal> AcceptEditor(const TCells& cells);
  // Ctrl+O and Ctrl+Y (insert, delete), or another key in the type column (steps the type on).
  static TCells EditorKey(const TCells& cells, int key, int row, int column);
  // After a key in a cell: a row with text and no type becomes an ordinary rule.
  static TCells EditorKeyUp(const TCells& cells, int row, int column);

  // Execution, as the window's commands drive it. Begin refuses a word too
  // long to run ("word"); the first step of a step-by-step run only finds the
  // rule; a continuous run's step finds it (RunFind, saying whether the list
  // scrolled), the page draws, then RunApply applies it, as the window's run
  // loop draws between the two, so the rule of the step before turns white.
  bool Running() const { return status_.Running; }
  std::optional<std::string> Begin(bool stepMode);
  bool FindFirst(int visibleRows);
  bool Step(int visibleRows);
  bool RunFind(int visibleRows);
  void RunApply();
  bool RunEnded() const;
  std::string EndKind() const;  // "terminal", "no-rule", "step-limit", "too-long"; "" while it goes on
  int StepCount() const { return status_.StepCount; }
  int CurrentRule() const { return algorithm_.Run.CurrentRule; }
  bool StepBack(int visibleRows);  // false when it left execution mode
  void Leave();
  void RestoreWord();
  TTitle Title(int screenW, int screenH) const;
  bool RulesClick(int y, int height, int rows);
  int TopRow() const { return status_.TopRow; }

  // The pictures' places in the window for the present program and memo.
  TRuleListLayout RulesLayout(int screenW, int screenH, bool memoHasLines) const;
  TWordDisplayLayout WordLayout(int screenW, int screenH) const;

  // Drawing on the page's pictures: the whole list, or during a run only the
  // rows of the rule found and the one before (highlight).
  void DrawRules(Canvas& canvas, int screenW, int screenH, bool memoHasLines, bool highlight) const;
  void DrawWord(Canvas& canvas, int screenW, int screenH) const;
  void DrawResults(Canvas& canvas, int screenW, int screenH, int upTo) const;

  // Task checking: the rules are compacted first and stay so; the task is
  // read with the draw of seed; nothing when its tests ran, else why not
  // ("no-program", "task:<why>").
  std::optional<std::string> Test(const std::string& taskBytes, const std::string& taskName, uint64_t seed);
  const TTestReport& LastTest() const { return lastTest_; }
  int TestCount() const { return task_.TestCount; }

  // The checker's run and report on a program file's bytes (its test is
  // CheckTestWith<MarkovSession>).
  static std::optional<TRunReport> CheckRun(const std::string& bytes, const std::optional<std::string>& word,
                                            std::string& message);

 private:
  TMarkovAlgorithm algorithm_;
  TRunStatus status_;
  // The file's name and notes.
  std::string fileName_;
  TCommentLines comments_;
  // The task and its tests as last run.
  TTaskSuite task_;
  TTestReport lastTest_;
};

}  // namespace emu
