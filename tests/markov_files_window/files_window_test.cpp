// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's file commands driven headless: the state file read at
// start-up, open, save and save as with their name rules and messages, the
// save question, exit, the keys Ctrl+O and Ctrl+S, and the text report with
// the overwrite/append window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/shared/overwrite_dialog.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/markov/markov_window.h"
#include "markov/program_file.h"
#include "markov/report.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"
#include "support/file_size_limit.h"
#include "support/report_command_checks.h"
#include "support/save_fault_checks.h"
#include "support/markov_window_fixture.h"
#include "support/test_support.h"
#include "support/unopenable_file.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

const std::string kSaveQuestion = "Текущая программа не записана на диск. Записать?";
const std::string kBadName = "Неверное имя файла.";
const std::string kNoSavingReference =
    "Нельзя сохранять на диске эталонный пример. Вы можете записать его под другим именем, которое не должно "
    "начинаться с трех цифр и следующeго за ними знакa '_'.";
const std::string kOtherExtension = "Ошибка: неверное имя файла. Возможно, указано расширение, отличное от 'mar'.";
const std::string kReferenceName =
    "Нельзя использовать имя, которое начинается с трех цифр и следующeго за ними знакa '_'.";
const std::string kCaption = "Нормальные алгоритмы Маркова - ";

// The initial word abba; rule 1 a -> b with the comment "swap", rule 3 b |->
// with an empty right part, slot 2 free; one note line. Slot 3 is written
// on the second rule line and reads back as rule 2.
const std::string kSample = "abba\r\na --> b swap\r\nb |->  \r\n  \r\nTest\r\n";
// The sample read back, then c -> d put in slot 5.
const std::string kSampleChanged = "abba\r\na --> b swap\r\nb |->  \r\nc --> d \r\n  \r\nTest\r\n";
const std::string kOther = "x\r\nx --> y \r\n  \r\n";

class MarkovFilesWindowTest : public test::MarkovWindowFixture {
 protected:
  ~MarkovFilesWindowTest() override {
    CloseWindow();
    TheOverwriteDialog = nullptr;
  }

  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }
  std::string Name() const { return Shared().ProgramFileName; }
  std::string Caption() { return QToUtf8(Form().windowTitle()); }
  const std::vector<TRecordedMessage>& Messages() const { return dialogs_.Messages; }
  TMarkovProgram& Program() { return Algorithm().Program; }
  void Answer(TAnswer a) { dialogs_.Answers.push_back(a); }
  void Choose(const std::string& path) { dialogs_.Files.push_back(path); }
  void Reset() { dialogs_.Reset(); }

  // A fresh window whose first activation reads the program named in the state file.
  void StartWith(const std::string& name, const std::string& bytes) {
    dir_.Write(name, bytes);
    dir_.Write(kMarkovSessionFile, Path(name));
    OpenWindow();
    ASSERT_EQ(Name(), Path(name));
  }
  // The sample read from its file, then one rule added.
  void StartWithChangedSample(const std::string& name = "prog.mar") {
    StartWith(name, kSample);
    ChangeProgram();
  }
  void ChangeProgram() {
    SetRule(5, "c", "d");
    Algorithm().Modified = true;
    Form().RedrawAll();
  }
  // The sample typed in a window that has no file yet.
  void TypeSample() {
    OpenWindow();
    SetRule(1, "a", "b", false, "swap");
    SetRule(3, "b", "", true);
    Shared().CommentLines[1] = "Test";
    Shared().CommentLines[2] = kCommentTerminator;
    Form().notesMemo_->setPlainText("Test");
    Algorithm().Modified = true;
    SetWord("abba");
  }
  // The program the sample reads back as.
  void ExpectSample() {
    EXPECT_EQ(Program().InitialWord, "abba");
    EXPECT_EQ(Run().CurrentWord, "abba");
    EXPECT_EQ(Program().Rule(1), (TMarkovRule{"a", kOrdinaryMarker, "b", "swap"}));
    EXPECT_EQ(Program().Rule(2), (TMarkovRule{"b", kTerminalMarker, "", ""}));
    EXPECT_TRUE(IsEmptySlot(Program().Rule(3)));
    EXPECT_TRUE(Program().HasComments);
    EXPECT_EQ(Shared().CommentLines[1], "Test");
    EXPECT_EQ(Shared().CommentLines[2], kCommentTerminator);
    EXPECT_EQ(Form().notesMemo_->toPlainText(), QString("Test"));
    EXPECT_TRUE(Form().notesMemo_->isReadOnly());
  }

  std::unique_ptr<OverwriteDialog> overwrite_;
};

// The state file holds the path in UTF-8 with no line end after it, so any
// name comes back at the next start.
TEST_F(MarkovFilesWindowTest, ASavedProgramIsReopenedAtTheNextStart) {
  TypeSample();
  Choose(Path("Лаб 1"));
  Form().saveAction_->trigger();
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(dir_.Read("Лаб 1.mar"), kSample);
  EXPECT_EQ(dir_.Read(kMarkovSessionFile), Path("Лаб 1.mar"));

  OpenWindow();
  EXPECT_EQ(Name(), Path("Лаб 1.mar"));
  ExpectSample();
  EXPECT_FALSE(Algorithm().Modified);
  EXPECT_TRUE(Caption().ends_with(" - " + Path("Лаб 1.mar")));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MarkovFilesWindowTest, StartUpWithoutAReadableProgramGivesAnEmptyOneSilently) {
  struct Row {
    const char* what;
    std::optional<std::string> session;  // the state file's text, none for no file
    bool sessionKept;
  };
  dir_.Write("bad.mar", "abba\r\nno arrow\r\n");
  dir_.Write("prog.txt", kSample);
  const Row rows[] = {
      {"no state file", std::nullopt, false},
      {"empty state file", "", true},
      {"names a deleted file", Path("gone.mar"), false},
      {"names a damaged file", Path("bad.mar"), false},
      {"names no .mar file", Path("prog.txt"), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::error_code error;
    fs::remove(kMarkovSessionFile, error);
    if (row.session) dir_.Write(kMarkovSessionFile, *row.session);
    OpenWindow();
    EXPECT_EQ(Name(), "");
    EXPECT_TRUE(IsProgramEmpty(Program()));
    EXPECT_EQ(Program().InitialWord, "");
    EXPECT_EQ(Shared().CommentLines[1], kCommentTerminator);
    EXPECT_EQ(dir_.Exists(kMarkovSessionFile), row.sessionKept);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(MarkovFilesWindowTest, OpenReadsTheChosenFileAndRemembersIt) {
  dir_.Write("prog.mar", kSample);
  OpenWindow();
  Shared().Task.TestCount = 3;
  Status().TopRow = 5;
  Choose(Path("prog.mar"));
  Form().openAction_->trigger();

  ASSERT_EQ(dialogs_.FileDialogs.size(), 1u);
  const TFileDialogSpec& request = dialogs_.FileDialogs[0];
  EXPECT_EQ(request.Title, "Открыть существующий файл");
  EXPECT_EQ(request.Filter, "Файлы MAR|*.mar");
  EXPECT_EQ(request.DefaultExt, "mar");
  EXPECT_EQ(request.InitialDir, fs::current_path().string());
  EXPECT_TRUE(request.FileMustExist);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Name(), Path("prog.mar"));
  ExpectSample();
  EXPECT_FALSE(Algorithm().Modified);
  EXPECT_EQ(Shared().Task.TestCount, 0);
  EXPECT_EQ(Status().TopRow, 1);
  EXPECT_FALSE(Form().rulesPicture_->isHidden()) << "the program is shown again";
  EXPECT_FALSE(Form().wordPicture_->isHidden());
  EXPECT_EQ(dir_.Read(kMarkovSessionFile), Path("prog.mar"));
}

// The open test on the name is case-sensitive: «Test.MAR» is refused although
// it exists.
TEST_F(MarkovFilesWindowTest, OpenRefusesNamesThatAreNotExistingMarFiles) {
  for (const char* name : {"Test.MAR", "prog.txt", "a.mar.mar"}) dir_.Write(name, kSample);
  OpenWindow();
  for (const char* name : {"Test.MAR", "prog.txt", "missing.mar", "a.mar.mar"}) {
    SCOPED_TRACE(name);
    Reset();
    Choose(Path(name));
    Form().openAction_->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, kBadName);
    EXPECT_EQ(Messages()[0].Kind, TMsgKind::Error);
    EXPECT_EQ(Name(), "");
    EXPECT_TRUE(IsProgramEmpty(Program()));
    EXPECT_FALSE(dir_.Exists(kMarkovSessionFile));
  }
  Reset();
  Form().openAction_->trigger();  // dialog cancelled
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Form().rulesPicture_->isHidden());
}

// A damaged file changes nothing: the program on screen, its notes, its name
// and its unsaved changes stay, so the exit still asks about them.
TEST_F(MarkovFilesWindowTest, ADamagedFileKeepsTheProgramAsItWas) {
  std::string fiftyOneRules = "w\r\n";
  for (int i = 0; i < 51; ++i) fiftyOneRules += "a --> b \r\n";
  const struct {
    const char* what;
    std::string bytes;
  } rows[] = {
      {"a rule line without an arrow", "abba\r\na -> b\r\n  \r\n"},
      {"an initial word of 45 letters", std::string(45, 'a') + "\r\n  \r\n"},
      {"a blank note line", "abba\r\n  \r\nTest\r\n \r\n"},
      {"51 rule lines", fiftyOneRules},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Reset();
    StartWithChangedSample();
    dir_.Write("bad.mar", row.bytes);
    Answer(TAnswer::No);
    Choose(Path("bad.mar"));
    Form().openAction_->trigger();

    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].Text, "Файл " + Path("bad.mar") + " поврежден.");
    EXPECT_EQ(Messages()[1].Kind, TMsgKind::Error);
    EXPECT_EQ(Name(), Path("prog.mar"));
    EXPECT_EQ(Program().Rule(5), (TMarkovRule{"c", kOrdinaryMarker, "d", ""}));
    ExpectSample();
    EXPECT_TRUE(Algorithm().Modified);
    EXPECT_FALSE(Form().rulesPicture_->isHidden());
    EXPECT_EQ(dir_.Read(kMarkovSessionFile), Path("prog.mar"));
  }
}

// An existing file that cannot be opened may be held for a moment by another
// program: it is tried in 100 reads of five attempts each, then given up with
// the message the Turing window gives, the program staying as it was.
TEST_F(MarkovFilesWindowTest, AFileThatCannotBeOpenedIsTriedFiveHundredTimesThenReported) {
  StartWithChangedSample();
  dir_.Write("held.mar", kOther);
  test::ScopedUnopenableFile held(Path("held.mar"));
  Answer(TAnswer::No);
  Choose(Path("held.mar"));
  Form().openAction_->trigger();

  EXPECT_EQ(held.Attempts(), 500);
  ASSERT_EQ(Messages().size(), 2u) << "the save question, then the refusal";
  EXPECT_EQ(Messages()[1].Text, "Не удается прочитать файл " + Path("held.mar") + ".");
  EXPECT_EQ(Name(), Path("prog.mar"));
  EXPECT_EQ(Program().Rule(5), (TMarkovRule{"c", kOrdinaryMarker, "d", ""}));
  ExpectSample();
  EXPECT_FALSE(Form().rulesPicture_->isHidden());
}

// The save question before "Новая программа": Yes saves first, No drops the
// changes, Cancel keeps everything.
TEST_F(MarkovFilesWindowTest, TheSaveQuestionHasThreeAnswers) {
  struct Row {
    TAnswer answer;
    std::string savedBytes;  // prog.mar afterwards
    bool cleared;
  };
  const Row rows[] = {
      {TAnswer::Yes, kSampleChanged, true},
      {TAnswer::No, kSample, true},
      {TAnswer::Cancel, kSample, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.answer));
    Reset();
    StartWithChangedSample();
    Shared().Task.TestCount = 3;
    Answer(row.answer);
    Form().newAction_->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, kSaveQuestion);
    EXPECT_EQ(Messages()[0].Kind, TMsgKind::Warning);
    EXPECT_EQ(Messages()[0].Buttons, TButtons::YesNoCancel);
    EXPECT_TRUE(dialogs_.FileDialogs.empty()) << "a named program is saved under its name";
    EXPECT_EQ(dir_.Read("prog.mar"), row.savedBytes);
    EXPECT_EQ(IsProgramEmpty(Program()), row.cleared);
    EXPECT_EQ(Name(), row.cleared ? "" : Path("prog.mar"));
    EXPECT_EQ(Algorithm().Modified, !row.cleared);
    EXPECT_EQ(Shared().Task.TestCount, row.cleared ? 0 : 3);
    if (row.cleared) {
      EXPECT_EQ(Form().notesMemo_->toPlainText(), QString());
      EXPECT_EQ(Shared().CommentLines[1], kCommentTerminator);
    }
  }
}

// The file-name part is completed and lower-cased; a directory keeps its name
// and its dot; the ".mar" test looks at the whole name.
TEST_F(MarkovFilesWindowTest, SaveCompletesTheChosenName) {
  struct Row {
    const char* chosen;
    const char* written;  // nothing for a refused name
    std::string message;
  };
  fs::create_directories(dir_.Path() / "My.Dir");
  const Row rows[] = {
      {"Prog", "prog.mar", ""},
      {"My.Dir/Prog", "My.Dir/prog.mar", ""},
      {"Test.MAR", "test.mar", ""},
      {"prog.txt", nullptr, kOtherExtension},
      {"prog.mar.mar", nullptr, kOtherExtension},
      {"007_x", nullptr, kReferenceName},
      {"My.Dir/007_x.mar", nullptr, kReferenceName},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.chosen);
    Reset();
    TypeSample();
    Choose(Path(row.chosen));
    Form().saveAction_->trigger();
    ASSERT_EQ(dialogs_.FileDialogs.size(), 1u);
    EXPECT_EQ(dialogs_.FileDialogs[0].Title, "Сохранить файл как");
    EXPECT_EQ(dialogs_.FileDialogs[0].Filter, "Файлы MAR|*.mar");
    EXPECT_EQ(dialogs_.FileDialogs[0].DefaultExt, "mar");
    EXPECT_FALSE(dialogs_.FileDialogs[0].FileMustExist);
    if (row.written == nullptr) {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].Text, row.message);
      EXPECT_EQ(Messages()[0].Kind, TMsgKind::Error);
      EXPECT_EQ(Name(), "");
      EXPECT_TRUE(Algorithm().Modified);
      EXPECT_FALSE(dir_.Exists(kMarkovSessionFile));
      continue;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(dir_.Read(row.written), kSample);
    EXPECT_EQ(Name(), Path(row.written));
    EXPECT_EQ(Caption(), kCaption + Path(row.written));
    EXPECT_FALSE(Algorithm().Modified);
    EXPECT_EQ(dir_.Read(kMarkovSessionFile), Path(row.written));
    fs::remove(kMarkovSessionFile);
  }
}

TEST_F(MarkovFilesWindowTest, AReferenceExampleIsSavedOnlyUnderAnotherName) {
  StartWithChangedSample("005_x.mar");
  Form().saveAction_->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, kNoSavingReference);
  EXPECT_EQ(Messages()[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(dialogs_.FileDialogs.empty()) << "no save dialog";
  EXPECT_EQ(dir_.Read("005_x.mar"), kSample);

  // Nor does the save question's Yes write over it.
  Answer(TAnswer::Yes);
  Form().exitAction_->trigger();
  EXPECT_EQ(Messages().back().Text, kNoSavingReference);
  EXPECT_EQ(dir_.Read("005_x.mar"), kSample);
  EXPECT_EQ(modal_.EndCode(), -1);

  Choose(Path("mine"));
  Form().saveAsAction_->trigger();
  EXPECT_EQ(dir_.Read("mine.mar"), kSampleChanged);
  EXPECT_EQ(Name(), Path("mine.mar"));
  EXPECT_FALSE(Algorithm().Modified);
  EXPECT_EQ(Messages().size(), 3u);
}

TEST_F(MarkovFilesWindowTest, SavingOverAnExistingFileAsksFirst) {
  dir_.Write("prog.mar", "old");
  TypeSample();
  Choose(Path("Prog"));
  Form().saveAsAction_->trigger();  // no answer: the box is closed, which is No
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "Файл " + Path("prog.mar") + " уже существует. Заменить?");
  EXPECT_EQ(Messages()[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(Messages()[0].Buttons, TButtons::YesNo);
  EXPECT_EQ(dir_.Read("prog.mar"), "old");
  EXPECT_EQ(Name(), "");
  EXPECT_TRUE(Algorithm().Modified);

  Answer(TAnswer::Yes);
  Choose(Path("Prog"));
  Form().saveAsAction_->trigger();
  EXPECT_EQ(dir_.Read("prog.mar"), kSample);
  EXPECT_FALSE(Algorithm().Modified);
}

// An initial word or notes alone do not make a program worth saving.
TEST_F(MarkovFilesWindowTest, AnEmptyProgramIsNeverSavedNorAskedAbout) {
  OpenWindow();
  SetWord("abc");
  Algorithm().Modified = true;
  Form().saveAction_->trigger();
  Form().saveAsAction_->trigger();
  Form().newAction_->trigger();
  Form().exitAction_->trigger();
  EXPECT_TRUE(dialogs_.FileDialogs.empty());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(modal_.EndCode(), 0);
}

// The bytes go to a temporary file first: a write that fails part-way leaves
// the old file byte for byte, and the program still counts as unsaved.
TEST_F(MarkovFilesWindowTest, ASaveThatCannotWriteLeavesTheOldFileAsItWas) {
  StartWithChangedSample();
  {
    test::ScopedFileSizeLimit limit(16);
    Form().saveAction_->trigger();
  }
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "Неверное имя файла" + Path("prog.mar") + ".");
  EXPECT_EQ(Messages()[0].Kind, TMsgKind::Error);
  EXPECT_EQ(dir_.Read("prog.mar"), kSample);
  EXPECT_TRUE(Algorithm().Modified);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_.Path())) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"markov.res", "prog.mar"})) << "no temporary file is left behind";

  Reset();
  Choose(Path("nodir/prog"));
  Form().saveAsAction_->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "Неверное имя файла" + Path("nodir/prog.mar") + ".");
  EXPECT_EQ(Name(), Path("nodir/prog.mar")) << "the chosen name stays";
  EXPECT_TRUE(Algorithm().Modified);
  EXPECT_EQ(dir_.Read(kMarkovSessionFile), Path("prog.mar"));
}

TEST_F(MarkovFilesWindowTest, SavesThatFailKeepTheOldFile) {
  test::ExpectFailedSavesKeepTheOldFile({dir_, dialogs_, ".mar", "Неверное имя файла", kSample,
                                         [this](const std::string& name) { StartWithChangedSample(name); },
                                         [this] { Form().saveAction_->trigger(); },
                                         [this] { Form().saveAsAction_->trigger(); },
                                         [this] { return Algorithm().Modified; }});
}

// Closing the window runs "Koнец": its question, with the word input open.
TEST_F(MarkovFilesWindowTest, ClosingTheWindowAsksAboutUnsavedChanges) {
  struct Row {
    const char* what;
    TAnswer answer;
    std::optional<std::string> chosen;  // the save dialog's answer
    int endCode;
    bool written;
  };
  const Row rows[] = {
      // The application's end is recorded once: the rows that stay come first.
      {"cancel", TAnswer::Cancel, std::nullopt, -1, false},
      {"yes, naming cancelled", TAnswer::Yes, std::nullopt, -1, false},
      {"no", TAnswer::No, std::nullopt, 0, false},
      {"yes, saved", TAnswer::Yes, "prog", 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Reset();
    std::error_code error;
    fs::remove(dir_.Path() / "prog.mar", error);
    TypeSample();
    Form().wordAction_->trigger();
    ASSERT_FALSE(Form().acceptButton_->isHidden());
    Form().wordEdit_->setText("zzz");
    Answer(row.answer);
    if (row.chosen) Choose(Path(*row.chosen));
    Form().close();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].Text, kSaveQuestion);
    EXPECT_EQ(modal_.EndCode(), row.endCode);
    EXPECT_EQ(Form().CloseConfirmed, row.endCode == 0);
    EXPECT_EQ(Form().isVisible(), row.endCode != 0);
    if (row.answer != TAnswer::No) {
      EXPECT_TRUE(Form().acceptButton_->isHidden()) << "the open input is cancelled";
      EXPECT_EQ(Program().InitialWord, "abba");
    }
    EXPECT_EQ(dir_.Exists("prog.mar"), row.written);
    if (row.written) {
      EXPECT_EQ(dir_.Read("prog.mar"), kSample);
    }
  }
}

TEST_F(MarkovFilesWindowTest, CtrlOOpensAndCtrlSSaves) {
  StartWithChangedSample();
  QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dir_.Read("prog.mar"), kSampleChanged);
  EXPECT_FALSE(Algorithm().Modified);

  dir_.Write("other.mar", kOther);
  Choose(Path("other.mar"));
  QTest::keyClick(&Form(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogs_.FileDialogs.size(), 1u);
  EXPECT_EQ(Name(), Path("other.mar"));
  EXPECT_EQ(Program().Rule(1), (TMarkovRule{"x", kOrdinaryMarker, "y", ""}));
  EXPECT_TRUE(Messages().empty());
}

class MarkovReportWindowTest : public MarkovFilesWindowTest {
 protected:
  MarkovReportWindowTest() {
    StartWith("prog.mar", kSample);
    overwrite_ = std::make_unique<OverwriteDialog>();
    TheOverwriteDialog = overwrite_.get();
  }
  std::string Report() { return BuildMarkovReport(Program(), Name(), Shared().CommentLines); }
  test::TReportCommand ReportCommand() {
    return {dir_, modal_, dialogs_, [this] { Form().reportAction_->trigger(); }};
  }
};

TEST_F(MarkovReportWindowTest, WritesTheReportOfTheProgram) {
  Choose(Path("r.txt"));
  Form().reportAction_->trigger();
  ASSERT_EQ(dialogs_.FileDialogs.size(), 1u);
  EXPECT_EQ(dialogs_.FileDialogs[0].Title, "Сохранить файл как");
  EXPECT_EQ(dialogs_.FileDialogs[0].Filter, "Файлы txt|*.txt");
  EXPECT_EQ(dialogs_.FileDialogs[0].DefaultExt, "txt");
  EXPECT_EQ(dialogs_.FileDialogs[0].InitialDir, fs::current_path().string());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(modal_.ShownCount(), 0) << "a new file needs no confirmation";
  EXPECT_EQ(dir_.Read("r.txt"), test::W(" \r\n Файл ") + Path("prog.mar") +
                                    "\r\n \r\nTest\r\n \r\n  1)  a   -->  b   | swap\r\n  2)  b   |->    \r\n \r\n");
  EXPECT_EQ(Shared().ReportFileName, Path("r.txt"));
}

TEST_F(MarkovReportWindowTest, AnExistingReportIsReplacedOrAppendedToAsChosen) {
  test::ExpectOverwriteChoicesHonoured(ReportCommand(), Report());
}

TEST_F(MarkovReportWindowTest, RefusesNamesThatDoNotEndInTxt) { test::ExpectNamesWithoutTxtRefused(ReportCommand()); }

TEST_F(MarkovReportWindowTest, ANameWithoutExtensionGetsTxt) { test::ExpectBareNameGetsTxt(ReportCommand(), Report()); }

TEST_F(MarkovReportWindowTest, AReportThatCannotBeWrittenIsSaidSo) {
  test::ExpectUnwritableReportSaid(ReportCommand(), "Неверное имя файла");
}

}  // namespace
}  // namespace emu
