// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's file commands driven headless: the state file read at
// start-up, open, save and save as with their name rules and messages, the
// save question, exit, and the text report with the overwrite/append window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/shared/overwrite_dialog.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_text.h"
#include "support/file_size_limit.h"
#include "support/report_command_checks.h"
#include "support/save_fault_checks.h"
#include "support/test_support.h"
#include "support/unopenable_file.h"
#include "support/turing_window_fixture.h"
#include "turing/program_file.h"
#include "turing/report.h"
#include "desktop/turing/turing_window.h"

namespace emu {
namespace {

namespace fs = std::filesystem;
using test::W;

// Message texts are compared whole with what the recorded dialogs received, so one changed
// character fails a test.
const std::string kSaveQuestion = "Текущая программа не записана на диск. Записать?";
const std::string kBadName = "Неверное имя файла.";
const std::string kNoSavingReference =
    "Нельзя сохранять на диске эталонный пример. Вы можете записать его под другим именем, которое не должно "
    "начинаться с трех цифр и следующeго за ними знакa '_'.";
const std::string kOtherExtension = "Ошибка: неверное имя файла. Возможно, указано расширение, отличное от 'trn'.";
const std::string kReferenceName =
    "Нельзя использовать имя, которое начинается с трех цифр и следующeго за ними знакa '_'.";
const std::string kAlphabetQuestion =
    "Изменение алфавита символов приведет к соответствующему изменению шаблона программы для машины Тьюринга. Записать "
    "текущую программу на диск?";
const std::string kTitle = "Машины Тьюринга";
// The title with a program is this prefix followed by the full path, as every Title() check below
// builds it.
const std::string kTitleWithName = "Машины Тьюринга - ";

// Alphabet ^ab, word ab; q1 stops on a blank and turns a into b moving right,
// with the comment "start"; one note line.
const std::string kSample = "^ab\r\nab\r\n^N0 bR1     start\r\ncm0\r\nTask 3\r\n";
// The sample after its cell (q1, b) became aL1.
const std::string kSampleChanged = "^ab\r\nab\r\n^N0 bR1 aL1 start\r\ncm0\r\nTask 3\r\n";
// A second valid program over "^01", used as the file the open command switches to.
const std::string kOther = "^01\r\n1\r\n^N0         \r\ncm0\r\n";
// State 51 in a cell: damaged.
const std::string kDamaged = "^ab\r\nab\r\n^N0 bRj     \r\ncm0\r\n";

// Runs the Turing window headless against a temporary directory, with message boxes and file
// dialogs answered from queues and the application's end read from modal_.
class TuringFilesWindowTest : public test::TuringWindowFixture {
 protected:
  // The window is closed first; only then is the global overwrite dialog pointer cleared and the
  // dialog it named destroyed.
  ~TuringFilesWindowTest() override {
    CloseWindow();
    TheOverwriteDialog = nullptr;
    overwrite_.reset();
  }

  // A fresh window shown for the first time: its activation reads the state file.
  TuringWindow& Open() { return OpenWindow(); }

  // Full paths inside the test directory; Name() and the state file hold such full paths, so the
  // tests compare against them.
  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }
  std::string Name() const { return Shared().ProgramFileName; }
  std::string Title() { return QToUtf8(Form().windowTitle()); }
  std::string LastText() { return dialogs_->LastText(); }
  const std::vector<TRecordedMessage>& Messages() { return dialogs_->Messages; }

  // The window with the sample read from its file, then one cell changed.
  void OpenChangedSample(const std::string& name = "prog.trn") {
    // Writing the state file as well makes Open()'s first activation read prog.trn, the same route
    // the start-up test takes.
    dir_.Write(name, kSample);
    dir_.Write(kTuringSessionFile, Path(name) + "\r\n");
    Open();
    ASSERT_EQ(Name(), Path(name));
    ChangeCell();
  }
  // Turns cell (q1, b) into aL1 and marks the program modified, which is exactly the difference
  // kSampleChanged records, so a later save can be compared byte for byte.
  void ChangeCell() {
    Machine().Program.Cell(1, 3) = {'a', 'L', 1};
    Machine().Modified = true;
    Form().RedrawAll();
  }
  // The sample typed in a window that has no file yet.
  void TypeSample() {
    // Sets by hand everything kSample holds, without any file name, so a save of this program is
    // expected to write kSample exactly.
    Open();
    TTuringProgram& p = Machine().Program;
    p.Alphabet = "^ab";
    p.SymbolCount = 3;
    p.Cell(1, 1) = {'^', 'N', 0};
    p.Cell(1, 2) = {'b', 'R', 1};
    p.StateComments[1] = "start";
    Machine().Tape.InitialWord = "ab";
    PlaceWord(Machine().Tape, "ab");
    Shared().CommentLines[1] = "Task 3";
    Shared().CommentLines[2] = "  ";
    Form().notesMemo_->setPlainText("Task 3");
    Machine().Modified = true;
    Form().RedrawAll();
  }
  // Queued answers are taken by the next message boxes in order; with none queued the box counts
  // as closed, which the tests read as Cancel for the save question and No for the replace
  // question.
  void Answer(TAnswer a) { dialogs_->Answers.push_back(a); }
  // Queued paths are taken by the next file dialogs; with none queued the dialog counts as
  // cancelled.
  void Choose(const std::string& path) { dialogs_->Files.push_back(path); }

  test::ScopedDialogs dialogs_;
  // Owned here but created only by the report fixture, which also points TheOverwriteDialog at it.
  std::unique_ptr<OverwriteDialog> overwrite_;
};

// The state file holds the path in UTF-8, so any name comes back.
TEST_F(TuringFilesWindowTest, StartUpReopensTheProgramNamedInTheStateFile) {
  // A Cyrillic name with a space: the state file holds the path in UTF-8 and gives it back
  // unchanged.
  dir_.Write("Лаб 1.trn", kSample);
  dir_.Write(kTuringSessionFile, Path("Лаб 1.trn") + "\r\n");
  Open();
  EXPECT_EQ(Name(), Path("Лаб 1.trn"));
  EXPECT_EQ(Title(), kTitleWithName + Path("Лаб 1.trn"));
  EXPECT_EQ(Machine().Program.Alphabet, "^ab");
  EXPECT_EQ(Machine().Tape.InitialWord, "ab");
  EXPECT_EQ(Machine().Program.Cell(1, 2).Move, 'R');
  EXPECT_EQ(Machine().Program.StateComments[1], "start");
  EXPECT_EQ(Form().notesMemo_->toPlainText(), QString("Task 3"));
  EXPECT_TRUE(Form().notesMemo_->isReadOnly());
  EXPECT_FALSE(Machine().Modified);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TuringFilesWindowTest, StartUpWithoutAReadableProgramGivesAnEmptyOneSilently) {
  struct Row {
    const char* what;
    std::optional<std::string> session;  // the state file's line, none for no file
    bool sessionKept;
  };
  // Each damaged or wrongly named case needs a real file for the state file to name.
  dir_.Write("bad.trn", kDamaged);
  dir_.Write("prog.txt", kSample);
  const Row rows[] = {
      {"no state file", std::nullopt, false},
      {"empty state file", "", true},
      {"names a deleted file", Path("gone.trn"), false},
      {"names a damaged file", Path("bad.trn"), false},
      {"names no .trn file", Path("prog.txt"), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::error_code error;
    // Removing with an error_code makes a missing state file no error, so every row starts without
    // one.
    fs::remove(kTuringSessionFile, error);
    // The state file is deleted when it names a missing or damaged file but kept when it is empty
    // or names a non-.trn file, as the sessionKept column states.
    if (row.session) dir_.Write(kTuringSessionFile, *row.session + "\r\n");
    Open();
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Title(), kTitle);
    EXPECT_EQ(Machine().Program.Alphabet, "^a");
    EXPECT_TRUE(IsProgramEmpty(Machine().Program));
    // An empty program still shows "  " as its first note line.
    EXPECT_EQ(Shared().CommentLines[1], "  ");
    EXPECT_EQ(dir_.Exists(kTuringSessionFile), row.sessionKept);
    EXPECT_TRUE(Messages().empty());
  }
}

// Opening resets the test count to 0 and the top row to 1, shows the tape again, and writes the
// chosen path to the state file.
TEST_F(TuringFilesWindowTest, OpenReadsTheChosenFileAndRemembersIt) {
  dir_.Write("prog.trn", kSample);
  Open();
  Shared().Task.TestCount = 3;
  Shared().Status.TopRow = 5;
  Choose(Path("prog.trn"));
  Form().openAction_->trigger();

  ASSERT_EQ(dialogs_->FileDialogs.size(), 1u);
  const TFileDialogSpec& request = dialogs_->FileDialogs[0];
  EXPECT_EQ(request.Title, "Открыть существующий файл");
  EXPECT_EQ(request.Filter, "Файлы TRN|*.trn");
  EXPECT_EQ(request.DefaultExt, "trn");
  EXPECT_EQ(request.InitialDir, fs::current_path().string());
  EXPECT_TRUE(request.FileMustExist);

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Name(), Path("prog.trn"));
  EXPECT_EQ(Title(), kTitleWithName + Path("prog.trn"));
  EXPECT_EQ(Machine().Program.Alphabet, "^ab");
  EXPECT_EQ(Form().notesMemo_->toPlainText(), QString("Task 3"));
  EXPECT_EQ(Shared().Task.TestCount, 0);
  EXPECT_EQ(Shared().Status.TopRow, 1);
  EXPECT_FALSE(Form().tapePicture_->isHidden()) << "the machine is shown again";
  EXPECT_EQ(dir_.Read(kTuringSessionFile), Path("prog.trn") + "\r\n");
}

// Every note line of the file reaches the memo, one indented by two spaces and
// those after it too, so none of them is lost at the next comment edit.
TEST_F(TuringFilesWindowTest, OpenShowsEveryNoteLineOfTheFile) {
  // Alphabet "^a", empty word, one state line, "cm0", then three note lines, one of them indented.
  dir_.Write("notes.trn", "^a\r\n\r\naR1 aR1 \r\ncm0\r\nfirst\r\n  indented\r\nlast\r\n");
  Open();
  Choose(Path("notes.trn"));
  Form().openAction_->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form().notesMemo_->toPlainText(), QString("first\n  indented\nlast"));
  EXPECT_FALSE(Form().notesLabel_->isHidden());
}

// A damaged file changes nothing: the program, its notes, its name and its
// unsaved changes stay, so the exit still asks about them.
TEST_F(TuringFilesWindowTest, OpeningADamagedFileKeepsTheProgramAsItWas) {
  // The changed program makes open ask the save question first; No is queued, so the first message
  // is that question and the second is the error.
  OpenChangedSample();
  dir_.Write("bad.trn", kDamaged);
  Shared().Task.TestCount = 3;
  Answer(TAnswer::No);
  Choose(Path("bad.trn"));
  Form().openAction_->trigger();

  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].Text, "Файл " + Path("bad.trn") + " поврежден.");
  EXPECT_EQ(Messages()[1].Kind, TMsgKind::Error);
  EXPECT_EQ(Name(), Path("prog.trn"));
  EXPECT_EQ(Title(), kTitleWithName + Path("prog.trn"));
  EXPECT_EQ(Machine().Program.Cell(1, 3).Move, 'L');
  EXPECT_EQ(Machine().Tape.InitialWord, "ab");
  EXPECT_EQ(Shared().CommentLines[1], "Task 3");
  EXPECT_EQ(Form().notesMemo_->toPlainText(), QString("Task 3"));
  EXPECT_TRUE(Machine().Modified);
  EXPECT_EQ(Shared().Task.TestCount, 3);
  EXPECT_FALSE(Form().tapePicture_->isHidden());
  EXPECT_EQ(dir_.Read(kTuringSessionFile), Path("prog.trn") + "\r\n");
}

// An existing file that cannot be opened is tried once and reported as
// unreadable, not as damaged.
TEST_F(TuringFilesWindowTest, AFileThatCannotBeOpenedIsTriedOnceAndReported) {
  OpenChangedSample();
  dir_.Write("held.trn", kSample);
  // The file exists but refuses to open, and the guard counts how often opening was tried.
  test::ScopedUnopenableFile held(Path("held.trn"));
  Answer(TAnswer::No);
  Choose(Path("held.trn"));
  Form().openAction_->trigger();

  EXPECT_EQ(held.Attempts(), 1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].Text, "Не удается прочитать файл " + Path("held.trn") + ".");
  EXPECT_EQ(Name(), Path("prog.trn"));
  EXPECT_EQ(Machine().Program.Cell(1, 3).Move, 'L');
}

// A wrong extension, a missing file and a doubled ".trn" all give the same bad-name error and
// leave the empty program and its empty name as they were.
TEST_F(TuringFilesWindowTest, OpenRefusesNamesThatAreNotExistingTrnFiles) {
  dir_.Write("prog.txt", kSample);
  dir_.Write("a.trn.trn", kSample);
  Open();
  for (const char* name : {"prog.txt", "missing.trn", "a.trn.trn"}) {
    SCOPED_TRACE(name);
    dialogs_->Reset();
    Choose(Path(name));
    Form().openAction_->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(LastText(), kBadName);
    EXPECT_EQ(Messages()[0].Kind, TMsgKind::Error);
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(Machine().Program.Alphabet, "^a");
  }
  dialogs_->Reset();
  // Nothing is queued, so the dialog counts as cancelled: no message, and the tape stays shown.
  Form().openAction_->trigger();  // dialog cancelled
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Form().tapePicture_->isHidden());
}

// Yes writes the changed program over prog.trn before opening, No opens without writing, and
// Cancel stops before the file dialog is shown.
TEST_F(TuringFilesWindowTest, SaveQuestionBeforeOpen) {
  struct Row {
    TAnswer answer;
    std::string savedBytes;  // prog.trn afterwards
    bool opened;
  };
  const Row rows[] = {
      {TAnswer::Yes, kSampleChanged, true},
      {TAnswer::No, kSample, true},
      {TAnswer::Cancel, kSample, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.answer));
    // Reset starts the recorded messages and dialogs from zero, so each row's counts are its own.
    dialogs_->Reset();
    dir_.Write("other.trn", kOther);
    OpenChangedSample();
    Answer(row.answer);
    Choose(Path("other.trn"));
    Form().openAction_->trigger();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].Text, kSaveQuestion);
    EXPECT_EQ(Messages()[0].Kind, TMsgKind::Warning);
    EXPECT_EQ(Messages()[0].Buttons, TButtons::YesNoCancel);
    EXPECT_EQ(dir_.Read("prog.trn"), row.savedBytes);
    EXPECT_EQ(Machine().Program.Alphabet, row.opened ? "^01" : "^ab");
    EXPECT_EQ(Name(), Path(row.opened ? "other.trn" : "prog.trn"));
    EXPECT_EQ(dialogs_->FileDialogs.size(), row.opened ? 1u : 0u);
  }
}

// The name's Latin capitals are lowered and ".trn" is added ("Lab.TRN" gives "lab.trn"), while
// "Лаб" keeps its capital and the directory keeps its case. Another extension, a doubled ".trn"
// and a name of three digits and "_" are refused.
TEST_F(TuringFilesWindowTest, SaveCompletesTheChosenName) {
  struct Row {
    const char* chosen;
    const char* written;  // nothing for a refused name
    std::string message;
  };
  fs::create_directories(dir_.Path() / "Sub");
  fs::create_directories(dir_.Path() / "My.Dir");
  const Row rows[] = {
      {"Prog", "prog.trn", ""},
      {"Lab.TRN", "lab.trn", ""},
      {"Sub/Prog", "Sub/prog.trn", ""},  // the directory keeps its capitals
      {"My.Dir/prog", "My.Dir/prog.trn", ""},
      {"Лаб", "Лаб.trn", ""},
      {"prog.txt", nullptr, kOtherExtension},
      {"prog.trn.trn", nullptr, kOtherExtension},
      {"007_x", nullptr, kReferenceName},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.chosen);
    dialogs_->Reset();
    TypeSample();
    Choose(Path(row.chosen));
    Form().saveAction_->trigger();
    ASSERT_EQ(dialogs_->FileDialogs.size(), 1u);
    EXPECT_EQ(dialogs_->FileDialogs[0].Title, "Сохранить файл как");
    EXPECT_EQ(dialogs_->FileDialogs[0].Filter, "Файлы TRN|*.trn");
    EXPECT_EQ(dialogs_->FileDialogs[0].DefaultExt, "trn");
    EXPECT_FALSE(dialogs_->FileDialogs[0].FileMustExist);
    if (row.written == nullptr) {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(LastText(), row.message);
      EXPECT_EQ(Messages()[0].Kind, TMsgKind::Error);
      EXPECT_EQ(Name(), "");
      EXPECT_TRUE(Machine().Modified);
      // A refused name writes no state file and leaves the program unsaved and still unnamed.
      EXPECT_FALSE(dir_.Exists(kTuringSessionFile));
      continue;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(dir_.Read(row.written), kSample);
    EXPECT_EQ(Name(), Path(row.written));
    EXPECT_EQ(Title(), kTitleWithName + Path(row.written));
    EXPECT_FALSE(Machine().Modified);
    EXPECT_EQ(dir_.Read(kTuringSessionFile), Path(row.written) + "\r\n");
    // The state file is removed so the next row's check that a refusal writes none starts clean.
    fs::remove(kTuringSessionFile);
  }
}

// "005_x" starts with three digits and "_", which marks a reference example: save refuses it
// without showing a save dialog, so the count stays at the one dialog used for opening, while save
// as under another name writes it.
TEST_F(TuringFilesWindowTest, AReferenceExampleIsSavedOnlyUnderAnotherName) {
  dir_.Write("005_x.trn", kSample);
  Open();
  Choose(Path("005_x.trn"));
  Form().openAction_->trigger();
  ASSERT_EQ(Name(), Path("005_x.trn"));

  Form().saveAction_->trigger();
  EXPECT_EQ(LastText(), kNoSavingReference);
  EXPECT_EQ(dialogs_->FileDialogs.size(), 1u) << "no save dialog";

  Choose(Path("mine"));
  Form().saveAsAction_->trigger();
  EXPECT_EQ(dir_.Read("mine.trn"), kSample);
  EXPECT_EQ(Name(), Path("mine.trn"));
  EXPECT_EQ(Title(), kTitleWithName + Path("mine.trn"));
  EXPECT_EQ(Messages().size(), 1u);
}

// The first save as has no answer queued, so the replace question counts as No and the old bytes
// stay; the second answers Yes and writes the sample.
TEST_F(TuringFilesWindowTest, SavingOverAnExistingFileAsksFirst) {
  dir_.Write("prog.trn", "old");
  TypeSample();
  Choose(Path("prog"));
  Form().saveAsAction_->trigger();  // no answer: the box is closed, which is No
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(LastText(), "Файл " + Path("prog.trn") + " уже существует. Заменить?");
  EXPECT_EQ(Messages()[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(Messages()[0].Buttons, TButtons::YesNo);
  EXPECT_EQ(dir_.Read("prog.trn"), "old");
  EXPECT_EQ(Name(), "");
  EXPECT_TRUE(Machine().Modified);

  Answer(TAnswer::Yes);
  Choose(Path("prog"));
  Form().saveAsAction_->trigger();
  EXPECT_EQ(dir_.Read("prog.trn"), kSample);
  EXPECT_FALSE(Machine().Modified);
}

// With an empty program, save, save as and exit show no dialog or message, even though the program
// is marked modified, and exit ends the application with code 0.
TEST_F(TuringFilesWindowTest, AnEmptyProgramIsNeverSaved) {
  Open();
  Machine().Modified = true;
  Form().saveAction_->trigger();
  Form().saveAsAction_->trigger();
  Form().exitAction_->trigger();
  EXPECT_TRUE(dialogs_->FileDialogs.empty());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(modal_.EndCode(), 0) << "nothing to ask before leaving";
}

// Both a missing directory and a directory named "d.trn" fail to be written. Yes is queued for the
// replace question that the existing directory raises; the chosen name is kept, the program stays
// modified, and no state file is written.
TEST_F(TuringFilesWindowTest, AFileThatCannotBeWrittenIsReported) {
  fs::create_directories(dir_.Path() / "d.trn");
  for (const char* name : {"nodir/prog.trn", "d.trn"}) {
    SCOPED_TRACE(name);
    dialogs_->Reset();
    TypeSample();
    Answer(TAnswer::Yes);  // replace the "existing" directory
    Choose(Path(name));
    Form().saveAsAction_->trigger();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(LastText(), "Неверное имя файла " + Path(name) + ".");
    EXPECT_EQ(Messages().back().Kind, TMsgKind::Error);
    EXPECT_EQ(Name(), Path(name)) << "the chosen name stays";
    EXPECT_TRUE(Machine().Modified);
    EXPECT_FALSE(dir_.Exists(kTuringSessionFile));
  }
  EXPECT_TRUE(fs::is_directory(dir_.Path() / "d.trn"));
}

// A 16-byte file size limit makes the write fail part way through; prog.trn keeps its old bytes
// and the directory holds nothing beyond prog.trn and turing.res.
TEST_F(TuringFilesWindowTest, AFailedSaveLeavesTheOldFileAsItWas) {
  OpenChangedSample();
  {
    test::ScopedFileSizeLimit limit(16);
    Form().saveAction_->trigger();
  }
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(LastText(), "Неверное имя файла " + Path("prog.trn") + ".");
  EXPECT_EQ(dir_.Read("prog.trn"), kSample);
  EXPECT_TRUE(Machine().Modified);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_.Path())) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"prog.trn", "turing.res"})) << "no temporary file is left behind";
}

// Shared checks take the directory, the recorded dialogs, the extension, the error prefix, the
// expected old bytes and callbacks to open, save, save as and read the modified flag.
TEST_F(TuringFilesWindowTest, SavesThatFailKeepTheOldFile) {
  test::ExpectFailedSavesKeepTheOldFile({dir_, *dialogs_, ".trn", "Неверное имя файла ", kSample,
                                         [this](const std::string& name) { OpenChangedSample(name); },
                                         [this] { Form().saveAction_->trigger(); },
                                         [this] { Form().saveAsAction_->trigger(); },
                                         [this] { return Machine().Modified; }});
}

// An end code of -1 means the window stayed open and 0 that the application ended; only Cancel and
// a cancelled naming keep the window.
TEST_F(TuringFilesWindowTest, ExitAsksAboutUnsavedChanges) {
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
    dialogs_->Reset();
    std::error_code error;
    fs::remove(dir_.Path() / "prog.trn", error);
    TypeSample();
    Form().wordAction_->trigger();  // the word input is open while the window is closed
    ASSERT_FALSE(Form().acceptButton_->isHidden());
    Answer(row.answer);
    if (row.chosen) Choose(Path(*row.chosen));
    Form().close();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].Text, kSaveQuestion);
    EXPECT_EQ(modal_.EndCode(), row.endCode);
    EXPECT_EQ(Form().CloseConfirmed, row.endCode == 0);
    EXPECT_EQ(Form().isVisible(), row.endCode != 0);
    // After Yes or Cancel the open word input is no longer shown; after No the window closes
    // without that being checked.
    if (row.answer != TAnswer::No) {
      EXPECT_TRUE(Form().acceptButton_->isHidden()) << "the open input is cancelled";
    }
    EXPECT_EQ(dir_.Exists("prog.trn"), row.written);
  }
}

// At exit, Yes on a reference example gives the refusal, leaves the file as it was and keeps the
// window; a later No then ends with code 0.
TEST_F(TuringFilesWindowTest, ExitNeverWritesOverAReferenceExample) {
  OpenChangedSample("005_x.trn");
  Answer(TAnswer::Yes);
  Form().exitAction_->trigger();
  EXPECT_EQ(LastText(), kNoSavingReference);
  EXPECT_EQ(dir_.Read("005_x.trn"), kSample);
  EXPECT_EQ(modal_.EndCode(), -1);

  Answer(TAnswer::No);
  Form().exitAction_->trigger();
  EXPECT_EQ(modal_.EndCode(), 0);
}

// With nothing queued, the save question counts as Cancel, and nothing changes. After No the title
// and test count reset and the alphabet input opens empty beside its caption, with the tape
// hidden; "Отказ" then brings the old program and its name back.
TEST_F(TuringFilesWindowTest, NewProgramAsksThenOpensTheAlphabetInput) {
  OpenChangedSample();
  Shared().Task.TestCount = 4;
  Form().newAction_->trigger();  // Cancel
  EXPECT_EQ(LastText(), kSaveQuestion);
  EXPECT_TRUE(Form().acceptButton_->isHidden());
  EXPECT_EQ(Shared().Task.TestCount, 4);

  Answer(TAnswer::No);
  Form().newAction_->trigger();
  EXPECT_EQ(Title(), kTitle);
  EXPECT_EQ(Shared().Task.TestCount, 0);
  EXPECT_EQ(Form().InputKind(), TuringWindow::TInputKind::NewAlphabet);
  EXPECT_FALSE(Form().inputEdit_->isHidden());
  EXPECT_FALSE(Form().alphabetLabel_->isHidden()) << "the new alphabet is typed beside its caption";
  EXPECT_TRUE(Form().alphabetPicture_->isHidden());
  EXPECT_EQ(Form().inputEdit_->text(), QString());
  EXPECT_TRUE(Form().tapePicture_->isHidden());
  EXPECT_EQ(dir_.Read("prog.trn"), kSample);

  Form().cancelButton_->click();  // "Отказ": the old program stays
  EXPECT_EQ(Title(), kTitleWithName + Path("prog.trn"));
  EXPECT_EQ(Machine().Program.Cell(1, 3).Move, 'L');
}

// For a program with a name, Yes saves it under that name without a file dialog, then the alphabet
// input opens.
TEST_F(TuringFilesWindowTest, AlphabetCommandSavesANamedProgramOnYes) {
  OpenChangedSample();
  Answer(TAnswer::Yes);
  Form().alphabetAction_->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(LastText(), kAlphabetQuestion);
  EXPECT_TRUE(dialogs_->FileDialogs.empty()) << "the program is saved under its name";
  EXPECT_EQ(dir_.Read("prog.trn"), kSampleChanged);
  EXPECT_EQ(Form().InputKind(), TuringWindow::TInputKind::Alphabet);
  EXPECT_FALSE(Form().acceptButton_->isHidden());
}

// Starts each report test with prog.trn read through the state file, and installs an overwrite
// dialog through the global pointer that the report command uses.
class TuringReportWindowTest : public TuringFilesWindowTest {
 protected:
  TuringReportWindowTest() {
    dir_.Write("prog.trn", kSample);
    dir_.Write(kTuringSessionFile, Path("prog.trn") + "\r\n");
    Open();
    overwrite_ = std::make_unique<OverwriteDialog>();
    TheOverwriteDialog = overwrite_.get();
  }
  // The expected report is built from the same program, name and note lines that the window holds.
  std::string Report() { return BuildTuringReport(Machine().Program, Name(), Shared().CommentLines, 1); }
  // Bundles the directory, modal_, the dialogs and the report command for the shared report
  // checks.
  test::TReportCommand ReportCommand() {
    return {dir_, modal_, *dialogs_, [this] { Form().reportAction_->trigger(); }};
  }
};

TEST_F(TuringReportWindowTest, WritesTheReportOfTheProgram) {
  Choose(Path("r.txt"));
  Form().reportAction_->trigger();
  ASSERT_EQ(dialogs_->FileDialogs.size(), 1u);
  EXPECT_EQ(dialogs_->FileDialogs[0].Title, "Сохранить файл как");
  EXPECT_EQ(dialogs_->FileDialogs[0].Filter, "Файлы txt|*.txt");
  EXPECT_EQ(dialogs_->FileDialogs[0].DefaultExt, "txt");
  EXPECT_EQ(dialogs_->FileDialogs[0].InitialDir, fs::current_path().string());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(modal_.ShownCount(), 0) << "a new file needs no confirmation";
  const std::string written = dir_.Read("r.txt");
  EXPECT_EQ(written, Report());
  // The header names the program's file, followed by its note line.
  EXPECT_NE(written.find(W(" Файл ") + Path("prog.trn") + "\r\n \r\nTask 3\r\n \r\n"), std::string::npos);
  // The q1 row shows its cells in editor notation, "^N!" and "bRq1", with an empty third column
  // and the comment "start".
  EXPECT_NE(written.find("\xA6 q1  \xA6 ^N!   \xA6 bRq1  \xA6       \xA6 start \xA6\r\n"), std::string::npos);
  EXPECT_EQ(Shared().ReportFileName, Path("r.txt"));
}

TEST_F(TuringReportWindowTest, AnExistingReportIsReplacedOrAppendedToAsChosen) {
  test::ExpectOverwriteChoicesHonoured(ReportCommand(), Report());
}

// The shared checks refuse names that do not end in .txt, add .txt to a bare name, and report a
// file that cannot be written with the given prefix.
TEST_F(TuringReportWindowTest, RefusesNamesThatDoNotEndInTxt) { test::ExpectNamesWithoutTxtRefused(ReportCommand()); }

TEST_F(TuringReportWindowTest, ANameWithoutExtensionGetsTxt) { test::ExpectBareNameGetsTxt(ReportCommand(), Report()); }

TEST_F(TuringReportWindowTest, AReportThatCannotBeWrittenIsSaidSo) {
  test::ExpectUnwritableReportSaid(ReportCommand(), "Неверное имя файла ");
}

}  // namespace
}  // namespace emu
