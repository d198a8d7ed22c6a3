// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Turing and the Markov window have in common: their size and pinned
// place, the menu bar and the area under it, the notes memo with the in-place
// "Ввод" and "Отказ", the five tool buttons, the mode table, the way keys reach
// the window and the ways of closing it.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "desktop/shared/ui_language.h"
#include "desktop/shared/ui_mode_table.h"
#include "common/texts.h"
#include "desktop/qt/qt_form.h"
#include "desktop/qt/qt_text.h"

class QAction;
class QDialog;
class QKeyEvent;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace emu {

class PictureBox;
class TaskTesting;

// Which of the two emulators a window is: their menus differ in a few letters.
enum class TEmulator { Turing, Markov };

class EmulatorWindow : public TFormBase, public LanguageFollower {
  Q_OBJECT
 public:
  // A text of the core's tables, taken when it is shown (so in the language
  // chosen then).
  using TextOf = std::function<QString()>;
  template <class Id>
  static TextOf TextFor(Id id) {
    return [id] { return QText(id); };
  }

  // Sized from the working screen, less a tenth, and pinned centred on the
  // display, with its menu bar.
  EmulatorWindow(TEmulator emulator, QWidget* parent = nullptr);

  WindowMode Mode() const { return mode_; }
  // Tool buttons 1..5 (word, program, run, step, restore or step back).
  QToolButton* ToolButton(int index) const;

  // Keys: virtual-key codes, and typed characters (by default only Ctrl+O,
  // Ctrl+S and Esc are passed on as keys: a letter typed while the window has
  // the focus must not act like the function key sharing its code, "x" is 120
  // like F9; none while the task list or the results are up).
  virtual void FormKeyDown(int key) = 0;
  virtual void FormKeyPress(int ch);
  virtual void FormActivate() = 0;
  // Closing runs the exit command first unless it has confirmed already.
  bool FormCloseQuery();
  // Tool buttons 1..5: each is put up again, then edits the word or the
  // program, runs, steps, or steps back in execution and otherwise restores
  // the word, when its menu is on.
  void OnToolButton(int index);

  // The commands both windows have, reached from their menus, keys and tool buttons.
  virtual void OnNew() = 0;
  virtual void OnOpen() = 0;
  virtual void OnSave() = 0;
  virtual void OnSaveAs() = 0;
  virtual void OnSaveReport() = 0;
  virtual void OnExit() = 0;
  virtual void OnEditWord() = 0;
  virtual void OnEditProgram() = 0;
  virtual void OnEditNotes() = 0;
  virtual void OnRun() = 0;
  virtual void OnStep() = 0;
  virtual void OnStepBack() = 0;
  virtual void OnStop() = 0;
  virtual void OnRestoreWord() = 0;
  virtual void OnHelp() = 0;
  // The bar's language item: the other language, at once in every window.
  void OnLanguage();
  // The menus, buttons, hints, captions, title and pictures in the language
  // chosen now; a run, an open input, the task list or the results stay as
  // they are.
  void Retranslate() override;
  virtual void OnAccept() = 0;
  virtual void OnCancel() = 0;
  virtual void RedrawAll() = 0;
  // A results row's hint goes, from the session and from the screen.
  virtual void ClearRowHint() = 0;

  // Task testing, the same flow in both windows (TaskTesting): choosing a task,
  // testing, and the way back to the program.
  void OnChooseTask();
  void OnTest();
  void OnBackToProgram();
  // The tests draw a task's alternatives and order from this generator when
  // set, from the clock otherwise.
  void SetTaskRandom(std::mt19937* random);

  // The menus both windows have, in menu order, with the designer names of
  // the Turing window and then of the Markov window where they differ.
  QMenuBar* menuBar_ = nullptr;           // MainMenu1
  QAction* fileMenu_ = nullptr;           // MenuItem1 "Файл"
  QAction* newAction_ = nullptr;          // MenuItem5 / MenuItem6 "Новая программа"
  QAction* openAction_ = nullptr;         // MenuItem6 / MenuItem7 "Прочитать - Ctrl+O" / "Прочитать - Сtrl+O"
  QAction* saveAction_ = nullptr;         // MenuItem7 / MenuItem8 "Записать - Ctrl+S"
  QAction* saveAsAction_ = nullptr;       // MenuItem8 / MenuItem9 "Записать как"
  QAction* reportAction_ = nullptr;       // MenuItem15 / MenuItem18 "Записать в текстовый файл"
  QAction* exitAction_ = nullptr;         // MenuItem20 / MenuItem5 "Конец" / "Koнец"
  QAction* editMenu_ = nullptr;           // MenuItem2 "Редактирование"
  QAction* wordAction_ = nullptr;         // MenuItem10 "Исходное слово - F4"
  QAction* programAction_ = nullptr;      // MenuItem12 / MenuItem11 "Программа - F5"
  QAction* notesAction_ = nullptr;        // MenuItem18 / MenuItem15 "Примечания"
  QAction* runMenu_ = nullptr;            // MenuItem3 "Выполнение"
  QAction* runAction_ = nullptr;          // MenuItem13 / MenuItem12 "Выполнение - F9"
  QAction* stepAction_ = nullptr;         // MenuItem14 / MenuItem16 "По шагам - F8"
  QAction* stepBackAction_ = nullptr;     // MenuItem16 / MenuItem17 "Шаг назад - Backspace"
  QAction* stopAction_ = nullptr;         // MenuItem17 / MenuItem13 "Остановка - Esc" / "Ocтановка - esc"
  QAction* restoreWordAction_ = nullptr;  // MenuItem11 / MenuItem14 "Восстановление исходного слова - Backspace"
  QAction* testingMenu_ = nullptr;        // MenuItem21 / MenuItem20 "Тестирование"
  QAction* chooseTaskAction_ = nullptr;   // MenuItem22 / MenuItem21 "Выбор задачи" / "Выбоp задачи"
  QAction* testAction_ = nullptr;         // MenuItem23 / MenuItem22 "Тестирование - F7"
  QAction* backToProgramAction_ = nullptr;  // MenuItem24 / MenuItem23 "Возвpaт к программe" / "Вoзврат к программе"
  QAction* helpAction_ = nullptr;         // MenuItem4 "Cправка"
  QAction* languageAction_ = nullptr;     // "Язык: English", after "Cправка"
  QWidget* clientArea_ = nullptr;         // everything below the menu bar
  QPlainTextEdit* notesMemo_ = nullptr;   // Memo1
  QPushButton* acceptButton_ = nullptr;   // Button1 "Ввод"
  QPushButton* cancelButton_ = nullptr;   // Button2 "Отказ"
  QToolButton* wordButton_ = nullptr;     // SpeedButton1
  QToolButton* programButton_ = nullptr;  // SpeedButton2
  QToolButton* runButton_ = nullptr;      // SpeedButton3
  QToolButton* stepButton_ = nullptr;     // SpeedButton4
  QToolButton* restoreButton_ = nullptr;  // SpeedButton5, step back in execution
  QLabel* rowHintLabel_ = nullptr;        // a results row's hint, on the status line's left

  bool Initialized = false;
  bool CloseConfirmed = false;

 protected:
  // Called by the window's constructor once its sizes are known: its own
  // menu items' handlers, its controls, its mode table, its testing and their layout,
  // in this order, then the idle mode.
  void Build();
  virtual void CreateMenus() = 0;
  virtual void CreateControls() = 0;
  // The emulator's mode table, in the core.
  virtual const TModeTable& ModeRules() const = 0;
  void CreateModeTable();
  // The testing flow with the window's texts, controls and calls, a child of the window.
  virtual TaskTesting* CreateTaskTesting() = 0;
  virtual void LayOut() = 0;
  TaskTesting* testing_ = nullptr;

  // An item of the window's own in the menus (the core's menus place it):
  // action is its item, connected to handler.
  template <class Window>
  void ConnectItem(TCommand command, QAction*& action, void (Window::*handler)()) {
    action = CommandAction(command);
    connect(action, &QAction::triggered, this,
            [window = static_cast<Window*>(this), handler] { (window->*handler)(); });
  }
  // The menus' item of a command, none when the window's menus lack it.
  QAction* CommandAction(TCommand command) const;

  // The client area under the menu bar.
  void CreateClientArea();
  // A caption and a picture in the client area, hidden.
  QLabel* AddLabel(const char* utf8Text);
  PictureBox* AddPicture();
  // In it, over the window's own controls: the notes memo (read-only), the
  // input buttons, all hidden, and the tool buttons with their hints.
  void CreateSharedControls(const std::array<TextOf, 5>& hints);
  // Tool button 1..5's hint, which changes with the mode.
  void SetToolHint(int index, TextOf hint);
  // The window's title: the caption, and " - " and the program's path when it has one.
  void SetTitle(TextOf caption, const std::string& utf8Path);
  // The window's own texts and pictures in the language chosen now (Retranslate).
  virtual void RetranslateWindow() = 0;
  // The tool buttons in a row at the top right, with the pictures numbered
  // in pictures ("<n>.bmp" when present, else the built-in glyph).
  void LayOutToolButtons(int screenW, const std::array<int, 5>& pictures);

  // The command keys both windows share, once a window's own filters have let
  // the key through: Esc stops a run without asking; outside a run Ctrl+O and
  // Ctrl+S open and save, F4 and F5 edit the word and the program; F8 steps
  // and F9 runs (both ignore themselves while a continuous run goes on).
  void DispatchCommandKey(int key);

  // Enables the commands and tool buttons of a mode: the only place that does.
  void SetMode(WindowMode mode);
  ModeTable modes_;

  bool IsInputOpen() const;
  // An in-place input opens: "Ввод" and "Отказ" shown, the input mode's
  // commands, the keyboard focus on the input.
  void OpenInput(QWidget& input);
  // It closes: the buttons hidden, the idle commands back.
  void CloseInput();
  // Enter and keypad Enter in this single-line input, while it is open for
  // editing, accept it as "Ввод" does, once.
  void AcceptOnEnter(QLineEdit& input);
  // Checks a single-line input's text as typed: check sees a character that
  // Windows-1251 lacks as kForeignSymbol and may change the text (remove its
  // spaces); the input then shows the checked text, and a refusal's message,
  // with every character as typed. The accepted text, or nothing when refused.
  using TextCheck = std::function<std::optional<std::string>(std::string&)>;
  static std::optional<std::string> CheckTypedInput(QLineEdit& input, const TextCheck& check);
  // The reference-example refusal of an editing command, shown; true when refused.
  bool RefuseReferenceExample(const std::string& utf8Message);
  // Shows the help window with the text of the given help mode.
  void OpenHelp(int helpMode);
  // Shows a program editor modally (none yet: nothing happens); true when it
  // accepted its changes.
  static bool EditModally(QDialog* editor);

  // The notes memo: lines beyond nine are dropped, the caption and the memo
  // are shown exactly when there are lines, and the memo moves to its top for
  // either case. Returns whether there are lines.
  bool LayOutNotes(QLabel& caption, int topWithNotes, int topWithout);
  // Lays the window out as it looks with notes, even when the memo is empty.
  void RedrawAsWithNotes();
  // "Ввод" on the notes: the memo's lines become the program's comment lines
  // (blank ones dropped, at most nine) and the memo shows them, read-only.
  // Notes holding a character the files cannot hold are refused with a
  // message naming it as typed, and the memo stays open as it is: false.
  bool StoreNotes();
  // "Отказ" on the notes: the memo shows the comment lines again, read-only.
  void RestoreNotes();

  // A results row's hint (Windows-1251; empty hides it) on the line of the
  // status place, from the window's left margin up to the status text.
  void ShowRowHint(const std::string& hint, const QLabel& statusPlace);

  // The task's text above the results (its closing full stop dropped), bold.
  static void ShowTaskText(QLabel& label, const std::string& taskText, int fontSize);

  static QFont LabelFont(int size, bool bold = true);

  int windowW_ = 0;
  int windowH_ = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void reject() override;

 private:
  void CreateMenuBar(TEmulator emulator);
  void AddCommandItem(QAction* action, TCommand command);
  // Every command's way in (menu, key, tool button) passes here first.
  void BeforeCommand(TCommand command);
  void DispatchKey(const QKeyEvent& event);

  WindowMode mode_ = WindowMode::Idle;
  std::array<QAction*, kCommandCount> commandActions_{};
  std::vector<std::pair<QAction*, TCommonText>> captions_;  // every item of the menus and its caption
  std::array<TextOf, 5> toolHints_;
  TextOf titleCaption_;
  std::string titlePath_;
  std::vector<QLineEdit*> enterInputs_;
  QWidget* openInput_ = nullptr;
};

}  // namespace emu
