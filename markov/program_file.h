// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program file (".mar"): its bytes built from the program, its
// reading into a fresh program, the open and save name rules, and the state
// file "markov.res" that names the program used last.
#pragma once

#include <optional>
#include <string>

#include "common/program_files.h"
#include "common/shared_state.h"
#include "markov/model.h"

namespace emu {

inline constexpr const char* kMarkovSessionFile = "markov.res";

// The whole file as written: Windows-1251, CR LF after every line. Line 1 is
// the initial word; one line per occupied slot, in slot order (free slots are
// skipped, so the rules read back renumbered); the separator of two spaces;
// the notes.
std::string BuildMarkovFile(const TMarkovProgram& program, const TCommentLines& comments);

// What a file holds. The caller's algorithm is only touched by ApplyMarkovProgram.
struct TLoadedMarkovProgram {
  TMarkovProgram Program;      // rules in slots 1..n, InitialWord, HasComments, ShortComments
  TCommentLines CommentLines;  // the notes (at most nine) and the terminator
};

// Reads the bytes of a file (CR LF, LF or CR line ends); nothing when the file
// is damaged: empty, a first line of more than 44 characters, a rule line
// with neither " -->" nor " |-> ", more than 50 rule lines, or an empty or
// blank note line.
std::optional<TLoadedMarkovProgram> ParseMarkovFile(const std::string& bytes);

// Reads the file at path (UTF-8); nothing when it cannot be opened or read, or
// is damaged (a file over 1 MiB is), and then *error (when given) says which.
std::optional<TLoadedMarkovProgram> ReadMarkovFile(const std::string& path, TFileReadError* error = nullptr);

// Puts a read program into the algorithm as a fresh one named path: the
// new-program defaults, then the file's rules, initial word (also the current
// word) and notes.
void ApplyMarkovProgram(TMarkovAlgorithm& algorithm, TRunStatus& status, TCommentLines& comments,
                        std::string& programFileName, const TLoadedMarkovProgram& loaded,
                        const std::string& path);

// The name rules of the open and save dialogs, for ".mar".
inline bool EndsWithFirstMar(const std::string& name) { return EndsWithFirst(name, ".mar"); }
inline bool IsMarkovOpenName(const std::string& path) { return IsOpenName(path, ".mar"); }
inline TSaveName CompleteMarkovSaveName(const std::string& chosen) { return CompleteSaveName(chosen, ".mar"); }

// "markov.res" in the current directory: the path of the last program (UTF-8)
// with no line end after it.
inline std::optional<std::string> ReadMarkovSession() { return ReadSessionFile(kMarkovSessionFile, ".mar"); }
inline void WriteMarkovSession(const std::string& programFileName) {
  WriteSessionFile(kMarkovSessionFile, programFileName, false);
}
inline void DeleteMarkovSession() { DeleteSessionFile(kMarkovSessionFile); }

}  // namespace emu
