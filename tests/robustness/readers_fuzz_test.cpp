// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers and checks of the core fed random and damaged input from fixed
// seeds: program files, cell texts, task files, the alphabet and word checks,
// the text utilities and the report. Nothing may crash, and what is accepted
// must be what the rest of the program relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "common/text_utils.h"
#include "exercises/task_file.h"
#include "platform/cp1251.h"
#include "tests/robustness/fuzz_support.h"
#include "tests/support/test_support.h"
#include "turing/inputs.h"
#include "turing/program_file.h"
#include "turing/report.h"

namespace emu {
namespace {

using fuzz::Below;
using fuzz::Chance;

// Reads the whole file in binary mode, so CR LF pairs and bytes of any value reach the readers
// unchanged; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Our example programs and tasks, the starting points of the mutations.
std::vector<std::string> DataFiles(const std::string& extension) {
  // Collects the contents, not the paths, of each file in the source tree's data folder whose
  // extension matches exactly, dot included. Directory order is unspecified, so the list is
  // sorted: seeds[Below(...)] then picks the same file for a given seed on every system, which
  // keeps a failing case reproducible.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TM_SOURCE_DIR) / "data"))
    if (entry.path().extension() == extension) files.push_back(ReadBytes(entry.path()));
  std::sort(files.begin(), files.end());
  return files;
}

// Lays the lines out 1-based, the way comment lines are kept: line i goes to slot i + 1 and the
// terminator follows the last one. For {"a", "b"} slots 1 and 2 hold the notes and slot 3 the
// terminator; slot 0 is left as constructed.
TCommentLines NotesOf(const std::vector<std::string>& lines) {
  TCommentLines comments;
  for (size_t i = 0; i < lines.size(); ++i) comments[i + 1] = lines[i];
  comments[lines.size() + 1] = kCommentTerminator;
  return comments;
}

// A program the reader accepted is one the window can hold, and writing it
// gives a file that reads back as the same program.
void ExpectSoundAndRoundTrips(const TLoadedTuringProgram& loaded, const std::string& input) {
  const TTuringProgram& program = loaded.Program;
  // The program's shape first: the blank '^' at index 0, at least one and at most MaxSymbols user
  // symbols, and SymbolCount equal to the alphabet's length, since the table's columns are counted
  // from it.
  ASSERT_GE(program.SymbolCount, 2) << testing::PrintToString(input);
  ASSERT_LE(program.SymbolCount, MaxSymbols + 1);
  ASSERT_EQ(program.SymbolCount, static_cast<int>(program.Alphabet.size()));
  ASSERT_EQ(program.Alphabet[0], '^');
  ASSERT_LE(loaded.InitialWord.size(), static_cast<size_t>(MaxWordLength));
  // Every filled cell in the used columns must name a move out of L, N and R, a next state no
  // higher than StateCount and a symbol of the alphabet; empty cells are skipped because they
  // carry the kEmptyCell values instead.
  for (int q = 1; q <= StateCount; ++q) {
    EXPECT_LE(program.StateComments[q].size(), static_cast<size_t>(CommentLength));
    for (int c = 1; c <= program.SymbolCount; ++c) {
      const TTuringCell& cell = program.Table[q][c];
      if (cell.IsEmpty()) continue;
      ASSERT_NE(std::string("LNR").find(cell.Move), std::string::npos);
      ASSERT_LE(cell.Next, StateCount);
      ASSERT_NE(program.Alphabet.find(cell.Symbol), std::string::npos);
    }
  }
  // Walks the notes from slot 1 up to the terminator, never past MaxCommentLines, and records
  // whether any note ends in a space, which decides below whether the notes can be compared whole.
  int notes = 0;
  bool glued = false;
  while (notes < MaxCommentLines && loaded.CommentLines[notes + 1] != kCommentTerminator) {
    glued = glued || (!loaded.CommentLines[notes + 1].empty() && loaded.CommentLines[notes + 1].back() == ' ');
    ++notes;
  }
  // Whether the walk stopped on the terminator or at the limit, the slot after the last note must
  // hold the terminator, so an accepted file never yields a full set of notes with no end mark.
  ASSERT_EQ(loaded.CommentLines[notes + 1], kCommentTerminator);

  // The round trip: the accepted program and word go into a fresh machine, are written with
  // BuildTuringFile, and the text is parsed again; the rewritten file must be accepted and give
  // back the same alphabet, cells, state comments and word.
  TTuringMachine machine;
  machine.Program = program;
  machine.Tape.InitialWord = loaded.InitialWord;
  const std::string written = BuildTuringFile(machine, loaded.CommentLines);
  const auto again = ParseTuringFile(written);
  ASSERT_TRUE(again) << testing::PrintToString(input) << "\nwritten as\n" << testing::PrintToString(written);
  EXPECT_EQ(again->Program.Alphabet, program.Alphabet);
  EXPECT_EQ(again->Program.SymbolCount, program.SymbolCount);
  // Only columns up to SymbolCount are compared, since the columns beyond the alphabet belong to
  // no symbol.
  for (int q = 1; q <= StateCount; ++q)
    for (int c = 1; c <= program.SymbolCount; ++c) ASSERT_EQ(again->Program.Table[q][c], program.Table[q][c]);
  EXPECT_EQ(again->Program.StateComments, program.StateComments);
  EXPECT_EQ(again->InitialWord, loaded.InitialWord);
  // A note ending in a space is joined with the next one on writing: the
  // notes come back whole only when none does.
  if (!glued) { EXPECT_EQ(again->CommentLines, loaded.CommentLines); }
}

TEST(ProgramFileFuzz, RandomBytesAreRefusedOrReadSoundly) {
  std::mt19937 random(1101);
  for (int n = 0; n < 2000; ++n) {
    // Up to 300 bytes of any value; nearly all are refused, and the test demands only that nothing
    // crashes and that whatever is accepted passes the same checks as a real file.
    std::string bytes = fuzz::RandomBytes(random, 300);
    // Give the reader a chance past its first line now and then.
    if (Chance(random, 50)) bytes = "^" + fuzz::RandomText(random, 8, "ab01*") + "\r\n" + bytes;
    // ParseTuringFile gives an empty optional on refusal, so only accepted inputs are checked; the
    // raw bytes are passed along to print a failing case.
    if (const auto loaded = ParseTuringFile(bytes)) ExpectSoundAndRoundTrips(*loaded, bytes);
  }
}

TEST(ProgramFileFuzz, MutatedFilesAreRefusedOrReadSoundly) {
  std::mt19937 random(1102);
  // The seeds are the shipped programs plus twenty files written from random programs of up to
  // twelve states with up to four notes each, so mutations also start from random tables, words
  // and notes.
  std::vector<std::string> seeds = DataFiles(".trn");
  ASSERT_FALSE(seeds.empty());
  for (int n = 0; n < 20; ++n) {
    TTuringMachine machine;
    machine.Program = fuzz::RandomProgram(random, 1 + Below(random, 12));
    machine.Tape.InitialWord = fuzz::RandomWord(random, machine.Program.Alphabet, MaxWordLength);
    std::vector<std::string> notes;
    for (int i = Below(random, 5); i > 0; --i) notes.push_back(fuzz::RandomText(random, 30, "note "));
    // A note is one line, so line breaks are taken out, and a note of only spaces becomes "x" so
    // every seed note keeps a visible character.
    for (std::string& note : notes) {
      std::erase(note, '\n');
      std::erase(note, '\r');
      if (note.find_first_not_of(' ') == std::string::npos) note = "x";
    }
    seeds.push_back(BuildTuringFile(machine, NotesOf(notes)));
  }
  // Each of the 4000 cases mutates one seed with one to four edits. An ASSERT inside
  // ExpectSoundAndRoundTrips returns only from that helper, so HasFatalFailure is checked here to
  // stop at the first broken case instead of reporting thousands more.
  int accepted = 0;
  for (int n = 0; n < 4000; ++n) {
    const std::string& seed = seeds[Below(random, static_cast<int>(seeds.size()))];
    const std::string bytes = fuzz::Mutate(random, seed);
    if (const auto loaded = ParseTuringFile(bytes)) {
      ++accepted;
      ExpectSoundAndRoundTrips(*loaded, bytes);
      if (HasFatalFailure()) return;
    }
  }
  // Most mutations damage the file, but a fuzzer that never gets one through
  // would not be testing the round trip at all.
  EXPECT_GT(accepted, 100);
}

TEST(ProgramFileFuzz, ValidProgramsRoundTripThroughTheFile) {
  std::mt19937 random(1103);
  // Unlike the tests above, this one goes through the disk: the built file is written with
  // WriteFileBytes and read back with ReadTuringFile inside a scratch directory.
  test::ScopedWorkDir dir;
  for (int n = 0; n < 300; ++n) {
    TTuringMachine machine;
    machine.Program = fuzz::RandomProgram(random);
    machine.Tape.InitialWord = fuzz::RandomWord(random, machine.Program.Alphabet, MaxWordLength);
    // Neither note ends in a space, so the helper's glued flag stays false and the notes must come
    // back exactly.
    TCommentLines notes = NotesOf({"first note", "2. second"});
    const std::string path = (dir.Path() / "p.trn").string();
    ASSERT_TRUE(WriteFileBytes(path, BuildTuringFile(machine, notes)));
    const auto loaded = ReadTuringFile(path);
    ASSERT_TRUE(loaded);
    // Besides the checks against what was read, the cells must equal the generated ones, which
    // catches a writer and reader that agree with each other but not with the generated table.
    ExpectSoundAndRoundTrips(*loaded, "program " + std::to_string(n));
    for (int q = 1; q <= StateCount; ++q)
      for (int c = 1; c <= machine.Program.SymbolCount; ++c)
        ASSERT_EQ(loaded->Program.Table[q][c], machine.Program.Table[q][c]) << n << " q" << q << " c" << c;
  }
}

TEST(CellFuzz, EveryCellOfAnEightSymbolAlphabetReadsSoundly) {
  std::mt19937 random(1201);
  TTuringProgram program;
  // Nine characters, the blank and eight user symbols. Each cell of every state gets eight random
  // texts of up to seven characters, drawn mostly from the symbols, the move letters in both
  // cases, '!', 'q', the digits and the space.
  program.Alphabet = "^01ab*#C";
  program.Alphabet += '|';
  program.SymbolCount = static_cast<int>(program.Alphabet.size());
  const std::string favoured = program.Alphabet + "LNRlnr!qQ0123456789 ";
  for (int row = 1; row <= StateCount; ++row)
    for (int column = 1; column <= program.SymbolCount; ++column)
      for (int n = 0; n < 8; ++n) {
        const std::string text = fuzz::RandomText(random, 7, favoured);
        const auto parsed = ParseCell(program, text, row, column);
        // ParseCell gives either a TParseError or a cell; a refusal must carry a non-empty
        // message.
        if (const auto* error = std::get_if<TParseError>(&parsed)) {
          EXPECT_FALSE(error->Message.empty());
          continue;
        }
        const TTuringCell cell = std::get<TTuringCell>(parsed);
        // An accepted empty text must be exactly kEmptyCell, not a cell that tests empty but keeps
        // stray fields.
        if (cell.IsEmpty()) {
          EXPECT_EQ(cell, kEmptyCell);
          continue;
        }
        ASSERT_NE(std::string("LNR").find(cell.Move), std::string::npos) << text;
        ASSERT_LE(cell.Next, StateCount) << text;
        ASSERT_NE(program.Alphabet.find(cell.Symbol), std::string::npos) << text;
        // What the grid shows after "Ввод" reads as the same cell.
        const auto again = ParseCell(program, FormatCell(cell), row, column);
        // Formatting and reading again must give a cell equal to the parsed one, so every accepted
        // way of typing an entry settles into one stored value.
        ASSERT_TRUE(std::holds_alternative<TTuringCell>(again)) << text << " -> " << FormatCell(cell);
        EXPECT_EQ(std::get<TTuringCell>(again), cell) << text;
      }
}

TEST(InputCheckFuzz, AcceptedAlphabetsAndWordsAreWhatTheMachineHolds) {
  std::mt19937 random(1301);
  const std::string favoured = fuzz::kAllowedSymbols + "    ^";
  for (int n = 0; n < 3000; ++n) {
    std::string text = fuzz::RandomText(random, 14, favoured);
    const std::string typed = text;
    // CheckAlphabetText takes the text by reference and may rewrite it, and a result that tests
    // true means refusal; the checks below look at the text as the check left it and print the
    // typed one.
    if (CheckAlphabetText(text)) continue;
    // An accepted alphabet is non-empty, at most MaxSymbols long and made of distinct allowed
    // symbols; searching from i + 1 proves that no symbol repeats later.
    ASSERT_FALSE(text.empty()) << typed;
    ASSERT_LE(text.size(), static_cast<size_t>(MaxSymbols)) << typed;
    for (size_t i = 0; i < text.size(); ++i) {
      ASSERT_TRUE(IsAllowedSymbol(text[i])) << typed;
      ASSERT_EQ(text.find(text[i], i + 1), std::string::npos) << typed;
    }
    // The accepted alphabet becomes a program's, with the blank in front, and five random words
    // over its symbols and spaces are checked against it: an accepted word fits MaxWordLength and
    // uses only the accepted alphabet's user symbols.
    TTuringProgram program;
    program.Alphabet = "^" + text;
    program.SymbolCount = static_cast<int>(program.Alphabet.size());
    for (int k = 0; k < 5; ++k) {
      std::string word = fuzz::RandomText(random, 36, text + "  ");
      const std::string typedWord = word;
      if (CheckWordText(program, word)) continue;
      ASSERT_LE(word.size(), static_cast<size_t>(MaxWordLength)) << typedWord;
      for (char c : word) ASSERT_NE(text.find(c), std::string::npos) << typedWord;
    }
  }
}

TEST(TextUtilsFuzz, SqueezingKeepsTheSymbolsAndRemovesTheRuns) {
  std::mt19937 random(1401);
  for (int n = 0; n < 3000; ++n) {
    // Texts of up to 40 characters, mostly spaces, 'a' and 'b' with some other bytes, so runs of
    // spaces at the ends and in the middle are common.
    const std::string text = fuzz::RandomText(random, 40, "   ab");
    std::string symbols = text;
    std::erase(symbols, ' ');
    // Each of the three modes must keep the non-space characters in order and leave no two spaces
    // together; mode 0 must remove every space, so "  a  b " becomes "ab", and mode 1 must also
    // leave no space at either end.
    for (int mode = 0; mode <= 2; ++mode) {
      std::string s = text;
      SqueezeSpaces(s, mode);
      std::string kept = s;
      std::erase(kept, ' ');
      ASSERT_EQ(kept, symbols) << mode << " " << testing::PrintToString(text);
      ASSERT_EQ(s.find("  "), std::string::npos) << mode;
      if (mode == 0) { ASSERT_EQ(s, symbols); }
      if (mode == 1 && !s.empty()) { ASSERT_TRUE(s.front() != ' ' && s.back() != ' ') << testing::PrintToString(text); }
    }
    // IsReferenceExample is run only to see that it does not crash; its answers are not checked.
    IsReferenceExample(text);
    IsReferenceExample(fuzz::RandomText(random, 8, "0123_/\\"));
  }
}

TEST(TextUtilsFuzz, CommittedCommentsComeBackAsTheMemoShowsThem) {
  std::mt19937 random(1402);
  for (int n = 0; n < 2000; ++n) {
    std::vector<std::string> memo;
    // Up to thirteen memo lines of up to twelve characters, many of them blank or padded with
    // spaces.
    for (int i = Below(random, 14); i > 0; --i) memo.push_back(fuzz::RandomText(random, 12, "  ab"));
    TCommentLines comments;
    // Stale lines of an earlier program must not show through.
    for (auto& line : comments) line = "stale";
    // After committing, the count must fit MaxCommentLines, the terminator must follow the last
    // line, and the memo must come back unchanged through both RestoreComments and
    // LoadedNoteLines, blank and space-padded lines included.
    CommitComments(memo, comments);
    const int count = CommentLineCount(comments);
    ASSERT_LE(count, MaxCommentLines);
    ASSERT_EQ(comments[count + 1], kCommentTerminator);
    ASSERT_EQ(static_cast<int>(memo.size()), count);
    ASSERT_EQ(RestoreComments(comments), memo);
    ASSERT_EQ(LoadedNoteLines(comments), memo);
  }
}

TEST(ReportFuzz, EveryTableLineOfTheReportHasTheRulesWidth) {
  std::mt19937 random(1501);
  for (int n = 0; n < 500; ++n) {
    // Random programs with up to nine notes and a file name that is empty half the time; the note
    // count passed to the report may exceed the real number by up to two.
    const TTuringProgram program = fuzz::RandomProgram(random);
    std::vector<std::string> notes;
    for (int i = Below(random, 10); i > 0; --i) notes.push_back("note " + std::to_string(i));
    const TCommentLines comments = NotesOf(notes);
    const std::string name = Chance(random, 50) ? std::string() : "/tmp/" + fuzz::RandomText(random, 10, "ab.") + ".trn";
    const std::string report =
        BuildTuringReport(program, name, comments, static_cast<int>(notes.size()) + Below(random, 3));
    // Lines from the first rule on: rules, the header and the states.
    const size_t first = report.find("\r\n-");
    ASSERT_NE(first, std::string::npos);
    std::vector<std::string> table;
    // The first line starts just after the CR LF before the dash, so the rule itself is line one.
    // Every line, the last included, must end in CR LF or the find fails the assert, so the loop
    // ends exactly at the report's end.
    for (size_t pos = first + 2; pos < report.size();) {
      const size_t end = report.find("\r\n", pos);
      ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
      table.push_back(report.substr(pos, end - pos));
      pos = end + 2;
    }
    // At least five table lines, all as wide as the first rule, so the report's columns line up
    // for any program.
    ASSERT_GE(table.size(), 5u);
    for (const std::string& line : table) ASSERT_EQ(line.size(), table.front().size()) << n << ": " << line;
  }
}

// Writes a task file, reads it with the reader and the inspection, and checks
// that both agree and that what the reader accepted is usable.
void CheckTaskFile(const test::ScopedWorkDir& dir, const std::string& name, const std::string& bytes,
                   std::mt19937& random) {
  dir.Write(name, bytes);
  TTaskSuite suite;
  std::string alphabet;
  TTaskFileError error;
  // The loader and the inspection read the same written file; when the inspection finds no error,
  // the loader must accept it with the same number of tests and, for a Turing task, the same
  // alphabet.
  const bool loaded = LoadTaskFile(suite, name, alphabet, random, &error);
  const TTaskFileInfo info = InspectTaskFile(name);
  if (!info.Error) {
    ASSERT_TRUE(loaded) << testing::PrintToString(bytes) << " " << error.Reason;
    ASSERT_EQ(suite.TestCount, static_cast<int>(info.Lines.size()));
    if (info.Turing) { ASSERT_EQ(alphabet, info.Alphabet); }
  }
  // A refusal must leave the suite empty, must be one the inspection also reports, and must turn
  // into a non-empty description, so a file the loader refuses is never one the inspection passes.
  if (!loaded) {
    ASSERT_EQ(suite.TestCount, 0);
    ASSERT_TRUE(info.Error) << testing::PrintToString(bytes);
    ASSERT_FALSE(DescribeTaskFileError(name, error).empty());
    return;
  }
  // An accepted suite holds from two to MaxTests tests whose expected texts fit ExpectedLength;
  // each test is then evaluated against a short random answer and queried, only to see that these
  // calls do not crash.
  ASSERT_GE(suite.TestCount, 2);
  ASSERT_LE(suite.TestCount, MaxTests);
  for (int i = 1; i <= suite.TestCount; ++i) {
    ASSERT_LE(suite.Tests[i].Expected.size(), static_cast<size_t>(ExpectedLength));
    EvaluateTest(suite, fuzz::RandomText(random, 5, "1<>!l@"), i, Chance(random, 30));
    TestPassed(suite, i);
  }
}

TEST(TaskFileFuzz, RandomAndMutatedTasksAreRefusedOrReadSoundly) {
  std::mt19937 random(1601);
  test::ScopedWorkDir dir;
  std::vector<std::string> seeds = DataFiles(".trt");
  ASSERT_FALSE(seeds.empty());
  // One more seed, built line by line, adds a small hand-written task to the shipped ones.
  seeds.push_back(test::Lines({"Task.", "", "a b c d", "<> <l>", "e <@>", " "}));
  // Every case is written under one of two fixed names, a .trt and a .mrt one, so each file
  // replaces the previous one with the same name.
  const std::string names[] = {"001.trt", "002.mrt"};
  for (int n = 0; n < 3000; ++n) {
    // One case in five is random bytes, the rest mutations of a seed.
    const std::string bytes = Chance(random, 20)
                                  ? fuzz::RandomBytes(random, 200)
                                  : fuzz::Mutate(random, seeds[Below(random, static_cast<int>(seeds.size()))]);
    CheckTaskFile(dir, names[Below(random, 2)], bytes, random);
    if (HasFatalFailure()) return;
  }
  // At the end the only .trt name written here is 001.trt, so the scan must list exactly one file
  // and set the slot of task number 1 to 1.
  std::array<int, MaxTaskNumber + 1> numbers{};
  EXPECT_EQ(ScanTaskList(".trt", numbers).size(), 1u);
  EXPECT_EQ(numbers[1], 1);
}

}  // namespace
}  // namespace emu
