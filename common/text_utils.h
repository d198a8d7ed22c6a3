// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text utilities and file-name rules shared by both emulators.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace emu {

// S followed by spaces up to width N; never cut.
std::string PadRight(const std::string& s, int n);

// Mode 0 removes every space; mode 1 trims and collapses inner runs to one
// space; mode 2 collapses every run (leading and trailing ones included) to one.
void SqueezeSpaces(std::string& s, int mode);

// The refusal of a typed text that holds a character the files cannot hold
// (kForeignSymbol): "<prefix>символ '<it>' нельзя использовать <where>", naming
// the first such character; nothing when there is none. Windows-1251.
std::optional<std::string> RefuseForeignSymbol(const std::string& text, const std::string& prefix,
                                               const std::string& where);

// The refusal of the notes as typed (UTF-8, their lines joined by line
// breaks) when they hold a character the files cannot hold, in UTF-8 naming
// the first such character as typed.
std::optional<std::string> RefuseForeignInNotes(const std::string& utf8Notes);

// True when the file-name part (after the last "/" or "\") begins with three
// digits and an underscore: a reference example.
bool IsReferenceExample(const std::string& path);

// The comment memo's lines in, normalised lines out (the memo's new content);
// fills CommentLines with at most nine lines and the terminator.
void CommitComments(std::vector<std::string>& memoLines, TCommentLines& comments);

// The memo's lines restored from CommentLines (the caller makes it read-only).
std::vector<std::string> RestoreComments(const TCommentLines& comments);

// Number of comment lines before the terminator (at most 9).
int CommentLineCount(const TCommentLines& comments);

// The comment memo's lines right after a program file was read: every note
// line of the file, one beginning with two spaces too, up to the terminator.
std::vector<std::string> LoadedNoteLines(const TCommentLines& comments);

// Vertical placement of the program editors' buttons, grid box and help pane.
struct TEditorPanes {
  int ButtonTop = 0;
  int ScrollBoxHeight = 0;
  int HelpTop = 0;
  int HelpHeight = 0;
};
TEditorPanes LayoutEditorPanes(int windowHeight, bool helpShown);

}  // namespace emu
