// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sessions' shared task reading and results table.
#include "common/session.h"

#include <utility>

#include "common/text_utils.h"
#include "common/texts.h"
#include "exercises/test_table.h"

namespace emu {

// ParseTaskFile fills suite, drawing with the generator made from seed and reading the alphabet
// into suite.TaskAlphabet. On failure, the task name goes to DescribeTaskFileError in
// Windows-1251, and its message comes back as UTF-8 after the "task:" prefix, so the page only
// ever sees UTF-8. The function returns nothing when the file was read.
std::optional<std::string> ReadTaskBytes(const std::string& taskBytes, const std::string& taskName, bool turing,
                                         uint64_t seed, TTaskSuite& suite) {
  std::mt19937 random = SeededRandom(seed);
  TTaskFileError error;
  if (!ParseTaskFile(suite, taskBytes, turing, suite.TaskAlphabet, random, &error))
    return "task:" + Cp1251ToUtf8(DescribeTaskFileError(Utf8ToCp1251(taskName), error));
  return std::nullopt;
}

// H is the picture height less one and N counts the header row 0 with the tests. Rows 0 through
// the smaller of upTo and TestCount are drawn: with 5 tests and upTo 10, rows 0..5 are drawn; with
// upTo -1, none are. Only a selected value in 1..TestCount gets a frame, so 0 or an out-of-range
// value draws no frame.
void DrawTaskTable(Canvas& canvas, const TTaskSuite& task, int upTo, int selected) {
  const int H = canvas.Height() - 1, N = task.TestCount + 1, W = canvas.Width();
  for (int i = 0; i <= upTo && i <= task.TestCount; ++i) DrawTestTable(canvas, task, i, H, N, W);
  if (selected >= 1 && selected <= task.TestCount) DrawRowMark(canvas, selected, H, N, W);
}

int TaskTableRowAt(const TTaskSuite& task, int y, int height) {
  // Passes the same height-1 and TestCount+1 that DrawTaskTable uses, so a click maps onto the
  // rows as they were drawn.
  return TestRowAt(y, height - 1, task.TestCount + 1);
}

std::string TRowHint::Text() const {
  // Row 0 is the state Clear leaves, and it gives an empty hint.
  if (Row == 0) return {};
  // The template is fetched on every call, so the hint follows the current language. %1 takes the
  // row number and %2 the expected result as ExpectedText renders it.
  return FillName(emu::Text(TCommonText::TestRowHint), std::to_string(Row), ExpectedText(Expected));
}

std::optional<std::string> StoreNotes(const std::vector<std::string>& lines, TCommentLines& comments,
                                      std::vector<std::string>* stored) {
  std::string joined;
  // Lines are joined with "\n" between them and none at the end, so {"a","b"} becomes "a\nb". The
  // check covers the whole notes before anything is converted, so a refusal leaves comments
  // untouched.
  for (size_t i = 0; i < lines.size(); ++i) joined += (i > 0 ? "\n" : "") + lines[i];
  if (std::optional<std::string> error = RefuseForeignInNotes(joined)) return error;
  std::vector<std::string> memo;
  for (const std::string& line : lines) memo.push_back(Utf8ToCp1251(line));
  // CommitComments rewrites memo into the normalised lines, and those are what stored receives.
  CommitComments(memo, comments);
  if (stored != nullptr) *stored = std::move(memo);
  return std::nullopt;
}

std::vector<std::string> NotesOf(const TCommentLines& comments) {
  std::vector<std::string> lines;
  // Each stored Windows-1251 line is converted back to UTF-8, and reading stops where
  // RestoreComments stops.
  for (const std::string& line : RestoreComments(comments)) lines.push_back(Cp1251ToUtf8(line));
  return lines;
}

}  // namespace emu
