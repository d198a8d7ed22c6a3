// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mutants of Turing and Markov model solutions against their tasks: the
// mutants themselves, their runs grafted onto the model's runs, the search for
// a word that tells a survivor from the model, and the cover of the survivors
// by few test lines.
//
// A mutant runs exactly as the model does until its run first reaches the
// place it changes (a Turing cell taken, a Markov rule applied or, for a
// changed left part, looked at). So the model runs once per word, and at the
// moment its run first reaches a place, every mutant of that place still in
// question goes on from a copy of the model's run; a mutant of a place the run
// never reaches gives the model's result without running at all.
#include "analysis/mutants.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "markov/execution.h"
#include "turing/execution.h"

namespace emu {

namespace {

// What a run gave: its word and whether it ended abnormally. The word is a
// view into the run, good until the runner runs again.
struct TOutcome {
  std::string_view Word;
  bool Abnormal = false;
};

TTestRunResult AsResult(const TOutcome& outcome) { return {std::string(outcome.Word), outcome.Abnormal}; }

bool SameOutcome(const TTestRunResult& model, const TOutcome& other) {
  return model.Abnormal == other.Abnormal && (model.Abnormal || model.Obtained == other.Word);
}

std::string LineText(const TLintTest& line) { return line.InitialWord + " " + line.Expected; }

// The words over an alphabet in short-lex order (shorter first, then in the
// alphabet's order), lengths 0..length, the first MaxMutantWords of them.
class ShortLexWords {
 public:
  ShortLexWords(std::string alphabet, int length) : alphabet_(std::move(alphabet)), length_(length) {}

  // The next word, or false after the last one.
  bool Next(std::string& word) {
    if (count_ == MaxMutantWords || (count_ > 0 && !Advance())) return false;
    ++count_;
    word.resize(digits_.size());
    for (size_t i = 0; i < digits_.size(); ++i) word[i] = alphabet_[digits_[i]];
    return true;
  }

 private:
  bool Advance() {
    for (size_t i = digits_.size(); i-- > 0;) {
      if (++digits_[i] < alphabet_.size()) return true;
      digits_[i] = 0;
    }
    if (alphabet_.empty() || static_cast<int>(digits_.size()) >= length_) return false;
    digits_.push_back(0);
    return true;
  }

  std::string alphabet_;
  int length_;
  int count_ = 0;
  std::vector<size_t> digits_;
};

// The test line that a word and the model's result on it make: the word and
// the result as a task file writes them. A Turing result that a task line
// cannot hold (blanks inside, or more than the 200 characters it keeps of a
// result) is written "<!>" instead. Nothing when a task file cannot hold the
// word (the text "<>" reads as the empty word) or the model would not pass the
// line (a result that reads as a pattern, such as "<>").
std::optional<TLintTest> LineFor(const std::string& word, const TTestRunResult& model) {
  if (word == kEmptyWordPattern) return std::nullopt;
  TLintTest line;
  line.InitialWord = word.empty() ? kEmptyWordPattern : word;
  line.Expected = ShownObtained(model);
  if (line.Expected.find(' ') != std::string::npos || line.Expected.size() > static_cast<size_t>(ExpectedLength))
    line.Expected = kAnyNonEmptyPattern;
  if (!PassesTest(line, model)) return std::nullopt;
  return line;
}

// A searched word whose line kills some survivor.
struct TCandidate {
  std::string Word;
  TLintTest Line;
  TTestRunResult Model;
  // With a literal result or "<>" or "<l>", a mutant passes the line exactly
  // when it gives the model's result; "<!>" and "<@>" let other results pass.
  bool KillsWhenDifferent = true;
};

bool Kills(const TCandidate& candidate, const TOutcome& outcome) {
  if (candidate.KillsWhenDifferent) return !SameOutcome(candidate.Model, outcome);
  return !PassesTest(candidate.Line, AsResult(outcome));
}

// The assessment of every mutant a runner makes. The runner gives:
//   MutantCount(), PlaceCount(), PlaceOf(id): its mutants and the places they change;
//   RunModel(word, reached): the model's run on a word (outcome), calling
//     reached(place, run) when the run first reaches a place, before it goes on;
//   RunMutant(id, run): the mutant going on from a copy of such a run (outcome);
//   Where(id), Change(id): how a survivor is described.
template <typename Runner>
class Assessment {
 public:
  explicit Assessment(Runner& runner) : runner_(runner) {}

  TMutantReport Assess(const std::vector<TLintTest>& tests, const std::string& alphabet, int length) {
    const int count = runner_.MutantCount();
    fate_.assign(count, kInQuestion);
    ResetPlaces();
    for (int id = 0; id < count; ++id) places_[runner_.PlaceOf(id)].push_back(id);
    inQuestion_ = count;
    for (const TLintTest& test : tests) RunTest(test);
    Search(alphabet, length);
    return Report(Cover());
  }

 private:
  static constexpr int kInQuestion = -1;
  static constexpr int kKilled = -2;

  void ResetPlaces() { places_.assign(runner_.PlaceCount(), {}); }

  // Runs the model on a word; where its run first reaches a place, every
  // mutant of the place still listed goes on from there, and judge(id,
  // outcome) tells whether it leaves the list.
  template <typename Judge>
  void Graft(const std::string& word, Judge&& judge) {
    runner_.RunModel(word, [&](int place, const auto& run) {
      std::vector<int>& listed = places_[place];
      size_t kept = 0;
      for (const int id : listed)
        if (!judge(id, runner_.RunMutant(id, run))) listed[kept++] = id;
      listed.resize(kept);
    });
  }

  TTestRunResult ModelResult(const std::string& word) {
    return AsResult(runner_.RunModel(word, [](int, const auto&) {}));
  }

  // A test the model passes kills the mutants that fail it, each at the first
  // test that does.
  void RunTest(const TLintTest& test) {
    if (inQuestion_ == 0 || !PassesTest(test, ModelResult(test.InitialWord))) return;
    Graft(test.InitialWord, [&](int id, const TOutcome& outcome) {
      if (PassesTest(test, AsResult(outcome))) return false;
      fate_[id] = kKilled;
      --inQuestion_;
      return true;
    });
  }

  // Every mutant left in question gets the first word whose line kills it:
  // fate_ becomes that candidate's index.
  void Search(const std::string& alphabet, int length) {
    ShortLexWords words(alphabet, length);
    std::string word;
    while (inQuestion_ > 0 && words.Next(word)) {
      TCandidate candidate;
      candidate.Word = word;
      candidate.Model = ModelResult(word);
      const auto line = LineFor(word, candidate.Model);
      if (!line) continue;
      candidate.Line = *line;
      candidate.KillsWhenDifferent = line->Expected != kAnyNonEmptyPattern && line->Expected != kAnyWordPattern;
      const int index = static_cast<int>(candidates_.size());
      bool used = false;
      Graft(word, [&](int id, const TOutcome& outcome) {
        if (!Kills(candidate, outcome)) return false;
        fate_[id] = index;
        used = true;
        --inQuestion_;
        return true;
      });
      if (used) candidates_.push_back(std::move(candidate));
    }
  }

  // The survivors each candidate line kills: those found at it, and those
  // found at an earlier one that it kills as well (the search dropped them
  // there, so they run again on the later words).
  std::vector<std::vector<int>> KillsOfCandidates() {
    std::vector<std::vector<int>> kills(candidates_.size());
    std::vector<int> survivors;
    for (int id = 0; id < static_cast<int>(fate_.size()); ++id)
      if (fate_[id] >= 0) survivors.push_back(id);
    std::stable_sort(survivors.begin(), survivors.end(), [&](int a, int b) { return fate_[a] < fate_[b]; });
    ResetPlaces();
    size_t next = 0;
    for (size_t c = 0; c < candidates_.size(); ++c) {
      for (; next < survivors.size() && fate_[survivors[next]] < static_cast<int>(c); ++next)
        places_[runner_.PlaceOf(survivors[next])].push_back(survivors[next]);
      for (size_t s = next; s < survivors.size() && fate_[survivors[s]] == static_cast<int>(c); ++s)
        kills[c].push_back(survivors[s]);
      if (next == 0) continue;
      Graft(candidates_[c].Word, [&](int id, const TOutcome& outcome) {
        if (Kills(candidates_[c], outcome)) kills[c].push_back(id);
        return false;
      });
    }
    return kills;
  }

  // The greedy cover: the line that kills most of the survivors not yet
  // covered (the earliest among equals), until every one is. Gives each
  // survivor's line and the additions in the order chosen.
  std::pair<std::vector<int>, std::vector<TMutantAddition>> Cover() {
    const std::vector<std::vector<int>> kills = KillsOfCandidates();
    std::vector<int> lineOf(fate_.size(), -1);
    std::vector<TMutantAddition> additions;
    while (true) {
      int best = -1;
      int bestCount = 0;
      for (size_t c = 0; c < kills.size(); ++c) {
        const int n = static_cast<int>(
            std::count_if(kills[c].begin(), kills[c].end(), [&](int id) { return lineOf[id] < 0; }));
        if (n > bestCount) {
          best = static_cast<int>(c);
          bestCount = n;
        }
      }
      if (best < 0) break;
      for (const int id : kills[best])
        if (lineOf[id] < 0) lineOf[id] = best;
      additions.push_back({LineText(candidates_[best].Line), bestCount});
    }
    return {std::move(lineOf), std::move(additions)};
  }

  TMutantReport Report(std::pair<std::vector<int>, std::vector<TMutantAddition>> cover) {
    TMutantReport report;
    report.Mutants = static_cast<int>(fate_.size());
    report.Additions = std::move(cover.second);
    for (int id = 0; id < report.Mutants; ++id) {
      if (fate_[id] == kKilled)
        ++report.Killed;
      else if (fate_[id] == kInQuestion)
        ++report.Equivalent;
      else
        report.Survivors.push_back(
            {runner_.Where(id), runner_.Change(id), LineText(candidates_[cover.first[id]].Line)});
    }
    return report;
  }

  Runner& runner_;
  std::vector<int> fate_;                // kInQuestion, kKilled or a candidate's index
  std::vector<std::vector<int>> places_;  // the mutants of each place still in question
  std::vector<TCandidate> candidates_;
  int inQuestion_ = 0;
};

// ---- Turing ----

// "bR4", "aN!": a cell as it can be typed.
std::string ShortCell(const TTuringCell& cell) {
  return std::string{cell.Symbol, cell.Move} + (cell.Next == 0 ? "!" : std::to_string(cell.Next));
}

// The highest state with an entry or that an entry moves to.
int HighestStateInUse(const TTuringProgram& program) {
  int highest = 0;
  for (int state = 1; state <= StateCount; ++state)
    for (int column = 1; column <= program.SymbolCount; ++column) {
      const TTuringCell& cell = program.Cell(state, column);
      if (cell.IsEmpty()) continue;
      highest = std::max({highest, state, cell.Next <= StateCount ? static_cast<int>(cell.Next) : 0});
    }
  return highest;
}

class TuringRunner {
 public:
  explicit TuringRunner(const TTuringProgram& model) : work_(model), machine_(work_) { MakeMutants(); }

  std::string Alphabet() const { return work_.Alphabet.substr(1, work_.SymbolCount - 1); }
  int MutantCount() const { return static_cast<int>(mutants_.size()); }
  int PlaceCount() const { return (StateCount + 1) * kColumns; }
  int PlaceOf(int id) const { return mutants_[id].State * kColumns + mutants_[id].Column; }
  std::string Where(int id) const {
    return "q" + std::to_string(mutants_[id].State) + ":" + work_.Alphabet[mutants_[id].Column - 1];
  }
  TMutation Change(int id) const { return mutants_[id].Change; }

  template <typename Reached>
  TOutcome RunModel(const std::string& word, Reached&& reached) {
    ++generation_;
    run_ = machine_.Start(word);
    while (!run_.Ended) {
      const int column = machine_.Column(run_);
      if (column != 0) {
        const int place = run_.State * kColumns + column;
        if (reachedIn_[place] != generation_) {
          reachedIn_[place] = generation_;
          reached(place, run_);
        }
      }
      machine_.Step(run_, column);
    }
    return {TBareTuring::Word(run_), TBareTuring::Abnormal(run_)};
  }

  TOutcome RunMutant(int id, const TBareTuringRun& from) {
    const TMutant& mutant = mutants_[id];
    TTuringCell& cell = work_.Cell(mutant.State, mutant.Column);
    const TTuringCell kept = cell;
    cell = mutant.Cell;
    branch_ = from;
    machine_.RunToEnd(branch_);
    cell = kept;
    return {TBareTuring::Word(branch_), TBareTuring::Abnormal(branch_)};
  }

 private:
  static constexpr int kColumns = 10;

  struct TMutant {
    int State = 0;
    int Column = 0;
    TTuringCell Cell;
    TMutation Change;
  };

  // The cell editor writes no "!" and turns an entry that stays put in its own
  // state on its own symbol into a stop.
  bool CanBeTyped(const TTuringCell& cell, int state, int column) const {
    return cell.Symbol != '!' &&
           !(cell.Move == 'N' && cell.Symbol == work_.Alphabet[column - 1] && cell.Next == state);
  }

  void Add(int state, int column, const TTuringCell& changed) {
    if (!CanBeTyped(changed, state, column)) return;
    const TTuringCell& cell = work_.Cell(state, column);
    mutants_.push_back({state, column, changed, {TMutationKind::Cell, ShortCell(cell), ShortCell(changed)}});
  }

  void MakeMutants() {
    const int highest = HighestStateInUse(work_);
    int filled = 0;
    for (int state = 1; state <= StateCount; ++state)
      for (int column = 1; column <= work_.SymbolCount; ++column) filled += work_.Cell(state, column).IsEmpty() ? 0 : 1;
    for (int state = 1; state <= StateCount; ++state)
      for (int column = 1; column <= work_.SymbolCount; ++column) {
        const TTuringCell cell = work_.Cell(state, column);
        if (cell.IsEmpty()) continue;
        for (int k = 0; k < work_.SymbolCount; ++k)
          if (work_.Alphabet[k] != cell.Symbol) Add(state, column, {work_.Alphabet[k], cell.Move, cell.Next});
        for (const char move : {'L', 'R', 'N'})
          if (move != cell.Move) Add(state, column, {cell.Symbol, move, cell.Next});
        for (int next = 1; next <= highest + 1; ++next) {
          const int target = next <= highest ? next : 0;  // the stop last
          if (target != cell.Next) Add(state, column, {cell.Symbol, cell.Move, static_cast<uint8_t>(target)});
        }
        // Emptying the only entry leaves no program to test.
        if (filled > 1) mutants_.push_back({state, column, kEmptyCell, {TMutationKind::Emptied, ShortCell(cell), ""}});
      }
  }

  TTuringProgram work_;  // the model, with one mutant's cell in place while it runs
  TBareTuring machine_;
  std::vector<TMutant> mutants_;
  TBareTuringRun run_;
  TBareTuringRun branch_;
  std::array<unsigned, (StateCount + 1) * kColumns> reachedIn_{};
  unsigned generation_ = 0;
};

// ---- Markov ----

class MarkovRunner {
 public:
  MarkovRunner(const TMarkovProgram& model, const std::vector<TLintTest>& tests) : work_(model) {
    CompactRules(work_);
    while (count_ < MaxRules && IsOccupied(work_.Rules[count_ + 1])) ++count_;
    std::set<unsigned char> inWords;
    for (const TLintTest& test : tests)
      if (test.InitialWord != kEmptyWordPattern) inWords.insert(test.InitialWord.begin(), test.InitialWord.end());
    std::set<unsigned char> inUse = inWords;
    for (int rule = 1; rule <= count_; ++rule) {
      inUse.insert(work_.Rules[rule].LeftPart.begin(), work_.Rules[rule].LeftPart.end());
      inUse.insert(work_.Rules[rule].RightPart.begin(), work_.Rules[rule].RightPart.end());
    }
    alphabet_.assign(inWords.begin(), inWords.end());
    MakeMutants(std::string(inUse.begin(), inUse.end()));
  }

  std::string Alphabet() const { return alphabet_; }
  int MutantCount() const { return static_cast<int>(mutants_.size()); }
  int PlaceCount() const { return (MaxRules + 1) * 2; }
  int PlaceOf(int id) const { return mutants_[id].Rule * 2 + (mutants_[id].LooksOnly ? 1 : 0); }
  std::string Where(int id) const { return std::to_string(mutants_[id].Rule); }
  TMutation Change(int id) const { return mutants_[id].Change; }

  // A rule's places: its application (place 2r), and its being looked at
  // (2r + 1), which happens at every step that applies rule r or a later one,
  // or none.
  template <typename Reached>
  TOutcome RunModel(const std::string& word, Reached&& reached) {
    ++generation_;
    run_ = StartBareRun(word);
    int lookedAt = 0;
    while (run_.End == TMarkovEnd::None) {
      size_t at = 0;
      const int rule = FindRule(work_, run_.Word, at);
      for (const int last = rule == 0 ? count_ : rule; lookedAt < last;) reached(++lookedAt * 2 + 1, run_);
      if (rule != 0 && appliedIn_[rule] != generation_) {
        appliedIn_[rule] = generation_;
        reached(rule * 2, run_);
      }
      ApplyFoundRule(work_, run_, rule, at);
    }
    return {run_.Word, run_.Abnormal()};
  }

  TOutcome RunMutant(int id, const TBareMarkovRun& from) {
    TMutant& mutant = mutants_[id];
    Patch(mutant);
    branch_ = from;
    while (branch_.End == TMarkovEnd::None) BareStep(work_, branch_);
    Patch(mutant);
    return {branch_.Word, branch_.Abnormal()};
  }

 private:
  struct TMutant {
    int Rule = 0;
    bool LooksOnly = false;  // a left part changed: it matters wherever the rule is looked at
    bool SwapsNext = false;
    TMarkovRule Rule2;  // what takes the rule's slot (unless it swaps)
    TMutation Change;
  };

  // Puts the mutant's change in place, or takes it back out.
  void Patch(TMutant& mutant) {
    if (mutant.SwapsNext)
      std::swap(work_.Rules[mutant.Rule], work_.Rules[mutant.Rule + 1]);
    else
      std::swap(work_.Rules[mutant.Rule], mutant.Rule2);
  }

  void Add(int rule, TMarkovRule changed, TMutation change, bool looksOnly = false) {
    mutants_.push_back({rule, looksOnly, false, std::move(changed), std::move(change)});
  }

  // Each character of a part deleted (one mutant for equal results) or
  // replaced by each other character in use.
  void AddPartMutants(int rule, bool left, const std::string& chars) {
    const std::string& part = left ? work_.Rules[rule].LeftPart : work_.Rules[rule].RightPart;
    const TMutationKind kind = left ? TMutationKind::LeftPart : TMutationKind::RightPart;
    std::set<std::string> deletions;
    const auto add = [&](const std::string& changedPart) {
      TMarkovRule changed = work_.Rules[rule];
      (left ? changed.LeftPart : changed.RightPart) = changedPart;
      Add(rule, std::move(changed), {kind, part, changedPart}, left);
    };
    for (size_t i = 0; i < part.size(); ++i) {
      const std::string deleted = part.substr(0, i) + part.substr(i + 1);
      if (deletions.insert(deleted).second) add(deleted);
      for (const char c : chars) {
        if (c == part[i]) continue;
        std::string replaced = part;
        replaced[i] = c;
        add(replaced);
      }
    }
  }

  void MakeMutants(const std::string& chars) {
    for (int rule = 1; rule <= count_; ++rule) {
      const TMarkovRule& model = work_.Rules[rule];
      // Deleting the only rule leaves no program to test.
      if (count_ > 1) Add(rule, TMarkovRule{}, {TMutationKind::Deleted, "", "", 0});
      // Swapping with an equal rule changes nothing.
      if (rule < count_) {
        const TMarkovRule& next = work_.Rules[rule + 1];
        if (next.LeftPart != model.LeftPart || next.RightPart != model.RightPart || next.RuleType != model.RuleType)
          mutants_.push_back({rule, false, true, {}, {TMutationKind::Swapped, "", "", rule + 1}});
      }
      TMarkovRule toggled = model;
      toggled.RuleType = IsTerminal(model) ? kOrdinaryMarker : kTerminalMarker;
      Add(rule, toggled, {IsTerminal(model) ? TMutationKind::Ordinary : TMutationKind::Terminal, "", "", 0});
      AddPartMutants(rule, true, chars);
      AddPartMutants(rule, false, chars);
    }
  }

  TMarkovProgram work_;  // the model, with one mutant's change in place while it runs
  int count_ = 0;        // rules, in slots 1..count_
  std::string alphabet_;
  std::vector<TMutant> mutants_;
  TBareMarkovRun run_;
  TBareMarkovRun branch_;
  std::array<unsigned, MaxRules + 1> appliedIn_{};
  unsigned generation_ = 0;
};

template <typename Runner>
TMutantReport AssessMutants(Runner& runner, const std::vector<TLintTest>& tests, int length) {
  Assessment<Runner> assessment(runner);
  return assessment.Assess(tests, runner.Alphabet(), length);
}

}  // namespace

TMutantReport TuringMutants(const TTuringProgram& model, const std::vector<TLintTest>& tests, int length) {
  TuringRunner runner(model);
  return AssessMutants(runner, tests, length);
}

TMutantReport MarkovMutants(const TMarkovProgram& model, const std::vector<TLintTest>& tests, int length) {
  MarkovRunner runner(model, tests);
  return AssessMutants(runner, tests, length);
}

}  // namespace emu
