// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing program-file reader on any bytes: it refuses or reads, and what it
// reads is a program the windows can hold; writing it and reading it back gives
// the same file.
#include "fuzz/fuzz_check.h"
#include "turing/inputs.h"
#include "turing/program_file.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto loaded = ParseTuringFile(fuzz::Bytes(data, size));
  if (!loaded) return 0;
  const TTuringProgram& program = loaded->Program;
  fuzz::Require(program.SymbolCount == static_cast<int>(program.Alphabet.size()), "symbol count is the alphabet's");
  fuzz::Require(program.SymbolCount >= 2 && program.SymbolCount <= MaxSymbols + 1, "alphabet of 1..8 symbols");
  fuzz::Require(program.Alphabet[0] == '^', "the blank comes first");
  fuzz::Require(loaded->InitialWord.size() <= static_cast<size_t>(MaxWordLength), "word of at most 30 symbols");
  for (int q = 1; q <= StateCount; ++q) {
    fuzz::Require(program.StateComments[q].size() <= static_cast<size_t>(CommentLength), "comment fits");
    for (int c = 1; c <= program.SymbolCount; ++c) {
      const TTuringCell& cell = program.Table[q][c];
      if (cell.IsEmpty()) continue;
      fuzz::Require(cell.Next <= StateCount, "next state 0..50");
      fuzz::Require(program.Alphabet.find(cell.Symbol) != std::string::npos, "written symbol in the alphabet");
    }
  }

  TTuringMachine machine;
  TRunStatus status;
  TCommentLines comments;
  std::string name;
  ApplyTuringProgram(machine, status, comments, name, *loaded, "fuzz.trn");
  const std::string written = BuildTuringFile(machine, comments);
  const auto reread = ParseTuringFile(written);
  fuzz::Require(reread.has_value(), "a written file reads back");
  ApplyTuringProgram(machine, status, comments, name, *reread, "fuzz.trn");
  fuzz::Require(BuildTuringFile(machine, comments) == written, "read back, it writes the same bytes");
  return 0;
}
