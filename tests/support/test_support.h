// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the test executables: scripted dialogs, a temporary working
// folder, a chosen display size, and modal forms answered without blocking.
#pragma once

#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/scripted_dialogs.h"

class QDialog;

namespace emu::test {

// Scripted dialogs that also note a text of the window at every message,
// such as the total of a finished run, which shows only while its message is up.
class WatchingDialogs : public ScriptedDialogs {
 public:
  TAnswer Message(const std::string& text, TMsgKind kind, TButtons buttons) override {
    if (Watch) Seen.push_back(Watch());
    return ScriptedDialogs::Message(text, kind, buttons);
  }
  std::function<QString()> Watch;
  std::vector<QString> Seen;
};

// Installs ScriptedDialogs as the program's dialogs for the life of the object.
class ScopedDialogs {
 public:
  ScopedDialogs();
  ~ScopedDialogs();
  ScriptedDialogs& operator*() { return dialogs_; }
  ScriptedDialogs* operator->() { return &dialogs_; }

 private:
  ScriptedDialogs dialogs_;
};

// A fresh temporary folder made the current directory; the old one comes back
// and the folder is removed at the end.
class ScopedWorkDir {
 public:
  ScopedWorkDir();
  ~ScopedWorkDir();
  const std::filesystem::path& Path() const { return dir_; }
  // Writes bytes as they are (Windows-1251 content, CR LF line ends as given).
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

// Windows opened while this lives see a primary display of the given size.
class ScopedScreen {
 public:
  ScopedScreen(int width, int height);
  ~ScopedScreen();
};

// Modal forms shown while this lives are handed to the hook (which should work
// them and close them) instead of blocking; application ends are recorded.
class ScopedModal {
 public:
  explicit ScopedModal(std::function<void(QDialog&)> hook = {});
  ~ScopedModal();
  void SetHook(std::function<void(QDialog&)> hook);
  int ShownCount() const { return shown_; }
  int EndCode() const { return endCode_; }  // -1 until the application was ended

 private:
  std::function<void(QDialog&)> hook_;
  int shown_ = 0;
  int endCode_ = -1;
};

// Windows-1251 bytes of a UTF-8 literal (fixtures and expectations).
std::string W(const std::string& utf8);

// Lines ended with CR LF, as program and task files are written.
std::string Lines(const std::vector<std::string>& lines);

// Runs the command-line checker with arguments; returns its exit status and
// fills standard output and standard error. The checker's language comes from
// the locale, so the locale variables of whoever runs the tests are dropped:
// the checker sees only those of environment ("LANG=en_US.UTF-8").
int RunChecker(const std::vector<std::string>& args, std::string* out, std::string* err = nullptr,
               const std::filesystem::path& workDir = {}, const std::vector<std::string>& environment = {});

}  // namespace emu::test
