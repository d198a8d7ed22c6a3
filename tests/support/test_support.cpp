// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared test helpers.
#include "test_support.h"

#include <QDialog>
#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

#include "platform/cp1251.h"
#include "desktop/qt/qt_form.h"

namespace emu::test {

// While this lives, the program's messages and questions go to dialogs_; the destructor installs
// none rather than any earlier set.
ScopedDialogs::ScopedDialogs() { SetCurrentDialogs(&dialogs_); }
ScopedDialogs::~ScopedDialogs() { SetCurrentDialogs(nullptr); }

// The old directory is kept first so the destructor can return to it; two random draws make the
// folder's name.
ScopedWorkDir::ScopedWorkDir() {
  old_ = std::filesystem::current_path();
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() / ("tm-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
  std::filesystem::current_path(dir_);
}

// The error_code forms keep the destructor from throwing, and the old directory is restored before
// the folder is removed.
ScopedWorkDir::~ScopedWorkDir() {
  std::error_code ec;
  std::filesystem::current_path(old_, ec);
  std::filesystem::remove_all(dir_, ec);
}

// Paths are taken from dir_, not the current directory, so they hold even if a test changes
// directory; binary mode writes the bytes unaltered.
void ScopedWorkDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream f(dir_ / name, std::ios::binary);
  f << bytes;
}

// A missing file reads as an empty string.
std::string ScopedWorkDir::Read(const std::string& name) const {
  std::ifstream f(dir_ / name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool ScopedWorkDir::Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

// An empty QSize clears the override on destruction.
ScopedScreen::ScopedScreen(int width, int height) { SetDisplaySizeOverride(QSize(width, height)); }
ScopedScreen::~ScopedScreen() { SetDisplaySizeOverride(QSize()); }

// The hooks capture this, so the object must stay where it was built; hook_ is read at each show,
// which lets SetHook change the answer mid-test.
ScopedModal::ScopedModal(std::function<void(QDialog&)> hook) : hook_(std::move(hook)) {
  SetModalHook([this](QDialog& form) {
    ++shown_;
    if (hook_) hook_(form);
  });
  SetEndApplicationHook([this](int code) { endCode_ = code; });
}

ScopedModal::~ScopedModal() {
  SetModalHook({});
  SetEndApplicationHook({});
}

void ScopedModal::SetHook(std::function<void(QDialog&)> hook) { hook_ = std::move(hook); }

std::string W(const std::string& utf8) { return Utf8ToCp1251(utf8); }

// Every line ends with CR LF, the last too: {"a","b"} gives "a\r\nb\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

int RunChecker(const std::vector<std::string>& args, std::string* out, std::string* err,
               const std::filesystem::path& workDir, const std::vector<std::string>& environment) {
  // Each argument goes in single quotes, and each quote inside becomes '\'' (close, escaped quote,
  // reopen): it's gives 'it'\''s'.
  auto quote = [](const std::string& s) {
    std::string q = "'";
    for (char c : s) {
      if (c == '\'') q += "'\\''";
      else q += c;
    }
    return q + "'";
  };
  // popen reads only standard output, so the shell sends standard error to this file.
  std::string errFile = (std::filesystem::temp_directory_path() /
                         ("tm-check-err-" + std::to_string(std::random_device{}()))).string();
  std::string cmd;
  if (!workDir.empty()) cmd += "cd " + quote(workDir.string()) + " && ";
  // env -u drops the locale variables, then sets only those given.
  cmd += "env -u LC_ALL -u LC_MESSAGES -u LANG";
  for (const auto& variable : environment) cmd += " " + quote(variable);
  cmd += " " + quote(TM_CHECK_EXE);
  for (const auto& a : args) cmd += " " + quote(a);
  cmd += " 2>" + quote(errFile);
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string text;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) text.append(buf.data(), n);
  // A checker ended by a signal returns -1.
  int status = pclose(pipe);
  if (out != nullptr) *out = text;
  std::ifstream ef(errFile, std::ios::binary);
  std::stringstream es;
  es << ef.rdbuf();
  if (err != nullptr) *err = es.str();
  std::remove(errFile.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace emu::test
