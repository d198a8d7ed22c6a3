// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text report of a Turing program: a header with the file name, the
// comment lines and the state table drawn as a text grid.
#pragma once

#include <string>

#include "common/shared_state.h"
#include "turing/model.h"

namespace emu {

// The report as written: Windows-1251, CR LF after every line, code 166 for the
// grid's bars. programFileName is UTF-8 (empty for a program without a file);
// commentLineCount is the number of lines the comment memo shows.
std::string BuildTuringReport(const TTuringProgram& program, const std::string& programFileName,
                              const TCommentLines& comments, int commentLineCount);

}  // namespace emu
