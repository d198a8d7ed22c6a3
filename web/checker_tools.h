// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's report, task, lint and mutants commands on files the page was
// given (their bytes and names) instead of files on disk: the same output and
// refusals, the file names standing where the checker writes the paths.
#pragma once

#include <optional>
#include <string>

namespace emu::web {

// What a command printed (UTF-8) and its exit status, as the checker's.
struct TCheckerAnswer {
  std::string Out;
  std::string Err;
  int Status = 0;
};

TCheckerAnswer TaskOn(const std::string& taskBytes, const std::string& taskName);
// lint PROGRAM [TASK]: without a task when task is nothing.
TCheckerAnswer LintOn(const std::string& programBytes, const std::string& programName,
                      const std::optional<std::string>& taskBytes, const std::string& taskName);
// mutants PROGRAM TASK --length L --budget SECONDS: the work stops when the
// budget is spent, as the checker's does, so the page is not held longer.
TCheckerAnswer MutantsOn(const std::string& programBytes, const std::string& programName,
                         const std::string& taskBytes, const std::string& taskName, int length, double budget);

// The text report of a program file's bytes ("turing" or "markov"), its name
// in the header ("Noname" when empty); nothing when the bytes are damaged.
std::optional<std::string> ReportOn(const std::string& emulator, const std::string& programBytes,
                                    const std::string& programName);

}  // namespace emu::web
