// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's diagram command on a program file's named bytes: the state
// diagram of a Turing program as DOT text, or rendered by Graphviz as SVG,
// PNG or PDF. The command lives in the library that links Graphviz; its DOT
// text alone is the core's.
#pragma once

#include <optional>
#include <string>

#include "analysis/checker_loading.h"

namespace emu {

struct TDiagramOptions {
  std::optional<std::string> Output;  // the file the caller writes Out to, by name; standard output when absent
  std::optional<std::string> Format;  // dot, svg, png, pdf; else from Output's extension, else dot
  bool OutputIsProgram = false;       // Output names the program file itself, which is never written over
};

// The diagram's bytes on Out.
TCheckerResult DiagramCommand(const TNamedBytes& program, const TDiagramOptions& options);

// The diagram's DOT text on Out, or the program refused as DiagramCommand
// refuses it. It needs no Graphviz, so the core has it (diagram_dot_command.cpp)
// and the page downloads the same text the checker writes.
TCheckerResult DiagramDotCommand(const TNamedBytes& program);

}  // namespace emu
