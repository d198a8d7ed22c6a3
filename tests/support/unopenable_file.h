// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file that exists but cannot be opened, as when another program holds it:
// while a ScopedUnopenableFile lives, every open() of its path in this process
// fails and is counted. The test executable's open() stands in for the C
// library's, so the core's own reads meet the refusal.
#pragma once

#include <string>

namespace emu::test {

class ScopedUnopenableFile {
 public:
  explicit ScopedUnopenableFile(std::string path);
  ~ScopedUnopenableFile();
  ScopedUnopenableFile(const ScopedUnopenableFile&) = delete;
  ScopedUnopenableFile& operator=(const ScopedUnopenableFile&) = delete;

  // The opens refused so far.
  int Attempts() const;
};

}  // namespace emu::test
