// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Task files: the reader of ".trt" and ".mrt" tasks with their random
// alternatives and shuffled order, the verdict of one test run, the scan of the
// task files present in the current directory, and a structural inspection
// that tells a teacher why a file would be refused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace emu {

inline constexpr int MaxTests = 10;
inline constexpr int MaxTaskNumber = 999;
inline constexpr int ExpectedLength = 200;

// The patterns an expected result may use instead of a literal word.
inline const std::string kEmptyWordPattern = "<>";
inline const std::string kAnyNonEmptyPattern = "<!>";
inline const std::string kLoopingPattern = "<l>";
inline const std::string kAnyWordPattern = "<@>";
// ObtainedWord of a run that did not end normally.
inline const std::string kAbnormalObtained = "   ";

struct TTestCase {
  std::string InitialWord;   // as written; "<>" is the empty word
  std::string Expected;      // a literal word or a pattern
  std::string Outcome;       // what is compared with Expected after the run
  std::string ObtainedWord;  // what the results table shows
};

struct TTaskSuite {
  std::string TaskText;
  std::string TaskAlphabet;  // Turing tasks: the user symbols, without the blank
  std::array<TTestCase, MaxTests + 1> Tests{};  // 1..10; entry 0 unused
  int TestCount = 0;  // 0 = no task chosen, or the last reading failed
};

// Why a task file was refused. Line is the 1-based line of the file the reason
// concerns, 0 when the file could not be opened.
struct TTaskFileError {
  int Line = 0;
  std::string Reason;  // plain English
};

// A uniform integer 0..n-1 drawn from the generator; the same seed gives the
// same draws on every platform (unlike std::uniform_int_distribution).
int RandomBelow(std::mt19937& random, int n);

// The generator of a task's draw for a seed: the seed's two halves through
// seed_seq, whose mixing is fixed by the language, so a seed gives the same
// draw on every run of the same build and in every build of the core.
std::mt19937 SeededRandom(uint64_t seed);

// Reads a task file into the suite: the task text, for a Turing task (the name
// contains ".trt") the alphabet, and two to ten tests; an alternative line
// contributes one of its two pairs, chosen at random, and the tests are then
// shuffled. On failure TestCount is 0 and, when asked, *error says why.
bool LoadTaskFile(TTaskSuite& suite, const std::string& fileName, std::string& alphabet,
                  std::mt19937& random, TTaskFileError* error = nullptr);
// The same from the file's bytes; turing tells a Turing task (line 2 is its
// alphabet). The file functions read the bytes and call this.
bool ParseTaskFile(TTaskSuite& suite, std::string bytes, bool turing, std::string& alphabet,
                   std::mt19937& random, TTaskFileError* error = nullptr);
// The windows' form: the random choices are seeded from the clock.
bool LoadTaskFile(TTaskSuite& suite, const std::string& fileName, std::string& alphabet);

// Ten random transpositions; a test with an empty initial word keeps its place.
void ShuffleTests(TTaskSuite& suite, std::mt19937& random);

// Fills Outcome and ObtainedWord of test i from the obtained word and whether
// the run ended abnormally (step limit, head off the tape, word too long).
void EvaluateTest(TTaskSuite& suite, const std::string& word, int i, bool abnormal);

bool TestPassed(const TTaskSuite& suite, int i);

// What one test run of either emulator gives the verdict: the obtained word and
// whether the run ended abnormally.
struct TTestRunResult {
  std::string Obtained;
  bool Abnormal = false;
};

// "007.trt: line 5: ..." (Windows-1251 file name as given).
std::string DescribeTaskFileError(const std::string& fileName, const TTaskFileError& error);
// The same in Russian (UTF-8), as the teacher's page shows it.
std::string DescribeTaskFileErrorRu(const std::string& fileName, const TTaskFileError& error);

// The task files '001<ext>'..'999<ext>' that can be opened in the current
// directory: taskNumbers[p] (all 999 entries reset first) gets the number of the
// file on list line p, and the list lines are returned ("  1." + first line).
std::vector<std::string> ScanTaskList(const std::string& extension,
                                      std::array<int, MaxTaskNumber + 1>& taskNumbers);

// The three-digit base name of a task number ("007").
std::string TaskBaseNameOf(int number);

// One test line of a task file, both pairs of an alternative line kept.
struct TTaskLine {
  int Line = 0;
  std::string InitialWord;
  std::string Expected;
  bool Alternative = false;
  std::string InitialWord2;
  std::string Expected2;
};

// Everything the reader would take from a task file, without random choices:
// an alternative pair lacking its second space is reported as an error, since
// the reader refuses the file whenever it picks that pair.
struct TTaskFileInfo {
  std::string TaskText;
  bool Turing = false;
  std::string Alphabet;
  std::vector<TTaskLine> Lines;
  std::optional<TTaskFileError> Error;
};
TTaskFileInfo InspectTaskFile(const std::string& fileName);
TTaskFileInfo InspectTaskBytes(std::string bytes, bool turing);

}  // namespace emu
