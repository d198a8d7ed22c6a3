// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker grading a class: `turing-markov-check grade` on 1000 program
// files (copies and variants of a bundled example) against one task, run as a
// separate process as a teacher's script would run it; a Turing class and a
// Markov class.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(__FILE__).parent_path().parent_path() / "data";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A class of 1000 submissions, in turn each of the variants of an example.
class GradeFolder {
 public:
  GradeFolder(const std::string& task, const std::vector<std::string>& variants, const std::string& extension)
      : folder_("tm-grade-bench-") {
    fs::copy_file(kData / task, folder_.Path() / task);
    std::string arguments = "grade " + task;
    for (size_t i = 0; i < 1000; ++i) {
      const std::string name = std::to_string(i) + extension;
      WriteBytes(folder_.Path() / name, variants[i % variants.size()]);
      arguments += " " + name;
    }
    command_ = folder_.CheckerCommand(arguments + " --seed 1");
  }
  const std::string& Command() const { return command_; }

 private:
  TempFolder folder_;
  std::string command_;
};

// A class of a bundled example: a quarter copied as it is, a quarter with
// another note, a quarter answering wrongly and a quarter that never stops
// (every test runs to the step limit), each made by one replacement.
void GradeClass(benchmark::State& state, const std::string& example, const std::string& task,
                const std::array<std::string, 2>& wrong, const std::array<std::string, 2>& looping) {
  const std::string original = ReadBytes(kData / example);
  const GradeFolder folder(task,
                           {original, original + "Student's own note.\r\n", Replaced(original, wrong[0], wrong[1]),
                            Replaced(original, looping[0], looping[1])},
                           fs::path(example).extension().string());
  for (auto _ : state) {
    if (std::system(folder.Command().c_str()) != 0) {
      state.SkipWithError("grade failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

// The unary copy: a wrong stop, or a stop that goes on for ever.
void BM_GradeThousandPrograms(benchmark::State& state) {
  GradeClass(state, "004_copy_unary.trn", "004.trt", {"^N0     1L6", "1N0     1L6"}, {"^N0     1L6", "^N6     1L6"});
}
BENCHMARK(BM_GradeThousandPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

// The unary doubling: never doubling, or rewriting its marker for ever.
void BM_GradeThousandMarkovPrograms(benchmark::State& state) {
  GradeClass(state, "002_double_unary.mar", "002.mrt", {"*1 --> 11*", "*1 --> 1*"}, {"* |->  ", "* --> * "});
}
BENCHMARK(BM_GradeThousandMarkovPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
