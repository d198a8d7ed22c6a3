// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator's mode table: the Turing one's, but help is off while
// the task list is up. The task list takes every menu away; the picture
// buttons, never shown, keep the state their commands would have.
#include "markov/commands.h"

namespace emu {

const TModeTable& MarkovModes() {
  using enum WindowMode;
  using enum TSwitch;
  static const TModeTable table{
      {Idle, {FileMenu, EditMenu, RunMenu, TestingMenu, Help, RestoreWord, WordButton, ProgramButton, RunButton,
              StepButton, RestoreButton}},
      {Executing, {RunMenu, TestingMenu, Help, StepBack, Stop, RunButton, StepButton, RestoreButton}},
      {Input, {TestingMenu, Help, RestoreWord}},
      {TaskList, {RestoreWord, WordButton, ProgramButton, RunButton, StepButton, RestoreButton}},
      {TestRun, {Help, RestoreWord, WordButton, ProgramButton, RunButton, StepButton, RestoreButton}},
      {Results, {TestingMenu, Help, RestoreWord, BackToProgram, WordButton, ProgramButton, RunButton, StepButton,
                 RestoreButton}},
  };
  return table;
}

}  // namespace emu
