// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's diagram command: the program read, its diagram laid out and
// drawn in the format asked for.
#include "analysis/diagram_command.h"

#include <algorithm>
#include <cctype>

#include "analysis/diagram.h"

namespace emu {

namespace {

// "svg" for "slides/q.SVG"; nothing when the extension names no format.
std::optional<std::string> FormatOfExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "gv") return "dot";
  for (const char* format : {"dot", "svg", "png", "pdf"})
    if (extension == format) return extension;
  return std::nullopt;
}

}  // namespace

TCheckerResult DiagramCommand(const TNamedBytes& program, const TDiagramOptions& options) {
  TCheckerResult dot = DiagramDotCommand(program);
  if (dot.Status != kExitOk) return dot;
  if (options.Output && options.OutputIsProgram)
    return RefusedResult({TRefusal::Other, *options.Output + ": the diagram would be written over its program"});
  std::string format = "dot";
  if (options.Format)
    format = *options.Format;
  else if (options.Output)
    format = FormatOfExtension(*options.Output).value_or("dot");

  if (format == "dot") return dot;
  std::string error;
  const auto rendered = RenderDotGraph(dot.Out, format, error);
  if (!rendered)
    return RefusedResult(
        {TRefusal::Other, program.Name + ": Graphviz cannot draw the diagram as " + format + ": " + error});
  return {*rendered, "", kExitOk};
}

}  // namespace emu
