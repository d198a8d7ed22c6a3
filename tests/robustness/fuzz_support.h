// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random material for the robustness tests: bytes, mutations of valid files,
// and random valid programs and words. Every generator takes the caller's
// engine, so a fixed seed reproduces a failing case.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "turing/model.h"

namespace emu::fuzz {

inline int Below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
inline bool Chance(std::mt19937& random, int percent) { return Below(random, 100) < percent; }

// The user's symbols of an alphabet, in the order the checks list them.
inline const std::string kAllowedSymbols = "ABCDEFGHabcdefgh0123456789\"@!#$%&'()*+,-./:;<=>?[]_{|}";

inline std::string RandomBytes(std::mt19937& random, int maxLength) {
  std::string s(Below(random, maxLength + 1), ' ');
  for (char& c : s) c = static_cast<char>(Below(random, 256));
  return s;
}

// Short texts drawn mostly from the characters a reader looks at.
inline std::string RandomText(std::mt19937& random, int maxLength, const std::string& favoured) {
  std::string s;
  const int n = Below(random, maxLength + 1);
  for (int i = 0; i < n; ++i) {
    if (Chance(random, 75) && !favoured.empty())
      s += favoured[Below(random, static_cast<int>(favoured.size()))];
    else
      s += static_cast<char>(Below(random, 256));
  }
  return s;
}

// One to four edits of the kinds a damaged or hand-edited file shows.
inline std::string Mutate(std::mt19937& random, std::string s) {
  const int edits = 1 + Below(random, 4);
  for (int e = 0; e < edits; ++e) {
    const int at = Below(random, static_cast<int>(s.size()) + 1);
    switch (Below(random, 10)) {
      case 0:
        if (!s.empty()) s[Below(random, static_cast<int>(s.size()))] ^= static_cast<char>(1 << Below(random, 8));
        break;
      case 1: s.resize(at); break;
      case 2: s.insert(at, Chance(random, 50) ? "\r" : "\n"); break;
      case 3: s.insert(at, std::string(200 + Below(random, 2000), static_cast<char>('a' + Below(random, 8)))); break;
      case 4: s.insert(at, 1, Chance(random, 50) ? '\0' : '\xFF'); break;
      case 5: s.insert(at, Chance(random, 50) ? "cm0" : "cm0\r\n"); break;
      case 6: s.erase(at, Below(random, 12)); break;
      case 7: s.insert(at, " "); break;
      case 8:
        if (!s.empty()) s[Below(random, static_cast<int>(s.size()))] = static_cast<char>(Below(random, 256));
        break;
      default: {
        const int from = Below(random, static_cast<int>(s.size()) + 1);
        s.insert(at, s.substr(from, Below(random, 40)));
        break;
      }
    }
  }
  return s;
}

// A valid alphabet: the blank and one to eight distinct user symbols.
inline std::string RandomAlphabet(std::mt19937& random, int maxSymbols = MaxSymbols) {
  std::string pool = kAllowedSymbols;
  std::shuffle(pool.begin(), pool.end(), random);
  return "^" + pool.substr(0, 1 + Below(random, maxSymbols));
}

// A valid word over the alphabet's user symbols.
inline std::string RandomWord(std::mt19937& random, const std::string& alphabet, int maxLength) {
  std::string word;
  const int n = Below(random, maxLength + 1);
  for (int i = 0; i < n; ++i) word += alphabet[1 + Below(random, static_cast<int>(alphabet.size()) - 1)];
  return word;
}

// A program the editor could have made: entries over its alphabet, next states
// among the first few, some empty cells and some comments.
inline TTuringProgram RandomProgram(std::mt19937& random, int usedStates = 0) {
  TTuringProgram program;
  program.Alphabet = RandomAlphabet(random);
  program.SymbolCount = static_cast<int>(program.Alphabet.size());
  for (auto& row : program.Table) row.fill(kEmptyCell);
  const int states = usedStates > 0 ? usedStates : 1 + Below(random, StateCount);
  for (int q = 1; q <= states; ++q) {
    for (int c = 1; c <= program.SymbolCount; ++c) {
      if (Chance(random, 20)) continue;
      TTuringCell cell;
      cell.Symbol = program.Alphabet[Below(random, program.SymbolCount)];
      cell.Move = "LNR"[Below(random, 3)];
      cell.Next = static_cast<uint8_t>(Chance(random, 10) ? 0 : 1 + Below(random, states));
      program.Table[q][c] = cell;
    }
    if (Chance(random, 20)) {
      // A comment is one line of its file: it never holds a line break.
      std::string comment = RandomText(random, CommentLength, "abc xyz ");
      std::replace(comment.begin(), comment.end(), '\n', '_');
      std::replace(comment.begin(), comment.end(), '\r', '_');
      program.StateComments[q] = comment;
    }
  }
  return program;
}

}  // namespace emu::fuzz
