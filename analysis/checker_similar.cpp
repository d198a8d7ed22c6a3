// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's similar command: the programs of a class compared as
// programs, and the pairs that look copied printed with the groups they link.
#include <cstdio>

#include "analysis/checker_commands.h"
#include "analysis/checker_text.h"
#include "analysis/similarity.h"
#include "platform/cp1251.h"

namespace emu {

namespace {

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

// A program read for the comparison, with its program kept for the probe runs.
struct TReadProgram {
  std::string Name;
  std::optional<TTuringProgram> Turing;
  std::optional<TMarkovProgram> Markov;
  std::string Bytes;
};

std::optional<TReadProgram> ReadProgram(const TNamedBytes& file, std::string& err) {
  TRefused refused;
  auto loaded = LoadProgramFile(file, std::nullopt, refused);
  if (!loaded) {
    err += refused.Line + "\n";
    return std::nullopt;
  }
  TReadProgram read{file.Name, std::nullopt, std::nullopt, file.Bytes};
  if (loaded->Kind == TFileKind::Turing)
    read.Turing = std::move(loaded->Machine.Program);
  else
    read.Markov = std::move(loaded->Algorithm.Program);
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
  program.Bytes = read.Bytes;
  return program;
}

// The model's answers on its probe words, and the answers of every program of
// its group on the same words.
bool RunBesideModel(const TNamedBytes& modelFile, const std::vector<TReadProgram>& read,
                    std::vector<TSimilarProgram>& programs, TSimilarOptions& options, std::string& err) {
  const auto model = ReadProgram(modelFile, err);
  if (!model) return false;
  const bool turing = model->Turing.has_value();
  if (turing ? IsProgramEmpty(*model->Turing) : IsProgramEmpty(*model->Markov)) {
    err += modelFile.Name + ": " + Cp1251ToUtf8(NoProgramMessage()) + "\n";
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

TCheckerResult SimilarCommand(const std::vector<TNamedBytes>& files, const std::optional<TNamedBytes>& model,
                              const TSimilarCommandOptions& options) {
  TCheckerResult result;
  std::vector<TReadProgram> read;
  for (const TNamedBytes& file : files)
    if (auto program = ReadProgram(file, result.Err)) read.push_back(std::move(*program));
  if (read.empty()) {
    result.Err += "no program could be read\n";
    result.Status = kExitError;
    result.Refusal = TRefusal::Other;
    return result;
  }
  std::vector<TSimilarProgram> programs;
  programs.reserve(read.size());
  for (const TReadProgram& program : read) programs.push_back(Compared(program));
  TSimilarOptions search;
  search.Threshold = options.Threshold;
  if (model && !RunBesideModel(*model, read, programs, search, result.Err)) {
    result.Status = kExitError;
    result.Refusal = TRefusal::Other;
    return result;
  }

  const TSimilarResult found = FindSimilar(programs, search);
  std::vector<int> groupOf(read.size(), 0);
  for (size_t g = 0; g < found.Groups.size(); ++g)
    for (int i : found.Groups[g]) groupOf[i] = static_cast<int>(g) + 1;
  std::string& out = result.Out;
  if (options.Csv) {
    out += "a,b,structure,mistakes,kind,group\r\n";
    for (const TSimilarPair& pair : found.Pairs)
      out += CsvField(read[pair.A].Name) + ',' + CsvField(read[pair.B].Name) + ',' + PercentText(pair.Structure) +
             ',' + (pair.Mistakes ? PercentText(*pair.Mistakes) : "") + ',' + KindName(pair.Kind) + ',' +
             std::to_string(groupOf[pair.A]) + "\r\n";
  } else {
    for (const TSimilarPair& pair : found.Pairs)
      out += TabField(read[pair.A].Name) + '\t' + TabField(read[pair.B].Name) + '\t' + PercentText(pair.Structure) +
             '\t' + (pair.Mistakes ? PercentText(*pair.Mistakes) : "-") + '\t' + KindName(pair.Kind) + "\n";
    for (const std::vector<int>& group : found.Groups) {
      out += "group:";
      for (int i : group) out += '\t' + TabField(read[i].Name);
      out += "\n";
    }
  }
  result.Status = found.Pairs.empty() ? kExitOk : kExitFailed;
  return result;
}

}  // namespace emu
