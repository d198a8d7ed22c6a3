// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the task testing tests of both windows share: task files written into
// the working folder, clicks on the task list, a test found by its initial
// word, the states of the five menus, and the results table recorded with the
// menus enabled at every text drawn while the tests run.
#pragma once

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "desktop/shared/ui_emulator_window.h"
#include "desktop/shared/ui_shared.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_dialogs.h"
#include "support/test_support.h"

namespace emu::test {

// The menus "Файл", "Редактирование", "Выполнение", "Тестирование", "Cправка".
using MenuStates = std::array<bool, 5>;
MenuStates MenuStatesOf(const EmulatorWindow& window);

// The results picture's recorder.
class ResultsCanvas : public RecordingCanvas {
 public:
  void TextOut(int x, int y, const std::string& text) override;
  int LinesIn(TColor pen) const;

  const EmulatorWindow* Window = nullptr;
  std::vector<MenuStates> Menus;  // at each text drawn while testing
};

// Fixture is the window fixture of either emulator.
template <class Fixture>
class TaskTestingFixture : public Fixture {
 protected:
  TTaskSuite& Task() { return Shared().Task; }

  // A task file: its text (UTF-8), its second line and its test lines, CR LF ended.
  void WriteTask(const std::string& name, const char* text, const std::string& secondLine,
                 const std::vector<std::string>& tests) {
    std::string bytes = W(text) + "\r\n" + secondLine + "\r\n";
    for (const std::string& t : tests) bytes += t + "\r\n";
    this->dir_.Write(name, bytes);
  }

  void ClickListLine(int row) {
    QListWidget* list = this->Form().taskList_;
    QCoreApplication::processEvents();
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }

  // Chooses the only task present from the list.
  void ChooseFirstTask() {
    this->Form().chooseTaskAction_->trigger();
    ASSERT_EQ(this->Form().taskList_->count(), 1);
    ClickListLine(0);
  }

  int TestNumberOf(const std::string& initialWord) {
    for (int i = 1; i <= Task().TestCount; ++i)
      if (Task().Tests[i].InitialWord == initialWord) return i;
    return 0;
  }

  MenuStates Menus() { return MenuStatesOf(this->Form()); }

  // A testing command given for a program, empty or not, under a file name:
  // one error message with an OK button, the given text, and nothing else
  // happens. Load sets the program up.
  struct TRefusal {
    bool Empty;
    const char* File;
    QAction* EmulatorWindow::*Command;
    const char* Message;
  };
  void ExpectRefusals(ScriptedDialogs& dialogs, const std::vector<TRefusal>& refusals,
                      const std::function<void(bool empty)>& load) {
    for (const TRefusal& r : refusals) {
      SCOPED_TRACE(r.File);
      load(r.Empty);
      Shared().ProgramFileName = r.File;
      dialogs.Reset();
      (this->Form().*r.Command)->trigger();
      ASSERT_EQ(dialogs.Messages.size(), 1u) << r.Message;
      EXPECT_EQ(dialogs.Messages[0].Text, r.Message);
      EXPECT_EQ(dialogs.Messages[0].Kind, TMsgKind::Error);
      EXPECT_EQ(dialogs.Messages[0].Buttons, TButtons::Ok);
      EXPECT_TRUE(this->Form().taskList_->isHidden());
      EXPECT_FALSE(Shared().Status.Testing);
      EXPECT_EQ(Menus(), (MenuStates{true, true, true, true, true}));
    }
  }

  // F7 on the results, twelve times, for a task of an alternative line (with
  // the initial words "aa" and "a") and a test "b", all of which the program
  // passes: every run reads the task again, so both pairs come up, and the
  // table is drawn afresh.
  void ExpectEachRerunToDrawAgain() {
    ASSERT_TRUE(Shared().Status.Testing);
    const size_t tables = table_.TextsEqual("N%").size();
    std::set<std::string> words;
    for (int run = 0; run < 12; ++run) {
      this->Key(Qt::Key_F7);
      ASSERT_TRUE(Shared().Status.Testing);
      ASSERT_EQ(Task().TestCount, 2);
      for (int i = 1; i <= 2; ++i) {
        words.insert(Task().Tests[i].InitialWord);
        EXPECT_TRUE(TestPassed(Task(), i)) << Task().Tests[i].InitialWord;
      }
    }
    EXPECT_EQ(words, (std::set<std::string>{"aa", "a", "b"}));
    EXPECT_EQ(table_.TextsEqual("N%").size(), tables + 12);
  }

  std::mt19937 random_{7};
  ResultsCanvas table_;
};

}  // namespace emu::test
