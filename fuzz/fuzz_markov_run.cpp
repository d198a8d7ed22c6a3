// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Markov algorithm read from any bytes, run from its initial word step by
// step and silently: the word never grows past its limit while the run goes
// on, every run ends within the step limit, and both runs agree.
#include "fuzz/fuzz_check.h"
#include "markov/execution.h"
#include "markov/program_file.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto loaded = ParseMarkovFile(fuzz::Bytes(data, size));
  if (!loaded) return 0;
  TMarkovAlgorithm algorithm;
  TRunStatus status;
  TCommentLines comments;
  std::string name;
  ApplyMarkovProgram(algorithm, status, comments, name, *loaded, "fuzz.mar");
  const TMarkovAlgorithm start = algorithm;

  fuzz::Require(BeginExecution(algorithm, status), "a word from a file is accepted");
  algorithm.Run.StepMode = true;
  FindApplicableRule(algorithm);
  for (int steps = 0; EndReason(algorithm, status) == TMarkovEnd::None; ++steps) {
    fuzz::Require(steps <= StepLimit, "the run ends within the step limit");
    fuzz::Require(algorithm.Run.CurrentWord.size() <= static_cast<size_t>(MaxRunWordLength),
                  "a running word stays within its limit");
    DoStep(algorithm, status);
    fuzz::Require(status.StepCount <= StepLimit, "no step beyond the limit is counted");
    // The rule found for the next step; a step that ended the run finds none.
    if (algorithm.Run.CurrentRule != 0 && EndReason(algorithm, status) == TMarkovEnd::None) {
      const TMarkovRule& rule = algorithm.Program.Rule(algorithm.Run.CurrentRule);
      fuzz::Require(algorithm.Run.MatchEnd - 1 - algorithm.Run.MatchStart == static_cast<int>(rule.LeftPart.size()),
                    "the occurrence is the left part's length");
      fuzz::Require(algorithm.Run.MatchEnd - 1 <= static_cast<int>(algorithm.Run.CurrentWord.size()),
                    "the occurrence lies in the word");
    }
  }
  const TMarkovEnd end = EndReason(algorithm, status);
  const std::string word = algorithm.Run.CurrentWord;
  const int steps = status.StepCount;
  EndExecution(algorithm, status);

  TMarkovAlgorithm again = start;
  TMarkovResult result;
  fuzz::Require(RunToEnd(again, status, result), "the silent run accepts the word");
  fuzz::Require(result.End == end, "the same end");
  fuzz::Require(result.Word == word && result.Total == steps, "the same word and count");

  TMarkovAlgorithm tested = start;
  status.Testing = true;
  const TTestRunResult test = RunTestWord(tested, status, loaded->Program.InitialWord + loaded->Program.InitialWord);
  fuzz::Require(test.Abnormal || test.Obtained.size() <= static_cast<size_t>(MaxRunWordLength),
                "a normal end keeps the word within its limit");
  return 0;
}
