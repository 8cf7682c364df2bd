// Everything the generator is told besides the description: names, output
// places and the switches of the tool's command line.  Filled by name; the
// defaults are the tool's own.
#ifndef QUILLET_GEN_OPTIONS_H
#define QUILLET_GEN_OPTIONS_H

#include <string>

#include "model/option.h"

struct generator_options {
  std::string function_name = "cmdline_parser";  // made an identifier by the generator
  std::string struct_name = "quillet_args_info";
  std::string file_name = "cmdline";  // directory part allowed
  std::string header_extension = "h";
  std::string source_extension = "c";
  std::string output_dir;  // empty: the current directory
  std::string header_output_dir;
  std::string src_output_dir;
  maybe_text unamed_opts;  // none: non-option arguments are not collected
  std::string show_required;  // empty: required options are not marked
  std::string command_line;   // quoted in the generated files
  // --set-package and --set-version: raw text that takes the place of the
  // description's package and version in the generated files; none when
  // the option was not given.
  maybe_text set_package;
  maybe_text set_version;
  bool long_help = false;
  bool no_handle_help = false;
  bool no_help = false;
  bool no_handle_version = false;
  bool no_version = false;
  bool no_handle_error = false;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool include_getopt = false;
  bool gen_version = true;  // write the tool's version into the files
  bool no_options = false;  // the description defined no option of its own
};

#endif
