// qsp: the companion of quillet.  It reads a description as quillet does and
// writes what else can be made of it: a manual page, Markdown, JSON, shell
// completions, warnings, and a compatibility report of two versions.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qsp/commands.h"

namespace {

struct command {
  const char *name;
  int (*run)(int, char **);
  const char *summary;
};

const command commands[] = {
    {"man", run_man, "a manual page in roff (man macros)"},
    {"markdown", run_markdown, "the option reference as CommonMark"},
    {"completion", run_completion, "a completion script for bash, zsh or fish"},
    {"lint", run_lint, "warnings for what is valid but almost surely wrong"},
    {"diff", run_diff, "the compatibility of two versions of a description"},
    {"json", run_json, "the description model as JSON"},
};

void print_commands(std::FILE *out) {
  std::fputs("Usage: qsp COMMAND [OPTIONS]... FILE.qsp\n\nCommands:\n", out);
  for (const command &c : commands) std::fprintf(out, "  %-11s %s\n", c.name, c.summary);
  std::fputs("\n\"qsp COMMAND --help\" lists the options of a command.\n", out);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    print_commands(stderr);
    return 1;
  }
  const std::string word = argv[1];
  if (word == "--help" || word == "-h") {
    std::printf("qsp %s\n\nWrites what else can be made of a quillet description.\n\n",
                QUILLET_VERSION);
    print_commands(stdout);
    return 0;
  }
  if (word == "--version" || word == "-V") {
    std::printf("qsp %s\n", QUILLET_VERSION);
    return 0;
  }
  for (const command &c : commands) {
    if (word != c.name) continue;
    // The command's parser sees "qsp <command>" as its program name, so its
    // messages name the command.
    std::string program = std::string("qsp ") + c.name;
    std::vector<char *> args{&program[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    return c.run(static_cast<int>(args.size() - 1), args.data());
  }
  std::fprintf(stderr, "qsp: unknown command '%s'\n\n", argv[1]);
  print_commands(stderr);
  return 1;
}
