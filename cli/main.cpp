// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// turing-markov-check: the command-line checker for teachers and scripts.
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "analysis/checker_loading.h"
#include "cli/commands.h"
#include "common/language.h"
#include "translations/catalogues.h"

namespace {

// A seed is a whole decimal number from 0 to 2^64 - 1, nothing else: a sign, a
// fraction or a number too large would otherwise be taken as some other seed.
const CLI::Validator kSeed(
    [](std::string& text) {
      // from_chars into uint64_t takes no sign and no fraction: "-1" stops at once with
      // invalid_argument, "1.5" stops at the dot so stop is not end, and "18446744073709551616"
      // gives result_out_of_range.
      uint64_t value = 0;
      const char* const end = text.data() + text.size();
      const auto [stop, error] = std::from_chars(text.data(), end, value);
      // Any of the three failures refuses the whole text; an empty text is refused explicitly
      // rather than left to from_chars.
      if (text.empty() || error != std::errc() || stop != end)
        return std::string("not a whole number from 0 to 18446744073709551615: ") + text;
      // An empty string tells CLI11 the value passed; any other string is the error shown.
      return std::string();
    },
    "SEED");

// A percentage from 0 to 100. A range check alone lets "nan" through, since
// no comparison with it holds, and a threshold nothing reaches reports nothing.
const CLI::Validator kPercent(
    [](std::string& text) {
      // from_chars for double accepts "inf" and "nan"; "inf" fails the range test, and "nan" fails
      // it only because the test is the negation of the in-range condition, as every comparison
      // with nan is false.
      double value = 0;
      const char* const end = text.data() + text.size();
      const auto [stop, error] = std::from_chars(text.data(), end, value);
      // "90" and "1e2" (that is 100) pass, "100.5" and "-1" fail, and "90%" fails because stop
      // lands on the percent sign.
      if (text.empty() || error != std::errc() || stop != end || !(value >= 0 && value <= 100))
        return std::string("not a number from 0 to 100: ") + text;
      return std::string();
    },
    "P");

// How run --log and test --trace write a run.
constexpr const char* kTraceForm =
    "A Markov run is one line, log: <the transformation sequence> as the window shows it. A Turing run is\n"
    "one line per step, from the start (step 0) to the end: STEP<TAB>STATE<TAB>HEAD<TAB>TAPE. STATE is qN,\n"
    "or ! once the machine has stopped; HEAD is the head's cell, 1..240 (0 or 241 once it has left the tape);\n"
    "TAPE is the cells from 15 left of the head to 15 right of it that lie on the tape, a blank written ^,\n"
    "the head's cell between [ and ] ([] off the tape). A stop counts its step as the window does; the step\n"
    "that leaves the tape is one past the window's total.";

// The language the locale asks for: as POSIX has it, the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty names the locale of messages.
std::string LanguageOfEnvironment() {
  // The first variable that is set and not empty decides alone: LC_ALL set to "" and LANG set to
  // "en_US.UTF-8" gives LanguageOfLocale("en_US.UTF-8"), whatever later variables say.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return emu::LanguageOfLocale(value);
  }
  // With none of the three set, the messages are in Russian.
  return emu::kRussian;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace emu::cli;
  using emu::kExitError;
  using emu::kExitOk;
  CLI::App app{"Runs, tests and grades Turing machine and Markov algorithm programs.", "turing-markov-check"};
  // CLI11 reports --version as a parse exception that app.exit prints with this text and turns
  // into code 0, so it ends in the catch below with kExitOk.
  app.set_version_flag("--version",
                       "turing-markov-check 1.0\n"
                       "Copyright (C) 2026 The turing-markov developers\n"
                       "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.");
  // Exactly one command must be given; none, or a second one, is a parse error.
  app.require_subcommand(1);

  // The compiled catalogues are added before any language is chosen, and the locale's language is
  // set before parsing; --lang, known only once parsing succeeds, replaces it at the end.
  emu::AddCompiledCatalogues();
  emu::SetLanguage(LanguageOfEnvironment());
  std::string language;
  // The language's option is the whole program's: it may stand before the
  // command or among the command's own options.
  app.fallthrough();
  // Only the languages Languages() lists are accepted; an empty string after parsing means the
  // option was not given.
  app.add_option("--lang", language, "language of the sentences a reader reads (default: the locale's, else ru)")
      ->type_name("LANGUAGE")
      ->check(CLI::IsMember(emu::Languages()));
  app.footer(
      "Language: the sentences a reader reads (lint's findings, the report, the messages the windows show too)\n"
      "are in the language of --lang, else in the locale's: the first of LC_ALL, LC_MESSAGES and LANG that is\n"
      "set and not empty decides (en_US.UTF-8 gives English), and Russian when it names no language we have.\n"
      "Codes, field names, file formats, exit statuses and the checker's own English error lines are the same\n"
      "in every language.");

  // Each command's callback stores its work here instead of doing it, so the work runs only after
  // the whole command line has parsed and --lang has been applied.
  std::function<int()> command;

  // Each command's arguments are filled in place by CLI11 while parsing; the stored lambdas
  // capture them by reference, and they live until main returns.
  TRunArgs run;
  auto* runCommand = app.add_subcommand("run", "Run a program from its initial word or from WORD.");
  runCommand->add_option("PROGRAM", run.Program, "program file (.trn, .mar)")->required();
  // A std::optional, so an absent --word keeps the file's word while "--word ''" gives an empty
  // one.
  runCommand->add_option("--word", run.Word, "initial word instead of the file's");
  runCommand->add_flag("--log", run.Log, "print the run: the substitutions, or a line per Turing step");
  runCommand->footer(kTraceForm);
  // The callback runs once the run command's own arguments have parsed; the stored lambda is
  // called from the end of main.
  runCommand->callback([&] { command = [&] { return RunProgramCommand(run, std::cout, std::cerr); }; });

  TTestArgs test;
  auto* testCommand = app.add_subcommand("test", "Run the tests of a task on a program.");
  testCommand->add_option("PROGRAM", test.Program, "program file")->required();
  testCommand->add_option("TASK", test.Task, "task file (.trt, .mrt)")->required();
  // The seed is checked by kSeed before it is stored; without --seed the optional stays empty.
  testCommand->add_option("--seed", test.Seed, "seed of the draw of alternatives and order")->check(kSeed);
  testCommand->add_flag("--trace", test.Trace, "print each failed test's run after the count");
  // The trace format is appended to test's own footer, so test --help shows both, as run --help
  // shows the format.
  testCommand->footer(
      "With --trace, after the passed: line, each failed test in the order run gets a line trace: <i><TAB><word>\n"
      "(its number and initial word), then its run as run --log prints a run, up to its end or the step limit.\n" +
      std::string(kTraceForm));
  testCommand->callback([&] { command = [&] { return TestCommand(test, std::cout, std::cerr); }; });

  TGradeArgs grade;
  auto* gradeCommand = app.add_subcommand("grade", "Test many programs against one task.");
  gradeCommand->add_option("TASK", grade.Task, "task file")->required();
  // This positional vector takes every argument after TASK, so grade needs at least one program.
  gradeCommand->add_option("PROGRAM", grade.Programs, "program files")->required();
  gradeCommand->add_option("--seed", grade.Seed, "seed of the draw of alternatives and order")->check(kSeed);
  gradeCommand->add_flag("--csv", grade.Csv, "CSV output");
  gradeCommand->callback([&] { command = [&] { return GradeCommand(grade, std::cout, std::cerr); }; });

  TTaskArgs task;
  auto* taskCommand = app.add_subcommand("task", "Show what the windows would load from a task file.");
  taskCommand->add_option("TASK", task.Task, "task file")->required();
  taskCommand->callback([&] { command = [&] { return TaskCommand(task, std::cout, std::cerr); }; });

  TReportArgs report;
  auto* reportCommand = app.add_subcommand("report", "Write the text report of a program.");
  reportCommand->add_option("PROGRAM", report.Program, "program file")->required();
  // Without -o the report goes to standard output.
  reportCommand->add_option("-o", report.Output, "report file (replaced if it exists)");
  reportCommand->callback([&] { command = [&] { return ReportCommand(report, std::cout, std::cerr); }; });

  TLintArgs lint;
  auto* lintCommand = app.add_subcommand(
      "lint", "Find dead states, shadowed rules, endless programs, and what a task's tests miss or fail.");
  lintCommand->footer(
      "One finding per line: CODE<TAB>WHERE<TAB>TEXT, sorted by place: the program's states and cells (a state\n"
      "before its cells) or rules in order, then the task's test lines; at one place, in the order of the codes:\n"
      "  unreachable-state  Turing: a state with entries that no chain of moves from q1 reaches\n"
      "  empty-target       Turing: a cell moves to a state with no entries (the machine stops there)\n"
      "  never-stops        Turing: no cell of a state reached from q1 stops the machine or is empty;\n"
      "                     Markov: an ordinary rule with an empty left part and no terminal rule before it\n"
      "  shadowed-rule      Markov: an earlier rule's left part lies inside this rule's, so it is never chosen\n"
      "  unused-by-tests    with TASK: a cell or rule that no test run uses\n"
      "  test-fails         with TASK: a test the program fails, with its word and what it obtained\n"
      "WHERE: qN for a state, qN:S for a cell (the blank is ^), N for a Markov rule, TASK:LINE for a test.\n"
      "Every pair of every test line is run, as the test command runs a test. Exit status: 0 no finding,\n"
      "1 some finding, 2 bad usage or a file that cannot be read, is damaged or is refused.");
  lintCommand->add_option("PROGRAM", lint.Program, "program file (.trn, .mar)")->required();
  lintCommand->add_option("TASK", lint.Task, "task file (.trt, .mrt): every pair of every test line is run");
  // The seed is checked by kSeed here too, so a malformed seed is refused by lint as by test.
  lintCommand->add_option("--seed", lint.Seed, "accepted as by test; lint runs every pair, so it changes nothing")
      ->check(kSeed);
  lintCommand->callback([&] { command = [&] { return LintCommand(lint, std::cout, std::cerr); }; });

  TMutantsArgs mutants;
  auto* mutantsCommand = app.add_subcommand(
      "mutants", "Task strength: one-change versions of a model solution that the task's tests let through.");
  mutantsCommand->footer(
      "Makes every one-change version (mutant) of the model solution PROGRAM and runs every pair of every test\n"
      "line of TASK on it; a test the model passes and the mutant fails kills it. For a mutant no test kills,\n"
      "input words are searched in short-lex order (Turing: the alphabet without the blank; Markov: the\n"
      "characters of the tests' initial words and of the rules' left parts), lengths 0..L, at most 20000\n"
      "words, for one on which the model and the mutant differ; its test line kills the mutant. Mutants:\n"
      "  Turing  every non-empty cell: each other symbol written (the blank too), each other move, each other\n"
      "          next state up to the highest in use and the stop, the cell emptied\n"
      "  Markov  every rule: deleted, swapped with the next, terminal or ordinary, each character of either\n"
      "          part deleted or replaced by each other character in the rules or the tests' initial words\n"
      "The work stops when the budget (--budget, seconds, default 10) is spent; the mutants not decided by\n"
      "then are counted as undecided. Progress goes to standard error when it is a terminal and the work\n"
      "takes more than a second.\n"
      "Output: the counts (mutants, killed, equivalent: no searched word tells them from the model,\n"
      "survived, and undecided: N when the budget ran out), a line too-many: when the task's test lines and\n"
      "the lines to add are more than the 10 a task file holds, then add: <test line><TAB>kills <n> for the\n"
      "fewest test lines that kill every survivor, then <where><TAB><change><TAB><test line> for each\n"
      "survivor in program order (where: qN:S for a cell, the blank ^, or a rule number). A test line is\n"
      "<word> <model's result> as a task file writes it. --csv prints the survivors alone as CSV rows\n"
      "(where,change,test). Exit status: 0 no survivor and none undecided, 1 some survivor or some undecided,\n"
      "2 bad usage, a file refused as by test, or a model that fails its own task.");
  mutantsCommand->add_option("PROGRAM", mutants.Program, "the model solution (.trn, .mar)")->required();
  mutantsCommand->add_option("TASK", mutants.Task, "its task file (.trt, .mrt)")->required();
  // Without --length the optional stays empty; no range is checked here.
  mutantsCommand->add_option("--length", mutants.Length, "longest word searched (default 6)");
  // A negative budget is refused; zero is accepted.
  mutantsCommand->add_option("--budget", mutants.Budget, "seconds of work at most (default 10)")
      ->check(CLI::NonNegativeNumber);
  mutantsCommand->add_flag("--csv", mutants.Csv, "CSV output of the survivors");
  // Progress is set before parsing and no option changes it: it is on only when standard error is
  // a terminal.
  mutants.Progress = isatty(STDERR_FILENO) != 0;
  mutantsCommand->callback([&] { command = [&] { return MutantsCommand(mutants, std::cout, std::cerr); }; });

  TSimilarArgs similar;
  auto* similarCommand = app.add_subcommand(
      "similar", "Find programs that are copies of each other: renumbered, or with a few cells or rules changed.");
  similarCommand->footer(
      "One line per pair at or above the threshold, highest first: A<TAB>B<TAB>STRUCTURE<TAB>MISTAKES<TAB>KIND,\n"
      "then group:<TAB>... lines listing the programs such pairs link. Turing programs are compared with Turing\n"
      "programs of the same alphabet (as a set), Markov programs with Markov programs; empty programs with none.\n"
      "  STRUCTURE  Turing: of the cells either program fills, the percentage equal in both (symbol, move and\n"
      "             next state) once the states are paired to make the most of them equal; Markov: the rules\n"
      "             both have in the same order (comments aside), counted in both, as a percentage of all rules.\n"
      "             So renumbered states, a reordered alphabet or new comments change nothing, and 93 means\n"
      "             that about 7 cells or rules in 100 differ: a copy with a few changes.\n"
      "  MISTAKES   with --model: both programs and the model run on up to 300 short words over the model's\n"
      "             input symbols; of the words either program gets wrong, the percentage on which both give\n"
      "             the same wrong answer (- without a model or for programs the model cannot be run beside).\n"
      "             93 means they err alike almost wherever they err, which independent work rarely does;\n"
      "             two correct programs score 0.\n"
      "  KIND       identical (the same bytes), renumbered (the same program up to state numbers, alphabet\n"
      "             order, comments and notes) or similar.\n"
      "Copies count as one program: a set of identical or renumbered copies is listed as its first program\n"
      "paired with each of the others (any two of them are copies too), a near copy of the set is paired with\n"
      "its first program alone, and the group: line names every member.\n"
      "A file that cannot be read is reported on standard error and skipped. Exit status: 0 no pair, 1 some\n"
      "pair, 2 bad usage or no program could be read.");
  // Files and folders may be mixed; ListPrograms expands folders into their program files and
  // drops repeats.
  similarCommand->add_option("PROGRAM", similar.Programs, "program files (.trn, .mar) or folders of them")
      ->required();
  // The threshold is checked by kPercent, so "nan" and values outside 0..100 are parse errors.
  similarCommand->add_option("--threshold", similar.Threshold, "report pairs at or above P percent (default 90)")
      ->check(kPercent);
  similarCommand->add_option("--model", similar.Model, "model solution: adds the shared-mistake figure");
  similarCommand->add_flag("--csv", similar.Csv, "CSV output: a,b,structure,mistakes,kind,group");
  similarCommand->callback([&] { command = [&] { return SimilarCommand(similar, std::cout, std::cerr); }; });

  TDiagramArgs diagram;
  auto* diagramCommand =
      app.add_subcommand("diagram", "Draw the state diagram of a Turing program (laid out by Graphviz).");
  diagramCommand->footer(
      "A node per state in use (q1 always), a small double circle beside each state that can stop, one\n"
      "edge per pair of states labelled with a line \"READ → WRITTEN, MOVE\" per cell; unreachable states\n"
      "dashed and grey, states moved into without entries in red. Comments and symbols show as typed.\n"
      "The format is --format's, else FILE's extension (.dot, .gv, .svg, .png, .pdf), else DOT; without -o\n"
      "the diagram goes to standard output. A Markov program has no state diagram: exit status 2.");
  diagramCommand->add_option("PROGRAM", diagram.Program, "Turing program file (.trn)")->required();
  // Without -o the diagram goes to standard output.
  diagramCommand->add_option("-o", diagram.Output,
                             "output file (replaced whole if it exists, through a temporary file; never the program)");
  // Only the four formats are accepted; without --format the output's extension decides, else DOT.
  diagramCommand->add_option("--format", diagram.Format, "dot, svg, png or pdf")
      ->check(CLI::IsMember({"dot", "svg", "png", "pdf"}));
  diagramCommand->callback([&] { command = [&] { return DiagramCommand(diagram, std::cout, std::cerr); }; });

  try {
    // The chosen command's callback runs during this call, storing its work in command.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, the version or the error and returns CLI11's code; 0 (help,
    // version) becomes kExitOk and every other code kExitError, so the checker's statuses stay its
    // own.
    const int code = app.exit(e);
    return code == 0 ? kExitOk : kExitError;
  }
  // The language of --lang is set only now, after parsing, so it holds wherever on the line the
  // option stood.
  if (!language.empty()) emu::SetLanguage(language);
  // The stored command runs with the final language set; if no callback stored one, the status is
  // kExitError.
  return command ? command() : kExitError;
}
