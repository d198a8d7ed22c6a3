// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov program file: writing and reading.
#include "markov/program_file.h"

#include <algorithm>
#include <vector>

#include "common/text_utils.h"

namespace emu {

namespace {

const std::string kSeparator = "  ";
constexpr std::size_t kRestLength = 100;  // what follows the marker is read up to this length

std::string Field(const std::string& text) { return text.substr(0, RuleFieldCapacity); }

// A rule line into slot n: the left part runs up to whichever of " -->" and
// " |-> " comes first (a left part has no spaces, so the earlier one is the
// rule's own marker, and a comment may hold either; " |->" also ends a line
// whose trailing blanks an editor stripped); the marker is the five
// characters from there, fewer at the end of the line; of the rest, the right part runs
// up to its first space and the comment follows that space. A last line
// without its line end reads as it stands: editors that drop the final line
// break write such files, and a rule line has no fixed length to tell a cut.
bool ReadRuleLine(const std::string& line, int n, TMarkovProgram& program) {
  std::size_t terminal = line.find(" |-> ");
  if (terminal == std::string::npos && line.size() >= 4 && line.compare(line.size() - 4, 4, " |->") == 0)
    terminal = line.size() - 4;
  const std::size_t p = std::min(line.find(" -->"), terminal);
  if (p == std::string::npos) return false;
  const std::string rest = line.substr(std::min(p + 5, line.size()), kRestLength);
  const std::size_t q = rest.find(' ');
  const std::string rightPart = rest.substr(0, q);
  const std::string comment = q == std::string::npos ? std::string() : rest.substr(q + 1);
  // Each field is cut to its first 40 characters before its spaces go.
  StoreRule(program, n, Field(line.substr(0, p)), line.substr(p, 5), Field(rightPart), Field(comment));
  return true;
}

}  // namespace

std::string BuildMarkovFile(const TMarkovProgram& program, const TCommentLines& comments) {
  std::string out = program.InitialWord + kFileLineEnd;
  for (int slot = 1; slot <= MaxRules; ++slot) {
    const TMarkovRule& rule = program.Rule(slot);
    if (IsEmptySlot(rule)) continue;
    out += OnOneLine(rule.LeftPart + rule.RuleType + rule.RightPart + " " + rule.Comment) + kFileLineEnd;
  }
  out += kSeparator + kFileLineEnd;
  return out + BuildNoteLines(comments);
}

std::optional<TLoadedMarkovProgram> ParseMarkovFile(const std::string& bytes) {
  const std::vector<std::string> lines = SplitFileLines(bytes);
  if (lines.empty() || lines[0].size() > static_cast<std::size_t>(MaxInitialWordLength)) return std::nullopt;
  TLoadedMarkovProgram loaded;
  TMarkovProgram& program = loaded.Program;
  program.InitialWord = lines[0];
  SqueezeSpaces(program.InitialWord, 0);

  std::size_t i = 1;
  int rules = 0;
  bool separator = false;
  for (; i < lines.size(); ++i) {
    if (lines[i].compare(0, 2, kSeparator) == 0) {
      separator = true;
      ++i;
      break;
    }
    if (++rules > MaxRules || !ReadRuleLine(lines[i], rules, program)) return std::nullopt;
  }

  if (!separator) {
    loaded.CommentLines[1] = kCommentTerminator;
  } else if (!ReadNoteLines(lines, i, loaded.CommentLines)) {
    return std::nullopt;
  }
  return loaded;
}

std::optional<TLoadedMarkovProgram> ReadMarkovFile(const std::string& path, TFileReadError* error) {
  return ReadProgramFile(path, ParseMarkovFile, error);
}

void ApplyMarkovProgram(TMarkovAlgorithm& algorithm, TRunStatus& status, TCommentLines& comments,
                        std::string& programFileName, const TLoadedMarkovProgram& loaded,
                        const std::string& path) {
  ResetProgram(algorithm, status, comments, programFileName);
  programFileName = path;
  algorithm.Program = loaded.Program;
  algorithm.Run.CurrentWord = loaded.Program.InitialWord;
  comments = loaded.CommentLines;
}

}  // namespace emu
