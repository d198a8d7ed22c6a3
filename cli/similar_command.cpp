// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's similar command: the programs of a class read from files and
// folders, compared as programs, and the pairs that look copied printed with
// the groups they link.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "analysis/similarity.h"
#include "cli/commands.h"
#include "cli/programs.h"
#include "common/program_files.h"
#include "platform/cp1251.h"

namespace emu::cli {

namespace {

namespace fs = std::filesystem;

std::string PercentText(const TFigure& figure) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", figure.Percent());
  return text;
}

const char* KindName(TPairKind kind) {
  switch (kind) {
    case TPairKind::Identical:
      return "identical";
    case TPairKind::Renumbered:
      return "renumbered";
    case TPairKind::Similar:
      break;
  }
  return "similar";
}

// A folder's .trn and .mar files at any depth (folder links not followed); a
// folder or subfolder that cannot be listed is reported and the rest read on.
void FindPrograms(const fs::path& folder, std::vector<fs::path>& found, std::ostream& err) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    if (it->is_directory(typeError) && !it->is_symlink(typeError))
      FindPrograms(it->path(), found, err);
    else if (it->is_regular_file(typeError) && ProgramKind(it->path().string()) != TFileKind::Unknown)
      found.push_back(it->path());
  }
  if (error) err << folder.string() << ": the folder cannot be read (" << error.message() << ")\n";
}

// The program files named: a file as given, a folder's .trn and .mar files at
// any depth in path order; each file once. What cannot be listed is reported.
std::vector<std::string> ListPrograms(const std::vector<std::string>& arguments, std::ostream& err) {
  std::vector<std::string> paths;
  std::set<fs::path> seen;
  const auto add = [&](const fs::path& path) {
    std::error_code error;
    const fs::path key = fs::weakly_canonical(path, error);
    if (seen.insert(error ? path : key).second) paths.push_back(path.string());
  };
  for (const std::string& argument : arguments) {
    std::error_code error;
    if (!fs::is_directory(argument, error)) {
      add(argument);
      continue;
    }
    std::vector<fs::path> found;
    FindPrograms(argument, found, err);
    std::sort(found.begin(), found.end());
    for (const fs::path& path : found) add(path);
  }
  return paths;
}

// A program read for the comparison, with its program kept for the probe runs.
struct TReadProgram {
  std::string Path;
  std::optional<TTuringProgram> Turing;
  std::optional<TMarkovProgram> Markov;
};

std::optional<TReadProgram> ReadProgram(const std::string& path, std::ostream& err) {
  TReadProgram read{path, std::nullopt, std::nullopt};
  const TFileKind kind = CheckProgramKind(path, err);
  if (kind == TFileKind::Turing) {
    auto loaded = LoadTuringProgram(path, err);
    if (!loaded) return std::nullopt;
    read.Turing = std::move(loaded->Machine.Program);
  } else if (kind == TFileKind::Markov) {
    auto loaded = LoadMarkovProgram(path, err);
    if (!loaded) return std::nullopt;
    read.Markov = std::move(loaded->Algorithm.Program);
  } else {
    return std::nullopt;
  }
  return read;
}

TSimilarProgram Compared(const TReadProgram& read) {
  TSimilarProgram program;
  if (read.Turing) {
    program.Turing = CanonicalTuring(*read.Turing);
    program.Group = TuringGroup(*program.Turing);
  } else {
    program.Markov = CanonicalMarkov(*read.Markov);
    program.Group = MarkovGroup();
  }
  program.Bytes = ReadFileBytes(read.Path).value_or("");
  return program;
}

// The model's answers on its probe words, and the answers of every program of
// its group on the same words.
bool RunBesideModel(const std::string& modelPath, const std::vector<TReadProgram>& read,
                    std::vector<TSimilarProgram>& programs, TSimilarOptions& options, std::ostream& err) {
  const auto model = ReadProgram(modelPath, err);
  if (!model) return false;
  const bool turing = model->Turing.has_value();
  if (turing ? IsProgramEmpty(*model->Turing) : IsProgramEmpty(*model->Markov)) {
    err << modelPath << ": " << Cp1251ToUtf8(NoProgramMessage()) << "\n";
    return false;
  }
  std::vector<std::string> words;
  if (turing) {
    const TTuringForm form = CanonicalTuring(*model->Turing);
    words = ProbeWords(form.Symbols);
    options.ModelGroup = TuringGroup(form);
    options.ModelAnswers = TuringAnswers(*model->Turing, words);
  } else {
    words = ProbeWords(MarkovInputSymbols(*model->Markov));
    options.ModelGroup = MarkovGroup();
    options.ModelAnswers = MarkovAnswers(*model->Markov, words);
  }
  for (size_t i = 0; i < read.size(); ++i) {
    if (programs[i].Group != options.ModelGroup) continue;
    programs[i].Answers = read[i].Turing ? TuringAnswers(*read[i].Turing, words) : MarkovAnswers(*read[i].Markov, words);
  }
  return true;
}

}  // namespace

int SimilarCommand(const TSimilarArgs& options, std::ostream& out, std::ostream& err) {
  std::vector<TReadProgram> read;
  for (const std::string& path : ListPrograms(options.Programs, err))
    if (auto program = ReadProgram(path, err)) read.push_back(std::move(*program));
  if (read.empty()) {
    err << "no program could be read\n";
    return kExitError;
  }
  std::vector<TSimilarProgram> programs;
  programs.reserve(read.size());
  for (const TReadProgram& program : read) programs.push_back(Compared(program));
  TSimilarOptions search;
  search.Threshold = options.Threshold;
  if (options.Model && !RunBesideModel(*options.Model, read, programs, search, err)) return kExitError;

  const TSimilarResult result = FindSimilar(programs, search);
  std::vector<int> groupOf(read.size(), 0);
  for (size_t g = 0; g < result.Groups.size(); ++g)
    for (int i : result.Groups[g]) groupOf[i] = static_cast<int>(g) + 1;
  if (options.Csv) {
    out << "a,b,structure,mistakes,kind,group\r\n";
    for (const TSimilarPair& pair : result.Pairs)
      out << CsvField(read[pair.A].Path) << ',' << CsvField(read[pair.B].Path) << ',' << PercentText(pair.Structure)
          << ',' << (pair.Mistakes ? PercentText(*pair.Mistakes) : "") << ',' << KindName(pair.Kind) << ','
          << groupOf[pair.A] << "\r\n";
  } else {
    for (const TSimilarPair& pair : result.Pairs)
      out << TabField(read[pair.A].Path) << '\t' << TabField(read[pair.B].Path) << '\t' << PercentText(pair.Structure)
          << '\t' << (pair.Mistakes ? PercentText(*pair.Mistakes) : "-") << '\t' << KindName(pair.Kind) << "\n";
    for (const std::vector<int>& group : result.Groups) {
      out << "group:";
      for (int i : group) out << '\t' << TabField(read[i].Path);
      out << "\n";
    }
  }
  return result.Pairs.empty() ? kExitOk : kExitFailed;
}

}  // namespace emu::cli
