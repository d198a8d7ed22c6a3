// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's commands called on byte buffers, as the command line and the
// web page call them: the one loader's refusals in their order, the printed
// lines beside the records the page takes, and the exit statuses.
#include <gtest/gtest.h>

#include "analysis/checker_commands.h"
#include "analysis/diagram_command.h"
#include "platform/cp1251.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;
using test::W;

// Swaps a and b moving right, stops on the first blank.
const std::string kSwap = Lines({"^ab", "ab", "^N0 bR1 aR1 ", "cm0"});
// Leaves every symbol as it is.
const std::string kKeep = Lines({"^ab", "ab", "^N0 aR1 bR1 ", "cm0"});
// An alphabet with no state rows: every command that tests it refuses with TRefusal::NoProgram,
// and does so before the task file is read.
const std::string kEmpty = Lines({"^ab", "", "cm0"});
// From the word a neither row stops, so a run reaches the 500-step limit with the word unchanged,
// and a test of it obtains <l>.
const std::string kLoop = Lines({"^a", "a", "    aN2 ", "    aN1 ", "cm0"});
// No cell stops it.
const std::string kSpin = Lines({"^a", "a", "^N1 aN1 ", "cm0"});
// A Markov program: its first line is the word a run starts from when none is given, then its
// rules; the second rule turns each a into b, so aab becomes bbb in 2 steps and the run ends with
// no rule left to apply.
const std::string kErase = Lines({"aab", "x --> y ", "a --> b "});

std::string Task(const std::vector<std::string>& tests, const std::string& alphabet = "{a,b}") {
  std::vector<std::string> lines = {"Swap", alphabet};
  lines.insert(lines.end(), tests.begin(), tests.end());
  return Lines(lines);
}
// Three tests that kSwap passes, so its runs end with passed: 3 of 3.
const std::string kTask = Task({"ab ba", "aab bba", "<> <>"});

// A file as a command receives it: read says whether it was read or why not, and a file that was
// not read is given with no bytes.
TNamedBytes File(const std::string& name, const std::string& bytes = "", TFileRead read = TFileRead::Read) {
  return {name, bytes, read};
}

// The damaged-file message names the file, so both .trn cases named broken.trn share it.
const std::string kDamaged = "Файл broken.trn поврежден.\n";
// Given for twice.trn.trn only once the file is known to be there; a missing one is refused as no
// such file instead.
const std::string kBadName = "Неверное имя файла.\n";

// Every command that reads a program refuses alike, in the open command's
// order: the name's kind, the file's presence, the dialog's name rule, the
// reading, the bytes.
TEST(CheckerLoading, ProgramRefusalsInTheirOrder) {
  struct Case {
    TNamedBytes Program;
    TRefusal Refusal;
    std::string Err;
  };
  // Read the cases in pairs: notes.txt is refused for its kind even when missing, so the kind
  // comes first. A missing twice.trn.trn is no such file, but a present or unreadable one breaks
  // the name rule, so presence comes before that rule and the rule comes before reading. Next
  // comes locked.trn as unreadable. Bytes come last: a lowercase r in a cell, or a megabyte of
  // trailing spaces.
  const std::vector<Case> cases = {
      {File("notes.txt", kSwap), TRefusal::FileName, "notes.txt: not a program file (expected a .trn or .mar file)\n"},
      {File("notes.txt", "", TFileRead::Missing), TRefusal::FileName,
       "notes.txt: not a program file (expected a .trn or .mar file)\n"},
      {File("absent.trn", "", TFileRead::Missing), TRefusal::Unread, "absent.trn: no such file\n"},
      {File("twice.trn.trn", "", TFileRead::Missing), TRefusal::Unread, "twice.trn.trn: no such file\n"},
      {File("dir.trn", "", TFileRead::NotAFile), TRefusal::Unread,
       "dir.trn: not a file (a folder, a device or a pipe)\n"},
      {File("twice.trn.trn", kSwap), TRefusal::FileName, kBadName},
      {File("twice.trn.trn", "", TFileRead::Unreadable), TRefusal::FileName, kBadName},
      {File("locked.trn", "", TFileRead::Unreadable), TRefusal::Unread, "locked.trn: the file cannot be read\n"},
      {File("broken.trn", Lines({"^a", "a", "    ar1 ", "cm0"})), TRefusal::Damaged, kDamaged},
      {File("broken.trn", kSwap + std::string(1 << 20, ' ')), TRefusal::Damaged, kDamaged},
      {File("broken.mar", Lines({"ab", "no separator here"})), TRefusal::Damaged, "Файл broken.mar поврежден.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Program.Name + " " + c.Err);
    // Each program also gets a task of its own kind (t.mrt for .mar), so no mismatch of kinds can
    // come before the program's own refusal.
    const std::vector<TCheckerResult> results = {
        RunCommand(c.Program, {}), ReportCommand(c.Program, {}), LintCommand(c.Program, std::nullopt),
        TestCommand(c.Program, File(c.Program.Name.find(".mar") != std::string::npos ? "t.mrt" : "t.trt", kTask),
                    {})};
    // All four commands must agree: error status, the same refusal, nothing on Out and the very
    // same line on Err.
    for (const TCheckerResult& result : results) {
      EXPECT_EQ(result.Status, kExitError);
      EXPECT_EQ(result.Refusal, c.Refusal);
      EXPECT_EQ(result.Out, "");
      EXPECT_EQ(result.Err, c.Err);
    }
  }
}

// A caller that knows the emulator (the page, whose file may have any name)
// skips the name's checks, never the bytes'.
TEST(CheckerLoading, AGivenEmulatorTakesAnyName) {
  TRunOptions turing;
  turing.Emulator = TFileKind::Turing;
  // The name has no extension, yet with the emulator given the bytes are read as a Turing program
  // and run to ba.
  const TRunResult ran = RunCommand(File("program", kSwap), turing);
  ASSERT_TRUE(ran.Run);
  EXPECT_EQ(ran.Run->Word, "ba");
  // The bytes are still checked: a single line ending in CRLF is damaged.
  EXPECT_EQ(RunCommand(File("program", "^a\r\n"), turing).Refusal, TRefusal::Damaged);

  TReportOptions markov;
  markov.Emulator = TFileKind::Markov;
  markov.HeaderName = "Noname";
  // A .trn name read as Markov: the given emulator wins over the extension, and HeaderName appears
  // in the report.
  const TCheckerResult report = ReportCommand(File("program.trn", kErase), markov);
  EXPECT_EQ(report.Status, kExitOk);
  EXPECT_NE(report.Out.find("Noname"), std::string::npos) << report.Out;
}

TEST(CheckerRun, PrintsWhatItRecords) {
  struct Case {
    TNamedBytes Program;
    TRunOptions Options;
    int Status;
    std::string Out;
  };
  TRunOptions log;
  log.Log = true;
  TRunOptions word;
  // Spaces in a typed word are not cells: the swap turns bba into aab, and three moves plus the
  // stop on the blank make 4 steps.
  word.Word = " b b a";
  // Only the step limit gives kExitFailed; halting and running out of rules give kExitOk, and Log
  // adds a log: line after the three summary lines.
  const std::vector<Case> cases = {
      {File("swap.trn", kSwap), {}, kExitOk, "word: ba\nsteps: 3\nend: halted\n"},
      {File("swap.trn", kSwap), word, kExitOk, "word: aab\nsteps: 4\nend: halted\n"},
      {File("loop.trn", kLoop), {}, kExitFailed, "word: a\nsteps: 500\nend: step-limit\n"},
      {File("erase.mar", kErase), log, kExitOk,
       "word: bbb\nsteps: 2\nend: no-rule\nlog: aab (1,2)-> bab (2,2)-> bbb\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Program.Name);
    const TRunResult result = RunCommand(c.Program, c.Options);
    EXPECT_EQ(result.Status, c.Status);
    EXPECT_EQ(result.Out, c.Out);
    EXPECT_EQ(result.Err, "");
    ASSERT_TRUE(result.Run);
    // Out must begin with the three fields of the recorded run, so the printed lines and the
    // record the page takes cannot disagree.
    EXPECT_EQ(c.Out.rfind("word: " + result.Run->Word + "\nsteps: " + std::to_string(result.Run->Steps) +
                              "\nend: " + result.Run->End + "\n",
                          0),
              0u);
  }
}

TEST(CheckerRun, RefusesAWordAsTyped) {
  TRunOptions word;
  // → is no symbol of the program's alphabet; the message quotes it as typed, and no run is
  // recorded.
  word.Word = "a→";
  const TRunResult typed = RunCommand(File("swap.trn", kSwap), word);
  EXPECT_EQ(typed.Status, kExitError);
  EXPECT_EQ(typed.Refusal, TRefusal::Word);
  EXPECT_EQ(typed.Err, "Ошибка: символа '→' нет в алфавите.\n") << "named as typed";
  EXPECT_FALSE(typed.Run);
}

// The last line of Out.
std::string LastLine(const std::string& out) {
  // Expects out to end in a newline: end is that newline, the search starts one before it, and the
  // result keeps its own newline. For "a\nb\n", end is 3, the earlier newline is at 1, and "b\n"
  // is returned. With no earlier newline, npos + 1 wraps to 0 and the whole string comes back.
  const size_t end = out.size() - 1;
  return out.substr(out.rfind('\n', end - 1) + 1);
}

// A Turing run's trace: a line for the start and one per step, a stop
// counted as the window counts it, and the cells around the head.
TEST(CheckerRun, TuringLogTracesEveryStep) {
  TRunOptions log;
  log.Log = true;
  // A log line holds the step, the state (! once stopped), the head position and a window of 15
  // cells on each side of the bracketed head cell. At the start that is 15 blanks, [a], b and 14
  // blanks, with the head at 119 and moving one to the right per R.
  const std::string blanks(15, '^');
  // a and b swapped moving right; the stop on the blank writes a blank and stays.
  EXPECT_EQ(RunCommand(File("swap.trn", kSwap), log).Out,
            "word: ba\nsteps: 3\nend: halted\n"
            "0\tq1\t119\t" + blanks + "[a]b" + blanks.substr(1) + "\n" +
            "1\tq1\t120\t" + blanks.substr(1) + "b[b]" + blanks + "\n" +
            "2\tq1\t121\t" + blanks.substr(2) + "ba[^]" + blanks + "\n" +
            "3\t!\t121\t" + blanks.substr(2) + "ba[^]" + blanks + "\n");

  // Moves left until it leaves the tape; the step that leaves is one past the
  // window's total, its head at 0 and no cell under it.
  const std::string left = Lines({"^a", "a", "^L1 aL1 ", "cm0"});
  // The head starts at 119 and moves left once per step. At step 116 it is at 3, with only cells 1
  // and 2 showing to its left, so 0 is off the tape; the 119th move lands there while Steps
  // records 118.
  const TRunResult off = RunCommand(File("left.trn", left), log);
  ASSERT_TRUE(off.Run);
  EXPECT_EQ(off.Run->End, "off-tape");
  EXPECT_EQ(off.Run->Steps, 118);
  EXPECT_EQ(LastLine(off.Out), "119\tq1\t0\t[]" + blanks + "\n");
  EXPECT_NE(off.Out.find("\n116\tq1\t3\t^^[^]" + blanks + "\n"), std::string::npos)
      << "near the tape's end only the cells on the tape show";

  // At the step limit the last line is the 500th step's, the run going on.
  const TRunResult limit = RunCommand(File("loop.trn", kLoop), log);
  // Three summary lines plus one log line for each of steps 0 to 500.
  EXPECT_EQ(std::count(limit.Out.begin(), limit.Out.end(), '\n'), 3 + 501);
  // The state stays q1, not !, because the limit cut the run, and the head stays at 119 because N
  // does not move.
  EXPECT_EQ(LastLine(limit.Out), "500\tq1\t119\t" + blanks + "[a]" + blanks + "\n");

  // An empty cell stops without a change: the last line repeats the tape.
  const std::string stuck = Lines({"^ab", "b", "    bR1 ", "cm0"});
  // Reading b finds the empty cell, so step 1 only stops: state ! with the tape and head
  // unchanged.
  const TRunResult halted = RunCommand(File("stuck.trn", stuck), log);
  EXPECT_EQ(halted.Out, "word: b\nsteps: 1\nend: halted\n0\tq1\t119\t" + blanks + "[b]" + blanks + "\n" +
                            "1\t!\t119\t" + blanks + "[b]" + blanks + "\n");
}

TEST(CheckerTest, RowsAndLinesAgree) {
  TTestOptions options;
  // A fixed seed fixes the drawn order of the tests, which is checked below by running again.
  options.Seed = 7;
  // The test aab aab expects what kSwap does not give (it gives bba), so 2 of 3 pass and the
  // status is kExitFailed.
  const TTestResult result = TestCommand(File("swap.trn", kSwap), File("t.trt", Task({"ab ba", "aab aab", "<> <>"})),
                                         options);
  EXPECT_EQ(result.Status, kExitFailed);
  ASSERT_TRUE(result.Tests);
  const TTestReport& tests = *result.Tests;
  EXPECT_EQ(tests.TaskText, "Swap");
  ASSERT_EQ(tests.Rows.size(), 3u);
  EXPECT_EQ(tests.Passed, 2);
  std::string lines = "task: Swap\n";
  // Rows come in the order run, numbered from 1; each printed line is the number, initial,
  // expected, obtained and pass or fail, separated by tabs.
  for (size_t i = 0; i < tests.Rows.size(); ++i) {
    const TTestRow& row = tests.Rows[i];
    lines += std::to_string(i + 1) + "\t" + row.Initial + "\t" + row.Expected + "\t" + row.Obtained + "\t" +
             (row.Passed ? "pass" : "fail") + "\n";
    // Rows are found by their initial word, because the seed rather than the task decides where
    // each one falls.
    if (row.Initial == "aab") {
      EXPECT_EQ(row.Obtained, "bba");
    } else if (row.Initial == "<>") {
      EXPECT_EQ(row.Obtained, "<>");
    }
  }
  EXPECT_EQ(result.Out, lines + "passed: 2 of 3\n");
  EXPECT_EQ(TestCommand(File("swap.trn", kSwap), File("t.trt", Task({"ab ba", "aab aab", "<> <>"})), options).Out,
            result.Out)
      << "the same seed draws the same order";

  // With alphabet {a} both tests loop, so whichever row comes first obtains <l>, as a run cut at
  // the step limit does.
  const TTestResult looping = TestCommand(File("loop.trn", kLoop), File("t.trt", Task({"a a", "aa <l>"}, "{a}")), {});
  ASSERT_TRUE(looping.Tests);
  EXPECT_EQ(looping.Tests->Rows[0].Obtained, "<l>");
  EXPECT_EQ(looping.Status, kExitFailed);
}

// test --trace: after test's own lines, exactly the failed tests in the order
// run, each named and traced as run --log traces the same word; the trace of
// one test, which the page shows, is the same block.
TEST(CheckerTest, TraceFollowsExactlyTheFailedTests) {
  struct Case {
    std::string Label;
    TNamedBytes Program, Task;
  };
  // Each task holds exactly two tests its program fails: aab aab and b b for the swap, ab ab and a
  // c for the erase, which turns every a into b.
  const std::vector<Case> cases = {
      {"turing", File("swap.trn", kSwap), File("t.trt", Task({"ab ba", "aab aab", "<> <>", "b b"}))},
      {"markov", File("erase.mar", kErase), File("t.mrt", Lines({"Erase", "-", "aab bbb", "ab ab", "x y", "a c"}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    TTestOptions options;
    // Both calls use seed 5, so the plain and the traced run draw the same order.
    options.Seed = 5;
    const TTestResult plain = TestCommand(c.Program, c.Task, options);
    options.Trace = true;
    const TTestResult traced = TestCommand(c.Program, c.Task, options);
    ASSERT_TRUE(traced.Tests);
    EXPECT_EQ(traced.Status, kExitFailed);
    std::string failedBlocks;
    int failed = 0;
    for (size_t i = 0; i < traced.Tests->Rows.size(); ++i) {
      const TTestRow& row = traced.Tests->Rows[i];
      // Test numbers are 1-based positions in the order run, and tracing a passing test succeeds
      // too.
      const TCheckerResult one = TestTraceCommand(c.Program, c.Task, options, static_cast<int>(i) + 1);
      EXPECT_EQ(one.Status, kExitOk) << one.Err;
      TRunOptions log;
      log.Log = true;
      // <> in a row stands for the empty word, which run takes as an empty Word.
      log.Word = row.Initial == "<>" ? "" : row.Initial;
      const std::string run = RunCommand(c.Program, log).Out;
      // Skips the three summary lines: first to the newline that opens the end: line, then past
      // the newline that closes it, leaving only the log lines.
      size_t afterEnd = run.find("\nend: ");
      afterEnd = run.find('\n', afterEnd + 1) + 1;
      // A block is a trace: line with the number and the initial word, then the same log that run
      // --log prints for that word.
      EXPECT_EQ(one.Out, "trace: " + std::to_string(i + 1) + "\t" + row.Initial + "\n" + run.substr(afterEnd));
      if (!row.Passed) {
        failedBlocks += one.Out;
        ++failed;
      }
    }
    EXPECT_EQ(failed, 2);
    // Only the failed tests' blocks follow test's own output, in the order run.
    EXPECT_EQ(traced.Out, plain.Out + failedBlocks);
  }

  TTestOptions trace;
  trace.Seed = 5;
  trace.Trace = true;
  const TTestResult passing = TestCommand(File("swap.trn", kSwap), File("t.trt", kTask), trace);
  EXPECT_EQ(passing.Status, kExitOk);
  // Every test passes, so the passed: line is the last thing printed.
  EXPECT_EQ(passing.Out.substr(passing.Out.find("passed: ")), "passed: 3 of 3\n") << "nothing traced";
}

// The trace of one test is refused as test is, and for a test the task lacks.
TEST(CheckerTest, TraceOfOneTestRefusals) {
  struct Case {
    TNamedBytes Program;
    int Number;
    TRefusal Refusal;
    std::string Err;
  };
  // Test numbers run from 1 to the task's count, so 0 and 4 are refused for a task of 3 tests; an
  // empty program is refused just as test refuses it.
  const std::vector<Case> cases = {
      {File("e.trn", kEmpty), 1, TRefusal::NoProgram, "Нет программы. Тестирование невозможно.\n"},
      {File("s.trn", kSwap), 0, TRefusal::Other, "t.trt: no test 0 (the task has 3)\n"},
      {File("s.trn", kSwap), 4, TRefusal::Other, "t.trt: no test 4 (the task has 3)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Number);
    const TCheckerResult result = TestTraceCommand(c.Program, File("t.trt", kTask), {}, c.Number);
    EXPECT_EQ(result.Status, kExitError);
    EXPECT_EQ(result.Refusal, c.Refusal);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, c.Err);
  }
}

// The refusals of a test come in the window's order: the task's kind, the
// program, an empty program (before the task is read), the task, its alphabet.
TEST(CheckerTest, RefusalsInTheirOrder) {
  struct Case {
    std::string Label;
    TNamedBytes Program, Task;
    TRefusal Refusal;
    std::string Err;
  };
  // Each case keeps the earlier checks passing so that it reaches the next. x.txt is never looked
  // at because the task's kind comes first. A missing task gives cannot be read, not the no such
  // file that a missing program gives. The alphabet case lists the same letters in another order.
  const std::vector<Case> cases = {
      {"task kind", File("x.txt"), File("t.txt", kTask), TRefusal::FileName,
       "t.txt: not a task file (expected a .trt or .mrt file)\n"},
      {"kinds", File("e.mar", kErase), File("t.trt", kTask), TRefusal::Kinds,
       "e.mar: a Markov program cannot be tested against the Turing task t.trt\n"},
      {"empty before unread task", File("e.trn", kEmpty), File("t.trt", "", TFileRead::Missing), TRefusal::NoProgram,
       "Нет программы. Тестирование невозможно.\n"},
      {"unread task", File("s.trn", kSwap), File("t.trt", "", TFileRead::Missing), TRefusal::Unread,
       "t.trt: the file cannot be read\n"},
      {"task line", File("s.trn", kSwap), File("t.trt", Task({"ab ba", "nospace"})), TRefusal::Task,
       "t.trt: line 4: "},
      {"alphabet", File("s.trn", kSwap), File("t.trt", Task({"ab ba", "b a"}, "{b,a}")), TRefusal::Alphabet,
       "Алфавит символов теста (ba) не совпадает"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const TTestResult result = TestCommand(c.Program, c.Task, {});
    EXPECT_EQ(result.Status, kExitError);
    EXPECT_EQ(result.Refusal, c.Refusal);
    // Only the start of the message is fixed; the task-line and alphabet messages go on past it.
    EXPECT_EQ(result.Err.rfind(c.Err, 0), 0u) << result.Err;
    EXPECT_FALSE(result.Tests);
    // TaskAlphabet carries the task's alphabet, in the task's order, only with an alphabet
    // refusal.
    EXPECT_EQ(result.TaskAlphabet, c.Refusal == TRefusal::Alphabet ? "ba" : "");
  }
}

TEST(CheckerGrade, EveryProgramARowAndOnlyTheTaskStopsIt) {
  // A missing file, an empty program and a Markov program each become an error row while the rest
  // are scored; the comma in a name exercises CSV quoting.
  const std::vector<TNamedBytes> programs = {File("swap.trn", kSwap), File("keep.trn", kKeep),
                                             File("gone.trn", "", TFileRead::Missing), File("e.trn", kEmpty),
                                             File("a,b.mar", kErase)};
  TGradeOptions options;
  options.Seed = 1;
  const TCheckerResult tab = GradeCommand(File("t.trt", kTask), programs, options);
  // Errors in single programs leave the status ok and Err empty; only the task's own refusal stops
  // grade.
  EXPECT_EQ(tab.Status, kExitOk);
  EXPECT_EQ(tab.Err, "");
  // keep.trn passes only the <> test, which needs no change.
  EXPECT_EQ(tab.Out,
            "swap.trn\t3\t3\n"
            "keep.trn\t1\t3\n"
            "gone.trn\terror\tgone.trn: no such file\n"
            "e.trn\terror\tНет программы. Тестирование невозможно.\n"
            "a,b.mar\terror\ta,b.mar: a Markov program cannot be tested against the Turing task t.trt\n");

  options.Csv = true;
  // CSV rows end in CRLF under a header, and a field holding a comma is put in double quotes.
  const TCheckerResult csv = GradeCommand(File("t.trt", kTask), programs, options);
  EXPECT_EQ(csv.Out.substr(0, csv.Out.find("gone")),
            "file,passed,total,error\r\nswap.trn,3,3,\r\nkeep.trn,1,3,\r\n");
  EXPECT_NE(csv.Out.find("\"a,b.mar\",,,\"a,b.mar: a Markov"), std::string::npos) << csv.Out;

  // Csv is still set here; an unread task gives no output at all, not even the header.
  const TCheckerResult unread = GradeCommand(File("t.trt", "", TFileRead::Unreadable), programs, options);
  EXPECT_EQ(unread.Status, kExitError);
  EXPECT_EQ(unread.Out, "");
  EXPECT_EQ(unread.Err, "t.trt: the file cannot be read\n");
}

TEST(CheckerTask, ShowsWhatTheWindowsLoadOrWhyNot) {
  // A test line of more than two words prints each word in its own column.
  const TCheckerResult shown = TaskCommand(File("t.trt", Task({"ab ba", "a b b a"})));
  EXPECT_EQ(shown.Status, kExitOk);
  // Each test shows its line number in the file, so the first one is 3.
  EXPECT_EQ(shown.Out, "task: Swap\nalphabet: ab\n3\tab\tba\n4\ta\tb\tb\ta\n");

  struct Case {
    TNamedBytes Task;
    TRefusal Refusal;
    std::string Err;
  };
  const std::vector<Case> cases = {
      {File("t.txt", kTask), TRefusal::FileName, "t.txt: not a task file (expected a .trt or .mrt file)\n"},
      {File("t.mrt", "", TFileRead::NotAFile), TRefusal::Unread, "t.mrt: the file cannot be read\n"},
      {File("t.trt", Task({"ab ba"})), TRefusal::Task, "t.trt: line 3: "},
  };
  for (const Case& c : cases) {
    const TCheckerResult result = TaskCommand(c.Task);
    EXPECT_EQ(result.Status, kExitError) << c.Task.Name;
    EXPECT_EQ(result.Refusal, c.Refusal) << c.Task.Name;
    EXPECT_EQ(result.Err.rfind(c.Err, 0), 0u) << result.Err;
  }
}

TEST(CheckerLint, FindingsSetTheStatus) {
  // A program that passes every test has no findings: Out is empty and the status is ok.
  const TCheckerResult clean = LintCommand(File("swap.trn", kSwap), File("t.trt", kTask));
  EXPECT_EQ(clean.Status, kExitOk);
  EXPECT_EQ(clean.Out, "");

  const TCheckerResult failing = LintCommand(File("keep.trn", kKeep), File("t.trt", kTask));
  EXPECT_EQ(failing.Status, kExitFailed);
  // Findings are separated by tabs: the kind, then where it is, here the task file and the line of
  // the failing test.
  EXPECT_NE(failing.Out.find("test-fails\tt.trt:3\t"), std::string::npos) << failing.Out;

  // With no task only the program is examined; a state that never stops is a finding that starts
  // with q1.
  const TCheckerResult endless = LintCommand(File("spin.trn", kSpin), std::nullopt);
  EXPECT_EQ(endless.Status, kExitFailed);
  EXPECT_EQ(endless.Out.rfind("never-stops\tq1\t", 0), 0u) << endless.Out;

  // The empty program is refused first, so the missing task's refusal never shows.
  const TCheckerResult empty = LintCommand(File("e.trn", kEmpty), File("t.trt", "", TFileRead::Missing));
  EXPECT_EQ(empty.Status, kExitError);
  EXPECT_EQ(empty.Refusal, TRefusal::NoProgram) << "the task of an empty program is not read";
}

TEST(CheckerMutants, SurvivorsAndRefusals) {
  TMutantsOptions options;
  // Length bounds the initial words, here at 3; the limit of 30 is tested below.
  options.Length = 3;
  // With this task of two tests the status is kExitFailed, and Out starts with a mutants: line and
  // holds an add: line.
  const TCheckerResult weak = MutantsCommand(File("swap.trn", kSwap), File("t.trt", Task({"ab ba", "<> <>"})), options);
  EXPECT_EQ(weak.Status, kExitFailed);
  EXPECT_EQ(weak.Out.rfind("mutants: ", 0), 0u) << weak.Out;
  EXPECT_NE(weak.Out.find("\nadd: "), std::string::npos) << weak.Out;

  options.Csv = true;
  // In CSV the output opens with a where,change,test header.
  EXPECT_EQ(MutantsCommand(File("swap.trn", kSwap), File("t.trt", Task({"ab ba", "<> <>"})), options)
                .Out.rfind("where,change,test\r\n", 0),
            0u);

  TMutantsOptions tooLong;
  tooLong.Length = 31;
  const TCheckerResult length = MutantsCommand(File("swap.trn", kSwap), File("t.trt", kTask), tooLong);
  EXPECT_EQ(length.Status, kExitError);
  EXPECT_EQ(length.Err.rfind("--length must be from 0 to 30", 0), 0u) << length.Err;

  // keep.trn fails kTask, and a model that fails its own task is refused with the task named on
  // Err.
  const TCheckerResult failing = MutantsCommand(File("keep.trn", kKeep), File("t.trt", kTask), {});
  EXPECT_EQ(failing.Status, kExitError) << "a model that fails its own task";
  EXPECT_NE(failing.Err.find("t.trt:"), std::string::npos) << failing.Err;
}

TEST(CheckerSimilar, PairsAndUnreadFiles) {
  // a.trn and b.trn have the same bytes; the missing file between them is reported on Err but does
  // not stop the comparison.
  const std::vector<TNamedBytes> files = {File("a.trn", kSwap), File("gone.trn", "", TFileRead::Missing),
                                          File("b.trn", kSwap), File("c.trn", kKeep)};
  const TCheckerResult result = SimilarCommand(files, std::nullopt, {});
  EXPECT_EQ(result.Status, kExitFailed);
  EXPECT_EQ(result.Err, "gone.trn: no such file\n");
  // The first line pairs the identical files at 100.0, and they are also listed as one group.
  EXPECT_EQ(result.Out.rfind("a.trn\tb.trn\t100.0\t-\tidentical\n", 0), 0u) << result.Out;
  EXPECT_NE(result.Out.find("group:\ta.trn\tb.trn"), std::string::npos) << result.Out;

  // With nothing readable the command fails outright, adding a line of its own after the file's.
  const TCheckerResult none = SimilarCommand({File("gone.trn", "", TFileRead::Missing)}, std::nullopt, {});
  EXPECT_EQ(none.Status, kExitError);
  EXPECT_EQ(none.Err, "gone.trn: no such file\nno program could be read\n");

  // An empty program given as the model refuses the whole comparison, with the model's name
  // leading the message.
  const TCheckerResult emptyModel = SimilarCommand(files, File("m.trn", kEmpty), {});
  EXPECT_EQ(emptyModel.Status, kExitError);
  EXPECT_NE(emptyModel.Err.find("m.trn: Нет программы."), std::string::npos) << emptyModel.Err;
}

TEST(CheckerDiagram, DotOrRefusal) {
  const TCheckerResult dot = DiagramCommand(File("swap.trn", kSwap), {});
  EXPECT_EQ(dot.Status, kExitOk);
  // The output is Graphviz DOT, starting with digraph.
  EXPECT_EQ(dot.Out.rfind("digraph", 0), 0u) << dot.Out.substr(0, 40);

  struct Case {
    TNamedBytes Program;
    TDiagramOptions Options;
    std::string Err;
  };
  // Output names the program file itself, and OutputIsProgram says so.
  TDiagramOptions overProgram;
  overProgram.Output = "swap.trn";
  overProgram.OutputIsProgram = true;
  // A damaged program is refused before writing over it is, so only a readable program meets the
  // overwrite refusal.
  const std::vector<Case> cases = {
      {File("e.mar", kErase), {}, "e.mar: a Markov program has no states, so it has no state diagram\n"},
      {File("broken.trn", "^a\r\n"), overProgram, kDamaged},
      {File("swap.trn", kSwap), overProgram, "swap.trn: the diagram would be written over its program\n"},
  };
  for (const Case& c : cases) {
    const TCheckerResult result = DiagramCommand(c.Program, c.Options);
    EXPECT_EQ(result.Status, kExitError);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, c.Err);
  }
}

}  // namespace
}  // namespace emu
