// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alphabet and initial-word checks and what an accepted input changes.
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "tests/turing/machine_builder.h"
#include "turing/inputs.h"

namespace emu {
namespace {

// Each row gives the typed text, the text after CheckAlphabetText strips its spaces, and the
// expected message, where nullopt means accepted. The cleaned column shows spaces are removed even
// when a check fails.
TEST(CheckAlphabetText, MessagesOfTheFirstFailingCheck) {
  const std::string latin = Win("Ошибка: допустимы только заглавные и строчные буквы латинского алфавита от A до H, цифры и специальные символы (звездочка, решетка, запятая и т.д.)");
  struct Row {
    std::string typed;
    std::string cleaned;
    std::optional<std::string> message;
  };
  const std::vector<Row> rows = {
      {"a b c", "abc", std::nullopt},
      {"ABCDEFGH", "ABCDEFGH", std::nullopt},
      {"!\"#$", "!\"#$", std::nullopt},
      {"  ", "", Win("Ошибка: пустое множество символов.")},
      {"abcdefgh1", "abcdefgh1", Win("Ошибка: допустимo не более ") + "8" + Win(" символов.")},
      {"aIb", "aIb", latin},
      {"^", "^", latin},
      {"a\\", "a\\", latin},
      {"aab", "aab", Win("Ошибка: повтор символа ") + "a"},
      {"xa1a1", "xa1a1", latin},  // the Latin-letter check comes before the repeat check
      {"ab1b1", "ab1b1", Win("Ошибка: повтор символа ") + "b"},
  };
  for (const Row& row : rows) {
    std::string text = row.typed;
    EXPECT_EQ(CheckAlphabetText(text), row.message) << row.typed;
    EXPECT_EQ(text, row.cleaned) << row.typed;
  }
}

// The alphabet holds ^, a and b. Typed words lose their spaces before they are checked, and an
// empty word is accepted.
TEST(CheckWordText, MessagesOfTheFirstFailingCheck) {
  TTuringProgram program;
  program.Alphabet = "^ab";
  program.SymbolCount = 3;
  struct Row {
    std::string typed;
    std::string cleaned;
    std::optional<std::string> message;
  };
  const std::vector<Row> rows = {
      {"a b a", "aba", std::nullopt},
      {"", "", std::nullopt},
      {std::string(30, 'a'), std::string(30, 'a'), std::nullopt},
      {std::string(31, 'a'), std::string(31, 'a'),
       Win("Ошибка: допустимo не более ") + "30" + Win(" символов.")},
      {"abcd", "abcd", Win("Ошибка: символа '") + "c'" + Win(" нет в алфавите.")},
      {"a^", "a^", Win("Ошибка: символа '") + "^'" + Win(" нет в алфавите.")},
  };
  for (const Row& row : rows) {
    std::string word = row.typed;
    EXPECT_EQ(CheckWordText(program, word), row.message) << row.typed;
    EXPECT_EQ(word, row.cleaned) << row.typed;
  }
}

TEST(ApplyAlphabet, KeepsTheTableButClearsWordAndTape) {
  auto machine = test::MakeMachine("^ab", {{1, 'a', "bR"}, {2, 'b', "aL!"}}, "abba");
  // The blank ^ is put in front of the typed symbols and entries for remaining symbols are kept,
  // while the word and tape are cleared and the head returns to 120.
  ApplyAlphabet(machine, "ab");
  EXPECT_EQ(machine.Program.Alphabet, "^ab");
  EXPECT_EQ(FormatCell(machine.Program, 1, 2), "bRq1");
  EXPECT_EQ(FormatCell(machine.Program, 2, 3), "aL!");
  EXPECT_EQ(machine.Tape.InitialWord, "");
  EXPECT_EQ(SqueezeTape(machine.Tape), "");
  EXPECT_EQ(machine.Tape.HeadPos, 120);

  // Dropping a leaves ^, b and 1. The entry under b is emptied because it writes a, and the new
  // column for 1 starts empty.
  ApplyAlphabet(machine, "b1");
  EXPECT_EQ(machine.Program.SymbolCount, 3);
  EXPECT_EQ(FormatCell(machine.Program, 2, 2), "") << "writes a, which is gone";
  EXPECT_TRUE(machine.Program.Cell(1, 3).IsEmpty());
}

TEST(ApplyWord, StoresAndPlacesTheWord) {
  auto machine = test::MakeMachine("^ab", {});
  ApplyWord(machine, "aba");
  EXPECT_EQ(machine.Tape.InitialWord, "aba");
  // aba sits at string indices 117 to 119, and the head, at position 118, is on its first letter.
  EXPECT_EQ(machine.Tape.Cells.substr(117, 3), "aba");
  EXPECT_EQ(machine.Tape.HeadPos, 118);
}

}  // namespace
}  // namespace emu
