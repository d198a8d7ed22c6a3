// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's program files: their kind by extension, their reading as the
// windows' open commands read them (with the windows' texts for a refused
// file), and a program of either emulator as the test and grade commands use
// it.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "analysis/tested_program.h"
#include "exercises/task_file.h"
#include "markov/model.h"
#include "turing/model.h"

namespace emu::cli {

// ProgramKind and TaskKind, with one line on err when the name has neither extension.
TFileKind CheckProgramKind(const std::string& path, std::ostream& err);
TFileKind CheckTaskKind(const std::string& path, std::ostream& err);

// A Turing program as its window holds it once read.
struct TLoadedMachine {
  TTuringMachine Machine;
  TRunStatus Status;
  TCommentLines Comments;
  std::string FileName;
};

// A Markov program as its window holds it once read.
struct TLoadedAlgorithm {
  TMarkovAlgorithm Algorithm;
  TRunStatus Status;
  TCommentLines Comments;
  std::string FileName;
};

// Nothing, with one line on err, when the file is missing, has a name the
// open dialog refuses, cannot be read or is damaged.
std::optional<TLoadedMachine> LoadTuringProgram(const std::string& path, std::ostream& err);
std::optional<TLoadedAlgorithm> LoadMarkovProgram(const std::string& path, std::ostream& err);

// The program at path, of either emulator: nothing, with one line on err, when
// it cannot be read.
std::unique_ptr<TTestedProgram> LoadProgram(const std::string& path, std::ostream& err);

// The program at path, to be tested against the task at taskPath: nothing, with
// one line on err, when it cannot be read or is not of the task's emulator.
std::unique_ptr<TTestedProgram> LoadTestedProgram(const std::string& path, const std::string& taskPath,
                                                  std::ostream& err);

}  // namespace emu::cli
