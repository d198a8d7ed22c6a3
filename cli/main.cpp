// turing-markov-check: the command-line checker for teachers and scripts.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <functional>
#include <iostream>
#include <string>

#include "cli/commands.h"

namespace {

// A seed is a whole decimal number from 0 to 2^64 - 1, nothing else: a sign, a
// fraction or a number too large would otherwise be taken as some other seed.
const CLI::Validator kSeed(
    [](std::string& text) {
      uint64_t value = 0;
      const char* const end = text.data() + text.size();
      const auto [stop, error] = std::from_chars(text.data(), end, value);
      if (text.empty() || error != std::errc() || stop != end)
        return std::string("not a whole number from 0 to 18446744073709551615: ") + text;
      return std::string();
    },
    "SEED");

}  // namespace

int main(int argc, char** argv) {
  using namespace emu::cli;
  CLI::App app{"Runs, tests and grades Turing machine and Markov algorithm programs.", "turing-markov-check"};
  app.set_version_flag("--version", "turing-markov-check 1.0");
  app.require_subcommand(1);

  std::function<int()> command;

  TRunOptions run;
  auto* runCommand = app.add_subcommand("run", "Run a program from its initial word or from WORD.");
  runCommand->add_option("PROGRAM", run.Program, "program file (.trn, .mar)")->required();
  runCommand->add_option("--word", run.Word, "initial word instead of the file's");
  runCommand->add_flag("--log", run.Log, "print the transformation sequence (Markov)");
  runCommand->callback([&] { command = [&] { return RunProgramCommand(run, std::cout, std::cerr); }; });

  TTestOptions test;
  auto* testCommand = app.add_subcommand("test", "Run the tests of a task on a program.");
  testCommand->add_option("PROGRAM", test.Program, "program file")->required();
  testCommand->add_option("TASK", test.Task, "task file (.trt, .mrt)")->required();
  testCommand->add_option("--seed", test.Seed, "seed of the draw of alternatives and order")->check(kSeed);
  testCommand->callback([&] { command = [&] { return TestCommand(test, std::cout, std::cerr); }; });

  TGradeOptions grade;
  auto* gradeCommand = app.add_subcommand("grade", "Test many programs against one task.");
  gradeCommand->add_option("TASK", grade.Task, "task file")->required();
  gradeCommand->add_option("PROGRAM", grade.Programs, "program files")->required();
  gradeCommand->add_option("--seed", grade.Seed, "seed of the draw of alternatives and order")->check(kSeed);
  gradeCommand->add_flag("--csv", grade.Csv, "CSV output");
  gradeCommand->callback([&] { command = [&] { return GradeCommand(grade, std::cout, std::cerr); }; });

  TTaskOptions task;
  auto* taskCommand = app.add_subcommand("task", "Show what the windows would load from a task file.");
  taskCommand->add_option("TASK", task.Task, "task file")->required();
  taskCommand->callback([&] { command = [&] { return TaskCommand(task, std::cout, std::cerr); }; });

  TReportOptions report;
  auto* reportCommand = app.add_subcommand("report", "Write the text report of a program.");
  reportCommand->add_option("PROGRAM", report.Program, "program file")->required();
  reportCommand->add_option("-o", report.Output, "report file (replaced if it exists)");
  reportCommand->callback([&] { command = [&] { return ReportCommand(report, std::cout, std::cerr); }; });

  TLintOptions lint;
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
  lintCommand->add_option("--seed", lint.Seed, "accepted as by test; lint runs every pair, so it changes nothing")
      ->check(kSeed);
  lintCommand->callback([&] { command = [&] { return LintCommand(lint, std::cout, std::cerr); }; });

  TDiagramOptions diagram;
  auto* diagramCommand =
      app.add_subcommand("diagram", "Draw the state diagram of a Turing program (laid out by Graphviz).");
  diagramCommand->footer(
      "A node per state in use (q1 always), a double circle \"!\" for the stop, one edge per pair of states\n"
      "labelled with a line \"READ → WRITTEN, MOVE\" per cell; unreachable states dashed and grey, states\n"
      "moved into without entries in red. The format is --format's, else FILE's extension (.dot, .gv, .svg,\n"
      ".png, .pdf), else DOT; without -o the diagram goes to standard output. A Markov program has no\n"
      "state diagram: exit status 2.");
  diagramCommand->add_option("PROGRAM", diagram.Program, "Turing program file (.trn)")->required();
  diagramCommand->add_option("-o", diagram.Output, "output file (replaced if it exists)");
  diagramCommand->add_option("--format", diagram.Format, "dot, svg, png or pdf")
      ->check(CLI::IsMember({"dot", "svg", "png", "pdf"}));
  diagramCommand->callback([&] { command = [&] { return DiagramCommand(diagram, std::cout, std::cerr); }; });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? kExitOk : kExitError;
  }
  return command ? command() : kExitError;
}
