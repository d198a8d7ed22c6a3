// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's similar command: the programs of a class compared as
// programs, and the pairs that look copied printed with the groups they link.
#include <algorithm>
#include <cstdio>

#include "analysis/checker_commands.h"
#include "analysis/checker_text.h"
#include "analysis/similarity.h"
#include "analysis/state_pairing.h"
#include "analysis/texts.h"
#include "platform/cp1251.h"

namespace emu {

namespace {

// Reads each program once, turns it into its canonical form and hands the forms to FindSimilar,
// then prints the pairs found in tab or CSV form together with the groups they link. Unreadable
// files only add lines to Err and are left out, so pair and group indices refer to the programs
// read, which are kept in the same order in read, programs and Names. With a model, its probe
// words are run on the model and on every program of its group, which gives the search answers to
// compare. SideBySide uses the same reading and canonical forms to lay two programs out row by
// row.
std::string PercentText(const TFigure& figure) {
  char text[16];
  // %.1f gives one decimal, so 87.46 prints as 87.5.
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
  // Similar falls out of the switch to this return.
  return "similar";
}

// A program read for the comparison, with its program kept for the probe runs.
struct TReadProgram {
  std::string Name;
  std::optional<TTuringProgram> Turing;
  std::optional<TMarkovProgram> Markov;
  // The raw bytes travel with the program into the comparison.
  std::string Bytes;
};

std::optional<TReadProgram> ReadProgram(const TNamedBytes& file, std::string& err, std::string& russianErr) {
  TRefused refused;
  auto loaded = LoadProgramFile(file, std::nullopt, refused);
  if (!loaded) {
    err += refused.Line + "\n";
    russianErr += refused.RussianLine() + "\n";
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
    // The group decides which programs are run beside the model; every Markov program shares one
    // group.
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
template <class Progress>
bool RunBesideModel(const TNamedBytes& modelFile, const std::vector<TReadProgram>& read,
                    std::vector<TSimilarProgram>& programs, TSimilarOptions& options, TCheckerResult& result,
                    Progress progress) {
  // The model's refusal lines join the same Err as the programs' lines.
  const auto model = ReadProgram(modelFile, result.Err, result.RussianErr);
  if (!model) return false;
  const bool turing = model->Turing.has_value();
  // An empty model is refused, since it has no answers to compare with.
  if (turing ? IsProgramEmpty(*model->Turing) : IsProgramEmpty(*model->Markov)) {
    const std::string line = modelFile.Name + ": " + Cp1251ToUtf8(NoProgramMessage()) + "\n";
    result.Err += line;
    result.RussianErr += line;
    return false;
  }
  std::vector<std::string> words;
  if (turing) {
    const TTuringForm form = CanonicalTuring(*model->Turing);
    // Probe words come from the canonical form's symbols for Turing, and from the algorithm's
    // input symbols for Markov.
    words = ProbeWords(form.Symbols);
    options.ModelGroup = TuringGroup(form);
    options.ModelAnswers = TuringAnswers(*model->Turing, words);
  } else {
    words = ProbeWords(MarkovInputSymbols(*model->Markov));
    options.ModelGroup = MarkovGroup();
    options.ModelAnswers = MarkovAnswers(*model->Markov, words);
  }
  // programs[i] and read[i] are the same program, because Compared was called in read order.
  for (size_t i = 0; i < read.size(); ++i) {
    // Programs outside the model's group get no answers, but each one still counts one progress
    // step.
    if (programs[i].Group == options.ModelGroup)
      programs[i].Answers =
          read[i].Turing ? TuringAnswers(*read[i].Turing, words) : MarkovAnswers(*read[i].Markov, words);
    progress(1);
  }
  return true;
}

}  // namespace

TSimilarCommandResult SimilarCommand(const std::vector<TNamedBytes>& files, const std::optional<TNamedBytes>& model,
                                     const TSimilarCommandOptions& options) {
  TSimilarCommandResult result;
  // The files read, then the programs run beside the model, then the search.
  const int steps = static_cast<int>(files.size()) * (model ? 2 : 1) + 1;
  int done = 0;
  const auto progress = [&](int by) {
    done += by;
    // A call with zero adds nothing and is not reported.
    if (options.Progress && by > 0) options.Progress(done, steps);
  };
  std::vector<TReadProgram> read;
  for (const TNamedBytes& file : files) {
    if (auto program = ReadProgram(file, result.Err, result.RussianErr)) read.push_back(std::move(*program));
    progress(1);
  }
  // With nothing read there is nothing to compare, so the command refuses with status 2.
  if (read.empty()) {
    result.Err += "no program could be read\n";
    result.RussianErr += std::string(Utf8Text(TAnalysisText::NoProgramRead)) + "\n";
    result.Status = kExitError;
    result.Refusal = TRefusal::Other;
    return result;
  }
  std::vector<TSimilarProgram> programs;
  programs.reserve(read.size());
  for (const TReadProgram& program : read) programs.push_back(Compared(program));
  TSimilarOptions search;
  search.Threshold = options.Threshold;
  if (model && !RunBesideModel(*model, read, programs, search, result, progress)) {
    result.Status = kExitError;
    result.Refusal = TRefusal::Other;
    return result;
  }
  // The unread files are not run beside the model: their share of the work is done.
  progress(model ? static_cast<int>(files.size() - read.size()) : 0);

  result.Found = FindSimilar(programs, search);
  progress(1);
  for (const TReadProgram& program : read) result.Names.push_back(program.Name);
  const TSimilarResult& found = result.Found;
  // Groups are numbered from 1; 0 means the program is in no group.
  std::vector<int> groupOf(read.size(), 0);
  for (size_t g = 0; g < found.Groups.size(); ++g)
    for (int i : found.Groups[g]) groupOf[i] = static_cast<int>(g) + 1;
  std::string& out = result.Out;
  if (options.Csv) {
    out += "a,b,structure,mistakes,kind,group\r\n";
    // In CSV a missing mistakes figure is an empty field, and the group column is that of the
    // pair's first program.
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
  // Any pair found gives status 1.
  result.Status = found.Pairs.empty() ? kExitOk : kExitFailed;
  return result;
}

namespace {

std::string RuleText(const TRuleForm& rule) {
  // A rule is its left part, then the terminal or ordinary marker, then its right part, converted
  // to UTF-8.
  return Cp1251ToUtf8(rule.LeftPart + (rule.Terminal ? kTerminalMarker : kOrdinaryMarker) + rule.RightPart);
}

// A state's cell as the tables write it, its next state numbered as in the form.
std::string FormCellText(const TTuringForm& form, int state, int column) {
  const TTuringCell& cell = form.Cell(state, column);
  // An empty cell shows as an empty string.
  return cell.IsEmpty() ? "" : Cp1251ToUtf8(FormatCell(cell));
}

TSideBySide TuringSideBySide(const TTuringForm& a, const TTuringForm& b) {
  TSideBySide shown;
  shown.Turing = true;
  // The first heading is ^, then one per symbol of a; SideBySide has already checked that b has
  // the same symbols.
  shown.Columns.push_back("^");
  for (const char symbol : a.Symbols) shown.Columns.push_back(Cp1251ToUtf8(std::string(1, symbol)));
  const std::vector<int> pairing = PairStates(a, b).Pairing;
  std::vector<int> partnerOfB(b.States, -1);
  // pairing maps each state of a (0-based) to an index into b; an index past b's states means
  // unpaired and yields 0. pairing[2] = 4 with 6 states in b pairs q3 with q5.
  const auto paired = [&](int stateA) {
    const int s = pairing[stateA - 1];
    return s < b.States ? s + 1 : 0;
  };
  // partnerOfB marks the states of b that some state of a takes, so the rest can be listed
  // afterwards.
  for (int s = 1; s <= a.States; ++s)
    if (paired(s) != 0) partnerOfB[paired(s) - 1] = s;
  const auto addRow = [&](int stateA, int stateB) {
    TSideBySideRow& row = shown.Rows.emplace_back();
    row.LabelA = stateA ? "q" + std::to_string(stateA) : "";
    row.LabelB = stateB ? "q" + std::to_string(stateB) : "";
    for (int c = 0; c < a.Columns; ++c) {
      row.A.push_back(stateA ? FormCellText(a, stateA, c) : "");
      row.B.push_back(stateB ? FormCellText(b, stateB, c) : "");
      bool same = false;
      if (stateA && stateB) {
        const TTuringCell& x = a.Cell(stateA, c);
        const TTuringCell& y = b.Cell(stateB, c);
        // Cells match when both are empty, or both are filled with equal symbol and move and a
        // next state that is 0 in both, or whose partner in b is y.Next.
        same = x.IsEmpty() ? y.IsEmpty()
                           : !y.IsEmpty() && x.Symbol == y.Symbol && x.Move == y.Move &&
                                 (x.Next == 0 ? y.Next == 0 : paired(x.Next) != 0 && paired(x.Next) == y.Next);
      } else {
        // When one side has no state, the cell counts as the same only when both texts are empty.
        same = row.A.back().empty() && row.B.back().empty();
      }
      row.Differs.push_back(!same);
    }
  };
  // Rows follow a's states in order, then b's unpaired states.
  for (int s = 1; s <= a.States; ++s) addRow(s, paired(s));
  for (int s = 1; s <= b.States; ++s)
    if (partnerOfB[s - 1] < 0) addRow(0, s);
  return shown;
}

TSideBySide MarkovSideBySide(const TMarkovForm& a, const TMarkovForm& b) {
  TSideBySide shown;
  shown.Turing = false;
  // The longest common run of rules, walked from the front.
  const size_t n = a.size(), m = b.size();
  // longest[i][j] is the length of the longest common subsequence of a[i..] and b[j..], filled
  // from the back.
  std::vector<std::vector<int>> longest(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      longest[i][j] = a[i] == b[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
  const auto addRow = [&](int i, int j) {
    TSideBySideRow& row = shown.Rows.emplace_back();
    row.LabelA = i >= 0 ? std::to_string(i + 1) : "";
    row.LabelB = j >= 0 ? std::to_string(j + 1) : "";
    row.A.push_back(i >= 0 ? RuleText(a[i]) : "");
    row.B.push_back(j >= 0 ? RuleText(b[j]) : "");
    row.Differs.push_back(i < 0 || j < 0 || !(a[i] == b[j]));
  };
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      addRow(static_cast<int>(i++), static_cast<int>(j++));
    } else if (i < n && j < m && longest[i + 1][j] == longest[i][j + 1]) {
      addRow(static_cast<int>(i++), static_cast<int>(j++));
    } else if (j >= m || (i < n && longest[i + 1][j] >= longest[i][j + 1])) {
      addRow(static_cast<int>(i++), -1);
    } else {
      addRow(-1, static_cast<int>(j++));
    }
  }
  return shown;
}

}  // namespace

std::optional<TSideBySide> SideBySide(const TNamedBytes& a, const TNamedBytes& b, std::string& refusal) {
  std::string err;
  // The English lines go to a local buffer that is not returned; refusal collects the
  // page-language lines of either file.
  const auto first = ReadProgram(a, err, refusal);
  const auto second = ReadProgram(b, err, refusal);
  if (!first || !second) return std::nullopt;
  if (first->Turing && second->Turing) {
    const TTuringForm formA = CanonicalTuring(*first->Turing);
    const TTuringForm formB = CanonicalTuring(*second->Turing);
    // Turing forms with different symbol sets fall through to the not-comparable refusal.
    if (formA.Symbols == formB.Symbols) return TuringSideBySide(formA, formB);
  } else if (first->Markov && second->Markov) {
    return MarkovSideBySide(CanonicalMarkov(*first->Markov), CanonicalMarkov(*second->Markov));
  }
  // Also reached when one program is Turing and the other Markov.
  refusal = Utf8Text(TAnalysisText::NotComparable);
  return std::nullopt;
}

}  // namespace emu
