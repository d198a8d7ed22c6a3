// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's two emulator sessions share: the records they hand the page
// (a run, a task's tests, an editor's refusal), typed inputs checked as the
// windows check them, the task read with a seed's draw and its tests run, and
// an editor grid crossing to the page and back. Texts cross as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "common/text_grid.h"
#include "exercises/task_file.h"
#include "platform/canvas.h"
#include "platform/cp1251.h"

namespace emu {

// One test of a run task, as the results table shows it and the checker prints it.
struct TTestRow {
  std::string Initial;   // as written in the task
  std::string Expected;  // as written
  std::string Obtained;  // "<>" empty, "<l>" an abnormal end, else the word
  bool Passed = false;
};

// The refusal of a check, in UTF-8, the characters typed kept as typed.
struct TEditorRefusal {
  int Row = 0;
  int Column = 0;
  std::string Message;
  std::vector<std::vector<std::string>> Cells;  // what the editor shows afterwards
};

// A task's tests run on a program, as the results table shows them and the checker's test command prints them.
struct TTestReport {
  std::string TaskText;
  std::vector<TTestRow> Rows;
  int Passed = 0;
};

using TCells = std::vector<std::vector<std::string>>;

// A typed input checked as the window checks it: a refusal names the
// character as typed. shown, when given, gets the text as the check left it,
// as typed, for the input field to show.
template <class Check>
std::optional<std::string> CheckTyped(const std::string& utf8, Check check, std::string& accepted,
                                      std::string* shown = nullptr) {
  const TTypedText typed = ReadTypedText(utf8);
  std::string text = typed.Bytes;
  const std::optional<std::string> error = check(text);
  if (shown != nullptr) *shown = TypedTextToUtf8(text, typed);
  if (error) return TypedTextToUtf8(*error, typed);
  accepted = text;
  return std::nullopt;
}

// A task file read with the draw of seed: nothing when it was read, else
// "task:<why it is refused>".
std::optional<std::string> ReadTaskBytes(const std::string& taskBytes, const std::string& taskName, bool turing,
                                         uint64_t seed, TTaskSuite& suite);

// Every test of the suite judged on what runWord (a TTestRunResult of a
// task word) gives.
template <class RunWord>
TTestReport RunTaskTests(TTaskSuite& suite, RunWord runWord) {
  TTestReport report;
  report.TaskText = Cp1251ToUtf8(suite.TaskText);
  for (int i = 1; i <= suite.TestCount; ++i) {
    const TTestRunResult result = runWord(suite.Tests[i].InitialWord);
    EvaluateTest(suite, result.Obtained, i, result.Abnormal);
    const TTestCase& test = suite.Tests[i];
    const std::string obtained = result.Abnormal             ? kLoopingPattern
                                 : test.ObtainedWord.empty() ? kEmptyWordPattern
                                                             : Cp1251ToUtf8(test.ObtainedWord);
    TTestRow row{Cp1251ToUtf8(test.InitialWord), Cp1251ToUtf8(test.Expected), obtained, TestPassed(suite, i)};
    if (row.Passed) ++report.Passed;
    report.Rows.push_back(std::move(row));
  }
  return report;
}

// An editor grid's rows 1..Rows and columns 1..columns as the page's texts, and back.
template <class Grid>
TCells CellsOfGrid(const Grid& grid, int rows, int columns) {
  TCells cells;
  for (int row = 1; row <= rows; ++row) {
    std::vector<std::string> texts;
    for (int column = 1; column <= columns; ++column) texts.push_back(Cp1251ToUtf8(grid.At(row, column)));
    cells.push_back(std::move(texts));
  }
  return cells;
}

template <class Grid>
void FillGrid(Grid& grid, const TCells& cells, int rows, int columns) {
  for (int row = 1; row <= rows && row <= static_cast<int>(cells.size()); ++row)
    for (int column = 1; column <= columns && column <= static_cast<int>(cells[row - 1].size()); ++column)
      grid.At(row, column) = Utf8ToCp1251(cells[row - 1][column - 1]);
}

// The cells of columns 1..checked read as typed into the grid (the others
// stay as FillGrid put them): a refusal then names a character the encoding
// lacks as it was typed. typed[row][column].
template <class Grid>
std::vector<std::vector<TTypedText>> ReadTypedCells(Grid& grid, const TCells& cells, int rows, int columns,
                                                    int checked) {
  std::vector<std::vector<TTypedText>> typed(rows + 1, std::vector<TTypedText>(columns + 1));
  for (int row = 1; row <= rows && row <= static_cast<int>(cells.size()); ++row)
    for (int column = 1; column <= checked && column <= static_cast<int>(cells[row - 1].size()); ++column) {
      typed[row][column] = ReadTypedText(cells[row - 1][column - 1]);
      grid.At(row, column) = typed[row][column].Bytes;
    }
  return typed;
}

// The grid's texts after a key moved its rows, the cells of columns
// 1..checked read as typed (with ReadTypedCells) keeping what was typed
// (TypedTextsAfterMove).
template <class Grid>
TCells TypedCellsOf(const Grid& grid, const std::vector<std::vector<TTypedText>>& typed, int rows, int columns,
                    int checked) {
  TCells cells = CellsOfGrid(grid, rows, columns);
  const auto restored = TypedTextsAfterMove(grid, rows, checked, [&](int row, int column) {
    return typed[row][column].Foreign.empty() ? nullptr : &typed[row][column];
  });
  for (const auto& [place, text] : restored) cells[place.first - 1][place.second - 1] = text;
  return cells;
}

// A refused grid as the page shows it: the message and the checked cells with
// what was typed there.
template <class Result>
TEditorRefusal RefusalOf(const Result& result, const std::vector<std::vector<TTypedText>>& typed, int rows,
                         int columns, int checked) {
  TEditorRefusal refusal;
  refusal.Row = result.Row;
  refusal.Column = result.Column;
  const bool asTyped = result.Column >= 1 && result.Column <= checked;
  refusal.Message = asTyped ? TypedTextToUtf8(result.Message, typed[result.Row][result.Column])
                            : Cp1251ToUtf8(result.Message);
  refusal.Cells = CellsOfGrid(result.Snapshot, rows, columns);
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= checked; ++column)
      refusal.Cells[row - 1][column - 1] = TypedTextToUtf8(result.Snapshot.At(row, column), typed[row][column]);
  return refusal;
}

}  // namespace emu

namespace emu {

// The results table's rows 0..upTo on a picture prepared for it, with the
// frame of the row the arrow keys chose (none for 0).
void DrawTaskTable(Canvas& canvas, const TTaskSuite& task, int upTo, int selected = 0);
// The test row under the height y of a results picture height pixels high, 0 for none.
int TaskTableRowAt(const TTaskSuite& task, int y, int height);

// What a click or Enter on a results row did: None when there is no test
// row there; Loaded when its word went in as the word input would take it,
// the hint then shown; Refused when the word input would refuse the word,
// Message its refusal (UTF-8), nothing changed then.
enum class TRowLoadKind { None, Loaded, Refused };
struct TRowLoad {
  TRowLoadKind Kind = TRowLoadKind::None;
  std::string Message;
};

// The hint of a loaded results row: the test's number and its expected result
// as the row shows it (for an alternative line the pair drawn this run), kept
// as its parts and written when read (Windows-1251), so that it speaks the
// interface's language of the moment. Row 0: no hint.
struct TRowHint {
  int Row = 0;
  std::string Expected;  // the task's expected result, a word or a pattern

  std::string Text() const;
  void Clear() { Row = 0; }
};

// A results row taken to the emulator through setWord, the emulator's word
// input (the word as typed, UTF-8, in; its refusal out); hint takes the row's
// hint when the word went in.
template <class SetWord>
TRowLoad LoadTaskRow(const TTaskSuite& task, int row, SetWord setWord, TRowHint& hint) {
  if (row < 1 || row > task.TestCount) return {};
  const std::string& initial = task.Tests[row].InitialWord;
  const std::string word = initial == kEmptyWordPattern ? std::string() : Cp1251ToUtf8(initial);
  if (std::optional<std::string> refusal = setWord(word)) return {TRowLoadKind::Refused, *refusal};
  hint = {row, task.Tests[row].Expected};
  return {TRowLoadKind::Loaded, {}};
}

// The notes memo's lines (UTF-8) stored as the windows store them, and read
// back. Notes holding a character the files cannot hold are refused with the
// message naming it as typed, and nothing is stored. stored (when given)
// takes the lines as stored (Windows-1251), for the memo to show.
std::optional<std::string> StoreNotes(const std::vector<std::string>& lines, TCommentLines& comments,
                                      std::vector<std::string>* stored = nullptr);
std::vector<std::string> NotesOf(const TCommentLines& comments);

}  // namespace emu
