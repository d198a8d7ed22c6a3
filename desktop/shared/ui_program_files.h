// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file commands both emulator windows share: the save question, new, open,
// save, save as, exit, the state file read at the first activation, and the
// text report with the overwrite/append window. A window describes its files
// (extension, filter, state file, caption, texts) and lends the component its
// model through a few callbacks; the dialogs, name rules, messages and atomic
// writing live here once.
#pragma once

#include <functional>
#include <string>

#include "common/flow_switches.h"
#include "common/program_files.h"
#include "common/texts.h"

class QWidget;

namespace emu {

// What tells one emulator's program files from the other's. Texts are UTF-8,
// each taken from the core's tables when it is shown.
struct TProgramFileSetup {
  std::string Extension;                            // ".trn"
  std::function<std::string()> Filter;              // "Файлы TRN|*.trn"
  std::string SessionFile;                          // "turing.res"
  std::function<std::string()> WriteFailedPrefix;  // "Неверное имя файла " (the path and "." follow)
  // The window's switches (kTuringFlows or kMarkovFlows); the file commands
  // read SessionLineEnd, OpenAttempts and OpenReads.
  TFlowSwitches Flows{};
};

// How a read of a program file ended.
enum class TProgramRead { Read, CannotOpen, Damaged };
// A reader's failure as the file commands tell it.
inline TProgramRead ReadFailure(TFileReadError error) {
  return error == TFileReadError::CannotOpen ? TProgramRead::CannotOpen : TProgramRead::Damaged;
}

// The window's side. Every callback must be set.
struct TProgramFileHooks {
  // Reads the file at path (UTF-8) whole and, only when it is sound, puts it
  // in the window as a fresh program named path (ProgramFileName, notes shown,
  // Modified clear). Otherwise the window's program stays untouched.
  std::function<TProgramRead(const std::string& path)> Read;
  std::function<std::string()> BuildFile;    // the program file's bytes
  std::function<std::string()> BuildReport;  // the text report's bytes
  std::function<bool()> IsEmpty;             // an empty program is never saved nor asked about
  std::function<bool&()> Modified;
  std::function<void()> AfterSave;           // redraw after a successful write
  std::function<bool()> IsInputOpen;         // an in-place input with its "Ввод" button is open
  std::function<void()> CancelInput;         // as its "Отказ" does
  // The window's title for the program's path (empty for a program without
  // file): "Машины Тьюринга", and " - " and the path.
  std::function<void(const std::string& path)> ShowCaption;
};

class ProgramFileCommands {
 public:
  // The dialogs start in the directory that is current now, when the window is made.
  ProgramFileCommands(QWidget& window, TProgramFileSetup setup, TProgramFileHooks hooks);

  // The save question guarding unsaved changes, asked only for a changed,
  // non-empty program; true lets the command go on. Yes saves first (naming the
  // program when it has no name) and never writes over a reference example.
  bool AskToSave(const std::string& utf8Question = Utf8Text(TCommonText::NotSavedQuestion));

  // "Новая программа": the save question, then the caption of a program without
  // file. True when the window goes on to make the new program.
  bool StartNew();

  // "Прочитать": the open dialog and its name check, then the read. On success
  // the new program is in the window; on any failure (also a cancelled dialog)
  // ProgramFileName is what it was. The save question is the caller's.
  bool Open();

  // "Записать": nothing for an empty program; a reference example is refused;
  // a program without a name is named first.
  void Save();
  // "Записать как": nothing for an empty program.
  void SaveAs();

  // "Записать в текстовый файл": the report dialog, the ".txt" check and, for an
  // existing file, the overwrite/append window.
  void SaveReport();

  // "Конец" up to ending the application: true when the window may end it.
  // Cancel keeps the window (and cancels an open input); Yes cancels an open
  // input and saves first.
  bool ConfirmExit();

  // The first activation: the program named in the state file, read silently.
  // A state file naming a file that cannot be read is deleted.
  void ReadStateFile();

  const std::string& InitialDir() const { return initialDir_; }

 private:
  bool Load(std::string name, bool byUser);
  TProgramRead ReadWithAttempts(const std::string& name);
  bool Write();
  bool ChooseOpenName();
  bool ChooseSaveName();
  bool SaveForQuestion();
  bool RefuseSavingReference(const std::string& name);
  void SetCaption(const std::string& programFileName);
  void WriteSession(const std::string& programFileName);

  QWidget& window_;
  TProgramFileSetup setup_;
  TProgramFileHooks hooks_;
  std::string initialDir_;
};

}  // namespace emu
