// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's notes as CommentLines holds them, for the file and report tests.
#pragma once

#include <string>
#include <vector>

#include "common/shared_state.h"

namespace emu::test {

inline TCommentLines Notes(const std::vector<std::string>& lines) {
  TCommentLines comments;
  for (std::size_t i = 0; i < lines.size(); ++i) comments[i + 1] = lines[i];
  comments[lines.size() + 1] = kCommentTerminator;
  return comments;
}

}  // namespace emu::test
