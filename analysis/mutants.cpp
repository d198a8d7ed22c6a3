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
#include <chrono>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "exercises/task_file.h"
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
  using TRun = typename Runner::TRun;

  Assessment(Runner& runner, const TMutantSearch& search) : runner_(runner), search_(search) {}

  TMutantReport Assess(const std::vector<TLintTest>& tests, const std::string& alphabet) {
    const int count = runner_.MutantCount();
    fate_.assign(count, kInQuestion);
    ResetPlaces();
    for (int id = 0; id < count; ++id) places_[runner_.PlaceOf(id)].push_back(id);
    inQuestion_ = count;
    for (const TLintTest& test : tests) {
      if (Spent()) break;
      RunTest(test);
      Tell();
    }
    if (!Spent()) Search(alphabet, search_.Length);
    // What the budget left in question is undecided, even if the cover below
    // spends what is left of it.
    undecided_ = stopped_;
    TMutantReport report = Report(Cover());
    std::set<int> lines;
    for (const TLintTest& test : tests) lines.insert(test.Line);
    report.TaskTests = static_cast<int>(lines.size());
    return report;
  }

 private:
  static constexpr int kInQuestion = -1;
  static constexpr int kKilled = -2;

  void ResetPlaces() { places_.assign(runner_.PlaceCount(), {}); }

  // Whether the budget is spent; once it is, it stays spent.
  bool Spent() {
    if (!stopped_ && search_.OutOfBudget && search_.OutOfBudget()) stopped_ = true;
    return stopped_;
  }

  void Tell() {
    if (search_.Progress) search_.Progress({static_cast<int>(fate_.size()), static_cast<int>(fate_.size()) - inQuestion_, words_});
  }

  // Runs the model on a word, once, keeping a copy of its run wherever it
  // first reaches a place that has mutants listed.
  TTestRunResult RunModel(const std::string& word) {
    reachedCount_ = 0;
    return AsResult(runner_.RunModel(word, [&](int place, const TRun& run) {
      if (places_[place].empty()) return;
      if (reachedCount_ == reached_.size()) reached_.emplace_back();
      reached_[reachedCount_++] = {place, run};
    }));
  }

  // Every mutant still listed at a place the model's last run reached goes on
  // from the run kept there, and judge(id, outcome) tells whether it leaves
  // the list. Once the budget is spent, the rest stay listed without running.
  template <typename Judge>
  void Graft(Judge&& judge) {
    for (size_t r = 0; r < reachedCount_; ++r) {
      const auto& [place, run] = reached_[r];
      std::vector<int>& listed = places_[place];
      size_t kept = 0;
      for (const int id : listed)
        if (Spent() || !judge(id, runner_.RunMutant(id, run))) listed[kept++] = id;
      listed.resize(kept);
    }
  }

  // A test the model passes kills the mutants that fail it, each at the first
  // test that does.
  void RunTest(const TLintTest& test) {
    if (inQuestion_ == 0 || !PassesTest(test, RunModel(test.InitialWord))) return;
    Graft([&](int id, const TOutcome& outcome) {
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
    while (inQuestion_ > 0 && !Spent() && words.Next(word)) {
      ++words_;
      TCandidate candidate;
      candidate.Word = word;
      candidate.Model = RunModel(word);
      const auto line = LineFor(word, candidate.Model);
      if (!line) continue;
      candidate.Line = *line;
      candidate.KillsWhenDifferent = line->Expected != kAnyNonEmptyPattern && line->Expected != kAnyWordPattern;
      const int index = static_cast<int>(candidates_.size());
      bool used = false;
      Graft([&](int id, const TOutcome& outcome) {
        if (!Kills(candidate, outcome)) return false;
        fate_[id] = index;
        used = true;
        --inQuestion_;
        return true;
      });
      if (used) candidates_.push_back(std::move(candidate));
      Tell();
    }
  }

  // The survivors each candidate line kills: those found at it, and those
  // found at an earlier one that it kills as well (the search dropped them
  // there, so they run again on the later words; not once the budget is spent,
  // which leaves each survivor to its own line).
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
      if (next == 0 || Spent()) continue;
      RunModel(candidates_[c].Word);
      Graft([&](int id, const TOutcome& outcome) {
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
        ++(undecided_ ? report.Undecided : report.Equivalent);
      else
        report.Survivors.push_back(
            {runner_.Where(id), runner_.Change(id), LineText(candidates_[cover.first[id]].Line)});
    }
    return report;
  }

  Runner& runner_;
  const TMutantSearch& search_;
  std::vector<int> fate_;                // kInQuestion, kKilled or a candidate's index
  std::vector<std::vector<int>> places_;  // the mutants of each place still in question
  std::vector<TCandidate> candidates_;
  std::vector<std::pair<int, TRun>> reached_;  // the model's last run where it first reached each place
  size_t reachedCount_ = 0;
  int inQuestion_ = 0;
  int words_ = 0;
  bool stopped_ = false;    // the budget is spent
  bool undecided_ = false;  // it was spent before the search ended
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
  using TRun = TBareTuringRun;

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
  using TRun = TBareMarkovRun;

  MarkovRunner(const TMarkovProgram& model, const std::vector<TLintTest>& tests) : work_(model) {
    CompactRules(work_);
    while (count_ < MaxRules && IsOccupied(work_.Rules[count_ + 1])) ++count_;
    std::set<unsigned char> searched;
    for (const TLintTest& test : tests)
      if (test.InitialWord != kEmptyWordPattern) searched.insert(test.InitialWord.begin(), test.InitialWord.end());
    for (int rule = 1; rule <= count_; ++rule)
      searched.insert(work_.Rules[rule].LeftPart.begin(), work_.Rules[rule].LeftPart.end());
    std::set<unsigned char> inUse = searched;
    for (int rule = 1; rule <= count_; ++rule)
      inUse.insert(work_.Rules[rule].RightPart.begin(), work_.Rules[rule].RightPart.end());
    alphabet_.assign(searched.begin(), searched.end());
    chars_.assign(inUse.begin(), inUse.end());
    MakeMutants();
  }

  std::string Alphabet() const { return alphabet_; }
  int MutantCount() const { return static_cast<int>(mutants_.size()); }
  int PlaceCount() const { return (MaxRules + 1) * 2; }
  int PlaceOf(int id) const {
    const TMutant& mutant = mutants_[id];
    return mutant.Rule * 2 + (mutant.Kind == TMutationKind::LeftPart ? 1 : 0);
  }
  std::string Where(int id) const { return std::to_string(mutants_[id].Rule); }

  TMutation Change(int id) const {
    const TMutant& mutant = mutants_[id];
    TMutation change{mutant.Kind, "", "", 0};
    if (mutant.Kind == TMutationKind::Swapped) change.Other = mutant.Rule + 1;
    if (mutant.Kind == TMutationKind::LeftPart || mutant.Kind == TMutationKind::RightPart) {
      change.Before = Part(mutant);
      change.After = ChangedPart(mutant);
    }
    return change;
  }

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
    const TMutant& mutant = mutants_[id];
    Patch(mutant);
    branch_ = from;
    while (branch_.End == TMarkovEnd::None) BareStep(work_, branch_);
    Patch(mutant);
    return {branch_.Word, branch_.Abnormal()};
  }

 private:
  // A mutant in a few numbers; the rule it puts in place is made when it runs.
  struct TMutant {
    uint8_t Rule = 0;
    TMutationKind Kind = TMutationKind::Deleted;
    char Replacement = 0;  // a part's character at Position replaced by it, or deleted when 0
    uint16_t Position = 0;
  };

  const std::string& Part(const TMutant& mutant) const {
    const TMarkovRule& rule = work_.Rules[mutant.Rule];
    return mutant.Kind == TMutationKind::LeftPart ? rule.LeftPart : rule.RightPart;
  }

  std::string ChangedPart(const TMutant& mutant) const {
    std::string part = Part(mutant);
    if (mutant.Replacement == 0)
      part.erase(mutant.Position, 1);
    else
      part[mutant.Position] = mutant.Replacement;
    return part;
  }

  // Puts the mutant's change in place, or takes it back out: the rule it
  // changes and spare_ trade places.
  void Patch(const TMutant& mutant) {
    TMarkovRule& rule = work_.Rules[mutant.Rule];
    if (mutant.Kind == TMutationKind::Swapped) return std::swap(rule, work_.Rules[mutant.Rule + 1]);
    if (patched_) {
      std::swap(rule, spare_);
      patched_ = false;
      return;
    }
    spare_ = rule;
    switch (mutant.Kind) {
      case TMutationKind::Deleted:
        spare_ = TMarkovRule{};
        break;
      case TMutationKind::Terminal:
      case TMutationKind::Ordinary:
        spare_.RuleType = IsTerminal(rule) ? kOrdinaryMarker : kTerminalMarker;
        break;
      case TMutationKind::LeftPart:
        spare_.LeftPart = ChangedPart(mutant);
        break;
      case TMutationKind::RightPart:
        spare_.RightPart = ChangedPart(mutant);
        break;
      default:
        break;
    }
    std::swap(rule, spare_);
    patched_ = true;
  }

  // Each character of a part deleted (one mutant for equal results: deleting
  // any character of a run of equal ones gives the same part) or replaced by
  // each other character in use.
  void AddPartMutants(int rule, TMutationKind kind) {
    const TMarkovRule& model = work_.Rules[rule];
    const std::string& part = kind == TMutationKind::LeftPart ? model.LeftPart : model.RightPart;
    for (size_t i = 0; i < part.size(); ++i) {
      const auto position = static_cast<uint16_t>(i);
      if (i == 0 || part[i] != part[i - 1]) mutants_.push_back({static_cast<uint8_t>(rule), kind, 0, position});
      for (const char c : chars_)
        if (c != part[i]) mutants_.push_back({static_cast<uint8_t>(rule), kind, c, position});
    }
  }

  void MakeMutants() {
    for (int rule = 1; rule <= count_; ++rule) {
      const TMarkovRule& model = work_.Rules[rule];
      const auto r = static_cast<uint8_t>(rule);
      // Deleting the only rule leaves no program to test.
      if (count_ > 1) mutants_.push_back({r, TMutationKind::Deleted, 0, 0});
      // Swapping with an equal rule changes nothing.
      if (rule < count_) {
        const TMarkovRule& next = work_.Rules[rule + 1];
        if (next.LeftPart != model.LeftPart || next.RightPart != model.RightPart || next.RuleType != model.RuleType)
          mutants_.push_back({r, TMutationKind::Swapped, 0, 0});
      }
      mutants_.push_back({r, IsTerminal(model) ? TMutationKind::Ordinary : TMutationKind::Terminal, 0, 0});
      AddPartMutants(rule, TMutationKind::LeftPart);
      AddPartMutants(rule, TMutationKind::RightPart);
    }
  }

  TMarkovProgram work_;  // the model, with one mutant's change in place while it runs
  int count_ = 0;        // rules, in slots 1..count_
  std::string alphabet_;  // of the searched words
  std::string chars_;     // in use, for replacements
  std::vector<TMutant> mutants_;
  TMarkovRule spare_;  // the changed rule, or the model's while the change is in place
  bool patched_ = false;
  TBareMarkovRun run_;
  TBareMarkovRun branch_;
  std::array<unsigned, MaxRules + 1> appliedIn_{};
  unsigned generation_ = 0;
};

template <typename Runner>
TMutantReport AssessMutants(Runner& runner, const std::vector<TLintTest>& tests, const TMutantSearch& search) {
  Assessment<Runner> assessment(runner, search);
  return assessment.Assess(tests, runner.Alphabet());
}

TMutantSearch UpTo(int length) {
  TMutantSearch search;
  search.Length = length;
  return search;
}

}  // namespace

TMutantReport TuringMutants(const TTuringProgram& model, const std::vector<TLintTest>& tests,
                            const TMutantSearch& search) {
  TuringRunner runner(model);
  return AssessMutants(runner, tests, search);
}

TMutantReport MarkovMutants(const TMarkovProgram& model, const std::vector<TLintTest>& tests,
                            const TMutantSearch& search) {
  MarkovRunner runner(model, tests);
  return AssessMutants(runner, tests, search);
}

std::function<bool()> BudgetOfSeconds(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                std::chrono::duration<double>(std::clamp(seconds, 0.0, 1e6)));
  return [deadline] { return std::chrono::steady_clock::now() >= deadline; };
}

TMutantReport TuringMutants(const TTuringProgram& model, const std::vector<TLintTest>& tests, int length) {
  return TuringMutants(model, tests, UpTo(length));
}

TMutantReport MarkovMutants(const TMarkovProgram& model, const std::vector<TLintTest>& tests, int length) {
  return MarkovMutants(model, tests, UpTo(length));
}

bool TooManyTestLines(const TMutantReport& report) {
  return report.TaskTests + static_cast<int>(report.Additions.size()) > MaxTests;
}

}  // namespace emu
