// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text utilities and file-name rules shared by both emulators.
#include "common/text_utils.h"

#include "common/texts.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"

namespace emu {

namespace {

// Same value as MaxCommentLines. Together with the terminator slot, it keeps every index within
// the 11 entries of TCommentLines.
constexpr int kMaxCommentLines = 9;

// An empty line counts as blank, like a line of spaces only.
bool IsBlankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The comment ends at the first entry that begins with two spaces: the
// terminator, since no stored comment line begins that way.
bool EndsComment(const std::string& line) { return line.size() >= 2 && line[0] == ' ' && line[1] == ' '; }

}  // namespace

std::string PadRight(const std::string& s, int n) {
  // When n is not greater than the length, s comes back unchanged: "ab" with n 5 gives "ab   ",
  // and with n -1 gives "ab".
  if (static_cast<int>(s.size()) >= n) return s;
  return s + std::string(n - s.size(), ' ');
}

std::optional<std::string> RefuseForeignSymbol(const std::string& text, const std::string& prefix,
                                               const std::string& where) {
  if (text.find(kForeignSymbol) == std::string::npos) return std::nullopt;
  // The message names kForeignSymbol itself. RefuseForeignInNotes turns it back into the character
  // that was typed.
  return prefix + FillName(Text(TCommonText::ForeignSymbol), std::string(1, kForeignSymbol)) + where;
}

std::optional<std::string> RefuseForeignInNotes(const std::string& utf8Notes) {
  const TTypedText typed = ReadTypedText(utf8Notes);
  const auto refusal =
      RefuseForeignSymbol(typed.Bytes, Text(TCommonText::ErrorPrefix), Text(TCommonText::ForeignInNotes));
  if (!refusal) return std::nullopt;
  // The same typed record that produced Bytes converts the refusal, so the marker in the message
  // becomes the typed character.
  return TypedTextToUtf8(*refusal, typed);
}

void SqueezeSpaces(std::string& s, int mode) {
  if (s.empty()) return;
  std::string result;
  result.reserve(s.size());
  if (mode == 0) {
    for (char c : s)
      if (c != ' ') result += c;
    s = std::move(result);
    return;
  }
  // Mode 1 starts as if after a space, so leading spaces are dropped; mode 2 keeps one. "  a  b  "
  // gives "a b" in mode 1, " a b " in mode 2 and "ab" in mode 0.
  bool previousWasSpace = mode == 1;
  for (char c : s) {
    if (c != ' ') {
      result += c;
      previousWasSpace = false;
    } else if (!previousWasSpace) {
      result += c;
      previousWasSpace = true;
    }
  }
  // Only mode 1 drops the single trailing space left by the collapse.
  if (mode == 1 && !result.empty() && result.back() == ' ') result.pop_back();
  s = std::move(result);
}

bool IsReferenceExample(const std::string& path) {
  // The name is what follows the last "/" or "\": names written on Windows (in
  // a state file, say) separate their directories with "\".
  const std::size_t sep = path.find_last_of("/\\");
  const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
  // At least four characters must follow the separator. "C:\x\001_a.trn" is a reference example,
  // while "01_a" is not.
  if (path.size() < start + 4) return false;
  return IsDigit(path[start]) && IsDigit(path[start + 1]) && IsDigit(path[start + 2]) && path[start + 3] == '_';
}

void CommitComments(std::vector<std::string>& memoLines, TCommentLines& comments) {
  if (memoLines.empty()) {
    // Entries past the terminator keep their old texts. Every reader stops at the terminator, so
    // they are never seen.
    comments[1] = kCommentTerminator;
    return;
  }
  std::vector<std::string> kept;
  for (const auto& line : memoLines)
    if (!IsBlankLine(line) && static_cast<int>(kept.size()) < kMaxCommentLines) kept.push_back(line);
  int k = 0;
  for (const auto& line : kept) comments[++k] = line;
  comments[k + 1] = kCommentTerminator;

  memoLines.clear();
  for (int i = 1; comments[i] != kCommentTerminator; ++i) {
    // Mode 2 leaves at most one leading space, so a committed line never begins with two spaces
    // and RestoreComments reads all of them back.
    SqueezeSpaces(comments[i], 2);
    memoLines.push_back(comments[i]);
  }
}

std::vector<std::string> RestoreComments(const TCommentLines& comments) {
  std::vector<std::string> lines;
  for (int i = 1; i <= kMaxCommentLines; ++i) {
    // Stops at any line beginning with two spaces, unlike LoadedNoteLines, which stops only at the
    // exact terminator. A loaded note "  x" therefore ends this list but appears in that one.
    if (EndsComment(comments[i])) break;
    lines.push_back(comments[i]);
  }
  return lines;
}

int CommentLineCount(const TCommentLines& comments) {
  int count = 0;
  while (count < kMaxCommentLines && !EndsComment(comments[count + 1])) ++count;
  return count;
}

std::vector<std::string> LoadedNoteLines(const TCommentLines& comments) {
  std::vector<std::string> lines;
  for (int i = 1; i <= kMaxCommentLines && comments[i] != kCommentTerminator; ++i) lines.push_back(comments[i]);
  return lines;
}

TEditorPanes LayoutEditorPanes(int windowHeight, bool helpShown) {
  const int h = windowHeight;
  const double b = helpShown ? 1.0 : 0.0;
  TEditorPanes panes;
  // Showing help moves the buttons and help up by 0.38 of the height. With h 1000 and help shown,
  // the grid box is 470, the help pane starts at 620 and is 360 high; with help hidden, the grid
  // box is 850 and the help pane starts at 1000, the window's bottom edge.
  panes.ButtonTop = h - Div(h, 22) - Round(0.38 * b * h);
  panes.ScrollBoxHeight = Round((0.85 - 0.38 * b) * h);
  panes.HelpTop = Round((1 - 0.38 * b) * h);
  panes.HelpHeight = Round(0.36 * h);
  return panes;
}

}  // namespace emu
