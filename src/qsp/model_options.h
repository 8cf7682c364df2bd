// The options every qsp command shares: where the output goes and the tool
// options that change what a description means, as each command's own
// parser stored them.
#ifndef QUILLET_QSP_MODEL_OPTIONS_H
#define QUILLET_QSP_MODEL_OPTIONS_H

#include <string>

#include "model/description.h"
#include "tool/cmdline.h"

struct model_options {
  const char *output = nullptr;  // null: standard output
  bool no_help = false;
  bool no_version = false;
  bool strict_hidden = false;
  bool default_optional = false;
  const char *show_required = nullptr;  // null: not given
  const char *unamed_opts = nullptr;    // null: not given
};

// Copies the shared options out of a command's parsed structure; every
// command's structure has the same fields for them.
template <class Args>
model_options model_options_of(const Args &args) {
  model_options options;
  if (args.output_given) options.output = args.output_arg;
  options.no_help = args.no_help_given != 0;
  options.no_version = args.no_version_given != 0;
  options.strict_hidden = args.strict_hidden_given != 0;
  options.default_optional = args.default_optional_given != 0;
  if (args.show_required_given) options.show_required = args.show_required_arg;
  if (args.unamed_opts_given) options.unamed_opts = args.unamed_opts_arg;
  return options;
}

// A description read from `path` ("-": standard input) as quillet reads it:
// the options are set in quillet's own options as its command line would set
// them, the description's args text is merged into them, and the result is
// finalised.  Returns 0, or the exit status after the reports (quillet's: 1,
// or 2 for an unreadable input).  `tool` receives the merged tool options;
// free them with cmdline_parser_free.
int load_for_command(const char *path, const model_options &options, description &desc,
                     quillet_args_info &tool);

// Writes `text` to standard output, or into the --output file; 0 or 1.
int write_command_output(const model_options &options, const std::string &text);

// Whether the --output file, when there is one, is another file than the
// description read from `input` ("-": standard input); when it is the same
// file (by identity: another name or a hard link counts), `command` says
// so.  Asked once the description is read, so that a missing input is
// reported as such.
bool output_spares_input(const char *command, const model_options &options,
                         const std::string &input);

// The word for non-option arguments after the merge: the --unamed-opts
// text, or empty when the program takes none.
std::string operands_word(const quillet_args_info &tool);

#endif
