// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's texts, menus and mode tables for the page: every text by its
// table and name (in the language language_bindings.cpp chose), each
// emulator's menus, and the commands and tool buttons each mode of an emulator
// enables.
#include <emscripten/bind.h>

#include <string>

#include "common/commands.h"
#include "common/menus.h"
#include "common/texts.h"
#include "markov/commands.h"
#include "markov/texts.h"
#include "turing/commands.h"
#include "turing/texts.h"

namespace emu::web {

namespace {

using emscripten::val;

val TableOf(std::span<const TNamedText> table) {
  val texts = val::object();
  for (const TNamedText& text : table) texts.set(text.Name, std::string(text.Utf8));
  return texts;
}

// { common: {Name: text}, turing: {…}, markov: {…} }
val TextsJs() {
  val texts = val::object();
  texts.set("common", TableOf(CommonTexts()));
  texts.set("turing", TableOf(TuringTexts()));
  texts.set("markov", TableOf(MarkovTexts()));
  return texts;
}

// The emulator's ("turing" or "markov") menus: [{title, items: [[command,
// caption], …]}, …] with the page's names of the commands. A command on the
// bar itself (help) is a menu of that one item, captioned as its title.
val MenusJs(const std::string& emulator) {
  val menus = val::array();
  for (const TMenu& menu : emulator == "markov" ? MarkovMenus() : TuringMenus()) {
    val items = val::array();
    auto add = [&](TCommand command, TCommonText caption) {
      val item = val::array();
      item.call<void>("push", std::string(CommandName(command)));
      item.call<void>("push", std::string(Utf8Text(caption)));
      items.call<void>("push", item);
    };
    if (menu.Command) add(*menu.Command, menu.Title);
    for (const TMenuItem& item : menu.Items) add(item.Command, item.Caption);
    val entry = val::object();
    entry.set("title", std::string(Utf8Text(menu.Title)));
    entry.set("items", items);
    menus.call<void>("push", entry);
  }
  return menus;
}

// The page's names of the commands mode ("idle", "exec", "input", "results")
// enables in the emulator ("turing" or "markov"); none for an unknown mode.
val EnabledCommandsJs(const std::string& emulator, const std::string& modeName) {
  val names = val::array();
  WindowMode mode;
  if (!ModeOfName(modeName, mode)) return names;
  const TModeTable& table = emulator == "markov" ? MarkovModes() : TuringModes();
  for (int i = 0; i < kCommandCount; ++i) {
    const auto command = static_cast<TCommand>(i);
    if (table.IsEnabled(mode, command)) names.call<void>("push", std::string(CommandName(command)));
  }
  return names;
}

// Whether the command of this page name puts a results row's hint away.
bool EndsRowHintJs(const std::string& name) {
  TCommand command;
  return CommandOfName(name, command) && EndsRowHint(command);
}

// Whether mode turns tool button 1..5 (word, program, run, step, restore) on.
bool ToolButtonOnJs(const std::string& emulator, const std::string& modeName, int button) {
  WindowMode mode;
  if (!ModeOfName(modeName, mode) || button < 1 || button > 5) return false;
  const TModeTable& table = emulator == "markov" ? MarkovModes() : TuringModes();
  return table.IsOn(mode, static_cast<TSwitch>(static_cast<int>(TSwitch::WordButton) + button - 1));
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_texts) {
  using namespace emu::web;
  emscripten::function("texts", &TextsJs);
  emscripten::function("menus", &MenusJs);
  emscripten::function("enabledCommands", &EnabledCommandsJs);
  emscripten::function("toolButtonOn", &ToolButtonOnJs);
  emscripten::function("endsRowHint", &EndsRowHintJs);
}
