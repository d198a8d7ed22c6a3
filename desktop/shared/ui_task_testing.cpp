// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task testing flow both emulator windows share.
#include "desktop/shared/ui_task_testing.h"

#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "common/texts.h"
#include "common/text_utils.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "exercises/test_table.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_canvas.h"
#include "desktop/qt/qt_text.h"

namespace emu {

TaskTesting::TaskTesting(TTaskTestingSetup setup, TTaskTestingControls controls, TTaskTestingHooks hooks,
                         QObject* parent)
    : QObject(parent), setup_(std::move(setup)), controls_(controls), hooks_(std::move(hooks)) {
  connect(controls_.List, &QListWidget::itemClicked, this, [this] { OnTaskChosen(); });
  // The Turing window's results share their picture with the program view,
  // whose clicks scroll it: those go on as before outside the results.
  PictureBox& results = *controls_.Results;
  results.OnClick = [this, before = std::move(results.OnClick)](int x, int y) {
    if (ResultsUp())
      ResultsClick(y);
    else if (before)
      before(x, y);
  };
}

bool TaskTesting::Refuse(const std::string& referenceRefusal) const {
  if (hooks_.ProgramEmpty()) {
    ShowError(Utf8Text(TCommonText::NoProgramToTest));
    return true;
  }
  if (IsReferenceExample(Shared().ProgramFileName)) {
    ShowError(referenceRefusal);
    return true;
  }
  return false;
}

bool TaskTesting::LoadChosenTask() {
  TSharedState& shared = Shared();
  TTaskSuite& task = shared.Task;
  const std::string name = shared.TaskBaseName + setup_.Extension;
  const bool loaded = random_ != nullptr ? LoadTaskFile(task, name, task.TaskAlphabet, *random_)
                                         : LoadTaskFile(task, name, task.TaskAlphabet);
  if (!loaded) task.TestCount = 0;
  return loaded;
}

void TaskTesting::PlaceList() {
  const TScreenSize& screen = Shared().Screen;
  const int W = screen.ScreenW, H = screen.ScreenH, F = screen.BaseFontSize;
  QListWidget& list = *controls_.List;
  QLabel& title = *controls_.ListTitle;
  list.setGeometry(Div(list.parentWidget()->width(), 14), Round(H * 0.1), Round(W / 1.4), Round(H / 1.4));
  TFontSpec listFont;
  listFont.Size = Round(F * setup_.ListFontScale);
  listFont.Bold = true;
  list.setFont(MakeQFont(listFont));
  // A task's text longer than the list is wide goes on to further lines
  // rather than losing its end.
  list.setWordWrap(true);
  list.setTextElideMode(Qt::ElideNone);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setResizeMode(QListView::Adjust);
  TFontSpec titleFont;
  titleFont.Size = Round(F * 1.4);
  titleFont.Bold = false;
  title.setFont(MakeQFont(titleFont));
  title.setText(QText(TCommonText::ChooseTaskTitle));
  title.adjustSize();
  title.move(Div(W, 7), list.y() - title.height() - Div(H, 55));
}

void TaskTesting::OnChooseTask() {
  if (Refuse(setup_.ChooseReferenceRefusal())) return;
  if (!hooks_.LeaveForTesting()) return;
  TSharedState& shared = Shared();
  if (setup_.Flows.ChoiceForgetsTask) shared.Task.TestCount = 0;
  // Chosen from the results view, the old task's text and table would stay
  // around the list.
  shared.Status.Testing = false;
  controls_.TaskText->hide();
  controls_.Results->hide();
  hooks_.SetMode(WindowMode::TaskList);
  hooks_.HideProgram();

  PlaceList();
  controls_.List->clear();
  for (const std::string& line : ScanTaskList(setup_.Extension, shared.TaskNumbers))
    controls_.List->addItem(ToQ(line));
  controls_.ListTitle->show();
  controls_.List->show();
}

void TaskTesting::OnTaskChosen() {
  TSharedState& shared = Shared();
  shared.Task.TestCount = 0;
  const int p = controls_.List->currentRow() + 1;
  if (p < 1 || p > MaxTaskNumber || shared.TaskNumbers[p] == 0) return;
  shared.TaskBaseName = TaskBaseNameOf(shared.TaskNumbers[p]);
  LoadChosenTask();

  hooks_.SetMode(WindowMode::Idle);
  controls_.ListTitle->hide();
  controls_.List->hide();
  hooks_.RedrawAll();
  OnTest();
}

void TaskTesting::OnTest() {
  if (Refuse(setup_.TestReferenceRefusal())) return;
  if (!hooks_.LeaveForTesting()) return;
  TSharedState& shared = Shared();
  if (shared.Task.TestCount == 0) {
    OnChooseTask();
    return;
  }
  // Read anew, so that alternatives and order are drawn again for every run.
  if (!LoadChosenTask() && setup_.Flows.UnreadableTaskEndsTesting) {
    OnBackToProgram();
    return;
  }
  if (const auto refusal = hooks_.CheckTask(shared.Task)) {
    OnBackToProgram();
    ShowInformation(*refusal);
    return;
  }
  shared.Status.Testing = true;
  RunTests();
}

// Nothing is drawn but the table, and no input is taken, until every test has run.
void TaskTesting::RunTests() {
  TTaskSuite& task = Shared().Task;
  selected_ = 0;
  hooks_.SetMode(WindowMode::TestRun);
  hooks_.BeginTests();
  hooks_.LayOutForTests(task);
  PictureBox& picture = *controls_.Results;
  const int W = picture.Pixmap().width(), H = picture.Pixmap().height() - 1, N = task.TestCount + 1;
  std::vector<TTextTip> tips;
  auto drawRow = [&](int i) {
    std::vector<TTextTip> rowTips;
    picture.Draw([&](Canvas& canvas) { rowTips = DrawTestTable(canvas, task, i, H, N, W); });
    tips.insert(tips.end(), rowTips.begin(), rowTips.end());
    picture.SetTips(tips);
  };
  drawRow(0);
  for (int i = 1; i <= task.TestCount && i <= MaxTests; ++i) {
    const TTestRunResult result = hooks_.RunTest(task.Tests[i].InitialWord);
    EvaluateTest(task, result.Obtained, i, result.Abnormal);
    drawRow(i);
  }
  hooks_.EndTests();
  hooks_.SetMode(WindowMode::Results);
  // The task list had the keyboard and is gone: the arrows and Enter that
  // choose and load a row are the window's.
  controls_.Results->window()->setFocus(Qt::OtherFocusReason);
}

void TaskTesting::OnBackToProgram() {
  TSharedState& shared = Shared();
  shared.Status.Testing = false;
  hooks_.SetMode(WindowMode::Idle);
  controls_.TaskText->hide();
  controls_.ListTitle->hide();
  controls_.Results->hide();
  controls_.List->hide();
  hooks_.RedrawAll();
  shared.Task.TestCount = 0;
}

void TaskTesting::Retranslate() {
  if (!controls_.ListTitle->isHidden()) PlaceList();
  if (ResultsUp()) RedrawResults();
}

bool TaskTesting::IsShown() const {
  return !controls_.List->isHidden() || !controls_.ListTitle->isHidden() || !controls_.TaskText->isHidden() ||
         Shared().Status.Testing;
}

bool TaskTesting::TakeKey(int key) {
  if (!IsShown()) return false;
  const int count = std::min(Shared().Task.TestCount, MaxTests);
  if (key == VK_ESCAPE) {
    OnBackToProgram();
  } else if (key == VK_F7 && !Shared().Status.Running) {
    OnTest();
  } else if ((key == VK_UP || key == VK_DOWN) && ResultsUp() && count > 0) {
    // The first arrow chooses the first row; the arrows stop at the ends.
    selected_ = selected_ == 0 ? 1 : std::clamp(selected_ + (key == VK_DOWN ? 1 : -1), 1, count);
    RedrawResults();
  } else if (key == VK_RETURN && ResultsUp() && selected_ > 0) {
    LoadRow(selected_);
  }
  return true;
}

// Up once every test has run (the results mode), not while the list is.
bool TaskTesting::ResultsUp() const {
  return Shared().Status.Testing && !controls_.Results->isHidden() && controls_.List->isHidden() &&
         Shared().Task.TestCount > 0;
}

void TaskTesting::ResultsClick(int y) {
  const TTaskSuite& task = Shared().Task;
  const int row = TaskTableRowAt(task, y, controls_.Results->Pixmap().height());
  if (row >= 1 && row <= MaxTests) LoadRow(row);
}

void TaskTesting::LoadRow(int row) {
  const TRowLoad load = hooks_.LoadRow(row);
  if (load.Kind == TRowLoadKind::Refused) ShowError(load.Message);
  if (load.Kind == TRowLoadKind::Loaded) OnBackToProgram();
}

void TaskTesting::RedrawResults() {
  const TTaskSuite& task = Shared().Task;
  PictureBox& picture = *controls_.Results;
  const int W = picture.Pixmap().width(), H = picture.Pixmap().height() - 1, N = task.TestCount + 1;
  std::vector<TTextTip> tips;
  picture.Draw([&](Canvas& canvas) {
    hooks_.PrepareResults(canvas);
    for (int i = 0; i <= task.TestCount && i <= MaxTests; ++i) {
      const std::vector<TTextTip> rowTips = DrawTestTable(canvas, task, i, H, N, W);
      tips.insert(tips.end(), rowTips.begin(), rowTips.end());
    }
    if (selected_ > 0) DrawRowMark(canvas, selected_, H, N, W);
  });
  picture.SetTips(tips);
}

}  // namespace emu
