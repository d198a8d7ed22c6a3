// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alphabet, Turing word and Markov word inputs on any text: what they
// accept is what the program may hold.
#include "fuzz/fuzz_check.h"
#include "markov/model.h"
#include "turing/inputs.h"
#include "turing/model.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Byte 0 splits the rest into the alphabet text and the word text.
  const size_t split = std::min<size_t>(data[0], size - 1);
  std::string symbols = fuzz::Bytes(data + 1, split);
  const std::string typedWord = fuzz::Bytes(data + 1 + split, size - 1 - split);

  TTuringMachine machine;
  if (!CheckAlphabetText(symbols)) {
    fuzz::Require(!symbols.empty() && symbols.size() <= static_cast<size_t>(MaxSymbols), "1..8 symbols");
    for (char c : symbols) fuzz::Require(IsAllowedSymbol(c), "only allowed symbols");
    ApplyAlphabet(machine, symbols);
    fuzz::Require(machine.Program.Alphabet == "^" + symbols, "the alphabet is taken");
  }
  std::string word = typedWord;
  if (!CheckWordText(machine.Program, word)) {
    fuzz::Require(word.size() <= static_cast<size_t>(MaxWordLength), "at most 30 symbols");
    for (char c : word)
      fuzz::Require(c != '^' && machine.Program.Alphabet.find(c) != std::string::npos, "only the user's symbols");
    ApplyWord(machine, word);
    fuzz::Require(TapeWord(machine.Tape) == word, "the word is on the tape");
  }

  TMarkovAlgorithm algorithm;
  if (AcceptInitialWord(algorithm, typedWord)) {
    fuzz::Require(algorithm.Program.InitialWord.size() <= static_cast<size_t>(MaxInitialWordLength), "at most 44");
    fuzz::Require(algorithm.Program.InitialWord.find(' ') == std::string::npos, "no space");
    fuzz::Require(algorithm.Run.CurrentWord == algorithm.Program.InitialWord, "the current word follows");
  }
  return 0;
}
