// qsp: the companion of quillet.  It reads a description as quillet does and
// writes what else can be made of it: a manual page, Markdown, JSON, shell
// completions, warnings, a compatibility report of two versions and a PO
// template of its texts.
#include "qsp/commands.h"
#include "qsp/qsp_cmdline.h"

namespace {

// The command given, run on its options.
int run_command(const qsp_args &args) {
  switch (args.command) {
    case QSP_PARSER_COMMAND_MAN: return run_man(args.man_cmd);
    case QSP_PARSER_COMMAND_MARKDOWN: return run_markdown(args.markdown_cmd);
    case QSP_PARSER_COMMAND_COMPLETION: return run_completion(args.completion_cmd);
    case QSP_PARSER_COMMAND_LINT: return run_lint(args.lint_cmd);
    case QSP_PARSER_COMMAND_DIFF: return run_diff(args.diff_cmd);
    case QSP_PARSER_COMMAND_JSON: return run_json(args.json_cmd);
    case QSP_PARSER_COMMAND_POT: return run_pot(args.pot_cmd);
    default: return 1;
  }
}

}  // namespace

int main(int argc, char **argv) {
  // The messages name the program qsp, however it was started.
  static char program[] = "qsp";
  if (argc > 0) argv[0] = program;
  qsp_args args;
  // The parser has said what is wrong with a command line it refuses.
  const int status = qsp_parser(argc, argv, &args) == 0 ? run_command(args) : 1;
  qsp_parser_free(&args);
  return status;
}
