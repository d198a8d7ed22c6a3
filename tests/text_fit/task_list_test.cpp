// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task list of both windows at both screen sizes: a task text longer than
// the list is wide shows whole, on as many lines as it needs.
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "support/markov_window_fixture.h"
#include "support/task_testing_fixture.h"
#include "support/turing_window_fixture.h"

namespace emu {
namespace {

// A task text far wider than the task list at either screen size; its closing clause has to reach
// the item, so the test can tell a whole text from one cut short.
const char* kLongText =
    "Заменить в слове каждую букву a на букву b, а каждую букву b на букву a, после чего приписать к слову "
    "справа его длину в унарной записи и остановиться на первом символе результата.";

template <class Fixture>
class TaskListFitTest : public test::TaskTestingFixture<Fixture> {
 protected:
  // Writes one task file with the given extension, opens the window at each screen size, calls
  // LoadRewriter and triggers the choose-task action. It then checks that the single item fits the
  // list's width and is tall enough for its word-wrapped text.
  void ExpectLongTextShownWhole(const char* extension) {
    for (const QSize& screen : {QSize(1024, 768), QSize(1280, 1024)}) {
      SCOPED_TRACE(screen.width());
      this->WriteTask(std::string("001.") + extension, kLongText, "{a,b}", {"a b"});
      this->OpenWindowAt(screen.width(), screen.height());
      this->LoadRewriter("ab");
      this->Form().chooseTaskAction_->trigger();
      QListWidget& list = *this->Form().taskList_;
      ASSERT_EQ(list.count(), 1);
      // Runs pending events so the list lays out its item before the item's rectangle is measured.
      QCoreApplication::processEvents();
      const QRect item = list.visualItemRect(list.item(0));
      const QString text = list.item(0)->text();
      ASSERT_TRUE(text.contains(QString::fromUtf8("остановиться"))) << text.toStdString();
      EXPECT_LE(item.right(), list.viewport()->width());
      // A maximum of 0 means the list cannot scroll sideways, so the text's end cannot sit hidden
      // past the right edge.
      EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
      // This is the height the text takes when wrapped at words inside slightly less than the
      // item's width. The 100000-pixel height keeps the rectangle's height from limiting the wrap.
      const QRect needed =
          list.fontMetrics().boundingRect(QRect(0, 0, item.width() - 8, 100000), Qt::TextWordWrap, text);
      EXPECT_GE(item.height(), needed.height()) << "the text needs " << needed.height() << " pixels";
    }
  }
};

using TuringTaskListTest = TaskListFitTest<test::TuringWindowFixture>;
using MarkovTaskListTest = TaskListFitTest<test::MarkovWindowFixture>;

TEST_F(TuringTaskListTest, LongTaskTextShowsWholeOnBothScreens) { ExpectLongTextShownWhole("trt"); }
TEST_F(MarkovTaskListTest, LongTaskTextShowsWholeOnBothScreens) { ExpectLongTextShownWhole("mrt"); }

}  // namespace
}  // namespace emu
