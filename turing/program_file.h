// The Turing program file (".trn"): its bytes built from the machine, its
// reading into a fresh program, the open and save name rules, and the state
// file "turing.res" that names the program used last.
#pragma once

#include <optional>
#include <string>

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

// Reads the bytes of a file (CR LF or LF); nothing when the file is damaged.
std::optional<TLoadedTuringProgram> ParseTuringFile(const std::string& bytes);

// Reads the file at path (UTF-8); nothing when it cannot be read or is damaged.
std::optional<TLoadedTuringProgram> ReadTuringFile(const std::string& path);

// Puts a read program into the machine as a fresh one named path: the
// new-program defaults, then the file's alphabet, word, table and notes.
void ApplyTuringProgram(TTuringMachine& machine, TRunStatus& status, TCommentLines& comments,
                        std::string& programFileName, const TLoadedTuringProgram& loaded,
                        const std::string& path);

// The file could be written; errors are reported by the caller ("Неверное имя файла ...").
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// True when the first ".trn" in name ends it.
bool EndsWithFirstTrn(const std::string& name);

// The name chosen in the open dialog is acceptable: it ends with its first
// ".trn" and the file exists.
bool IsTuringOpenName(const std::string& path);

// The name chosen in the save dialog, completed and lower-cased, or the
// message (Windows-1251) that refuses it. Whether to replace an existing file
// is asked by the caller.
struct TSaveName {
  std::string Name;
  std::optional<std::string> Error;
};
TSaveName CompleteTuringSaveName(const std::string& chosen);

// "turing.res" in the current directory: the path of the last program (UTF-8).
// Reading gives nothing when the file is missing or empty, or its first line
// does not end with its first ".trn".
std::optional<std::string> ReadTuringSession();
void WriteTuringSession(const std::string& programFileName);
void DeleteTuringSession();

}  // namespace emu
