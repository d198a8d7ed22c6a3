// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memos at both screen sizes: the notes memo of both windows shows whole
// lines and refuses a character the files cannot hold, the transformation
// sequence follows the newest step unless the user has scrolled it up, and the
// sequence and the help texts wrap at spaces only.
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/shared/help_window.h"
#include "markov/program_file.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_shared.h"
#include "platform/cp1251.h"
#include "support/markov_window_fixture.h"
#include "support/memo_checks.h"
#include "support/turing_window_fixture.h"
#include "translations/catalogues.h"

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

  // Notes holding a character Windows-1251 lacks are refused naming it as
  // typed; the memo stays open as it is and the program keeps its notes.
  void ExpectForeignCharacterRefused(const std::function<bool()>& modified) {
    this->OpenWindow();
    this->Form().notesAction_->trigger();
    QPlainTextEdit& memo = *this->Form().notesMemo_;
    const QString typed = QString::fromUtf8("проверка\nпроверка 中 и → …");
    memo.setPlainText(typed);
    this->Accept();
    ASSERT_EQ(this->dialogs_.Messages.size(), 1u);
    EXPECT_EQ(this->LastMessage(), "Ошибка: символ '中' нельзя использовать в примечаниях.");
    EXPECT_TRUE(this->InputOpen());
    EXPECT_FALSE(memo.isReadOnly());
    EXPECT_EQ(memo.toPlainText(), typed);
    EXPECT_EQ(CommentLineCount(Shared().CommentLines), 0);
    EXPECT_FALSE(modified());

    memo.setPlainText(QString::fromUtf8("проверка …"));
    this->Accept();
    EXPECT_EQ(this->dialogs_.Messages.size(), 1u);
    EXPECT_FALSE(this->InputOpen());
    EXPECT_EQ(Shared().CommentLines[1], Utf8ToCp1251("проверка …"));
    EXPECT_TRUE(modified());
  }
};

using TuringNotesTest = NotesMemoTest<test::TuringWindowFixture>;
using MarkovNotesTest = NotesMemoTest<test::MarkovWindowFixture>;

TEST_F(TuringNotesTest, NotesMemoShowsWholeLinesOnBothScreens) { ExpectWholeLines(); }
TEST_F(MarkovNotesTest, NotesMemoShowsWholeLinesOnBothScreens) { ExpectWholeLines(); }
TEST_F(TuringNotesTest, NotesRefuseACharacterTheFilesCannotHold) {
  ExpectForeignCharacterRefused([this] { return Machine().Modified; });
}
TEST_F(MarkovNotesTest, NotesRefuseACharacterTheFilesCannotHold) {
  ExpectForeignCharacterRefused([this] { return Algorithm().Modified; });
}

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

// A continuous run of 121 steps: when its end is reported, the memo shows the
// newest step, whenever its scroll bar appeared and the text wrapped again.
TEST_F(SequenceMemoTest, AContinuousRunEndsWithTheNewestStepInViewOnBothScreens) {
  const auto loaded = ReadMarkovFile(std::string(TM_SOURCE_DIR) + "/data/006_reverse.mar");
  ASSERT_TRUE(loaded);
  for (const QSize& screen : kScreens) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    Algorithm().Program = loaded->Program;
    SetWord("abbabbabaabbab");
    Form().sequenceAction_->trigger();
    QPlainTextEdit& memo = *Form().notesMemo_;
    QScrollBar& bar = *memo.verticalScrollBar();
    dialogs_.Seen.clear();
    dialogs_.Watch = [&] {
      QCoreApplication::processEvents();
      return QString("%1 of %2: ").arg(bar.value()).arg(bar.maximum()) +
             memo.cursorForPosition(QPoint(4, memo.viewport()->height() - 4)).block().text().right(40);
    };
    Key(Qt::Key_F9);
    dialogs_.Watch = nullptr;
    ASSERT_EQ(dialogs_.Seen.size(), 1u);
    EXPECT_EQ(LastMessage(), "Применено терминальное правило. Выполнение программы завершено. ");
    const QString seen = dialogs_.Seen[0];
    const QStringList parts = seen.split(' ');
    EXPECT_GT(parts[2].chopped(1).toInt(), 0) << "the sequence outgrew the memo";
    EXPECT_EQ(parts[0], parts[2].chopped(1)) << seen.toStdString();
  }
}

// In every language the help fits its window whole, wrapped at spaces.
TEST(HelpWrapTest, HelpTextsWrapAtSpacesOnBothScreens) {
  AddCompiledCatalogues();
  for (const std::string& language : Languages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SetLanguage(language));
    for (const QSize& screen : kScreens) {
      SCOPED_TRACE(screen.width());
      test::ScopedScreen scoped(screen.width(), screen.height());
      Shared().Screen = TScreenSize{screen.width(), screen.height(), screen.height() / 53};
      HelpWindow form;
      for (int mode = 1; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        Shared().HelpMode = mode;
        std::vector<QString> broken{QString("not shown")};
        int hidden = -1;
        test::ScopedModal modal([&](QDialog&) {
          QCoreApplication::processEvents();
          broken = LinesBrokenInsideTokens(*form.textMemo_);
          hidden = form.textMemo_->verticalScrollBar()->maximum();
          form.close();
        });
        ShowModal(form);
        EXPECT_EQ(broken, std::vector<QString>{});
        EXPECT_EQ(hidden, 0) << "lines past the window's foot";
      }
    }
  }
  SetLanguage(kRussian);
  Shared() = TSharedState{};
}

}  // namespace
}  // namespace emu
