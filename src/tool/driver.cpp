#include "tool/driver.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "gen/generator.h"
#include "gen/name_check.h"
#include "text/c_text.h"
#include "model/description.h"
#include "tool/cmdline.h"
#include "tool/copyright.h"
#include "tool/load_description.h"
#include "tool/preview.h"

namespace {

constexpr int status_success = 0;
constexpr int status_failure = 1;

// Reads the tool's own options.  The parser has printed its message already
// when it fails.
step_outcome parse_tool_command_line(int argc, char **argv, quillet_args_info &args_info) {
  if (cmdline_parser(argc, argv, &args_info) != 0) {
    std::fputs("Run quillet --help to see the list of options.\n", stderr);
    return status_failure;
  }
  return go_on;
}

// --help wins over --detailed-help, which wins over --version; all three end
// the run before any description is opened.
step_outcome answer_tool_help_and_version(const quillet_args_info &args_info) {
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

// quillet reads standard input when no -i is given, whatever other words
// stand on its command line; each such word is named before the reading
// starts, so that whoever typed `quillet file.qsp` learns why nothing
// happens.
void notice_ignored_words(const quillet_args_info &args_info) {
  for (unsigned i = 0; i < args_info.inputs_num; ++i)
    std::fprintf(stderr,
                 "quillet: ignoring '%s', which is no option; to read a description from a "
                 "file, give it with -i FILE\n",
                 args_info.inputs[i]);
}

// The tool's command line as text, every word followed by a blank, with the
// description's args text appended; it is quoted in the generated files.
// The program is named by its file name alone, so that the text does not
// depend on where the tool is installed.
std::string rebuild_command_line(int argc, char **argv, const description &desc) {
  std::string text;
  for (int i = 0; i < argc; ++i) {
    const char *word = argv[i];
    if (i == 0 && std::strrchr(word, '/')) word = std::strrchr(word, '/') + 1;
    text += word;
    text += ' ';
  }
  if (desc.args) text += *desc.args;
  return text;
}

std::string given_or_empty(unsigned given, const char *value) {
  return given && value ? std::string(value) : std::string();
}

bool preview_requested(const quillet_args_info &args_info) {
  return args_info.show_version_given || args_info.show_help_given ||
         args_info.show_full_help_given || args_info.show_detailed_help_given;
}

// Prints the described program's version line or help instead of
// generating; both need the package and the version.
int run_preview(const description &desc, const generator_options &options,
                const quillet_args_info &args_info, diagnostics &sink) {
  if (!desc.package) {
    sink.report("package not defined; please specify it with --set-package");
    return status_failure;
  }
  if (!desc.version) {
    sink.report("version not defined; please specify it with --set-version");
    return status_failure;
  }
  if (args_info.show_version_given) {
    print_version_preview(desc);
    return status_success;
  }
  print_help_preview(desc, options, args_info.show_full_help_given != 0,
                     args_info.show_detailed_help_given != 0);
  return status_success;
}

// The generator's options, as the merged tool options give them.
generator_options options_from_tool(const quillet_args_info &args_info,
                                    const std::string &command_line, bool no_options) {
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
  // Both are raw text from the command line; the generator writes them into
  // string literals (the usage line, the help lines), so they become C string
  // contents here.  The previews undo the escapes as the program would.
  if (args_info.unamed_opts_given)
    options.unamed_opts = c_string_contents(args_info.unamed_opts_arg);
  options.show_required = c_string_contents(
      given_or_empty(args_info.show_required_given, args_info.show_required_arg));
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

int preview_or_generate(const description &desc, const quillet_args_info &args_info,
                        const std::string &command_line, diagnostics &sink) {
  const generator_options options =
      options_from_tool(args_info, command_line, desc.defined_options == 0);
  if (preview_requested(args_info)) return run_preview(desc, options, args_info, sink);
  CmdlineParserCreator generator(desc, options);
  if (!check_generation_inputs(desc, generator.options(), sink, &generator.views()))
    return status_failure;
  return generator.generate(sink) == 0 ? status_success : status_failure;
}

int run_steps(int argc, char **argv, quillet_args_info &args_info) {
  if (step_outcome end = parse_tool_command_line(argc, argv, args_info)) return *end;
  if (step_outcome end = answer_tool_help_and_version(args_info)) return *end;
  notice_ignored_words(args_info);
  description desc;
  stderr_diagnostics sink("quillet");
  if (int status = load_description(args_info, desc, sink)) return status;
  return preview_or_generate(desc, args_info, rebuild_command_line(argc, argv, desc), sink);
}

}  // namespace

int run_driver(int argc, char **argv) {
  // Empty until the command line is parsed, so it can be freed either way.
  quillet_args_info args_info{};
  int status = run_steps(argc, argv, args_info);
  cmdline_parser_free(&args_info);
  return status;
}
