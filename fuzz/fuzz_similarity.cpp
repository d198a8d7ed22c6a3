// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing Turing programs on any program file: a program scores 100 % with
// itself; a copy with its states and alphabet line shuffled (drawn from the
// bytes) scores 100 % and is reported as renumbered; figures lie in 0..100
// and do not depend on the order of the two programs, also for a copy with
// one cell changed.
#include <algorithm>
#include <numeric>
#include <random>

#include "analysis/similarity.h"
#include "fuzz/fuzz_check.h"
#include "turing/program_file.h"

using namespace emu;

namespace {

uint64_t Seed(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

// The states other than q1 renumbered and the symbols after the blank
// reordered, the cells following both.
TTuringProgram Shuffled(const TTuringProgram& program, std::mt19937_64& random) {
  std::vector<int> number(StateCount + 1);
  std::iota(number.begin(), number.end(), 0);
  std::shuffle(number.begin() + 2, number.end(), random);
  std::vector<int> column(program.SymbolCount + 1);
  std::iota(column.begin(), column.end(), 0);
  std::shuffle(column.begin() + 2, column.end(), random);
  TTuringProgram copy = program;
  for (int c = 1; c <= program.SymbolCount; ++c) copy.Alphabet[column[c] - 1] = program.Alphabet[c - 1];
  for (int q = 1; q <= StateCount; ++q)
    for (int c = 1; c <= program.SymbolCount; ++c) {
      TTuringCell cell = program.Table[q][c];
      if (!cell.IsEmpty() && cell.Next >= 1 && cell.Next <= StateCount)
        cell.Next = static_cast<uint8_t>(number[cell.Next]);
      copy.Table[number[q]][column[c]] = cell;
    }
  return copy;
}

// One cell changed: its move, its next state, or the cell emptied or filled.
TTuringProgram OneCellChanged(const TTuringProgram& program, std::mt19937_64& random) {
  TTuringProgram copy = program;
  TTuringCell& cell = copy.Table[1 + random() % StateCount][1 + random() % program.SymbolCount];
  switch (random() % 3) {
    case 0:
      cell = cell.IsEmpty() ? TTuringCell{program.Alphabet[0], 'N', 0} : TTuringCell{' ', ' ', 0};
      break;
    case 1:
      if (!cell.IsEmpty()) cell.Move = cell.Move == 'L' ? 'R' : 'L';
      break;
    default:
      if (!cell.IsEmpty()) cell.Next = static_cast<uint8_t>(random() % (StateCount + 1));
      break;
  }
  return copy;
}

void RequireFigure(const TFigure& figure) {
  fuzz::Require(figure.Part >= 0 && figure.Part <= figure.Whole, "a figure lies in 0..100");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const auto loaded = ParseTuringFile(bytes);
  if (!loaded) return 0;
  const TTuringProgram& program = loaded->Program;
  std::mt19937_64 random(Seed(bytes));
  const TTuringForm form = CanonicalTuring(program);
  const TTuringForm copy = CanonicalTuring(Shuffled(program, random));
  const TTuringForm changed = CanonicalTuring(OneCellChanged(program, random));

  const TFigure whole{form.Filled, form.Filled};
  fuzz::Require(form.Filled == 0 || TuringStructure(form, form) == whole, "a program scores 100 with itself");
  // The canonical form orders states that q1 never reaches by a bounded
  // search among ties, so a shuffled copy may come out in another order: it
  // is then paired, not hashed, and must still score 100 and be renumbered.
  fuzz::Require(form.Filled == 0 || TuringStructure(form, copy) == whole, "a renumbered copy scores 100");
  const TFigure there = TuringStructure(form, changed);
  const TFigure back = TuringStructure(changed, form);
  RequireFigure(there);
  fuzz::Require(there == back, "the figure does not depend on the order of the programs");
  const auto thereAtLeast = TuringStructureAtLeast(form, changed, 0);
  const auto backAtLeast = TuringStructureAtLeast(changed, form, 0);
  fuzz::Require(thereAtLeast.has_value() && backAtLeast.has_value(), "every figure reaches 0");
  RequireFigure(*thereAtLeast);
  fuzz::Require(*thereAtLeast == *backAtLeast, "the class's figure does not depend on the order either");

  if (form.Filled == 0) return 0;
  std::vector<TSimilarProgram> programs(2);
  for (TSimilarProgram& entry : programs) {
    entry.Group = TuringGroup(form);
    entry.Bytes = "different bytes for each";
  }
  programs[0].Turing = form;
  programs[1].Turing = copy;
  programs[1].Bytes += "!";
  TSimilarOptions options;
  options.Threshold = 100;
  const TSimilarResult result = FindSimilar(programs, options);
  fuzz::Require(result.Pairs.size() == 1 && result.Pairs[0].Kind == TPairKind::Renumbered &&
                    result.Pairs[0].Structure == whole,
                "a renumbered copy is reported renumbered at 100");
  return 0;
}
