// The Turing window's task testing: the task list, the refusals, the alphabet
// comparison and the silent run of a task's tests into the results table.
#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "common/ui_shared.h"
#include "exercises/task_file.h"
#include "exercises/test_table.h"
#include "platform/cp1251.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"
#include "turing/execution.h"
#include "turing/tm02.h"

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

void TForm2::SetTaskRandom(std::mt19937* random) { taskRandom_ = random; }

bool TForm2::RefuseTesting(const char* utf8ReferenceMessage) {
  if (IsProgramEmpty(machine_.Program)) {
    CurrentDialogs().Message(kNoProgram, TMsgKind::Error, TButtons::Ok);
    return true;
  }
  if (RefuseReferenceExample(utf8ReferenceMessage)) return true;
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
  if (IsInputOpen()) Button2Click();
  return false;
}

bool TForm2::LoadChosenTask() {
  TSharedState& shared = Shared();
  TTaskSuite& task = shared.Task;
  const std::string name = shared.TaskBaseName + ".trt";
  const bool loaded = taskRandom_ != nullptr ? LoadTaskFile(task, name, task.TaskAlphabet, *taskRandom_)
                                             : LoadTaskFile(task, name, task.TaskAlphabet);
  if (!loaded) task.TestCount = 0;
  return loaded;
}

void TForm2::MenuItem22Click() {
  if (RefuseTesting(kChooseReference)) return;
  TSharedState& shared = Shared();
  SetCommandStates(false, false, false);
  ListBox1->show();
  Label5->show();
  HideMachine();
  // Chosen from the results view, the old task's text would stay above the list.
  Label6->hide();

  const int W = metrics_.ScreenW, H = metrics_.ScreenH, F = metrics_.FontSize;
  ListBox1->setGeometry(Div(windowW_, 14), Round(H * 0.1), Round(W / 1.4), Round(H / 1.4));
  TFontSpec listFont;
  listFont.Size = Round(F * 1.1);
  listFont.Bold = true;
  ListBox1->setFont(MakeQFont(listFont));
  TFontSpec titleFont;
  titleFont.Size = Round(F * 1.4);
  titleFont.Bold = false;
  Label5->setFont(MakeQFont(titleFont));
  Label5->setText(QString::fromUtf8("Выберите задачу"));
  Label5->adjustSize();
  Label5->move(Div(W, 7), ListBox1->y() - Label5->height() - Div(H, 55));

  ListBox1->clear();
  for (const std::string& line : ScanTaskList(".trt", shared.TaskNumbers)) ListBox1->addItem(ToQ(line));
  Label5->show();
  ListBox1->show();
  MenuItem21->setEnabled(false);
}

void TForm2::ListBox1Click() {
  TSharedState& shared = Shared();
  shared.Task.TestCount = 0;
  const int p = ListBox1->currentRow() + 1;
  if (p < 1 || p > MaxTaskNumber || shared.TaskNumbers[p] == 0) return;
  shared.TaskBaseName = TaskBaseNameOf(shared.TaskNumbers[p]);
  if (LoadChosenTask()) Label1->hide();

  MenuItem21->setEnabled(true);
  SetCommandStates(true, true, true);
  MenuItem4->setEnabled(true);
  Label5->hide();
  ListBox1->hide();
  RedrawAll();
  MenuItem23Click();
}

void TForm2::MenuItem23Click() {
  if (RefuseTesting(kTestReference)) return;
  TSharedState& shared = Shared();
  if (shared.Task.TestCount == 0) {
    MenuItem22Click();
    return;
  }
  LoadChosenTask();
  const std::string taskAlphabet = shared.Task.TaskAlphabet;
  const std::string programAlphabet = ProgramAlphabet(machine_.Program);
  if (taskAlphabet != programAlphabet) {
    MenuItem24Click();
    CurrentDialogs().Message("Алфавит символов теста (" + Cp1251ToUtf8(taskAlphabet) + ") не совпадает с алфавитом символов текущей программы (" +
                                 Cp1251ToUtf8(programAlphabet) + "). Теcтиpoвание невозможнo.",
                             TMsgKind::Information, TButtons::Ok);
    return;
  }
  shared.Status.Testing = true;
  RunCommand();
}

// Each test starts from its own word; the user's tape and initial word come
// back afterwards, while the head and the tape window stay where the last test
// left them.
void TForm2::RunTests() {
  TSharedState& shared = Shared();
  TTaskSuite& task = shared.Task;
  SetCommandStates(false, false, false);
  MenuItem21->setEnabled(false);
  LayoutForTests(task.TaskText, task.TestCount);
  const int W = Image3->Pixmap().width(), H = Image3->Pixmap().height() - 1, N = task.TestCount + 1;
  Image3->Draw([&](Canvas& canvas) { DrawTestTable(canvas, task, 0, H, N, W); });

  const std::string cells = machine_.Tape.Cells;
  const std::string initialWord = machine_.Tape.InitialWord;
  for (int i = 1; i <= task.TestCount && i <= MaxTests; ++i) {
    const TTestRunResult result = RunTestWord(machine_, shared.Status, task.Tests[i].InitialWord);
    EvaluateTest(task, result.Obtained, i, result.Abnormal);
    Image3->Draw([&](Canvas& canvas) { DrawTestTable(canvas, task, i, H, N, W); });
  }
  machine_.Tape.Cells = cells;
  machine_.Tape.InitialWord = initialWord;

  MenuItem21->setEnabled(true);
  MenuItem24->setEnabled(true);
}

}  // namespace emu
