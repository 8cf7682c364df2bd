// The values that many templates read, each bound whole as a record field
// (skels/skel.h): the features of a finished description and the names
// derived from the generator's options.  The generator computes both once,
// before anything is rendered; a template names their members
// `feat.<member>` and `names.<member>`.
#ifndef QUILLET_SKELS_BOUND_VALUES_H
#define QUILLET_SKELS_BOUND_VALUES_H

#include <string>

#include "model/argtypes.h"
#include "skels/skel.h"

// What the finished description uses: the templates' conditions and the
// fillers read these instead of walking the options again.
struct features {
  bool has_values = false;  // some option has accepted values
  bool has_multiple_options = false;
  bool has_multiple_options_with_type = false;  // a multiple option takes an argument
  bool has_multiple_options_with_default = false;
  bool has_typed_multiple_with_default = false;  // ... one that takes an argument
  bool has_multiple_options_string = false;
  bool has_multiple_options_all_string = false;  // every typed multiple option is a string
  bool has_options_with_type = false;            // some option takes an argument
  bool has_options_with_mode = false;
  bool has_mode_checks = false;  // two modes or more, whose options conflict
  bool has_required = false;     // a required option or a required group
  bool has_dependencies = false;
  bool has_hidden = false;         // hidden options shown in the full help
  bool has_details = false;        // details shown in the detailed help
  bool has_question_mark = false;  // some option's short name is '?'
  bool has_long_only = false;      // some option has no short name
  bool detailed_errors = false;    // the program's errors "detailed" (every parser of the file)
  bool has_ranges = false;         // some option's range needs a test of its values
  // The program's gettext statement (every parser of the file).  Templates
  // also read the calls it puts around the fixed texts they print:
  // tr_format and tr_text open the call of a format and of a text, tr_end
  // closes it (all three empty without the statement).
  bool translated = false;
  // Per argument-type code: some option, and some multiple option, has it.
  // Templates read them as has_arg_<name> and multiple_arg_<name>, with the
  // names of arg_types_names (has_arg_longdouble, multiple_arg_string).
  bool has_arg_type[ARG_TYPE_COUNT] = {};
  bool has_multiple_arg_type[ARG_TYPE_COUNT] = {};
};

const skel::record<features> &features_record();

// The names of one parser of the file: the program's, or a command's.  A
// command's parser is named <parser>_<command> and its structure
// <struct>_<command>; it shares the program's macros and version.
struct generated_names {
  std::string parser_name;         // the function name made an identifier
  std::string struct_name;         // the argument structure
  std::string package_macro_name;  // <PARSER>_PACKAGE of the program
  std::string version_macro_name;  // <PARSER>_VERSION of the program
  std::string program_parser;      // the program's parser name
  // Put before the names of the file's static functions that work on one
  // structure (clear_given and the like): empty for the program, so its
  // names stay as they are; "<parser>_" for a command's parser.
  std::string helper_prefix;
  // Put before the option and group names in the file-scope names made of
  // them (enumerations, enumerators, group resets): empty for the program,
  // "<command>_" for a command's.
  std::string scope_prefix;
};

const skel::record<generated_names> &names_record();

#endif
