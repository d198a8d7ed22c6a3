// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing program files, the notes after the program, the names
// the file dialogs accept and the state files of both emulators.
#include "common/program_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/text_utils.h"
#include "common/texts.h"
#include "platform/cp1251.h"

namespace emu {

namespace {

// Marks a numbered note such as "2. ..."; only a single digit before the dot counts, so "12. ..."
// does not match.
bool StartsWithDigitAndDot(const std::string& s) { return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] == '.'; }

// Also true for an empty line, where find_first_not_of finds nothing; a tab is not counted as
// blank.
bool IsBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Example: "a\r\nb\rc\n" gives "a", "b", "c"; the final "\n" moves start to the size, so no empty
// line follows. Empty bytes give no lines.
std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    // CR followed by LF is one line end, but LF followed by CR is two: "a\n\rb" gives "a", "",
    // "b".
    if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

bool EndsWithLineEnd(const std::string& bytes) {
  return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

std::string OnOneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

// Only a regular file is read: a pipe would block the program until someone
// writes to it. A stream would take a read error for the end of the file:
// fread and ferror tell them apart.
std::optional<std::string> ReadFileBytes(const std::string& path) {
  // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; fcntl below clears it once
  // the file is known to be regular, so reads block as usual.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
    close(fd);
    return std::nullopt;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  // Reads at most kMaxFileBytes + 1 bytes. Example: after 16 full 65536-byte reads the size is
  // 1048576, wanted becomes 1, and one more byte ends the loop for IsOversized to see.
  while (bytes.size() <= kMaxFileBytes) {
    const std::size_t wanted = std::min(sizeof buffer, kMaxFileBytes + 1 - bytes.size());
    const std::size_t got = std::fread(buffer, 1, wanted, file);
    bytes.append(buffer, got);
    // A short read ends the loop both at end of file and on an error; ferror below tells the two
    // apart.
    if (got < wanted) break;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // A hidden name in the target's own folder keeps the rename within one file system; mkstemp
  // replaces the XXXXXX and creates the file.
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  struct stat old {};
  mode_t mode = 0;
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is set to 0 and put back at once; a new file
    // then gets 0666 less the mask.
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = fchmod(fd, mode) == 0;
  for (size_t written = 0; ok && written < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) ok = false; else written += static_cast<size_t>(n);
  }
  // fsync runs before the rename so the new contents reach the disk before they replace the old
  // file; fsync and close run even after an earlier failure, so the descriptor is always closed.
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  // On any failure the temporary file is removed and the target is left untouched.
  std::remove(temporary.c_str());
  return false;
}

bool SameExistingFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // equivalent reports an error when either path does not exist, which gives false here.
  return std::filesystem::equivalent(a, b, error) && !error;
}

std::string BuildNoteLines(const TCommentLines& comments) {
  std::string out;
  // comments is 1-based; building stops at the terminator or after MaxCommentLines notes.
  for (int i = 1; i <= MaxCommentLines && comments[i] != kCommentTerminator; ++i) {
    out += OnOneLine(comments[i]);
    // After the last allowed note there is no next one, so it is treated as the terminator and
    // that note ends its line.
    const std::string& next = i < MaxCommentLines ? comments[i + 1] : kCommentTerminator;
    // Example: "see the " followed by "table" gives the single file line "see the table", while a
    // following " next" or "2. next" starts its own line.
    const bool joined = next != kCommentTerminator && !comments[i].empty() && comments[i].back() == ' ' &&
                        !next.empty() && next[0] != ' ' && !StartsWithDigitAndDot(next);
    if (!joined) out += kFileLineEnd;
  }
  return out;
}

bool ReadNoteLines(const std::vector<std::string>& lines, std::size_t first, TCommentLines& comments) {
  int notes = 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    // A blank line anywhere after the program makes the file damaged, even past the notes that are
    // kept.
    if (IsBlank(lines[i])) return false;
    // Lines beyond MaxCommentLines are still checked for blankness but are dropped.
    if (notes < MaxCommentLines) comments[++notes] = lines[i];
  }
  // With no note lines the terminator lands at index 1.
  comments[notes + 1] = kCommentTerminator;
  return true;
}

bool EndsWithFirst(const std::string& name, const std::string& extension) {
  // Only the first occurrence counts: "a.trn.trn" has its first ".trn" at 1, which does not end
  // the name, so it is refused.
  const auto pos = name.find(extension);
  return pos != std::string::npos && pos + extension.size() == name.size();
}

bool IsOpenName(const std::string& path, const std::string& extension) {
  std::error_code error;
  return EndsWithFirst(path, extension) && std::filesystem::is_regular_file(path, error);
}

TSaveName CompleteSaveName(const std::string& chosen, const std::string& extension) {
  TSaveName result;
  std::string name = chosen;
  // Directory names are case-sensitive here, so only the file-name part is
  // completed and lower-cased.
  const auto sep = name.find_last_of("/\\");
  const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
  // A dot anywhere in the file-name part, even a leading one, counts as an extension already
  // given.
  if (name.find('.', start) == std::string::npos) name += extension;
  // Only ASCII capitals are lowered. Example: "Docs/Prog" becomes "Docs/prog.trn".
  for (std::size_t i = start; i < name.size(); ++i)
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  // Example: "prog.txt" already has a dot, so it gets no extension and is refused, with the
  // message naming the extension without its dot.
  if (!EndsWithFirst(name, extension)) {
    result.Error = FillName(Text(TCommonText::SaveNameBadExtension), extension.substr(1));
  } else if (IsReferenceExample(name)) {
    result.Error = Text(TCommonText::SaveNameReference);
  }
  // The completed name is returned even with an Error.
  result.Name = name;
  return result;
}

std::optional<std::string> ReadSessionFile(const std::string& sessionFile, const std::string& extension) {
  const auto bytes = ReadFileBytes(sessionFile);
  if (!bytes) return std::nullopt;
  const std::vector<std::string> lines = SplitFileLines(*bytes);
  // Only the first line counts; a line end after it is allowed.
  if (lines.empty() || !EndsWithFirst(lines[0], extension)) return std::nullopt;
  return lines[0];
}

void WriteSessionFile(const std::string& sessionFile, const std::string& programFileName, bool lineEnd) {
  WriteFileBytes(sessionFile, lineEnd ? programFileName + kFileLineEnd : programFileName);
}

void DeleteSessionFile(const std::string& sessionFile) {
  std::error_code error;
  std::filesystem::remove(sessionFile, error);
}

}  // namespace emu
