// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the catalogue template of every text the program shows
// (translations/turing-markov.pot is its output).
#include <iostream>

#include "analysis/text_tables.h"

int main() {
  std::cout << emu::CatalogueTemplate();
  return 0;
}
