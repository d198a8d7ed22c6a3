// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The emulators' mode tables as the page reads them: a menu item follows its
// menu, and a command switched by itself also its own switch.
#include <gtest/gtest.h>

#include "common/commands.h"
#include "markov/commands.h"
#include "turing/commands.h"

namespace emu {
namespace {

TEST(ModeTable, ItemsFollowTheirMenuAndTheirOwnSwitch) {
  using enum WindowMode;
  using enum TCommand;
  const struct {
    WindowMode Mode;
    TCommand Command;
    bool Enabled;
  } cases[] = {
      {Idle, Open, true},          {Idle, Run, true},          {Idle, StepBack, false},
      {Idle, Stop, false},         {Idle, RestoreWord, true},  {Idle, BackToProgram, false},
      {Executing, Open, false},    {Executing, Step, true},    {Executing, StepBack, true},
      {Executing, Stop, true},     {Executing, RestoreWord, false},
      // The input's own switch for restoring is on, but its menu is off.
      {Input, RestoreWord, false}, {Input, Test, true},        {Input, Help, true},
      {Input, Word, false},        {Results, BackToProgram, true}, {Results, ChooseTask, true},
      {Results, Run, false},       {TaskList, Test, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TuringModes().IsEnabled(c.Mode, c.Command), c.Enabled)
        << static_cast<int>(c.Mode) << " " << CommandName(c.Command);
    EXPECT_EQ(MarkovModes().IsEnabled(c.Mode, c.Command), c.Enabled)
        << static_cast<int>(c.Mode) << " " << CommandName(c.Command);
  }
}

TEST(ModeTable, TheEmulatorsDifferOnlyInHelpWithTheTaskList) {
  for (int m = 0; m < kModeCount; ++m)
    for (int s = 0; s < kSwitchCount; ++s) {
      const auto mode = static_cast<WindowMode>(m);
      const auto which = static_cast<TSwitch>(s);
      const bool differs = mode == WindowMode::TaskList && which == TSwitch::Help;
      EXPECT_EQ(TuringModes().IsOn(mode, which) != MarkovModes().IsOn(mode, which), differs) << m << " " << s;
    }
  EXPECT_TRUE(TuringModes().IsOn(WindowMode::TaskList, TSwitch::Help));
}

TEST(ModeTable, CommandAndModeNamesReadBack) {
  for (int i = 0; i < kCommandCount; ++i) {
    TCommand command{};
    ASSERT_TRUE(CommandOfName(CommandName(static_cast<TCommand>(i)), command)) << i;
    EXPECT_EQ(static_cast<int>(command), i);
  }
  TCommand command{};
  EXPECT_FALSE(CommandOfName("diagrams", command));
  WindowMode mode{};
  EXPECT_TRUE(ModeOfName("exec", mode));
  EXPECT_EQ(mode, WindowMode::Executing);
  EXPECT_FALSE(ModeOfName("tasks", mode));
}

}  // namespace
}  // namespace emu
