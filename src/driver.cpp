#include "driver.h"

#include <cstdio>
#include <optional>

#include "cmdline.h"
#include "copyright.h"
#include "finalise.h"
#include "globals.h"
#include "parser.h"

namespace {

constexpr int status_success = 0;
constexpr int status_failure = 1;

// Each step of the run either lets the next one start (no value) or ends
// the run with an exit status.
using step_outcome = std::optional<int>;
constexpr step_outcome go_on = std::nullopt;

// Reads the tool's own options into args_info.  The parser has printed its
// message already when it fails.
step_outcome parse_tool_command_line(int argc, char **argv) {
  if (cmdline_parser(argc, argv, &args_info) != 0) {
    std::fputs("Run quillet --help to see the list of options.\n", stderr);
    return status_failure;
  }
  return go_on;
}

// --help wins over --detailed-help, which wins over --version; all three end
// the run before any description is opened.
step_outcome answer_tool_help_and_version() {
  if (args_info.help_given) {
    cmdline_parser_print_help();
    print_reportbugs();
    return status_success;
  }
  if (args_info.detailed_help_given) {
    cmdline_parser_print_detailed_help();
    print_reportbugs();
    return status_success;
  }
  if (args_info.version_given) {
    cmdline_parser_print_version();
    print_copyright();
    return status_success;
  }
  return go_on;
}

// With --input the description is read from the named file through standard
// input; its name is kept for the diagnostics.  Without it standard input is
// read as it is.
step_outcome open_description_input() {
  const char *path = args_info.input_arg;
  if (!path) return go_on;
  quillet_input_filename = std::string(path);
  if (!std::freopen(path, "r", stdin)) {
    std::fprintf(stderr, "Error opening input file: %s\n", path);
    return status_failure;
  }
  return go_on;
}

// Reads the whole description into the model; the reader has reported the
// problem when it fails.
step_outcome read_description() {
  if (yyparse() != 0) return status_failure;
  return go_on;
}

// The description's args statement holds further tool options.  They are
// merged into the command line's: a value given in the text replaces the
// command line's, and nothing is re-initialised.
step_outcome merge_description_args() {
  if (!current_args) return go_on;
  if (cmdline_parser_string2(current_args->c_str(), &args_info, "quillet",
                             /*override=*/1, /*initialize=*/0,
                             /*check_required=*/0) != 0) {
    std::fputs("Error in the args specification of the input_file.\n", stderr);
    return status_failure;
  }
  return go_on;
}

step_outcome finalise_model() {
  if (quillet_finalise_model() != 0) return status_failure;
  return go_on;
}

// --set-package and --set-version replace what the description says.
void apply_identity_overrides() {
  if (args_info.set_package_given) quillet_package = std::string(args_info.set_package_arg);
  if (args_info.set_version_given) quillet_version = std::string(args_info.set_version_arg);
}

int run_steps(int argc, char **argv) {
  if (step_outcome end = parse_tool_command_line(argc, argv)) return *end;
  if (step_outcome end = answer_tool_help_and_version()) return *end;
  if (step_outcome end = open_description_input()) return *end;
  if (step_outcome end = read_description()) return *end;
  if (step_outcome end = merge_description_args()) return *end;
  if (step_outcome end = finalise_model()) return *end;
  apply_identity_overrides();
  return status_success;
}

}  // namespace

int run_driver(int argc, char **argv) {
  int status = run_steps(argc, argv);
  quillet_free();
  cmdline_parser_free(&args_info);
  return status;
}
