// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task-file reader of both kinds on any bytes (the first byte picks the
// kind and the draw): the reader and the inspection agree, and a read task has
// two to ten tests.
#include <random>

#include "exercises/task_file.h"
#include "fuzz/fuzz_check.h"

using namespace emu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool turing = (data[0] & 1) != 0;
  const std::string bytes = fuzz::Bytes(data + 1, size - 1);
  std::mt19937 random(data[0] >> 1);
  TTaskSuite suite;
  TTaskFileError error;
  const bool read = ParseTaskFile(suite, bytes, turing, suite.TaskAlphabet, random, &error);
  const TTaskFileInfo info = InspectTaskBytes(bytes, turing);
  if (read) {
    fuzz::Require(suite.TestCount >= 2 && suite.TestCount <= MaxTests, "two to ten tests");
    fuzz::Require(!info.Error || info.Error->Reason.find("second pair") != std::string::npos,
                  "the inspection refuses only an alternative the draw did not pick");
    for (int i = 1; i <= suite.TestCount; ++i)
      fuzz::Require(suite.Tests[i].Expected.size() <= static_cast<size_t>(ExpectedLength), "expected fits");
  } else {
    fuzz::Require(suite.TestCount == 0, "a refused task has no tests");
    fuzz::Require(error.Line >= 0, "the reason names a line");
  }
  if (!info.Error) {
    fuzz::Require(read, "what the inspection accepts, the reader reads");
    fuzz::Require(static_cast<int>(info.Lines.size()) == suite.TestCount, "as many tests as lines");
  }
  return 0;
}
