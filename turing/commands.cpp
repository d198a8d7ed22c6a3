// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing emulator's mode table. Help stays on in every mode. The tool
// buttons stay up in the testing modes, where they act only through the
// menus, which are off there.
#include "turing/commands.h"

namespace emu {

const TModeTable& TuringModes() {
  using enum WindowMode;
  using enum TSwitch;
  static const TModeTable table{
      {Idle, {FileMenu, EditMenu, RunMenu, TestingMenu, Help, RestoreWord, WordButton, ProgramButton, RunButton,
              StepButton, RestoreButton}},
      {Executing, {RunMenu, TestingMenu, Help, StepBack, Stop, RunButton, StepButton, RestoreButton}},
      {Input, {TestingMenu, Help, RestoreWord}},
      {TaskList, {Help, RestoreWord, WordButton, ProgramButton, RunButton, StepButton, RestoreButton}},
      {TestRun, {Help, RestoreWord, WordButton, ProgramButton, RunButton, StepButton, RestoreButton}},
      {Results, {TestingMenu, Help, RestoreWord, BackToProgram, WordButton, ProgramButton, RunButton, StepButton,
                 RestoreButton}},
  };
  return table;
}

}  // namespace emu
