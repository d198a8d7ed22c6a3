// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of the alphabet and initial-word inputs, shared by the window's
// inputs and the program-file reader, and what an accepted input changes.
#pragma once

#include <optional>
#include <string>

#include "turing/model.h"

namespace emu {

// Removes every space from text (in place), then checks it as the user's
// symbols of an alphabet (without the blank). Returns the message of the first
// failing check (Windows-1251), or nothing when the text is a valid alphabet.
std::optional<std::string> CheckAlphabetText(std::string& text);

// Removes every space from word (in place), then checks it against the
// program's alphabet: at most 30 symbols, each one of the user's symbols.
std::optional<std::string> CheckWordText(const TTuringProgram& program, std::string& word);

// An accepted alphabet (the user's symbols, already checked): the table follows
// its symbols, the initial word and the tape are cleared.
void ApplyAlphabet(TTuringMachine& machine, const std::string& symbols);

// An accepted initial word (already checked): stored and placed on the tape.
void ApplyWord(TTuringMachine& machine, const std::string& word);

}  // namespace emu
