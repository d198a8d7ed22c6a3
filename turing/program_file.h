// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing program file (".trn"): its bytes built from the machine, its
// reading into a fresh program, the open and save name rules, and the state
// file "turing.res" that names the program used last.
#pragma once

#include <optional>
#include <string>

#include "common/program_files.h"
#include "common/shared_state.h"
#include "turing/model.h"

namespace emu {

inline constexpr const char* kTuringSessionFile = "turing.res";

// The whole file as written: Windows-1251, CR LF after every line.
std::string BuildTuringFile(const TTuringMachine& machine, const TCommentLines& comments);

// What a file holds. The caller's machine is only touched by ApplyTuringProgram.
struct TLoadedTuringProgram {
  TTuringProgram Program;
  std::string InitialWord;
  TCommentLines CommentLines;  // the notes (at most nine) and the terminator
};

// Reads the bytes of a file (CR LF, LF or CR line ends); nothing when the file is damaged.
std::optional<TLoadedTuringProgram> ParseTuringFile(const std::string& bytes);

// Reads the file at path (UTF-8); nothing when it cannot be opened or read, or
// is damaged (a file over 1 MiB is), and then *error (when given) says which.
std::optional<TLoadedTuringProgram> ReadTuringFile(const std::string& path, TFileReadError* error = nullptr);

// Puts a read program into the machine as a fresh one named path: the
// new-program defaults, then the file's alphabet, word, table and notes.
void ApplyTuringProgram(TTuringMachine& machine, TRunStatus& status, TCommentLines& comments,
                        std::string& programFileName, const TLoadedTuringProgram& loaded,
                        const std::string& path);

// The name rules of the open and save dialogs and the state file, for ".trn".
inline bool EndsWithFirstTrn(const std::string& name) { return EndsWithFirst(name, ".trn"); }
inline bool IsTuringOpenName(const std::string& path) { return IsOpenName(path, ".trn"); }
inline TSaveName CompleteTuringSaveName(const std::string& chosen) { return CompleteSaveName(chosen, ".trn"); }

// "turing.res" in the current directory: the path of the last program (UTF-8)
// and a line end.
inline std::optional<std::string> ReadTuringSession() { return ReadSessionFile(kTuringSessionFile, ".trn"); }
inline void WriteTuringSession(const std::string& programFileName) {
  WriteSessionFile(kTuringSessionFile, programFileName, true);
}
inline void DeleteTuringSession() { DeleteSessionFile(kTuringSessionFile); }

}  // namespace emu
