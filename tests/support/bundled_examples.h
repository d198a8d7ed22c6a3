// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bundled example programs of data/, each with its own task file.
#pragma once

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace emu::test {

struct TBundledExample {
  std::string Name;  // "003_add_unary.trn"
  std::filesystem::path Program;
  std::filesystem::path Task;  // "003.trt"
};

inline std::vector<TBundledExample> BundledExamples() {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(TM_SOURCE_DIR) / "data";
  const std::regex exampleName(R"((\d{3})_.*\.(trn|mar))");
  std::vector<TBundledExample> examples;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, exampleName)) continue;
    examples.push_back({name, entry.path(), data / (match[1].str() + (match[2] == "trn" ? ".trt" : ".mrt"))});
  }
  return examples;
}

}  // namespace emu::test
