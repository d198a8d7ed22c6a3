// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copied homework: canonical forms, the structure and shared-mistake figures,
// and the search of a class for similar pairs (see similarity.h).
#include "analysis/similarity.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

#include "analysis/minhash.h"
#include "analysis/state_pairing.h"
#include "markov/execution.h"
#include "turing/execution.h"

namespace emu {

namespace {

bool HasEntries(const TTuringProgram& program, int state, int columns) {
  for (int c = 1; c <= columns; ++c)
    if (!program.Table[state][c].IsEmpty()) return true;
  return false;
}

// A word a test run reads as written; "<>" is the empty word there.
std::string AsTestWord(const std::string& word) { return word.empty() ? kEmptyWordPattern : word; }

std::string AnswerOf(const TTestRunResult& result) { return result.Abnormal ? kLoopingPattern : result.Obtained; }

}  // namespace

TTuringForm CanonicalTuring(const TTuringProgram& program) {
  const int columns = std::clamp(program.SymbolCount, 1, std::min<int>(9, static_cast<int>(program.Alphabet.size())));
  // Original columns (1-based) in canonical order: the blank, then the symbols by byte.
  std::vector<int> order(columns);
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin() + 1, order.end(), [&](int x, int y) {
    return static_cast<unsigned char>(program.Alphabet[x - 1]) < static_cast<unsigned char>(program.Alphabet[y - 1]);
  });
  TTuringForm form;
  form.Columns = columns;
  for (int i = 1; i < columns; ++i) form.Symbols += program.Alphabet[order[i] - 1];

  std::array<int, StateCount + 1> number{};
  std::vector<int> states;  // old numbers in new order
  const auto live = [&](int state) { return state >= 1 && state <= StateCount && HasEntries(program, state, columns); };
  if (live(1)) {
    number[1] = 1;
    states.push_back(1);
  }
  for (size_t i = 0; i < states.size(); ++i)
    for (int column : order) {
      const TTuringCell& cell = program.Table[states[i]][column];
      if (cell.IsEmpty() || !live(cell.Next) || number[cell.Next] != 0) continue;
      states.push_back(cell.Next);
      number[cell.Next] = static_cast<int>(states.size());
    }
  for (int state = 1; state <= StateCount; ++state)
    if (live(state) && number[state] == 0) {
      states.push_back(state);
      number[state] = static_cast<int>(states.size());
    }

  form.States = static_cast<int>(states.size());
  form.Cells.reserve(states.size() * columns);
  for (int state : states)
    for (int column : order) {
      const TTuringCell& cell = program.Table[state][column];
      if (cell.IsEmpty()) {
        form.Cells.push_back(TTuringCell{' ', ' ', 0});
        continue;
      }
      ++form.Filled;
      const uint8_t next = cell.Next == 0 ? 0 : live(cell.Next) ? static_cast<uint8_t>(number[cell.Next]) : kToEmptyState;
      form.Cells.push_back(TTuringCell{cell.Symbol, cell.Move, next});
    }
  return form;
}

TMarkovForm CanonicalMarkov(const TMarkovProgram& program) {
  TMarkovForm form;
  for (int slot = 1; slot <= MaxRules; ++slot) {
    const TMarkovRule& rule = program.Rule(slot);
    if (IsOccupied(rule)) form.push_back({rule.LeftPart, IsTerminal(rule), rule.RightPart});
  }
  return form;
}

bool TFigure::AtLeast(double percent) const {
  if (Whole == 0) return percent <= 0;
  return static_cast<long double>(Part) * 100 >= static_cast<long double>(percent) * Whole - 1e-9L;
}

TFigure TuringStructure(const TTuringForm& a, const TTuringForm& b) {
  if (a.Filled == 0 && b.Filled == 0) return {};
  // Searched from both sides, so that the figure of a and b is that of b and a.
  const TPairingScore score = std::max(PairStates(a, b).Score, PairStates(b, a).Score);
  return {score.Equal, a.Filled + b.Filled - score.Overlap};
}

TFigure MarkovStructure(const TMarkovForm& a, const TMarkovForm& b) {
  std::vector<int> row(b.size() + 1, 0);
  for (const TRuleForm& rule : a) {
    int diagonal = 0;
    for (size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = rule == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
      diagonal = above;
    }
  }
  return {2 * row[b.size()], static_cast<int>(a.size() + b.size())};
}

std::vector<std::string> ProbeWords(const std::string& symbols, std::size_t limit) {
  std::string sorted = symbols;
  std::sort(sorted.begin(), sorted.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<std::string> words;
  if (limit == 0) return words;
  words.push_back("");
  // Words of one length after another, each the previous length's words extended.
  for (size_t first = 0; !sorted.empty() && words.size() < limit;) {
    const size_t end = words.size();
    for (size_t i = first; i < end && words.size() < limit; ++i)
      for (char symbol : sorted) {
        if (words.size() >= limit) break;
        std::string word = words[i] + symbol;
        // "<>" is how a test writes the empty word, so it cannot be asked.
        if (word != kEmptyWordPattern) words.push_back(std::move(word));
      }
    first = end;
  }
  return words;
}

std::vector<std::string> TuringAnswers(const TTuringProgram& program, const std::vector<std::string>& words) {
  TTuringMachine machine;
  machine.Program = program;
  TRunStatus status;
  std::vector<std::string> answers;
  answers.reserve(words.size());
  for (const std::string& word : words) answers.push_back(AnswerOf(RunTestWord(machine, status, AsTestWord(word))));
  return answers;
}

std::vector<std::string> MarkovAnswers(const TMarkovProgram& program, const std::vector<std::string>& words) {
  TMarkovAlgorithm algorithm;
  algorithm.Program = program;
  CompactRules(algorithm.Program);
  TRunStatus status;
  std::vector<std::string> answers;
  answers.reserve(words.size());
  for (const std::string& word : words)
    answers.push_back(AnswerOf(RunTestWord(algorithm, status, AsTestWord(word))));
  return answers;
}

std::string MarkovInputSymbols(const TMarkovProgram& program) {
  std::string symbols = program.InitialWord;
  if (symbols.empty())
    for (int slot = 1; slot <= MaxRules; ++slot)
      if (IsOccupied(program.Rule(slot))) symbols += program.Rule(slot).LeftPart;
  std::sort(symbols.begin(), symbols.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
  return symbols;
}

TFigure SharedMistakes(const std::vector<std::string>& a, const std::vector<std::string>& b,
                       const std::vector<std::string>& model) {
  TFigure figure;
  const size_t words = std::min({a.size(), b.size(), model.size()});
  for (size_t i = 0; i < words; ++i) {
    const bool aWrong = a[i] != model[i];
    const bool bWrong = b[i] != model[i];
    if (!aWrong && !bWrong) continue;
    ++figure.Whole;
    if (aWrong && bWrong && a[i] == b[i]) ++figure.Part;
  }
  return figure;
}

std::string TuringGroup(const TTuringForm& form) { return "turing:" + form.Symbols; }
std::string MarkovGroup() { return "markov"; }

}  // namespace emu
