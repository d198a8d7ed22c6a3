// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mode tables' lookups and the commands' names.
#include "common/commands.h"

#include <optional>

namespace emu {

namespace {

// One row per command: the name the page uses, the menu switch it hangs under, and an optional
// switch of its own. IsEnabled needs every switch named here to be on.
struct TCommandRow {
  TCommand Command;
  std::string_view Name;
  TSwitch Menu;
  std::optional<TSwitch> Own;  // the switch of a command a mode turns on by itself
};

// The rows must stand in TCommand's order, because RowOf indexes this array by the enum's value.
// The asserts below check both the count and the order at compile time.
constexpr TCommandRow kCommands[] = {
    {TCommand::New, "new", TSwitch::FileMenu, {}},
    {TCommand::Open, "open", TSwitch::FileMenu, {}},
    {TCommand::Save, "save", TSwitch::FileMenu, {}},
    {TCommand::SaveAs, "saveAs", TSwitch::FileMenu, {}},
    {TCommand::Report, "report", TSwitch::FileMenu, {}},
    {TCommand::Exit, "exit", TSwitch::FileMenu, {}},
    {TCommand::Word, "word", TSwitch::EditMenu, {}},
    {TCommand::Alphabet, "alphabet", TSwitch::EditMenu, {}},
    {TCommand::Program, "program", TSwitch::EditMenu, {}},
    {TCommand::Notes, "notes", TSwitch::EditMenu, {}},
    {TCommand::RemoveEmptyRows, "removeEmptyRows", TSwitch::EditMenu, {}},
    {TCommand::Run, "run", TSwitch::RunMenu, {}},
    {TCommand::Step, "step", TSwitch::RunMenu, {}},
    {TCommand::StepBack, "stepBack", TSwitch::RunMenu, TSwitch::StepBack},
    {TCommand::Stop, "stop", TSwitch::RunMenu, TSwitch::Stop},
    {TCommand::Sequence, "sequence", TSwitch::RunMenu, {}},
    {TCommand::RestoreWord, "restore", TSwitch::RunMenu, TSwitch::RestoreWord},
    {TCommand::Diagram, "diagram", TSwitch::RunMenu, {}},
    {TCommand::ChooseTask, "chooseTask", TSwitch::TestingMenu, {}},
    {TCommand::Test, "test", TSwitch::TestingMenu, {}},
    {TCommand::BackToProgram, "back", TSwitch::TestingMenu, TSwitch::BackToProgram},
    {TCommand::Help, "help", TSwitch::Help, {}},
    {TCommand::Share, "share", TSwitch::FileMenu, {}},
    {TCommand::Language, "language", TSwitch::Help, {}},
};
static_assert(std::size(kCommands) == kCommandCount);

// Row i must hold the command whose value is i. A row out of place fails the static_assert instead
// of making RowOf return another command's row.
constexpr bool InEnumOrder() {
  for (int i = 0; i < kCommandCount; ++i)
    if (static_cast<int>(kCommands[i].Command) != i) return false;
  return true;
}
static_assert(InEnumOrder(), "the commands' rows stand in their enum's order");

// A direct index with no search; the two asserts above make it correct.
const TCommandRow& RowOf(TCommand command) { return kCommands[static_cast<int>(command)]; }

}  // namespace

// Exit, the run menu's commands, BackToProgram, Help, Share and Language fall to the default and
// return false.
bool EndsRowHint(TCommand command) {
  switch (command) {
    case TCommand::New:
    case TCommand::Open:
    case TCommand::Save:
    case TCommand::SaveAs:
    case TCommand::Report:
    case TCommand::Word:
    case TCommand::Alphabet:
    case TCommand::Program:
    case TCommand::Notes:
    case TCommand::RemoveEmptyRows:
    case TCommand::ChooseTask:
    case TCommand::Test: return true;
    default: return false;
  }
}

std::string_view CommandName(TCommand command) { return RowOf(command).Name; }

// A linear scan of the rows. The names are all distinct, so at most one row matches, and command
// is left untouched when none does.
bool CommandOfName(std::string_view name, TCommand& command) {
  for (const TCommandRow& row : kCommands)
    if (row.Name == name) {
      command = row.Command;
      return true;
    }
  return false;
}

// Only four modes have a name the page knows. TaskList and TestRun return false like any unknown
// name.
bool ModeOfName(std::string_view name, WindowMode& mode) {
  constexpr std::pair<std::string_view, WindowMode> kNames[] = {
      {"idle", WindowMode::Idle}, {"exec", WindowMode::Executing}, {"input", WindowMode::Input},
      {"results", WindowMode::Results}};
  for (const auto& [text, value] : kNames)
    if (text == name) {
      mode = value;
      return true;
    }
  return false;
}

// on_ starts all-zero, so a mode missing from rows keeps every switch off. Naming a switch twice
// just sets the same bit again.
TModeTable::TModeTable(std::initializer_list<TRow> rows) {
  for (const auto& [mode, switches] : rows)
    for (TSwitch s : switches) on_[static_cast<int>(mode)].set(static_cast<int>(s));
}

// Only sets a bit; the table has no way to turn a switch off.
void TModeTable::TurnOn(WindowMode mode, TSwitch s) { on_[static_cast<int>(mode)].set(static_cast<int>(s)); }

bool TModeTable::IsOn(WindowMode mode, TSwitch s) const {
  return on_[static_cast<int>(mode)].test(static_cast<int>(s));
}

// For example, StepBack in Idle: RunMenu is on but StepBack is not, so it is off; in Executing
// both are on. Exit in Executing is off because FileMenu is.
bool TModeTable::IsEnabled(WindowMode mode, TCommand command) const {
  const TCommandRow& row = RowOf(command);
  return IsOn(mode, row.Menu) && (!row.Own || IsOn(mode, *row.Own));
}

// Help stays on in every other mode. The tool buttons stay up in the testing
// modes, where they act only through the menus, which are off there; the task
// list takes every menu away.
TModeTable EmulatorModeTable(bool helpWithTaskList) {
  using enum WindowMode;
  using enum TSwitch;
  // TaskList has no menu switch, so every command with a menu is off there. Only the Help command,
  // whose menu is the Help switch itself, can be turned on by the line below.
  TModeTable table{
      {Idle, {FileMenu, EditMenu, RunMenu, TestingMenu, Help, RestoreWord, WordButton, ProgramButton, RunButton,
              StepButton, RestoreButton}},
      {Executing, {RunMenu, TestingMenu, Help, StepBack, Stop, RunButton, StepButton, RestoreButton}},
      {Input, {TestingMenu, Help, RestoreWord}},
      {TaskList, {RestoreWord, WordButton, ProgramButton, RunButton, StepButton, RestoreButton}},
      {TestRun, {Help, RestoreWord, WordButton, ProgramButton, RunButton, StepButton, RestoreButton}},
      {Results, {TestingMenu, Help, RestoreWord, BackToProgram, WordButton, ProgramButton, RunButton, StepButton,
                 RestoreButton}},
  };
  // IsEnabled(TaskList, Help) is true only when this flag is set.
  if (helpWithTaskList) table.TurnOn(TaskList, Help);
  return table;
}

}  // namespace emu
