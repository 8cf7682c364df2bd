// The generated C source file.
#ifndef QUILLET_SKELS_C_SOURCE_H
#define QUILLET_SKELS_C_SOURCE_H

#include <ostream>
#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// Every field is set before the template writes itself; the callbacks write
// the pieces that depend on the options, groups and modes.
struct c_source_gen_class : skel::fragment<c_source_gen_class> {
  features feat;
  // What the whole file uses: the functions that every parser of the file
  // shares are written under these, once, in the program's part.
  features file_feat;
  // The program's parser writes the file's frame and the shared functions;
  // a command's parser (written after it, by command_units) only what
  // works on its own structure.
  bool program_unit = true;
  generated_names names;
  std::string file_name;  // directory part kept; the source includes file_name.header_extension
  std::string header_extension;
  std::string command_line;  // comment text
  std::string tool_version;
  // purpose, description, version_text, usage_text and optstring: C string
  // contents as written into a literal
  std::string purpose;
  std::string description;
  std::string version_text;
  std::string usage_text;  // without the leading "Usage: "
  std::string optstring;
  std::string help_array_size;       // entries of the mapped plain help array
  std::string full_help_array_size;  // entries of the mapped full help array
  std::string final_return;
  bool has_required_checks = false;
  bool has_cmd_list = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_strdup = false;
  bool handle_unnamed = false;
  bool has_update_arg = false;  // some option branch stores through update_arg
  bool include_getopt = false;
  bool no_package = false;
  // The program's gettext domain, as written into a literal; the program's
  // default domain when empty (read only when feat.translated).
  std::string gettext_domain;
  bool default_gettext_domain = false;  // the domain is empty

  skel::callback check_modes;
  skel::callback clear_arg;
  skel::callback custom_getopt;
  skel::callback detailed_help_option_print;
  skel::callback file_save_loop;
  skel::callback free;
  skel::callback full_help_option_print;
  skel::callback given_init;
  skel::callback handle_dependencies;
  skel::callback handle_group;
  skel::callback handle_no_short_option;
  skel::callback handle_option;
  skel::callback handle_required;
  skel::callback help_option_print;
  skel::callback help_layout;  // a translated parser's layout at run time: the shared functions
  skel::callback help_rows;    // and each parser's help lines in their parts
  skel::callback init_args_info;
  skel::callback list_def;
  skel::callback list_free;
  skel::callback long_option_struct;
  skel::callback multiple_fill_array;
  skel::callback option_values;
  skel::callback reset_groups;
  skel::callback update_multiple_given;
  skel::callback string_defaults_check;
  // The value conversion and storage functions, written at their places in
  // the file (block holes at the left margin, each under its condition).
  skel::callback generic_list_support;        // union generic_value, struct generic_list, add_node
  skel::callback check_possible_values;       // accepted-value matching
  skel::callback multiple_token_functions;    // get_multiple_arg_token(_next)
  skel::callback check_multiple_occurrences;  // check_multiple_option_occurrences
  skel::callback update_arg;                  // update_arg
  skel::callback multiple_list_functions;     // update_multiple_arg_temp, free_list, update_multiple_arg
  // The configuration-file parser and the string parser, at the end of the
  // file (block holes at the left margin).
  skel::callback conf_parser_functions;
  skel::callback string_parser_functions;
  // A program with commands: the prototypes of the commands' static
  // functions, the lines that initialise, free and check the commands'
  // members, the functions that find a command word, the dispatch to the
  // command's parser, and the commands' parsers themselves.  Each writes
  // nothing for a program without commands and for a command's parser.
  skel::callback command_prototypes;
  skel::callback command_init;
  skel::callback command_release;
  skel::callback command_required;
  skel::callback command_helpers;
  skel::callback command_dispatch;
  skel::callback command_units;
  // Detailed errors: the helpers of the hints and of a configuration
  // file's messages, before update_arg (nothing without detailed errors),
  // and in the program's parse the records of the file's words
  // (file_words: with the configuration-file parser).
  skel::callback error_helpers;
  bool file_words = false;
  // The tests and ranges of the parser's options with a tested range,
  // before its parse function (a block hole at the left margin).
  skel::callback value_ranges;
  // The options' environment variables: the step of the parse function
  // that reads them, and the functions it calls (the program's, for the
  // whole file).  Each writes nothing when no option reads one.
  skel::callback read_environment;
  skel::callback environment_functions;
  // The count check of the operands in _required2; the parse then runs
  // its required checks once the operands are collected.
  bool operands_counted = false;
  skel::callback operands_check;

  static const skel::layout<c_source_gen_class> &layout();
};

#endif
