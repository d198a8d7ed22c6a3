// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading task files, drawing the alternatives, shuffling, verdicts and the
// task list.
#include "exercises/task_file.h"

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "common/program_files.h"
#include "common/texts.h"

namespace emu {

namespace {

// A whole text file read at once, handed out line by line; "at its end" means
// that no line is left, so a final line end does not make one more empty line.
class TextFile {
 public:
  // The bytes are split into lines at once; reading then only moves next_.
  explicit TextFile(const std::string& bytes = {}) { Take(bytes); }
  // False when the file cannot be read; a file over the size limit reads as
  // its first line only, enough for the task list, and IsOversized tells.
  bool Open(const std::string& name) {
    // On a failed read the lines already held stay as they were.
    const auto bytes = ReadFileBytes(name);
    if (!bytes) return false;
    Take(*bytes);
    return true;
  }
  bool IsOversized() const { return oversized_; }
  bool AtEnd() const { return next_ >= lines_.size(); }
  // line is cleared first, so a read past the end leaves it empty.
  bool ReadLine(std::string& line) {
    line.clear();
    if (AtEnd()) return false;
    line = lines_[next_++];
    return true;
  }

 private:
  // Resets the read position, so each Open starts again from the first line.
  void Take(const std::string& bytes) {
    oversized_ = emu::IsOversized(bytes);
    lines_ = SplitFileLines(bytes);
    next_ = 0;
  }

  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool oversized_ = false;
};

// The extension is matched anywhere in the name, so "a.trt.bak" counts as a Turing task too.
bool IsTuringTaskName(const std::string& fileName) { return fileName.find(".trt") != std::string::npos; }

// The symbols between the first "{" and the first "}", one character apart:
// the one after "{", then every second one while the one after the last taken
// lies before "}". So '{abc}' gives 'ac' and '{}' gives '}'.
bool ParseTaskAlphabet(const std::string& line, std::string& alphabet) {
  alphabet.clear();
  size_t p = line.find('{');
  size_t q = line.find('}');
  if (p == std::string::npos || q == std::string::npos || q <= p) return false;
  do {
    ++p;
    alphabet += line[p];
    ++p;
  } while (p < q);
  return true;
}

// Trailing spaces go, but the line never gets shorter than one character.
void StripTrailingSpaces(std::string& line) {
  while (line.size() > 1 && line.back() == ' ') line.pop_back();
}

// An empty line or one of spaces only ends the list: "   " is cut down to " " and matches, while
// "a " becomes "a" and does not.
bool EndsTestList(std::string& line) {
  if (line.empty()) return true;
  StripTrailingSpaces(line);
  return line == " ";
}

// TestCount becomes 0, so a refused suite reads as having no tests; the error is filled only when
// a place for it is given.
bool Refuse(TTaskSuite& suite, TTaskFileError* error, int line, std::string reason) {
  suite.TestCount = 0;
  if (error != nullptr) *error = TTaskFileError{line, std::move(reason)};
  return false;
}

// These texts are both the English reasons and the keys that DescribeTaskFileErrorRu looks up by
// content, so each must stay distinct.
const char* const kCannotOpen = kUnreadableFileReason;
const char* const kTooLarge = "the file is larger than 1 MiB, which no task file is";
const char* const kNoTaskText = "the task text (line 1) is missing";
const char* const kNoLine2 = "line 2 is missing";
const char* const kBadAlphabet = "the alphabet line lacks \"{\" or \"}\", or \"}\" comes first";
const char* const kNoSpace = "the test line has no space";
const char* const kNoSecondSpace = "the second pair of the alternative line has no space";
const char* const kTooMany = "more than ten tests";
const char* const kTooFew = "fewer than two tests";

// Reads the task text and line 2 (the alphabet of a Turing task). The task
// text is kept as soon as it is read, even when the rest turns out bad.
std::optional<TTaskFileError> ReadTaskHeader(TextFile& file, bool turing, std::string& taskText,
                                             std::string& alphabet) {
  if (file.IsOversized()) return TTaskFileError{0, kTooLarge};
  std::string line;
  if (!file.ReadLine(line)) return TTaskFileError{1, kNoTaskText};
  taskText = line;
  if (!file.ReadLine(line)) return TTaskFileError{2, kNoLine2};
  if (turing && !ParseTaskAlphabet(line, alphabet)) return TTaskFileError{2, kBadAlphabet};
  return std::nullopt;
}

// A test line with a space split into its pairs: the first pair, and for an
// alternative line the second one; SecondOk is false when the second pair
// lacks its space.
struct TSplitLine {
  TTaskLine Pairs;
  bool SecondOk = true;
};

// Example: "ab ba cd dc" with firstSpace 2 gives "ab"/"ba" and the alternative "cd"/"dc"; "ab ba
// cd" marks SecondOk false. Expected is cut to ExpectedLength before the alternative is looked
// for.
TSplitLine SplitTestLine(const std::string& line, size_t firstSpace) {
  TSplitLine split;
  TTaskLine& test = split.Pairs;
  test.InitialWord = line.substr(0, firstSpace);
  test.Expected = line.substr(firstSpace + 1, ExpectedLength);
  const size_t t = test.Expected.find(' ');
  if (t == std::string::npos) return split;
  test.Alternative = true;
  const std::string u = test.Expected.substr(t + 1, ExpectedLength);
  const size_t v = u.find(' ');
  if (v == std::string::npos) {
    split.SecondOk = false;
  } else {
    test.InitialWord2 = u.substr(0, v);
    test.Expected2 = u.substr(v + 1, ExpectedLength);
  }
  // Done last, after the second pair was taken from the longer text.
  test.Expected.resize(t);
  return split;
}

}  // namespace

std::mt19937 SeededRandom(uint64_t seed) {
  // Both 32-bit halves of the seed go into the sequence, so seeds that differ only in their high
  // bits give different streams.
  std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  return std::mt19937(sequence);
}

// Expects n of at least 1. Draws are redrawn when they reach limit, the largest multiple of n
// within 2^32, so every result is equally likely: n = 10 gives limit 4294967290.
int RandomBelow(std::mt19937& random, int n) {
  const uint64_t range = static_cast<uint64_t>(n);
  const uint64_t span = uint64_t{1} << 32;
  const uint64_t limit = span - span % range;
  uint64_t value = random();
  while (value >= limit) value = random();
  return static_cast<int>(value % range);
}

bool LoadTaskFile(TTaskSuite& suite, const std::string& fileName, std::string& alphabet,
                  std::mt19937& random, TTaskFileError* error) {
  auto bytes = ReadFileBytes(fileName);
  if (!bytes) {
    for (TTestCase& test : suite.Tests) test = TTestCase{};
    return Refuse(suite, error, 0, kCannotOpen);
  }
  return ParseTaskFile(suite, std::move(*bytes), IsTuringTaskName(fileName), alphabet, random, error);
}

bool ParseTaskFile(TTaskSuite& suite, std::string bytes, bool turing, std::string& alphabet,
                   std::mt19937& random, TTaskFileError* error) {
  // Every test slot is cleared first, so no values from an earlier suite remain after a refusal.
  for (TTestCase& test : suite.Tests) test = TTestCase{};
  TextFile file(std::move(bytes));
  if (auto failure = ReadTaskHeader(file, turing, suite.TaskText, alphabet))
    return Refuse(suite, error, failure->Line, failure->Reason);

  std::string line;
  // Tests are stored from index 1; i is the next free slot and ends one past the last test.
  int i = 1;
  int lineNo = 2;
  while (!file.AtEnd()) {
    file.ReadLine(line);
    ++lineNo;
    if (EndsTestList(line)) break;
    const size_t s = line.find(' ');
    if (s == std::string::npos) return Refuse(suite, error, lineNo, kNoSpace);
    const TSplitLine split = SplitTestLine(line, s);
    TTestCase& test = suite.Tests[i];
    test.InitialWord = split.Pairs.InitialWord;
    test.Expected = split.Pairs.Expected;
    // One of the two pairs of an alternative line, with equal chance.
    if (split.Pairs.Alternative && RandomBelow(random, 10) % 2 == 1) {
      if (!split.SecondOk) return Refuse(suite, error, lineNo, kNoSecondSpace);
      test.InitialWord = split.Pairs.InitialWord2;
      test.Expected = split.Pairs.Expected2;
    }
    ++i;
    // Once MaxTests tests are stored, any further line is refused, even one that would end the
    // list.
    if (i == MaxTests + 1 && !file.AtEnd()) return Refuse(suite, error, lineNo + 1, kTooMany);
  }
  // i starts at 1, so i - 1 is the number of tests read.
  suite.TestCount = i - 1;
  if (suite.TestCount < 2) return Refuse(suite, error, lineNo, kTooFew);
  ShuffleTests(suite, random);
  return true;
}

bool LoadTaskFile(TTaskSuite& suite, const std::string& fileName, std::string& alphabet) {
  // The clock count is cut to 32 bits to seed the generator.
  std::mt19937 random(
      static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return LoadTaskFile(suite, fileName, alphabet, random);
}

void ShuffleTests(TTaskSuite& suite, std::mt19937& random) {
  // With no tests, RandomBelow would get a zero range, so nothing is drawn.
  if (suite.TestCount <= 0) return;
  // Ten random swaps of two slots in 1..TestCount; a slot drawn twice is a swap with itself, and a
  // pair with an empty word is left as it is.
  for (int n = 0; n < 10; ++n) {
    const int j = 1 + RandomBelow(random, suite.TestCount);
    const int k = 1 + RandomBelow(random, suite.TestCount);
    TTestCase& a = suite.Tests[j];
    TTestCase& b = suite.Tests[k];
    if (!a.InitialWord.empty() && !b.InitialWord.empty()) {
      // Only words and expected texts move; outcomes and obtained words stay in their slots.
      std::swap(a.InitialWord, b.InitialWord);
      std::swap(a.Expected, b.Expected);
    }
  }
}

void EvaluateTest(TTaskSuite& suite, const std::string& word, int i, bool abnormal) {
  TTestCase& test = suite.Tests[i];
  const std::string& expected = test.Expected;
  // Any normal end passes this pattern; an abnormal end records the looping pattern instead, which
  // does not match.
  if (expected == kAnyWordPattern) {
    test.Outcome = abnormal ? kLoopingPattern : kAnyWordPattern;
    test.ObtainedWord = abnormal ? kAbnormalObtained : word;
    return;
  }
  test.ObtainedWord = abnormal ? kAbnormalObtained : word;
  // By default the outcome is the obtained word, so a test passes when it equals the expected
  // text; an abnormal end passes only a test that expects the looping pattern.
  test.Outcome = abnormal ? kLoopingPattern : word;
  if (expected == kEmptyWordPattern)
    test.Outcome = !abnormal && word.empty() ? kEmptyWordPattern : "!!!";
  if (expected == kAnyNonEmptyPattern)
    test.Outcome = !abnormal && !word.empty() ? kAnyNonEmptyPattern : "!!!";
  // A program that merely writes the text "<l>" has not looped.
  if (expected == kLoopingPattern && !abnormal && word == kLoopingPattern) test.Outcome = " " + kLoopingPattern;
}

// Passing is exact string equality of outcome and expected text.
bool TestPassed(const TTaskSuite& suite, int i) { return suite.Tests[i].Outcome == suite.Tests[i].Expected; }

std::string DescribeTaskFileError(const std::string& fileName, const TTaskFileError& error) {
  if (error.Line == 0) return fileName + ": " + error.Reason;
  return fileName + ": line " + std::to_string(error.Line) + ": " + error.Reason;
}

std::string DescribeTaskFileErrorRu(const std::string& fileName, const TTaskFileError& error) {
  static const std::pair<const char*, TCommonText> kReasons[] = {
      {kCannotOpen, TCommonText::FileCannotBeRead},   {kTooLarge, TCommonText::TaskTooLarge},
      {kNoTaskText, TCommonText::TaskNoText},         {kNoLine2, TCommonText::TaskNoLine2},
      {kBadAlphabet, TCommonText::TaskBadAlphabet},   {kNoSpace, TCommonText::TaskNoSpace},
      {kNoSecondSpace, TCommonText::TaskNoSecondSpace}, {kTooMany, TCommonText::TaskTooMany},
      {kTooFew, TCommonText::TaskTooFew}};
  std::string reason = error.Reason;
  // A reason not in the table is kept in English.
  for (const auto& [english, russian] : kReasons)
    if (error.Reason == english) reason = Utf8Text(russian);
  if (error.Line == 0) return fileName + ": " + reason + ".";
  return fileName + ": " + FillName(Utf8Text(TCommonText::TaskLineOf), std::to_string(error.Line)) + reason + ".";
}

std::string TaskBaseNameOf(int number) {
  std::string digits = std::to_string(number);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return digits;
}

std::vector<std::string> ScanTaskList(const std::string& extension,
                                      std::array<int, MaxTaskNumber + 1>& taskNumbers) {
  // Index 0 is never set; the listed tasks take positions from 1.
  taskNumbers.fill(0);
  std::vector<std::string> lines;
  int i = 1;
  for (int n = 1; n <= MaxTaskNumber; ++n) {
    TextFile file;
    if (!file.Open(TaskBaseNameOf(n) + extension)) continue;
    // Missing files are skipped, so list position i maps to file number n without gaps, e.g. files
    // 1 and 5 take positions 1 and 2.
    taskNumbers[i] = n;
    std::string text;
    file.ReadLine(text);
    // The indent right-aligns the position in three places: 3 gives "  3." and 42 gives " 42.".
    const std::string indent = i < 10 ? "  " : i < 100 ? " " : "";
    lines.push_back(indent + std::to_string(i) + "." + text);
    ++i;
  }
  return lines;
}

TTaskFileInfo InspectTaskFile(const std::string& fileName) {
  auto bytes = ReadFileBytes(fileName);
  if (!bytes) {
    TTaskFileInfo info;
    info.Turing = IsTuringTaskName(fileName);
    info.Error = TTaskFileError{0, kCannotOpen};
    return info;
  }
  return InspectTaskBytes(std::move(*bytes), IsTuringTaskName(fileName));
}

// Unlike ParseTaskFile, this draws nothing at random: each line keeps both pairs and its line
// number, and a bad second pair is always an error.
TTaskFileInfo InspectTaskBytes(std::string bytes, bool turing) {
  TTaskFileInfo info;
  info.Turing = turing;
  TextFile file(std::move(bytes));
  if (auto failure = ReadTaskHeader(file, turing, info.TaskText, info.Alphabet)) {
    info.Error = failure;
    return info;
  }
  std::string line;
  int lineNo = 2;
  while (!file.AtEnd()) {
    file.ReadLine(line);
    ++lineNo;
    if (EndsTestList(line)) break;
    const size_t s = line.find(' ');
    if (s == std::string::npos) {
      info.Error = TTaskFileError{lineNo, kNoSpace};
      return info;
    }
    const TSplitLine split = SplitTestLine(line, s);
    if (!split.SecondOk) {
      info.Error = TTaskFileError{lineNo, kNoSecondSpace};
      return info;
    }
    TTaskLine test = split.Pairs;
    test.Line = lineNo;
    info.Lines.push_back(test);
    if (info.Lines.size() == MaxTests && !file.AtEnd()) {
      info.Error = TTaskFileError{lineNo + 1, kTooMany};
      return info;
    }
  }
  // Too few tests set an error but still return the lines read.
  if (info.Lines.size() < 2) info.Error = TTaskFileError{lineNo, kTooFew};
  return info;
}

}  // namespace emu
