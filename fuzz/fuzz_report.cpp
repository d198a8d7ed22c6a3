// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both text reports on any program a file gives (the first byte picks the
// kind): every line of the report ends with CR LF.
#include "common/text_utils.h"
#include "fuzz/fuzz_check.h"
#include "markov/program_file.h"
#include "markov/report.h"
#include "turing/program_file.h"
#include "turing/report.h"

using namespace emu;

namespace {

void RequireLines(const std::string& report) {
  fuzz::Require(report.size() >= 2 && report.compare(report.size() - 2, 2, "\r\n") == 0, "ends with CR LF");
  for (size_t i = 0; i < report.size(); ++i)
    if (report[i] == '\n') fuzz::Require(i > 0 && report[i - 1] == '\r', "every line ends with CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes = fuzz::Bytes(data + 1, size - 1);
  std::string name;
  TRunStatus status;
  TCommentLines comments;
  if ((data[0] & 1) != 0) {
    const auto loaded = ParseTuringFile(bytes);
    if (!loaded) return 0;
    TTuringMachine machine;
    ApplyTuringProgram(machine, status, comments, name, *loaded, "/tmp/fuzz.trn");
    RequireLines(BuildTuringReport(machine.Program, name, comments,
                                   static_cast<int>(LoadedNoteLines(comments).size())));
  } else {
    const auto loaded = ParseMarkovFile(bytes);
    if (!loaded) return 0;
    TMarkovAlgorithm algorithm;
    ApplyMarkovProgram(algorithm, status, comments, name, *loaded, "/tmp/fuzz.mar");
    RequireLines(BuildMarkovReport(algorithm.Program, name, comments));
  }
  return 0;
}
