// The Turing machine window (TForm2): the machine's pictures, its menus, keys
// and tool buttons, the execution commands and the in-place inputs.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/qt_form.h"
#include "turing/drawing.h"
#include "turing/model.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace emu {

class PictureBox;

class TForm2 : public TFormBase {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  TTuringMachine& Machine() { return machine_; }
  const TTuringMetrics& Metrics() const { return metrics_; }
  int VisibleRows() const { return visibleRows_; }
  int InputKind() const { return inputKind_; }

  // Drawing.
  void RedrawAll();
  void RedrawTape();
  void RedrawProgramView();
  void RedrawCells();
  void RedrawComments();
  // Rearranges the window for a task's results table and leaves Image3 white
  // with the table's font, ready for the table to be drawn into it.
  void LayoutForTests(const std::string& taskText, int testCount);
  void HideMachine();

  // Execution commands.
  void RunCommand();
  void StepCommand();
  void StepBackCommand();
  void StopCommand();
  void RestoreWordCommand();

  // Inputs: 1 alphabet of the present program, 2 initial word, 3 alphabet of a
  // new program, 4 comment lines.
  void BeginInput(int kind);
  void EndInput();
  bool CheckAlphabet();
  bool CheckWord();
  void Button1Click();
  void Button2Click();

  // Keys: virtual-key codes and typed characters.
  void FormKeyDown(int key);
  void FormKeyPress(int ch);

  void FormActivate();
  bool FormCloseQuery();

  // Menu commands.
  void MenuItem4Click();
  void MenuItem5Click();
  void MenuItem6Click();
  void MenuItem7Click();
  void MenuItem8Click();
  void MenuItem9Click();
  void MenuItem10Click();
  void MenuItem11Click();
  void MenuItem12Click();
  void MenuItem13Click();
  void MenuItem14Click();
  void MenuItem15Click();
  void MenuItem16Click();
  void MenuItem17Click();
  void MenuItem18Click();
  void MenuItem19Click();
  void MenuItem20Click();
  void MenuItem22Click();
  void MenuItem23Click();
  void MenuItem24Click();

  void SpeedButtonClick(int index);
  void Image2Click(int x, int y);
  void Image3Click(int x, int y);

  // Task testing (tm02_testing.cpp).
  void ListBox1Click();
  // Tests draw a task's alternatives and order from their own generator; the
  // window seeds from the clock when none is given.
  void SetTaskRandom(std::mt19937* random);

 private:
  // The refusals shared by choosing a task and running its tests.
  bool RefuseTesting(const char* utf8ReferenceMessage);
  bool LoadChosenTask();
  std::mt19937* taskRandom_ = nullptr;

 public:

  // The window's controls, under their designer names.
  QMenuBar* MainMenu1 = nullptr;
  QAction* MenuItem1 = nullptr;
  QAction* MenuItem2 = nullptr;
  QAction* MenuItem3 = nullptr;
  QAction* MenuItem4 = nullptr;
  QAction* MenuItem5 = nullptr;
  QAction* MenuItem6 = nullptr;
  QAction* MenuItem7 = nullptr;
  QAction* MenuItem8 = nullptr;
  QAction* MenuItem9 = nullptr;
  QAction* MenuItem10 = nullptr;
  QAction* MenuItem11 = nullptr;
  QAction* MenuItem12 = nullptr;
  QAction* MenuItem13 = nullptr;
  QAction* MenuItem14 = nullptr;
  QAction* MenuItem15 = nullptr;
  QAction* MenuItem16 = nullptr;
  QAction* MenuItem17 = nullptr;
  QAction* MenuItem18 = nullptr;
  QAction* MenuItem19 = nullptr;
  QAction* MenuItem20 = nullptr;
  QAction* MenuItem21 = nullptr;
  QAction* MenuItem22 = nullptr;
  QAction* MenuItem23 = nullptr;
  QAction* MenuItem24 = nullptr;
  QWidget* ClientArea = nullptr;  // everything below the menu bar
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  PictureBox* Image1 = nullptr;
  PictureBox* Image2 = nullptr;
  PictureBox* Image3 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;

  bool Initialized = false;
  bool CloseConfirmed = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void reject() override;

 private:
  void CreateMenus();
  void CreateControls();
  void LayOut();
  void SetFonts();
  void DispatchKey(const QKeyEvent& event);

  // Execution mode entered and left with the window's side of it.
  bool EnterExecution();
  void LeaveExecution();
  void AfterStep();
  void FollowAndRedraw();
  void ReportStop();
  void RunTests();

  // The memo's lines as the core sees them, and back.
  std::vector<std::string> MemoLines() const;
  void SetMemoLines(const std::vector<std::string>& lines);
  bool IsInputOpen() const;
  bool IsScrollAllowed() const;
  bool RefuseReferenceExample(const std::string& utf8Message);
  // The save question guarding unsaved changes; true lets the command go on.
  bool AskToSave(const std::string& utf8Question);
  // Reopens the program last used (the state file) on the first activation.
  void ReadStateFile();

  // Program files and the text report (tm02_files.cpp). Each returns whether it
  // succeeded; every failure the user caused has been reported.
  bool LoadTuringProgram(bool fromCurrentName);
  bool SaveTuringProgram();
  bool ChooseTuringOpenName();
  bool ChooseTuringSaveName();
  // The Yes of a save question: naming first when the program has none.
  bool SaveForQuestion();
  // The dialogs start in the directory that was current when the window was made.
  const std::string initialDir_ = CurrentDirectoryPath();
  static std::string CurrentDirectoryPath();

  void SetCommandStates(bool file, bool edit, bool run);
  void SetToolButtonsEnabled(bool first, bool second, bool rest);
  QToolButton* SpeedButton(int index) const;

  TTuringMachine machine_;
  TTuringMetrics metrics_;
  int windowW_ = 0;
  int label1Right_ = 0;  // the captions' right edges as laid out, before any widening
  int label2Right_ = 0;
  int windowH_ = 0;
  int visibleRows_ = 20;
  int inputKind_ = 0;
  TProgramGrid grid_;
};

// The instance the program creates at start-up (null until then).
extern TForm2* Form2;

}  // namespace emu
