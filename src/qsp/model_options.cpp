#include "qsp/model_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gen/output_file.h"
#include "report/diagnostics.h"
#include "tool/load_description.h"

namespace {

// The name qsp's reports give a description read from standard input.
const char program_name[] = "qsp";

// A copy of `text` in memory from malloc: the tool's parser frees its texts.
char *copy_of(const char *text) {
  const std::size_t size = std::strlen(text) + 1;
  char *copy = static_cast<char *>(std::malloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

// Gives a text option of the tool `value`, as the tool's parser stores one
// given on its command line: the value and the text as given, each in a copy
// of its own, replacing the default.  False, with nothing changed, when the
// copies cannot be made.
bool give_text(char *&arg, char *&orig, unsigned int &given, const char *value) {
  char *value_copy = copy_of(value);
  char *orig_copy = copy_of(value);
  if (!value_copy || !orig_copy) {
    std::free(value_copy);
    std::free(orig_copy);
    return false;
  }
  std::free(arg);
  std::free(orig);
  arg = value_copy;
  orig = orig_copy;
  given = 1;
  return true;
}

// The tool options that the shared options and the input stand for, set as
// the tool's parser sets them for the same words on quillet's command line;
// every other option keeps its default.
bool fill_tool_options(const char *path, const model_options &options, quillet_args_info &tool) {
  cmdline_parser_init(&tool);
  tool.no_help_given = options.no_help ? 1 : 0;
  tool.no_version_given = options.no_version ? 1 : 0;
  tool.strict_hidden_given = options.strict_hidden ? 1 : 0;
  tool.default_optional_given = options.default_optional ? 1 : 0;
  if (options.show_required &&
      !give_text(tool.show_required_arg, tool.show_required_orig, tool.show_required_given,
                 options.show_required))
    return false;
  if (options.unamed_opts &&
      !give_text(tool.unamed_opts_arg, tool.unamed_opts_orig, tool.unamed_opts_given,
                 options.unamed_opts))
    return false;
  if (std::strcmp(path, "-") != 0 &&
      !give_text(tool.input_arg, tool.input_orig, tool.input_given, path))
    return false;
  return true;
}

}  // namespace

int load_for_command(const char *path, const model_options &options, description &desc,
                     quillet_args_info &tool) {
  if (!fill_tool_options(path, options, tool)) {
    std::fputs("qsp: out of memory\n", stderr);
    return 1;
  }
  stderr_diagnostics sink(program_name);
  return load_description(tool, desc, sink);
}

int write_command_output(const model_options &options, const std::string &text) {
  if (options.output) {
    stderr_diagnostics sink(program_name);
    return write_output_file(options.output, text, sink);
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fputs("qsp: error writing the output\n", stderr);
    return 1;
  }
  return 0;
}

bool output_spares_input(const char *command, const model_options &options,
                         const std::string &input) {
  if (!options.output || input == "-" || !same_file(options.output, input)) return true;
  std::fprintf(stderr, "%s: the output %s would replace the input file %s\n", command,
               options.output, input.c_str());
  return false;
}

std::string operands_word(const quillet_args_info &tool) {
  return tool.unamed_opts_given && tool.unamed_opts_arg ? tool.unamed_opts_arg : "";
}
