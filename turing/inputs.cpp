// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of the alphabet and initial-word inputs and what an accepted input
// changes in the machine.
#include "turing/inputs.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "turing/texts.h"

namespace emu {

namespace {

// Every space is erased, not only leading and trailing ones, so "a b" is checked and kept as "ab".
void RemoveSpaces(std::string& text) { std::erase(text, ' '); }

}  // namespace

std::optional<std::string> CheckAlphabetText(std::string& text) {
  RemoveSpaces(text);
  // The checks run in a fixed order (empty, too long, foreign symbol, repeated symbol) and only
  // the first failure is reported.
  if (text.empty()) return Text(TTuringText::AlphabetEmpty);
  if (text.size() > static_cast<size_t>(MaxSymbols))
    return FillName(Text(TTuringText::TooManySymbols), std::to_string(MaxSymbols));
  for (char c : text)
    if (!IsAllowedSymbol(c)) return Text(TTuringText::AlphabetForeignSymbol);
  // Each symbol is searched for again after its own position, so the first symbol that has a later
  // copy is named; for "abcb" the message names 'b'.
  for (size_t i = 0; i < text.size(); ++i)
    if (text.find(text[i], i + 1) != std::string::npos)
      return FillName(Text(TTuringText::AlphabetRepeatedSymbol), std::string(1, text[i]));
  return std::nullopt;
}

std::optional<std::string> CheckWordText(const TTuringProgram& program, std::string& word) {
  RemoveSpaces(word);
  if (word.size() > static_cast<size_t>(MaxWordLength))
    return FillName(Text(TTuringText::TooManySymbols), std::to_string(MaxWordLength));
  // Skipping character 0, the blank '^', means a word may not contain '^' even though the alphabet
  // holds it.
  const std::string symbols = program.Alphabet.substr(1);
  for (char c : word)
    if (symbols.find(c) == std::string::npos)
      return FillName(Text(TTuringText::WordForeignSymbol), std::string(1, c));
  return std::nullopt;
}

void ApplyAlphabet(TTuringMachine& machine, const std::string& symbols) {
  // With '^' put first, SymbolCount counts the blank: symbols "ab" give "^ab" and a count of 3.
  // RemapColumns reads the old alphabet from program.Alphabet, so it must run before Alphabet is
  // overwritten below.
  const std::string alphabet = "^" + symbols;
  RemapColumns(machine.Program, alphabet);
  // The word is cleared before placing, so the tape ends blank with the head on cell 120.
  machine.Tape.InitialWord.clear();
  PlaceWord(machine.Tape, machine.Tape.InitialWord);
  machine.Program.Alphabet = alphabet;
  machine.Program.SymbolCount = static_cast<int>(alphabet.size());
}

void ApplyWord(TTuringMachine& machine, const std::string& word) {
  machine.Tape.InitialWord = word;
  PlaceWord(machine.Tape, word);
}

}  // namespace emu
