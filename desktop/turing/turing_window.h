// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing machine window (TForm2, its instance Form2): the machine's
// pictures, its menus, keys and tool buttons, the execution commands, the
// in-place inputs and task testing. Its members are spread over
// turing_window*.cpp by concern.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/shared/ui_emulator_window.h"
#include "turing/commands.h"
#include "desktop/shared/ui_program_files.h"
#include "turing/drawing.h"
#include "turing/model.h"
#include "turing/session.h"
#include "desktop/shared/ui_shared.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace emu {

class PictureBox;

// A window that follows the program and the run, made above this floor (the
// state diagram): F11 and its menu item open it, and every redraw of the
// program or of the run tells it to follow.
class TuringFollower {
 public:
  virtual ~TuringFollower() = default;
  virtual void OpenFollower() = 0;
  virtual void Follow() = 0;
  // The Turing window is going (a follower may be its child, deleted after
  // the window's own part): it is not to be called any more.
  virtual void Unfollow() = 0;
};

class TuringWindow : public EmulatorWindow {
  Q_OBJECT
 public:
  explicit TuringWindow(QWidget* parent = nullptr);
  ~TuringWindow() override;

  TTuringMachine& Machine() { return session_.Machine(); }
  TuringSession& Session() { return session_; }
  const TTuringMetrics& Metrics() const { return metrics_; }
  int VisibleRows() const { return visibleRows_; }
  // The in-place inputs: the alphabet, the initial word, the alphabet of a new
  // program, the notes.
  enum class TInputKind { None, Alphabet, Word, NewAlphabet, Notes };
  TInputKind InputKind() const { return inputKind_; }

  // Drawing (turing_window_drawing.cpp).
  void RedrawAll() override;
  void ClearRowHint() override;
  void RedrawTape();

  // The whole program view, drawn without highlight; RedrawCells adds it.
  void RedrawProgramView();
  void RedrawCells();
  void RedrawComments();
  // Rearranges the window for a task's results table and leaves the program
  // picture white with the table's font, ready for the table to be drawn into it.
  void LayoutForTests(const std::string& taskText, int testCount);
  void HideMachine();

  // File commands (turing_window_files.cpp).
  void OnNew() override;
  void OnOpen() override;
  void OnSave() override;
  void OnSaveAs() override;
  void OnSaveReport() override;
  void OnExit() override;

  // Editing commands (turing_window_menus.cpp, turing_window_inputs.cpp).
  void OnEditAlphabet();
  void OnEditWord() override;
  void OnEditProgram() override;
  void OnEditNotes() override;
  void OnRemoveEmptyRows();
  void OnHelp() override;
  // Opens or raises the state diagram, when one is installed.
  void OnStateDiagram();
  void SetDiagram(TuringFollower* diagram) { diagram_ = diagram; }

  // Execution commands (turing_window_execution.cpp).
  void OnRun() override;
  void OnStep() override;
  void OnStepBack() override;
  void OnStop() override;
  void OnRestoreWord() override;

  // The in-place inputs (TInputKind).
  void BeginInput(TInputKind kind);
  void EndInput();
  void OnAccept() override;
  void OnCancel() override;

  void FormKeyDown(int key) override;
  void FormActivate() override;
  void OnTapeClick(int x, int y);
  void OnProgramClick(int x, int y);

  // The window's controls.
  QAction* alphabetAction_ = nullptr;            // MenuItem9 "Алфавит"
  QAction* removeEmptyRowsAction_ = nullptr;     // MenuItem19 "Удаление пустых cтрок"
  QAction* diagramAction_ = nullptr;             // "Диаграмма состояний - F11", last of "Выполнение"
  QLabel* alphabetLabel_ = nullptr;              // Label1 "Алфавит символов:"
  QLabel* tapeLabel_ = nullptr;                  // Label2 "Лента:"
  QLabel* statusLabel_ = nullptr;                // Label3, the status line
  QLabel* notesLabel_ = nullptr;                 // Label4 "Примечания:"
  QLabel* taskListLabel_ = nullptr;              // Label5 "Выберите задачу"
  QLabel* taskTextLabel_ = nullptr;              // Label6, the task's text above the results
  PictureBox* alphabetPicture_ = nullptr;        // Image1
  PictureBox* tapePicture_ = nullptr;            // Image2
  PictureBox* programPicture_ = nullptr;         // Image3, also the results table
  QLineEdit* inputEdit_ = nullptr;               // Edit1
  QListWidget* taskList_ = nullptr;              // ListBox1

 private:
  void CreateMenus() override;
  void CreateControls() override;
  const TModeTable& ModeRules() const override { return TuringModes(); }
  void LayOut() override;
  void SetFonts();
  // The alphabet's and the tape's captions in their own size when they fit
  // before their strips, else smaller.
  void FitCaptions();
  void RetranslateWindow() override;
  void ShowTitle(const std::string& utf8Path);

  // Execution mode entered and left with the window's side of it.
  bool EnterExecution();
  void LeaveExecution();
  // The window as execution mode left it (outside testing).
  void ShowIdle();
  void AfterStep(const TTuringStep& step);
  void ReportStop();
  // The input field's text accepted by the session's accept, or refused with its message.
  bool AcceptTyped(std::optional<std::string> (TuringSession::*accept)(const std::string&, std::string*));

  // The testing flow with the window's texts and calls (turing_window_testing.cpp).
  TaskTesting* CreateTaskTesting() override;
  // Ends step-by-step execution and cancels an open input before testing.
  bool LeaveForTesting();

  bool IsScrollAllowed() const;

  // The file commands, the save question and the state file
  // (turing_window_files.cpp sets them up).
  static TProgramFileSetup FileSetup();
  TProgramFileHooks FileHooks();

  TuringSession session_{{Shared().Status, Shared().CommentLines, Shared().ProgramFileName, Shared().Task}};
  ProgramFileCommands files_{*this, FileSetup(), FileHooks()};
  TTuringMetrics metrics_;
  int alphabetLabelRight_ = 0;  // the captions' right edges as laid out, before any widening
  int tapeLabelRight_ = 0;
  int visibleRows_ = 20;
  TInputKind inputKind_ = TInputKind::None;
  TProgramGrid grid_;
  TuringFollower* diagram_ = nullptr;
};

// The instance the program creates at start-up (null until then).
extern TuringWindow* TheTuringWindow;

}  // namespace emu
