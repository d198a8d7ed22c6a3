// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text report of a Markov program: a header with the file name, the
// comment lines and one aligned line per rule.
#pragma once

#include <string>

#include "common/shared_state.h"
#include "markov/model.h"

namespace emu {

// The report as written: Windows-1251, CR LF after every line. programFileName
// is UTF-8 (empty for a program without a file). The stored comment lines are
// written, never the pieces a wrapping memo shows. A slot gets a line when it
// holds a rule or a comment; the parts are padded to the longest of the program.
std::string BuildMarkovReport(const TMarkovProgram& program, const std::string& programFileName,
                              const TCommentLines& comments);

}  // namespace emu
