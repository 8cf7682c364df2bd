#include "tool/driver.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "tool/cmdline.h"
#include "tool/copyright.h"
#include "model/finalise.h"
#include "gen/generator.h"
#include "gen/name_check.h"
#include "model/globals.h"
#include "reader/parser.h"
#include "tool/preview.h"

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
  global_description.input_name = std::make_shared<const std::string>(path);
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

// The tool's command line as text, every word followed by a blank, with the
// description's args text appended; it is quoted in the generated files.
std::string rebuild_command_line(int argc, char **argv) {
  std::string text;
  for (int i = 0; i < argc; ++i) {
    text += argv[i];
    text += ' ';
  }
  if (current_args) text += *current_args;
  return text;
}

std::string given_or_empty(unsigned given, const char *value) {
  return given && value ? std::string(value) : std::string();
}

bool preview_requested() {
  return args_info.show_version_given || args_info.show_help_given ||
         args_info.show_full_help_given || args_info.show_detailed_help_given;
}

// Prints the described program's version line or help instead of
// generating; both need the package and the version.
int run_preview(const description &desc, const CmdlineParserCreator &generator) {
  if (!desc.package) {
    std::fputs("package not defined; please specify it with --set-package\n", stderr);
    return status_failure;
  }
  if (!desc.version) {
    std::fputs("version not defined; please specify it with --set-version\n", stderr);
    return status_failure;
  }
  if (args_info.show_version_given) {
    std::printf("%s %s\n", desc.package->c_str(), desc.version->c_str());
    return status_success;
  }
  print_help_preview(desc, generator, args_info.show_full_help_given != 0,
                     args_info.show_detailed_help_given != 0);
  return status_success;
}

// The generator's options, as the merged tool options give them.
generator_options options_from_tool(const std::string &command_line, bool no_options) {
  generator_options options;
  options.function_name = args_info.func_name_arg;
  options.struct_name = args_info.arg_struct_name_arg;
  options.file_name = args_info.file_name_arg;
  options.header_extension = args_info.header_extension_arg;
  options.source_extension = args_info.c_extension_arg;
  options.output_dir = given_or_empty(args_info.output_dir_given, args_info.output_dir_arg);
  options.header_output_dir =
      given_or_empty(args_info.header_output_dir_given, args_info.header_output_dir_arg);
  options.src_output_dir =
      given_or_empty(args_info.src_output_dir_given, args_info.src_output_dir_arg);
  if (args_info.unamed_opts_given) options.unamed_opts = std::string(args_info.unamed_opts_arg);
  options.show_required =
      given_or_empty(args_info.show_required_given, args_info.show_required_arg);
  options.command_line = command_line;
  if (args_info.set_package_given) options.set_package = std::string(args_info.set_package_arg);
  if (args_info.set_version_given) options.set_version = std::string(args_info.set_version_arg);
  options.long_help = args_info.long_help_given;
  options.no_handle_help = args_info.no_handle_help_given;
  options.no_help = args_info.no_help_given;
  options.no_handle_version = args_info.no_handle_version_given;
  options.no_version = args_info.no_version_given;
  options.no_handle_error = args_info.no_handle_error_given;
  options.strict_hidden = args_info.strict_hidden_given;
  options.conf_parser = args_info.conf_parser_given;
  options.string_parser = args_info.string_parser_given;
  options.include_getopt = args_info.include_getopt_given;
  options.gen_version = args_info.gen_version_flag != 0;
  options.no_options = no_options;
  return options;
}

int preview_or_generate(const description &desc, const std::string &command_line,
                        bool no_options) {
  CmdlineParserCreator generator(desc, options_from_tool(command_line, no_options));
  if (preview_requested()) return run_preview(desc, generator);
  if (!generation_inputs_sound(desc, generator.options(), stderr)) return status_failure;
  return generator.generate() == 0 ? status_success : status_failure;
}

int run_steps(int argc, char **argv) {
  if (step_outcome end = parse_tool_command_line(argc, argv)) return *end;
  if (step_outcome end = answer_tool_help_and_version()) return *end;
  if (step_outcome end = open_description_input()) return *end;
  if (step_outcome end = read_description()) return *end;
  const bool no_options = quillet_options.empty();
  if (step_outcome end = merge_description_args()) return *end;
  if (step_outcome end = finalise_model()) return *end;
  apply_identity_overrides();
  return preview_or_generate(global_description, rebuild_command_line(argc, argv), no_options);
}

}  // namespace

int run_driver(int argc, char **argv) {
  int status = run_steps(argc, argv);
  quillet_free();
  cmdline_parser_free(&args_info);
  return status;
}
