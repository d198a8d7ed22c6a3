// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The open() that refuses one path, and its counter.
#include "support/unopenable_file.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace emu::test {
namespace {

std::string refusedPath;
std::atomic<bool> refusing{false};
std::atomic<int> attempts{0};

int OpenOrRefuse(const char* path, int flags, mode_t mode) {
  if (refusing && path != nullptr && refusedPath == path) {
    ++attempts;
    errno = EACCES;
    return -1;
  }
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

ScopedUnopenableFile::ScopedUnopenableFile(std::string path) {
  refusedPath = std::move(path);
  attempts = 0;
  refusing = true;
}

ScopedUnopenableFile::~ScopedUnopenableFile() {
  refusing = false;
  refusedPath.clear();
}

int ScopedUnopenableFile::Attempts() const { return attempts; }

}  // namespace emu::test

extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = emu::test::ModeOf(flags, args);
  va_end(args);
  return emu::test::OpenOrRefuse(path, flags, mode);
}

// The same function under the name that large-file builds call.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
