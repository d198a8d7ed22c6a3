// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell notation on any text, in any state row and column of an alphabet
// taken from the input: the text is refused with a message naming the cell, or
// read into a cell whose own notation reads back as the same cell.
#include <variant>

#include "fuzz/fuzz_check.h"
#include "turing/inputs.h"
#include "turing/model.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // Byte 0: the row; byte 1: the alphabet's length; then the alphabet, then the text.
  const int row = 1 + data[0] % StateCount;
  const size_t alphabetLength = data[1] % 9;
  if (size < 2 + alphabetLength) return 0;
  std::string symbols = fuzz::Bytes(data + 2, alphabetLength);
  if (CheckAlphabetText(symbols)) symbols = "ab";
  TTuringProgram program;
  program.Alphabet = "^" + symbols;
  program.SymbolCount = static_cast<int>(program.Alphabet.size());
  const std::string text = fuzz::Bytes(data + 2 + alphabetLength, size - 2 - alphabetLength);
  const int column = 1 + static_cast<int>(text.size()) % program.SymbolCount;

  const auto parsed = ParseCell(program, text, row, column);
  if (const auto* error = std::get_if<TParseError>(&parsed)) {
    fuzz::Require(!error->Message.empty(), "a refusal has its message");
    return 0;
  }
  const TTuringCell cell = std::get<TTuringCell>(parsed);
  if (cell.IsEmpty()) return 0;
  fuzz::Require(program.Alphabet.find(cell.Symbol) != std::string::npos, "the symbol is in the alphabet");
  fuzz::Require(cell.Move == 'L' || cell.Move == 'N' || cell.Move == 'R', "a move L, N or R");
  fuzz::Require(cell.Next <= StateCount, "next state 0..50");
  const auto again = ParseCell(program, FormatCell(cell), row, column);
  fuzz::Require(std::holds_alternative<TTuringCell>(again) && std::get<TTuringCell>(again) == cell,
                "the notation of a cell reads back as the cell");
  return 0;
}
