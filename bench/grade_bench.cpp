// The checker grading a class: `turing-markov-check grade` on 1000 program
// files (copies and variants of a bundled example) against one task, run as a
// separate process as a teacher's script would run it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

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

// A class of 1000 submissions of the unary copy: a quarter copied as they are,
// a quarter with other notes, a quarter with a wrong stop (wrong answers) and a
// quarter that never stops (every test runs to the step limit).
class GradeFolder {
 public:
  GradeFolder() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("tm-grade-bench-" + std::to_string(rd()));
    fs::create_directories(dir_);
    fs::copy_file(kData / "004.trt", dir_ / "004.trt");
    const std::string original = ReadBytes(kData / "004_copy_unary.trn");
    const std::string variants[] = {
        original,
        original + "Student's own note.\r\n",
        Replaced(original, "^N0     1L6", "1N0     1L6"),
        Replaced(original, "^N0     1L6", "^N6     1L6"),
    };
    command_ = "cd '" + dir_.string() + "' && '" + TM_CHECK_EXE + "' grade 004.trt";
    for (int i = 0; i < 1000; ++i) {
      std::string name = std::to_string(i);
      name += ".trn";
      WriteBytes(dir_ / name, variants[i % 4]);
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

void BM_GradeThousandPrograms(benchmark::State& state) {
  GradeFolder folder;
  for (auto _ : state) {
    if (std::system(folder.Command().c_str()) != 0) {
      state.SkipWithError("grade failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GradeThousandPrograms)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
