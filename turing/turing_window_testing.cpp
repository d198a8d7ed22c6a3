// The Turing window's task testing: the task list, the refusals, the alphabet
// comparison and the silent run of a task's tests into the results table.
#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "common/ui_messages.h"
#include "common/ui_shared.h"
#include "exercises/task_file.h"
#include "exercises/test_table.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"
#include "turing/execution.h"
#include "turing/turing_window.h"

namespace emu {

namespace {

const char* const kNoProgram = "Нет программы. Тестирование невозможно.";
// The two commands word their refusal of a reference example slightly differently.
const char* const kChooseReference =
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную пpoграмму, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";
const char* const kTestReference =
    "Нельзя тестировать эталонный пример. Если Вы хотите тестировать данную программу, запишите еe на диск под другим именем, которое не должно начинаться с трех цифр и следующeго за ними знакa '_'.";

// The program's alphabet as a task writes it: without the blank, at most 20 symbols.
std::string ProgramAlphabet(const TTuringProgram& program) {
  return program.Alphabet.size() > 1 ? program.Alphabet.substr(1, 20) : std::string();
}

}  // namespace

void TuringWindow::SetTaskRandom(std::mt19937* random) { taskRandom_ = random; }

bool TuringWindow::RefuseTesting(const char* utf8ReferenceMessage) {
  if (IsProgramEmpty(machine_.Program)) {
    ShowError(kNoProgram);
    return true;
  }
  return RefuseReferenceExample(utf8ReferenceMessage);
}

void TuringWindow::LeaveForTesting() {
  // The testing menu stays available during step-by-step execution: the
  // execution ends first, as a stop would end it, so that the window's
  // execution-mode commands and buttons come back in their usual state.
  if (Shared().Status.Running) {
    LeaveExecution();
    Shared().Status.Running = false;
  }
  // An input still open would stay on screen over the task list or the
  // results, its "Отказ" able to bring the machine back in the middle of
  // testing: it is cancelled first, as the exit command cancels it.
  if (IsInputOpen()) OnCancel();
}

bool TuringWindow::LoadChosenTask() {
  TSharedState& shared = Shared();
  TTaskSuite& task = shared.Task;
  const std::string name = shared.TaskBaseName + ".trt";
  const bool loaded = taskRandom_ != nullptr ? LoadTaskFile(task, name, task.TaskAlphabet, *taskRandom_)
                                             : LoadTaskFile(task, name, task.TaskAlphabet);
  if (!loaded) task.TestCount = 0;
  return loaded;
}

void TuringWindow::OnChooseTask() {
  if (RefuseTesting(kChooseReference)) return;
  LeaveForTesting();
  TSharedState& shared = Shared();
  SetMode(WindowMode::TaskList);
  taskList_->show();
  taskListLabel_->show();
  HideMachine();
  // Chosen from the results view, the old task's text would stay above the list.
  taskTextLabel_->hide();

  const int W = metrics_.ScreenW, H = metrics_.ScreenH, F = metrics_.FontSize;
  taskList_->setGeometry(Div(windowW_, 14), Round(H * 0.1), Round(W / 1.4), Round(H / 1.4));
  TFontSpec listFont;
  listFont.Size = Round(F * 1.1);
  listFont.Bold = true;
  taskList_->setFont(MakeQFont(listFont));
  TFontSpec titleFont;
  titleFont.Size = Round(F * 1.4);
  titleFont.Bold = false;
  taskListLabel_->setFont(MakeQFont(titleFont));
  taskListLabel_->setText(QString::fromUtf8("Выберите задачу"));
  taskListLabel_->adjustSize();
  taskListLabel_->move(Div(W, 7), taskList_->y() - taskListLabel_->height() - Div(H, 55));

  taskList_->clear();
  for (const std::string& line : ScanTaskList(".trt", shared.TaskNumbers)) taskList_->addItem(ToQ(line));
  taskListLabel_->show();
  taskList_->show();
}

void TuringWindow::OnTaskChosen() {
  TSharedState& shared = Shared();
  shared.Task.TestCount = 0;
  const int p = taskList_->currentRow() + 1;
  if (p < 1 || p > MaxTaskNumber || shared.TaskNumbers[p] == 0) return;
  shared.TaskBaseName = TaskBaseNameOf(shared.TaskNumbers[p]);
  if (LoadChosenTask()) alphabetLabel_->hide();

  SetMode(WindowMode::Idle);
  taskListLabel_->hide();
  taskList_->hide();
  RedrawAll();
  OnTest();
}

void TuringWindow::OnTest() {
  if (RefuseTesting(kTestReference)) return;
  LeaveForTesting();
  TSharedState& shared = Shared();
  if (shared.Task.TestCount == 0) {
    OnChooseTask();
    return;
  }
  LoadChosenTask();
  const std::string taskAlphabet = shared.Task.TaskAlphabet;
  const std::string programAlphabet = ProgramAlphabet(machine_.Program);
  if (taskAlphabet != programAlphabet) {
    OnBackToProgram();
    ShowInformation("Алфавит символов теста (" + Cp1251ToUtf8(taskAlphabet) +
                    ") не совпадает с алфавитом символов текущей программы (" + Cp1251ToUtf8(programAlphabet) +
                    "). Теcтиpoвание невозможнo.");
    return;
  }
  shared.Status.Testing = true;
  OnRun();
}

// Each test starts from its own word; the user's tape and initial word come
// back afterwards, while the head and the tape window stay where the last test
// left them.
void TuringWindow::RunTests() {
  TSharedState& shared = Shared();
  TTaskSuite& task = shared.Task;
  SetMode(WindowMode::TestRun);
  LayoutForTests(task.TaskText, task.TestCount);
  const int W = programPicture_->Pixmap().width(), H = programPicture_->Pixmap().height() - 1, N = task.TestCount + 1;
  programPicture_->Draw([&](Canvas& canvas) { DrawTestTable(canvas, task, 0, H, N, W); });

  const std::string cells = machine_.Tape.Cells;
  const std::string initialWord = machine_.Tape.InitialWord;
  for (int i = 1; i <= task.TestCount && i <= MaxTests; ++i) {
    const TTestRunResult result = RunTestWord(machine_, shared.Status, task.Tests[i].InitialWord);
    EvaluateTest(task, result.Obtained, i, result.Abnormal);
    programPicture_->Draw([&](Canvas& canvas) { DrawTestTable(canvas, task, i, H, N, W); });
  }
  machine_.Tape.Cells = cells;
  machine_.Tape.InitialWord = initialWord;

  SetMode(WindowMode::Results);
}

}  // namespace emu
