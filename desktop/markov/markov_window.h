// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov algorithm window (TForm3, its instance Form3): the rule list and
// the word, its menus, keys and hidden tool buttons, the run commands, the
// inputs of the initial word and the notes, and the transformation sequence
// shown in the memo during a run. Its members are spread over
// markov_window*.cpp by concern.
#pragma once

#include <QElapsedTimer>
#include <string>

#include "desktop/shared/ui_emulator_window.h"
#include "desktop/shared/ui_program_files.h"
#include "desktop/shared/ui_shared.h"
#include "markov/commands.h"
#include "markov/drawing.h"
#include "markov/model.h"
#include "markov/session.h"

class QLineEdit;
class QListWidget;

namespace emu {

class MarkovWindow : public EmulatorWindow {
  Q_OBJECT
 public:
  explicit MarkovWindow(QWidget* parent = nullptr);

  // The in-place inputs (InputMode: 1 the word, 2 the notes).
  enum class TInputKind { None, Word, Notes };

  TMarkovAlgorithm& Algorithm() { return session_.Algorithm(); }
  int VisibleRows() const { return ruleList_.Rows; }  // VisibleRuleRows
  TInputKind InputKind() const { return inputKind_; }
  bool ShowsSequence() const { return session_.ShowsSequence(); }  // ShowSequence

  // Drawing (markov_window_drawing.cpp).
  // The word, the rule list and the notes, out of any results view, with the
  // caption naming the program's file.
  void RedrawAll() override;
  void ClearRowHint() override;
  // Lays the rule list out for the present notes and comments and draws all
  // its rows; during a run the rule found and the one applied are then marked.
  void RedrawRuleList();
  // The title and, during a run, only the rows of the rule found and the rule
  // applied before it; otherwise every row.
  void RedrawRuleRows();
  // The word display, and the transformation sequence while it is shown.
  void RedrawWord();
  // The memo with the notes: at most nine lines, with its caption only when it has lines.
  void LayOutNotesMemo();
  // Hides the word and the rule list and moves the memo down, for a view of
  // another kind (a file dialog's outcome, the task list).
  void ClearMainView();
  // Rearranges the window for a task's results and leaves the results picture
  // white, framed, with the table's font. Returns the table's rows (tests + 1).
  int LayoutForTests(const std::string& taskText, int testCount);
  // The new-program state: the model reset, the memo emptied, no input, the
  // caption of an unnamed program.
  void ResetToEmptyProgram();

  // The commands of the menus, keys and picture buttons.
  void OnRun() override;  // markov_window_execution.cpp
  void OnStep() override;
  void OnStepBack() override;
  void OnStop() override;
  void OnRestoreWord() override;
  void OnEditWord() override;  // markov_window_inputs.cpp
  void OnEditNotes() override;
  void OnAccept() override;
  void OnCancel() override;
  void OnEditProgram() override;  // markov_window_menus.cpp
  void OnToggleSequence();
  void OnHelp() override;
  void OnNew() override;  // markov_window_files.cpp
  void OnOpen() override;
  void OnSave() override;
  void OnSaveAs() override;
  void OnSaveReport() override;
  void OnExit() override;
  void FormKeyDown(int key) override;
  void FormActivate() override;

  // An in-place input opens: the initial word's line or the notes memo.
  void BeginInput(TInputKind kind);
  void EndInput();
  // A click on the rule list's top or bottom row scrolls it by one rule.
  void OnRulesClick(int x, int y);

  // The window's controls.
  QAction* sequenceAction_ = nullptr;        // MenuItem19, the sequence display on or off
  QLabel* wordLabel_ = nullptr;              // Label1 "Слово:"
  QLabel* titleLabel_ = nullptr;             // Label2, the title above the rule list
  QLabel* notesLabel_ = nullptr;             // Label3 "Примечания:"
  QLabel* taskTextLabel_ = nullptr;          // Label4, the task's text above the results
  QLabel* taskListLabel_ = nullptr;          // Label5, the title of the task list
  PictureBox* rulesPicture_ = nullptr;       // Image1
  PictureBox* wordPicture_ = nullptr;        // Image2
  PictureBox* resultsPicture_ = nullptr;     // Image3
  QLineEdit* wordEdit_ = nullptr;            // Edit1
  QListWidget* taskList_ = nullptr;          // ListBox1

 private:
  // The program editor and the notes refuse a reference example, with the
  // message shown; true when refused.
  bool RefuseEditingReference();
  void CreateMenus() override;
  void CreateControls() override;
  const TModeTable& ModeRules() const override { return MarkovModes(); }
  void LayOut() override;
  // The title above the rules as wide as its longest text.
  void FitTitleWidth();
  void RetranslateWindow() override;
  void ShowTitle(TMarkovText caption, const std::string& utf8Path);

  // The testing flow with the window's texts and calls (markov_window_testing.cpp).
  TaskTesting* CreateTaskTesting() override;
  // Ends a step-by-step run and cancels an open input before testing; false
  // during a continuous run.
  bool LeaveForTesting();

  // The rule list's place and rows for the memo as it stands.
  void LayOutRuleList();
  void RedrawTitle();
  // The memo between the notes and the transformation sequence of a run.
  void ShowSequenceInMemo();
  void ShowNotesInMemo();
  // The sequence display brought up to the log: the new pieces appended, or
  // the whole log when it was cut by a step back. A continuous run shows it
  // a few dozen times a second rather than at every step.
  void ShowLogInMemo();
  bool MemoHasLines() const;

  // A run entered and left with the window's side of it.
  bool EnterExecution(bool stepMode);
  void LeaveExecution();
  // After a step: the whole list when it scrolled, else the row of the rule
  // found and the row before; then the word.
  void RedrawStep(bool scrolled);
  void ReportEnd();

  // The file commands, the save question and the state file
  // (markov_window_files.cpp sets them up).
  static TProgramFileSetup FileSetup();
  TProgramFileHooks FileHooks();

  // The algorithm and its commands, on the status, notes and file name the
  // windows share.
  MarkovSession session_{Shared().Status, Shared().CommentLines, Shared().ProgramFileName, Shared().Task};

  ProgramFileCommands files_{*this, FileSetup(), FileHooks()};
  TMarkovMetrics metrics_;
  TMarkovControls controls_;
  TRuleListLayout ruleList_;
  TInputKind inputKind_ = TInputKind::None;
  bool sequenceShown_ = false;   // the memo shows the sequence of the run in progress
  int memoLogLength_ = 0;        // how much of the log the memo holds
  int memoTextLength_ = 0;       // the memo's characters for it (word joiners included)
  QElapsedTimer memoShown_;      // since the memo last took a piece of the log
  // Where the memo was put to follow the newest step; -1 when it stopped following.
  int memoFollowValue_ = -1;
};

// The instance the program creates at start-up (null until then).
extern MarkovWindow* TheMarkovWindow;

}  // namespace emu
