// turing-markov-check: the command-line checker.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"turing-markov-check"};
  CLI11_PARSE(app, argc, argv);
  return 0;
}
