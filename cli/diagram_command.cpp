// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's diagram command: the state diagram of a Turing program as DOT
// text, or rendered by Graphviz as SVG, PNG or PDF.
#include <algorithm>
#include <cctype>

#include "analysis/diagram.h"
#include "cli/commands.h"
#include "cli/programs.h"
#include "common/program_files.h"

namespace emu::cli {

namespace {

// "svg" for "slides/q.SVG"; nothing when the extension names no format.
std::optional<std::string> FormatOfExtension(const std::string& path) {
  // The last slash or backslash marks where the file name starts, so a dot in a folder's name, as
  // in "a.b/q", is never taken for the extension.
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  // With no dot, or a dot only before the last separator, the name has no extension, so it names
  // no format.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  // The extension is lowercased through unsigned char, so ".SVG" and ".Svg" both give "svg" and
  // bytes above 127 never reach tolower as negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // ".gv" is another extension for DOT text, so it gives "dot" rather than nothing.
  if (extension == "gv") return "dot";
  for (const char* format : {"dot", "svg", "png", "pdf"})
    if (extension == format) return extension;
  return std::nullopt;
}

}  // namespace

int DiagramCommand(const TDiagramOptions& options, std::ostream& out, std::ostream& err) {
  // The kind is checked before anything is loaded, and err is handed to the check; an unknown kind
  // ends the command with the error status and nothing written here.
  const TFileKind kind = CheckProgramKind(options.Program, err);
  if (kind == TFileKind::Unknown) return kExitError;
  if (kind == TFileKind::Markov) {
    err << options.Program << ": a Markov program has no states, so it has no state diagram\n";
    return kExitError;
  }
  const auto loaded = LoadTuringProgram(options.Program, err);
  if (!loaded) return kExitError;
  // This is refused before the diagram is built or rendered, so the program file is never replaced
  // by its own diagram.
  if (options.Output && SameExistingFile(*options.Output, options.Program)) {
    err << *options.Output << ": the diagram would be written over its program\n";
    return kExitError;
  }
  // The format comes from --format, else the output's extension, else DOT: "-o q.PNG" alone gives
  // "png", "-o q.txt" gives "dot", and no -o at all gives "dot".
  std::string format = "dot";
  if (options.Format)
    format = *options.Format;
  else if (options.Output)
    format = FormatOfExtension(*options.Output).value_or("dot");

  // The DOT text is always built; every other format is that same text rendered by Graphviz, and a
  // failed render writes nothing.
  const std::string dot = WriteDiagramDot(BuildStateDiagram(loaded->Machine.Program));
  std::string bytes = dot;
  if (format != "dot") {
    std::string error;
    const auto rendered = RenderDotGraph(dot, format, error);
    if (!rendered) {
      err << options.Program << ": Graphviz cannot draw the diagram as " << format << ": " << error << "\n";
      return kExitError;
    }
    bytes = *rendered;
  }
  if (!options.Output) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // A failed write or flush leaves the stream's state bad, and that state is the status, since
    // the bytes are the command's whole answer.
    return out ? kExitOk : kExitError;
  }
  // The output file is replaced through WriteFileAtomically; a failure is reported with the
  // output's name.
  if (!WriteFileAtomically(*options.Output, bytes)) {
    err << *options.Output << ": cannot write the diagram\n";
    return kExitError;
  }
  return kExitOk;
}

}  // namespace emu::cli
