// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two emulators' menu tables.
#include "common/menus.h"

namespace emu {

namespace {

using enum TCommand;
using T = TCommonText;

// Share is PageOnly, so the desktop window leaves it out; no item in this menu follows a
// separator.
constexpr TMenuItem kTuringFile[] = {
    {New, T::MenuNew},     {Open, T::MenuOpen},         {Save, T::MenuSave},
    {SaveAs, T::MenuSaveAs}, {Report, T::MenuReport}, {Share, T::MenuShareLink, false, true},
    {Exit, T::MenuExit},
};
constexpr TMenuItem kTuringEdit[] = {
    {Alphabet, T::MenuAlphabet}, {Word, T::MenuWord}, {Program, T::MenuProgram},
    {Notes, T::MenuNotes},       {RemoveEmptyRows, T::MenuRemoveEmptyRows},
};
// Diagram is the only Run item with AfterSeparator set.
constexpr TMenuItem kTuringRun[] = {
    {Run, T::MenuRunProgram},           {Step, T::MenuStep}, {StepBack, T::MenuStepBack}, {Stop, T::MenuStop},
    {RestoreWord, T::MenuRestoreWord}, {Diagram, T::MenuDiagram, true},
};
constexpr TMenuItem kTuringTesting[] = {
    {ChooseTask, T::MenuChooseTask}, {Test, T::MenuTest}, {BackToProgram, T::MenuBackToProgram}};

// The same commands as the Turing File menu, but Open and Exit take their Markov captions.
constexpr TMenuItem kMarkovFile[] = {
    {New, T::MenuNew},       {Open, T::MarkovMenuOpen}, {Save, T::MenuSave},
    {SaveAs, T::MenuSaveAs}, {Report, T::MenuReport},   {Share, T::MenuShareLink, false, true},
    {Exit, T::MarkovMenuExit},
};
// The Markov Edit menu has no alphabet and no empty-row removal.
constexpr TMenuItem kMarkovEdit[] = {{Word, T::MenuWord}, {Program, T::MenuProgram}, {Notes, T::MenuNotes}};
// Sequence stands where Turing has Diagram, with no separator, and Stop takes its own Markov
// caption.
constexpr TMenuItem kMarkovRun[] = {
    {Run, T::MenuRunProgram},   {Step, T::MenuStep},
    {StepBack, T::MenuStepBack}, {Stop, T::MarkovMenuStop},
    {Sequence, T::MenuShowSequence}, {RestoreWord, T::MenuRestoreWord},
};
constexpr TMenuItem kMarkovTesting[] = {
    {ChooseTask, T::MarkovMenuChooseTask}, {Test, T::MenuTest}, {BackToProgram, T::MarkovMenuBackToProgram}};

// The bar in display order; Help and Language have no items, so their Command makes each of them a
// command on the bar itself.
constexpr TMenu kTuring[] = {
    {T::MenuFile, kTuringFile, {}},       {T::MenuEdit, kTuringEdit, {}}, {T::MenuRun, kTuringRun, {}},
    {T::MenuTesting, kTuringTesting, {}}, {T::MenuHelp, {}, Help}, {T::MenuLanguage, {}, Language},
};
constexpr TMenu kMarkov[] = {
    {T::MenuFile, kMarkovFile, {}},       {T::MenuEdit, kMarkovEdit, {}}, {T::MenuRun, kMarkovRun, {}},
    {T::MenuTesting, kMarkovTesting, {}}, {T::MenuHelp, {}, Help}, {T::MenuLanguage, {}, Language},
};

}  // namespace

// Both spans point at constexpr arrays with static storage, so they stay valid for the program's
// life.
std::span<const TMenu> TuringMenus() { return kTuring; }
std::span<const TMenu> MarkovMenus() { return kMarkov; }

}  // namespace emu
