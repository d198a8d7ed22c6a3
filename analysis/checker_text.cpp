// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's task, lint and mutants texts from a program and a task read,
// and the traces of runs.
#include "analysis/checker_text.h"

#include <algorithm>

#include "analysis/texts.h"
#include "common/program_files.h"
#include "common/texts.h"
#include "platform/cp1251.h"

namespace emu {

// Each TAB, CR, LF and backslash becomes a two-character escape, and the backslash is doubled too,
// so a reader can undo the escapes without ambiguity: a TAB between a and b gives the four
// characters a\tb, while a real backslash followed by t gives \\t.
std::string TabField(std::string_view utf8) {
  std::string field;
  // The field is never shorter than its input, since each escape only lengthens it, so the input's
  // size is a lower bound.
  field.reserve(utf8.size());
  for (const char c : utf8) {
    if (c == '\t')
      field += "\\t";
    else if (c == '\r')
      field += "\\r";
    else if (c == '\n')
      field += "\\n";
    else if (c == '\\')
      field += "\\\\";
    else
      field += c;
  }
  return field;
}

// The bytes are converted to UTF-8 before escaping; the escaped characters are single ASCII bytes
// in UTF-8, so no multibyte sequence is split.
std::string FileField(std::string_view cp1251) { return TabField(Cp1251ToUtf8(cp1251)); }

// Builds one trace line with four TAB-separated fields: the step, the state, the head's cell and
// the tape window around the head.
std::string TuringTraceLine(const TTuringConfiguration& seen) {
  const int head = seen.Head;
  std::string tape;
  const auto cells = [&](int from, int to) {
    // The range is clamped to cells 1..TapeCells, so cells off the tape are skipped. With the head
    // at 3, the left call asks for -12..2 and writes only cells 1 and 2. With the head off the
    // tape, the middle call writes nothing, leaving "[]".
    for (int cell = std::max(from, 1); cell <= std::min(to, TapeCells); ++cell) {
      const char c = seen.Tape->At(cell);
      // A blank becomes '^', so the tape field holds no spaces.
      tape += c == ' ' ? '^' : c;
    }
  };
  cells(head - TraceCells, head - 1);
  tape += '[';
  cells(head, head);
  tape += ']';
  cells(head + 1, head + TraceCells);
  // State 0 is written as "!", the stopped machine. Any other state is written as qN.
  return std::to_string(seen.Step) + '\t' + (seen.State == 0 ? "!" : "q" + std::to_string(seen.State)) + '\t' +
         std::to_string(head) + '\t' + FileField(tape) + "\n";
}

// The log is converted but not escaped, so any line breaks it holds stay in the output.
std::string MarkovLogLine(const std::string& log) { return "log: " + Cp1251ToUtf8(log) + "\n"; }

std::string NotProgramFile(const std::string& name) {
  return name + ": not a program file (expected a .trn or .mar file)";
}

std::string NotTaskFile(const std::string& name) { return name + ": not a task file (expected a .trt or .mrt file)"; }

std::string BadFileName() { return Utf8Text(TCommonText::BadFileName); }

std::string DamagedFile(const std::string& name) {
  return FillName(Utf8Text(TCommonText::FileDamaged), name);
}

std::string UnreadableFile(const std::string& name) { return name + ": " + kUnreadableFileReason; }

std::string KindMismatch(const std::string& programName, TFileKind program, TFileKind task,
                         const std::string& taskName) {
  // Any kind other than Turing is named Markov.
  const auto kindName = [](TFileKind kind) { return std::string(kind == TFileKind::Turing ? "Turing" : "Markov"); };
  return programName + ": a " + kindName(program) + " program cannot be tested against the " + kindName(task) +
         " task " + taskName;
}

std::string LengthOutOfRange(int longest, const std::string& programName) {
  return "--length must be from 0 to " + std::to_string(longest) + ", the longest initial word of " + programName +
         "'s emulator";
}

std::string NotProgramFileRu(const std::string& name) { return FillName(Utf8Text(TAnalysisText::NotProgramFile), name); }

std::string NotTaskFileRu(const std::string& name) { return FillName(Utf8Text(TAnalysisText::NotTaskFile), name); }

std::string KindMismatchRu(const std::string& programName, TFileKind program, const std::string& taskName) {
  // A Turing program means a Markov task, and any other program a Turing task, so only the
  // program's kind picks the text.
  const TAnalysisText text =
      program == TFileKind::Turing ? TAnalysisText::TuringProgramMarkovTask : TAnalysisText::MarkovProgramTuringTask;
  return programName + ": " + FillName(Utf8Text(text), taskName);
}

std::string LengthOutOfRangeRu(int longest) {
  return FillName(Utf8Text(TAnalysisText::LengthOutOfRange), std::to_string(longest));
}

std::string TaskLines(const TTaskFileInfo& info) {
  // The alphabet line is written only for Turing tasks. Each test line holds its number, its
  // initial word and its expected word, plus a second pair when Alternative is set.
  std::string out = "task: " + FileField(info.TaskText) + "\n";
  if (info.Turing) out += "alphabet: " + FileField(info.Alphabet) + "\n";
  for (const TTaskLine& line : info.Lines) {
    out += std::to_string(line.Line) + '\t' + FileField(line.InitialWord) + '\t' + FileField(line.Expected);
    if (line.Alternative) out += '\t' + FileField(line.InitialWord2) + '\t' + FileField(line.Expected2);
    out += "\n";
  }
  return out;
}

std::optional<std::string> RefuseTaskFor(const TTestedProgram& program, const TTaskFileInfo& info,
                                         const std::string& taskName) {
  // The checks run in a fixed order and the first one that applies is returned: an empty program,
  // then a task file error, then the program's own refusal.
  if (program.IsEmpty()) return Cp1251ToUtf8(NoProgramMessage());
  if (info.Error) return DescribeTaskFileError(taskName, *info.Error);
  // Only the alphabet is copied into the suite, so only the alphabet is checked here, not the
  // tests.
  TTaskSuite task;
  task.TaskAlphabet = info.Alphabet;
  if (const auto refusal = program.RefuseTask(task)) return Cp1251ToUtf8(*refusal);
  return std::nullopt;
}

std::vector<TLintFinding> LintFindings(TTestedProgram& program, const TTaskFileInfo* task,
                                       const std::string& taskName) {
  std::vector<TLintFinding> findings = program.Lint();
  // Without a task, the findings keep the order Lint gave them; they are merged and re-sorted only
  // when test findings are appended.
  if (task) {
    const std::vector<TLintFinding> tested = program.LintTests(LintTestsOf(task->Lines), taskName);
    findings.insert(findings.end(), tested.begin(), tested.end());
    SortFindings(findings);
  }
  return findings;
}

std::string LintLines(const std::vector<TLintFinding>& findings) {
  std::string out;
  for (const TLintFinding& finding : findings)
    out += finding.Code + '\t' + TabField(finding.Where) + '\t' + FileField(finding.Text) + "\n";
  return out;
}

std::optional<std::string> ModelFailure(TTestedProgram& model, const std::vector<TLintTest>& tests,
                                        const std::string& taskName) {
  // Only "test-fails" findings count; other codes from the test runs are ignored. The result is
  // nothing when no test fails.
  for (const TLintFinding& finding : model.LintTests(tests, taskName))
    if (finding.Code == "test-fails") return finding.Where + ": " + Cp1251ToUtf8(finding.Text);
  return std::nullopt;
}

std::string DescribeChange(const TMutation& change) {
  // Adds quotes around the part without escaping anything inside it; the result is escaped later
  // by TabField in MutantLines.
  const auto quoted = [](const std::string& part) { return "\"" + Cp1251ToUtf8(part) + "\""; };
  switch (change.Kind) {
    case TMutationKind::Cell:
      return Cp1251ToUtf8(change.Before) + " → " + Cp1251ToUtf8(change.After);
    case TMutationKind::Emptied:
      return "emptied";
    case TMutationKind::Deleted:
      return "deleted";
    case TMutationKind::Swapped:
      return "swapped with " + std::to_string(change.Other);
    case TMutationKind::Terminal:
      return "terminal";
    case TMutationKind::Ordinary:
      return "ordinary";
    case TMutationKind::LeftPart:
      return "left " + quoted(change.Before) + " → " + quoted(change.After);
    case TMutationKind::RightPart:
      return "right " + quoted(change.Before) + " → " + quoted(change.After);
  }
  // Reached only for a kind outside the cases above, giving an empty description.
  return "";
}

std::string MutantLines(const TMutantReport& report) {
  std::string out = "mutants: " + std::to_string(report.Mutants) + "\n";
  out += "killed: " + std::to_string(report.Killed) + "\n";
  out += "equivalent: " + std::to_string(report.Equivalent) + "\n";
  out += "survived: " + std::to_string(report.Survivors.size()) + "\n";
  if (report.Undecided > 0) out += "undecided: " + std::to_string(report.Undecided) + "\n";
  // The too-many line's total is TaskTests plus the number of additions: for example 8 task tests
  // and 3 to add give 11.
  if (TooManyTestLines(report))
    out += "too-many: " + std::to_string(report.TaskTests + report.Additions.size()) + " test lines (" +
           std::to_string(report.TaskTests) + " in the task, " + std::to_string(report.Additions.size()) +
           " to add), a task file holds " + std::to_string(MaxTests) + "\n";
  // Additions come before survivors. Each survivor is one line with three escaped fields: its
  // place, its change and its test line.
  for (const TMutantAddition& addition : report.Additions)
    out += "add: " + TabField(Cp1251ToUtf8(addition.TestLine)) + "\tkills " + std::to_string(addition.Kills) + "\n";
  for (const TMutantSurvivor& survivor : report.Survivors)
    out += TabField(Cp1251ToUtf8(survivor.Where)) + '\t' + TabField(DescribeChange(survivor.Change)) + '\t' +
           TabField(Cp1251ToUtf8(survivor.TestLine)) + "\n";
  return out;
}

}  // namespace emu
