// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memos at both screen sizes: the notes memo of both windows shows whole
// lines, the transformation sequence follows the newest step unless the user
// has scrolled it up, and the sequence and the help texts wrap at spaces only.
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/help_window.h"
#include "common/ui_memo.h"
#include "common/ui_shared.h"
#include "support/markov_window_fixture.h"
#include "support/memo_checks.h"
#include "support/turing_window_fixture.h"

namespace emu {
namespace {

using test::LinesBrokenInsideTokens;
using test::PartLineShown;

const QSize kScreens[] = {{1024, 768}, {1280, 1024}};

const std::vector<std::string> kNineNotes = {"1 note", "2 note", "3 note", "4 note", "5 note",
                                             "6 note", "7 note", "8 note", "9 note"};

template <class Fixture>
class NotesMemoTest : public Fixture {
 protected:
  void ExpectWholeLines() {
    for (const QSize& screen : kScreens) {
      SCOPED_TRACE(screen.width());
      this->OpenWindowAt(screen.width(), screen.height());
      QPlainTextEdit& memo = *this->Form().notesMemo_;
      SetMemoLines(memo, kNineNotes);
      this->Form().RedrawAll();
      QCoreApplication::processEvents();
      ASSERT_FALSE(memo.isHidden());
      EXPECT_EQ(PartLineShown(memo), 0) << "of a memo " << memo.viewport()->height() << " high";
    }
  }
};

using TuringNotesTest = NotesMemoTest<test::TuringWindowFixture>;
using MarkovNotesTest = NotesMemoTest<test::MarkovWindowFixture>;

TEST_F(TuringNotesTest, NotesMemoShowsWholeLinesOnBothScreens) { ExpectWholeLines(); }
TEST_F(MarkovNotesTest, NotesMemoShowsWholeLinesOnBothScreens) { ExpectWholeLines(); }

class SequenceMemoTest : public test::MarkovWindowFixture {};

// a -> b over a word of 40 letters: 40 steps, each adding " (n,1)-> " and the
// word to the sequence, which soon needs more lines than the memo shows.
TEST_F(SequenceMemoTest, SequenceFollowsTheNewestStepAndWrapsAtSpacesOnBothScreens) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    SetRule(1, "a", "b");
    SetWord(std::string(40, 'a'));
    Form().sequenceAction_->trigger();
    QPlainTextEdit& memo = *Form().notesMemo_;
    QScrollBar& bar = *memo.verticalScrollBar();
    for (int step = 1; step <= 20; ++step) {
      Key(Qt::Key_F8);
      EXPECT_EQ(bar.value(), bar.maximum()) << "step " << step;
    }
    ASSERT_GT(bar.maximum(), 0) << "the sequence outgrows the memo";
    EXPECT_EQ(PartLineShown(memo), 0);
    EXPECT_EQ(LinesBrokenInsideTokens(memo), std::vector<QString>{});

    bar.setValue(0);  // the user looks back
    Key(Qt::Key_F8);
    EXPECT_EQ(bar.value(), 0) << "the memo stays where the user put it";
    bar.setValue(bar.maximum());  // and comes back
    Key(Qt::Key_F8);
    EXPECT_EQ(bar.value(), bar.maximum());
  }
}

TEST(HelpWrapTest, HelpTextsWrapAtSpacesOnBothScreens) {
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    test::ScopedScreen scoped(screen.width(), screen.height());
    Shared().Screen = TScreenSize{screen.width(), screen.height(), screen.height() / 53};
    HelpWindow form;
    for (int mode = 1; mode <= 6; ++mode) {
      SCOPED_TRACE(mode);
      Shared().HelpMode = mode;
      std::vector<QString> broken{QString("not shown")};
      test::ScopedModal modal([&](QDialog&) {
        QCoreApplication::processEvents();
        broken = LinesBrokenInsideTokens(*form.textMemo_);
        form.close();
      });
      ShowModal(form);
      EXPECT_EQ(broken, std::vector<QString>{});
    }
  }
  Shared() = TSharedState{};
}

}  // namespace
}  // namespace emu
