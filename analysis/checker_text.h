// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the checker's task, lint and mutants commands say, as text (UTF-8):
// their output lines and their refusals, from a program and a task file
// already read; and the traces run --log and test --trace print. The checker writes them for files on disk; the web page's
// teacher tools show them for files the page was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/lint.h"
#include "analysis/mutants.h"
#include "analysis/tested_program.h"
#include "exercises/task_file.h"
#include "turing/execution.h"

namespace emu {

// A field of a TAB-separated line: a TAB, CR, LF or backslash inside it is
// written as \t, \r, \n or \\, so every record keeps its one line and its
// fields whatever a file or a file name holds.
std::string TabField(std::string_view utf8);
// A text of a file (Windows-1251) as a field.
std::string FileField(std::string_view cp1251);

// The refusals of a file before or as it is read, one line each (no newline):
// a name that is no program's or no task's, a name the open dialog would not
// take, damaged bytes, a program and a task of different emulators, and a
// mutant word length out of range.
std::string NotProgramFile(const std::string& name);
std::string NotTaskFile(const std::string& name);
std::string BadFileName();
std::string DamagedFile(const std::string& name);
// A file that exists but cannot be opened or read (a program or a task alike).
std::string UnreadableFile(const std::string& name);
std::string KindMismatch(const std::string& programName, TFileKind program, TFileKind task,
                         const std::string& taskName);
std::string LengthOutOfRange(int longest, const std::string& programName);
// The same refusals in the words the teacher's page shows (UTF-8, the
// interface language's, Russian unless another is chosen; the names keep the
// Russian they began with); the checker's own lines above stay English, as
// its contract has them.
std::string NotProgramFileRu(const std::string& name);
std::string NotTaskFileRu(const std::string& name);
std::string KindMismatchRu(const std::string& programName, TFileKind program, const std::string& taskName);
std::string LengthOutOfRangeRu(int longest);

// A run's trace. Turing: one line per configuration, from the start (step 0)
// to the end: STEP, the state as qN (! once stopped), the head's cell and the
// tape around it. The tape field holds the cells from TraceCells left of the
// head to TraceCells right of it, those on the tape only, blanks written ^, the
// head's cell between [ and ] ("[]" when the head has left the tape), so it
// splits by position even when the tape holds brackets. Markov: the line
// "log: " and the transformation log (Windows-1251), as run --log writes it.
inline constexpr int TraceCells = 15;
std::string TuringTraceLine(const TTuringConfiguration& seen);
std::string MarkovLogLine(const std::string& log);

// The task command's lines for a task file the windows would load.
std::string TaskLines(const TTaskFileInfo& info);

// Why a task inspected for a program is refused, as test refuses it: an empty
// program, then a task the windows would not load (named taskName), then a
// task of another alphabet; nothing when its tests may run.
std::optional<std::string> RefuseTaskFor(const TTestedProgram& program, const TTaskFileInfo& info,
                                         const std::string& taskName);

// lint's findings: the program's own, and with a task (task not null, not
// refused) those of the runs of its tests, sorted by place.
std::vector<TLintFinding> LintFindings(TTestedProgram& program, const TTaskFileInfo* task,
                                       const std::string& taskName);
std::string LintLines(const std::vector<TLintFinding>& findings);

// The first test of its task a model fails, as "<where>: <text>"; mutants
// refuses such a model.
std::optional<std::string> ModelFailure(TTestedProgram& model, const std::vector<TLintTest>& tests,
                                        const std::string& taskName);

// A mutant's change: "bR4 → aR4", "emptied", "deleted", "swapped with 5",
// "terminal", "ordinary", "left "ab" → "a"".
std::string DescribeChange(const TMutation& change);
// The mutants command's lines: the counts (undecided only when some are), a
// too-many line when the task's tests and the lines to add exceed a task
// file, the lines to add, the survivors.
std::string MutantLines(const TMutantReport& report);

}  // namespace emu
