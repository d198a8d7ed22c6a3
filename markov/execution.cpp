// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running a Markov algorithm: the rule search, the substitution with its log
// piece, starting and ending a run, stepping back through the log and the
// silent runs of the checker and of task tests.
#include "markov/execution.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace emu {

namespace {

void AppendNumber(std::string& text, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}

// A quick filter on the bytes of a word, one bit for every byte value modulo
// 64: a part with a byte whose bit is clear cannot occur in the word, which
// settles most rules without a search. (A set bit may be another byte's.) It
// pays where rules fail: bench/markov_engine_bench.cpp with eight rules that
// never apply (BM_MarkovStep/8, BM_MarkovRunToStepLimit/8) makes 4.5 and 5.3
// million substitutions a second with it, 3.1 and 2.8 million without.
class ByteFilter {
 public:
  explicit ByteFilter(const std::string& text) {
    for (const char c : text) bits_ |= Bit(c);
  }
  bool MayHoldAll(const std::string& text) const {
    for (const char c : text)
      if ((bits_ & Bit(c)) == 0) return false;
    return true;
  }

 private:
  static constexpr std::array<uint64_t, 64> kBits = [] {
    std::array<uint64_t, 64> bits{};
    for (int i = 0; i < 64; ++i) bits[i] = uint64_t{1} << i;
    return bits;
  }();
  static uint64_t Bit(char c) { return kBits[static_cast<unsigned char>(c) & 63]; }
  uint64_t bits_ = 0;
};

// The leftmost occurrence of a non-empty part, byte by byte. A longer part is
// looked for by its first two bytes, compared as one 16-bit value at every
// place: the loop leaves only where those two bytes match, so it runs without
// branch misses over words of two or three letters in any order.
size_t Occurrence(const std::string& word, const std::string& part) {
  const size_t n = word.size();
  const size_t m = part.size();
  if (m > n) return std::string::npos;
  const char* const w = word.data();
  const char* const p = part.data();
  if (m == 1) {
    const void* at = std::memchr(w, p[0], n);
    return at == nullptr ? std::string::npos : static_cast<size_t>(static_cast<const char*>(at) - w);
  }
  uint16_t head;
  std::memcpy(&head, p, 2);
  for (size_t i = 0; i + m <= n; ++i) {
    uint16_t here;
    std::memcpy(&here, w + i, 2);
    if (here != head) continue;
    size_t k = 2;
    while (k < m && w[i + k] == p[k]) ++k;
    if (k == m) return i;
  }
  return std::string::npos;
}

bool TooLong(const std::string& word) { return word.size() > static_cast<size_t>(MaxRunWordLength); }

// The flags a step or a search sets; a run stopped by the user has none of them.
bool EndFlagSet(const TMarkovRun& run, const TRunStatus& status) {
  return status.Halted || run.NoRuleApplicable || status.StepLimitHit || status.Overflow;
}

}  // namespace

int FindRule(const TMarkovProgram& program, const std::string& word, size_t& at) {
  // The filter is built only once a search has failed: the first rule often
  // applies, and then the word need not be read twice.
  std::optional<ByteFilter> present;
  for (int i = 1; i <= MaxRules; ++i) {
    const TMarkovRule& rule = program.Rules[i];
    if (IsEmptySlot(rule) || !IsOccupied(rule)) continue;  // the first test is the quick one
    at = 0;
    if (!rule.LeftPart.empty()) {
      if (present && !present->MayHoldAll(rule.LeftPart)) continue;
      at = Occurrence(word, rule.LeftPart);
      if (at == std::string::npos) {
        if (!present) present.emplace(word);
        continue;
      }
    }
    return i;
  }
  return 0;
}

void FindApplicableRule(TMarkovAlgorithm& algorithm) {
  TMarkovRun& run = algorithm.Run;
  size_t at = 0;
  run.CurrentRule = FindRule(algorithm.Program, run.CurrentWord, at);
  run.MatchStart = 0;
  run.MatchEnd = 0;
  if (run.CurrentRule != 0) {
    run.MatchStart = static_cast<int>(at);
    run.MatchEnd = run.MatchStart + static_cast<int>(algorithm.Program.Rules[run.CurrentRule].LeftPart.size()) + 1;
  }
  run.NoRuleApplicable = run.CurrentRule == 0;
}

void ApplyRule(TMarkovAlgorithm& algorithm, TRunStatus& status) {
  TMarkovRun& run = algorithm.Run;
  const int r = run.CurrentRule;
  if (r < 1 || r > MaxRules) return;
  const TMarkovRule& rule = algorithm.Program.Rules[r];
  if (++status.StepCount >= StepLimit) status.StepLimitHit = true;
  if (IsTerminal(rule)) status.Halted = true;
  run.CurrentWord.replace(run.MatchStart, run.MatchEnd - 1 - run.MatchStart, rule.RightPart);
  run.PreviousRule = r;
  std::string& log = run.TransformationLog;
  log += " (";
  AppendNumber(log, status.StepCount);
  log += ',';
  AppendNumber(log, r);
  log += ")-> ";
  log += run.CurrentWord;
  if (TooLong(run.CurrentWord)) status.Overflow = true;
}

void DoStep(TMarkovAlgorithm& algorithm, TRunStatus& status) {
  ApplyRule(algorithm, status);
  if (!status.Halted && !status.Overflow && !status.StepLimitHit) FindApplicableRule(algorithm);
}

void EndExecution(TMarkovAlgorithm& algorithm, TRunStatus& status) {
  TMarkovRun& run = algorithm.Run;
  status.Running = false;
  status.Overflow = false;
  status.Halted = false;
  status.StepLimitHit = false;
  run.NoRuleApplicable = false;
  status.StepCount = 0;
  status.TopRow = 1;
  run.PreviousRule = 0;
  run.CurrentRule = 0;
}

bool BeginExecution(TMarkovAlgorithm& algorithm, TRunStatus& status) {
  TMarkovRun& run = algorithm.Run;
  status.StopNoAsk = false;
  if (TooLong(run.CurrentWord)) {
    status.Running = false;
    // A task's word this long cannot start a run: the test ends at once as if
    // the word had grown too long.
    if (status.Testing) status.Overflow = true;
    return false;
  }
  // A run starts from the state a run leaves behind, with a fresh log.
  EndExecution(algorithm, status);
  run.TransformationLog = run.CurrentWord;
  run.StopRequested = false;
  status.Running = true;
  return true;
}

bool FollowRule(const TMarkovAlgorithm& algorithm, TRunStatus& status, int visibleRows) {
  return BringIntoView(algorithm.Run.CurrentRule, status, visibleRows);
}

bool StepBack(TMarkovAlgorithm& algorithm, TRunStatus& status, int visibleRows) {
  TMarkovRun& run = algorithm.Run;
  if (!status.Running || !run.StepMode) return false;
  if (status.StepCount <= 0) {
    EndExecution(algorithm, status);
    return false;
  }
  --status.StepCount;
  // Words hold no spaces, so the last space comes before the newest word and
  // the one before it opens the newest piece " (n,r)-> word". An empty newest
  // word leaves the log ending in a space; an empty word before it leaves two
  // adjacent spaces, and the tail after the last space is then empty as well.
  std::string& log = run.TransformationLog;
  const size_t last = log.rfind(' ');
  const size_t opening = last == std::string::npos || last == 0 ? std::string::npos : log.rfind(' ', last - 1);
  log.resize(opening == std::string::npos ? 0 : opening);
  const size_t tail = log.rfind(' ');
  run.CurrentWord = tail == std::string::npos ? log : log.substr(tail + 1);

  run.PreviousRule = run.CurrentRule;
  FindApplicableRule(algorithm);
  return FollowRule(algorithm, status, visibleRows);
}

TMarkovEnd EndReason(const TMarkovAlgorithm& algorithm, const TRunStatus& status) {
  if (status.Halted) return TMarkovEnd::Halted;
  if (algorithm.Run.NoRuleApplicable) return TMarkovEnd::NoRuleApplicable;
  if (status.StepLimitHit) return TMarkovEnd::StepLimit;
  if (status.Overflow) return TMarkovEnd::Overflow;
  return TMarkovEnd::None;
}

const char* EndKindName(TMarkovEnd end) {
  static constexpr const char* kNames[] = {"", "terminal", "no-rule", "step-limit", "too-long"};  // TMarkovEnd's order
  return kNames[static_cast<int>(end)];
}

bool RunEnded(const TMarkovAlgorithm& algorithm, const TRunStatus& status) {
  return algorithm.Run.StopRequested || EndFlagSet(algorithm.Run, status);
}

namespace {

// applied sees the number of every rule just before it is applied.
template <typename Observer>
void RunSilently(TMarkovAlgorithm& algorithm, TRunStatus& status, Observer&& applied) {
  RunUntilEnd(
      algorithm, status,
      [&](int rule) {
        if (rule != 0) applied(rule);
      },
      [] {});
}

template <typename Observer>
TTestRunResult RunTest(TMarkovAlgorithm& algorithm, TRunStatus& status, const std::string& word,
                       Observer&& applied) {
  const bool wasTesting = status.Testing;
  status.Testing = true;
  algorithm.Run.CurrentWord = word == kEmptyWordPattern ? std::string() : word;
  if (BeginExecution(algorithm, status)) RunSilently(algorithm, status, applied);
  TTestRunResult result;
  result.Obtained = algorithm.Run.CurrentWord;
  result.Abnormal = status.Overflow || status.StepLimitHit;
  EndExecution(algorithm, status);
  status.Testing = wasTesting;
  return result;
}

}  // namespace

bool RunToEnd(TMarkovAlgorithm& algorithm, TRunStatus& status, TMarkovResult& result) {
  if (!status.Running && !BeginExecution(algorithm, status)) return false;
  algorithm.Run.StepMode = false;
  RunSilently(algorithm, status, [](int) {});
  result.End = EndReason(algorithm, status);
  result.Total = status.StepCount;
  result.Word = algorithm.Run.CurrentWord;
  result.Log = algorithm.Run.TransformationLog;
  EndExecution(algorithm, status);
  return true;
}

TTestRunResult RunTestWord(TMarkovAlgorithm& algorithm, TRunStatus& status, const std::string& word) {
  return RunTest(algorithm, status, word, [](int) {});
}

TTestRunResult RunTestWord(TMarkovAlgorithm& algorithm, TRunStatus& status, const std::string& word,
                           const std::function<void(int rule)>& applied) {
  return RunTest(algorithm, status, word, applied);
}

TBareMarkovRun StartBareRun(const std::string& word) {
  TBareMarkovRun run;
  run.Word = word == kEmptyWordPattern ? std::string() : word;
  // A word this long does not start: the test ends at once as if it had grown too long.
  if (TooLong(run.Word)) run.End = TMarkovEnd::Overflow;
  return run;
}

void BareStep(const TMarkovProgram& program, TBareMarkovRun& run) {
  size_t at = 0;
  const int found = FindRule(program, run.Word, at);
  ApplyFoundRule(program, run, found, at);
}

void ApplyFoundRule(const TMarkovProgram& program, TBareMarkovRun& run, int found, size_t at) {
  if (found == 0) {
    run.End = TMarkovEnd::NoRuleApplicable;
    return;
  }
  const TMarkovRule& rule = program.Rules[found];
  run.Word.replace(at, rule.LeftPart.size(), rule.RightPart);
  // The limits come before the terminal rule: a run cut off by one ends
  // abnormally even on a terminal rule.
  if (++run.Steps >= StepLimit)
    run.End = TMarkovEnd::StepLimit;
  else if (TooLong(run.Word))
    run.End = TMarkovEnd::Overflow;
  else if (IsTerminal(rule))
    run.End = TMarkovEnd::Halted;
}

}  // namespace emu
