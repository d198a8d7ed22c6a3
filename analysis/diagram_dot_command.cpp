// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagram command's DOT text of a program file, without Graphviz.
#include "analysis/diagram.h"
#include "analysis/diagram_command.h"

namespace emu {

TCheckerResult DiagramDotCommand(const TNamedBytes& program) {
  if (ProgramKind(program.Name) == TFileKind::Markov)
    return RefusedResult(
        {TRefusal::Other, program.Name + ": a Markov program has no states, so it has no state diagram"});
  TRefused refused;
  const auto file = LoadProgramFile(program, std::nullopt, refused);
  if (!file) return RefusedResult(refused);
  return {WriteDiagramDot(BuildStateDiagram(file->Machine.Program)), "", kExitOk};
}

}  // namespace emu
