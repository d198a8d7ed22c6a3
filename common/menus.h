// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bars of the two emulators: each menu's title and its items, a
// command and its caption each, in the order the window and the page show them.
#pragma once

#include <optional>
#include <span>

#include "common/commands.h"
#include "common/texts.h"

namespace emu {

struct TMenuItem {
  TCommand Command;
  TCommonText Caption;
  bool AfterSeparator = false;
  bool PageOnly = false;  // the page shows it; the desktop window has no such item
};

// A menu of the bar. One without items is itself a command on the bar (help).
struct TMenu {
  TCommonText Title;
  std::span<const TMenuItem> Items;
  std::optional<TCommand> Command;
};

// The Turing window's menus hold its alphabet, empty-row removal and state
// diagram; the Markov window's its sequence display, and a few of their
// captions differ in look-alike letters.
std::span<const TMenu> TuringMenus();
std::span<const TMenu> MarkovMenus();

}  // namespace emu
