// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program files of both emulators have in common: reading a whole
// file into lines, writing bytes, the notes after the program and their joining
// rule, the names the open and save dialogs accept, and the one-line state file
// that names the program used last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace emu {

inline constexpr const char* kFileLineEnd = "\r\n";  // every text file written

// The lines of a file's bytes, for every reader of text files. A line ends
// with CR LF, LF or a lone CR. A line end at the very end of the bytes does not
// start one more, empty line.
std::vector<std::string> SplitFileLines(const std::string& bytes);

// Whether the bytes end with a line end: a last line without one may be a file
// cut off in the middle.
bool EndsWithLineEnd(const std::string& bytes);

// Text that must stay on one line of its file (a comment, a note): each CR and
// LF in it becomes a space.
std::string OnOneLine(std::string text);

// A program or task file is a few kilobytes: a file larger than this is not
// one of ours (or is damaged), and is never read whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// The whole file at path (UTF-8); nothing when it cannot be opened or read, or
// is not a regular file (a folder, a pipe, a device). Of a file over kMaxFileBytes only the first
// kMaxFileBytes + 1 bytes are read, so that IsOversized tells the reader to
// refuse it as damaged.
std::optional<std::string> ReadFileBytes(const std::string& path);
inline bool IsOversized(const std::string& bytes) { return bytes.size() > kMaxFileBytes; }

// Why a program file was not read: both emulators' readers say it alike.
enum class TFileReadError { CannotOpen, Damaged };
// A program file read whole and parsed: nothing when it cannot be opened or
// read, or is damaged (a file over kMaxFileBytes is), and then *error (when
// given) says which.
template <class Parse>
auto ReadProgramFile(const std::string& path, Parse parse, TFileReadError* error) -> decltype(parse(std::string())) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) {
    if (error != nullptr) *error = TFileReadError::CannotOpen;
    return std::nullopt;
  }
  auto loaded = IsOversized(*bytes) ? std::nullopt : parse(*bytes);
  if (!loaded && error != nullptr) *error = TFileReadError::Damaged;
  return loaded;
}

// The checker's words for a program or task file that exists but cannot be
// opened or read, after its name.
inline constexpr const char* kUnreadableFileReason = "the file cannot be read";

// The file could be written; errors are reported by the caller ("Неверное имя файла ...").
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// Writes the bytes to a temporary file beside path and renames it into place,
// so a failing write leaves the old file as it was. A new file gets the usual
// permissions, a replaced one keeps its own.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Whether two paths name the same existing file.
bool SameExistingFile(const std::string& a, const std::string& b);

// The notes as a program file holds them. A note ending in a space continues
// on the same file line as the next one, unless the next one begins with a
// space or is numbered ("2. ..."); the last note always ends its line.
std::string BuildNoteLines(const TCommentLines& comments);

// The notes of a program file: lines[first..] taken as they stand. False when
// one of them is empty or only spaces (the file is damaged); only the first
// nine are kept, then the terminator.
bool ReadNoteLines(const std::vector<std::string>& lines, std::size_t first, TCommentLines& comments);

// True when the first occurrence of extension (".trn") in name ends it. The
// test is case-sensitive.
bool EndsWithFirst(const std::string& name, const std::string& extension);

// The name chosen in an open dialog is acceptable: it ends with its first
// extension and the file exists.
bool IsOpenName(const std::string& path, const std::string& extension);

// The name chosen in a save dialog, completed and lower-cased, or the message
// (Windows-1251) that refuses it. Whether to replace an existing file is asked
// by the caller.
struct TSaveName {
  std::string Name;
  std::optional<std::string> Error;
};
// extension is ".trn" or ".mar". A file-name part without a dot gets the
// extension; the file-name part is lower-cased (directory names are
// case-sensitive here); the whole name must end with its first extension and
// must not name a reference example.
TSaveName CompleteSaveName(const std::string& chosen, const std::string& extension);

// The state file in the current directory names the last program (UTF-8).
// Reading gives nothing when the file is missing or empty, or its first line
// does not end with its first extension.
std::optional<std::string> ReadSessionFile(const std::string& sessionFile, const std::string& extension);
// Writes the path, followed by a line end when asked; errors are ignored.
void WriteSessionFile(const std::string& sessionFile, const std::string& programFileName, bool lineEnd);
void DeleteSessionFile(const std::string& sessionFile);

}  // namespace emu
