#include "tool/load_description.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "model/finalise.h"
#include "model/operands.h"
#include "model/settings.h"
#include "reader/read_description.h"
#include "text/c_text.h"
#include "tool/input.h"

namespace {

constexpr int status_failure = 1;
constexpr int status_unreadable = 2;  // the description cannot be read

// The name the reports show for the description: the --input path as
// given; none for standard input.
maybe_text input_file_name(const quillet_args_info &args_info) {
  if (!args_info.input_arg) return std::nullopt;
  return std::string(args_info.input_arg);
}

// The whole description text: the file named by --input, else standard
// input.
step_outcome read_input_text(const quillet_args_info &args_info, std::string &text) {
  std::FILE *stream = stdin;
  if (const char *path = args_info.input_arg) {
    stream = std::fopen(path, "r");
    if (!stream) {
      std::fprintf(stderr, "Error opening input file: %s\n", path);
      return status_failure;
    }
  }
  int error = 0;
  bool exhausted = false;
  try {
    error = read_whole_stream(stream, text);
  } catch (const std::bad_alloc &) {
    exhausted = true;
  }
  if (stream != stdin) std::fclose(stream);
  if (exhausted) {
    std::fputs("quillet: not enough memory to read the description\n", stderr);
    return status_unreadable;
  }
  if (error != 0) {
    std::fprintf(stderr, "quillet: error reading the description: %s\n", std::strerror(error));
    return status_unreadable;
  }
  return go_on;
}

// The tool options that change what a description means.
model_settings settings_from(const quillet_args_info &args_info) {
  model_settings settings;
  settings.no_help = args_info.no_help_given != 0;
  settings.no_version = args_info.no_version_given != 0;
  settings.strict_hidden = args_info.strict_hidden_given != 0;
  settings.default_optional = args_info.default_optional_given != 0;
  return settings;
}

// Reads the whole description; the reader has reported the problem when it
// fails.  The option checks see the tool options of the command line (and
// look into the args text themselves).
step_outcome read_whole_description(const std::string &text, const quillet_args_info &args_info,
                                    description &desc, diagnostics &sink) {
  if (read_description(text, input_file_name(args_info), settings_from(args_info), desc, sink) !=
      0)
    return status_failure;
  return go_on;
}

// The description's args statement holds further tool options.  They are
// merged into the command line's: a value given in the text replaces the
// command line's, and nothing is re-initialised.
step_outcome merge_description_args(const description &desc, quillet_args_info &args_info,
                                    diagnostics &sink) {
  if (!desc.args) return go_on;
  if (cmdline_parser_string2(desc.args->c_str(), &args_info, "quillet",
                             /*override=*/1, /*initialize=*/0,
                             /*check_required=*/0) != 0) {
    sink.report("Error in the args specification of the input_file.");
    return status_failure;
  }
  return go_on;
}

// An operands statement and --unamed-opts (of the command line or the args
// text) may both be given only when they name the operands alike.
step_outcome check_operands_word(const description &desc, const quillet_args_info &args_info,
                                 diagnostics &sink) {
  maybe_text unamed_opts;
  if (args_info.unamed_opts_given) unamed_opts = c_string_contents(args_info.unamed_opts_arg);
  if (!operands_agree(desc, unamed_opts, sink)) return status_failure;
  return go_on;
}

// Completes the description with the merged tool options.
step_outcome finalise_model(description &desc, const quillet_args_info &args_info,
                            diagnostics &sink) {
  if (quillet_finalise_model(desc, settings_from(args_info), sink) != 0) return status_failure;
  return go_on;
}

// --set-package and --set-version replace what the description says.  Their
// raw text becomes description text (C escapes), which is what every reader
// of the description's package and version takes it for: the usage line,
// the previews, qsp's outputs.
void apply_identity_overrides(description &desc, const quillet_args_info &args_info) {
  if (args_info.set_package_given) {
    desc.package = c_string_contents(args_info.set_package_arg);
    desc.lines.package = 0;
  }
  if (args_info.set_version_given) {
    desc.version = c_string_contents(args_info.set_version_arg);
    desc.lines.version = 0;
  }
}

}  // namespace

int load_description(quillet_args_info &args_info, description &desc, diagnostics &sink) {
  std::string text;
  if (step_outcome end = read_input_text(args_info, text)) return *end;
  if (step_outcome end = read_whole_description(text, args_info, desc, sink)) return *end;
  if (step_outcome end = merge_description_args(desc, args_info, sink)) return *end;
  if (step_outcome end = check_operands_word(desc, args_info, sink)) return *end;
  if (step_outcome end = finalise_model(desc, args_info, sink)) return *end;
  apply_identity_overrides(desc, args_info);
  return 0;
}
