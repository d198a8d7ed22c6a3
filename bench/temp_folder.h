// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh folder for a benchmark's files, and the checker run in it as a
// teacher's script runs it.
#pragma once

#include <filesystem>
#include <random>
#include <string>

// Made under the system's temporary folder; removed with all it holds at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return dir_; }

  // A shell command that runs the checker here with arguments, its output
  // thrown away.
  std::string CheckerCommand(const std::string& arguments) const {
    return "cd '" + dir_.string() + "' && '" + TM_CHECK_EXE + "' " + arguments + " >/dev/null 2>&1";
  }

 private:
  std::filesystem::path dir_;
};
