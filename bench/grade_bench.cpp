// The checker grading a class: `turing-markov-check grade` on 1000 program
// files (copies and variants of a bundled example) against one task, run as a
// separate process as a teacher's script would run it; a Turing class and a
// Markov class.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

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
  GradeFolder(const std::string& task, const std::vector<std::string>& variants, const std::string& extension) {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("tm-grade-bench-" + std::to_string(rd()));
    fs::create_directories(dir_);
    fs::copy_file(kData / task, dir_ / task);
    command_ = "cd '" + dir_.string() + "' && '" + TM_CHECK_EXE + "' grade " + task;
    for (size_t i = 0; i < 1000; ++i) {
      const std::string name = std::to_string(i) + extension;
      WriteBytes(dir_ / name, variants[i % variants.size()]);
      command_ += " " + name;
    }
    command_ += " --seed 1 >/dev/null 2>&1";
  }
  ~GradeFolder() {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  const std::string& Command() const { return command_; }

 private:
  fs::path dir_;
  std::string command_;
};

void GradeClass(benchmark::State& state, const GradeFolder& folder) {
  for (auto _ : state) {
    if (std::system(folder.Command().c_str()) != 0) {
      state.SkipWithError("grade failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

// The unary copy: a quarter copied as they are, a quarter with other notes, a
// quarter with a wrong stop (wrong answers) and a quarter that never stops
// (every test runs to the step limit).
void BM_GradeThousandPrograms(benchmark::State& state) {
  const std::string original = ReadBytes(kData / "004_copy_unary.trn");
  GradeClass(state, GradeFolder("004.trt",
                                {original, original + "Student's own note.\r\n",
                                 Replaced(original, "^N0     1L6", "1N0     1L6"),
                                 Replaced(original, "^N0     1L6", "^N6     1L6")},
                                ".trn"));
}
BENCHMARK(BM_GradeThousandPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

// The unary doubling: the same four kinds, the wrong one never doubling and
// the looping one rewriting its marker for ever instead of stopping.
void BM_GradeThousandMarkovPrograms(benchmark::State& state) {
  const std::string original = ReadBytes(kData / "002_double_unary.mar");
  GradeClass(state, GradeFolder("002.mrt",
                                {original, original + "Student's own note.\r\n",
                                 Replaced(original, "*1 --> 11*", "*1 --> 1*"),
                                 Replaced(original, "* |->  ", "* --> * ")},
                                ".mar"));
}
BENCHMARK(BM_GradeThousandMarkovPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
