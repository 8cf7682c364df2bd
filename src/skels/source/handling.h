// The fragments of the parse loop: the long-option table entries and the
// branches of the options.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_HANDLING_H
#define QUILLET_SKELS_HANDLING_H

#include <string>

#include "skels/skel.h"

// One entry of the parse loop's `long_options` table.
struct long_option_gen_class : skel::fragment<long_option_gen_class> {
  std::string long_name;  // as written into a string literal
  std::string has_arg;    // "0" no argument, "1" required, "2" optional
  std::string short_opt;  // the short name; empty when there is none
  // Without a short name: the entry's value, a number above 256 of its own
  // (the parse loop maps every such value onto `case 0`).
  std::string long_only_value;

  static const skel::layout<long_option_gen_class> &layout();
};

// One option's branch in the switch of the parse loop: a `case` of its
// short name, or an `if` on its long name inside `case 0`.
struct generic_option_gen_class : skel::fragment<generic_option_gen_class> {
  std::string arg_type;       // the type constant, "ARG_NO" ... "ARG_ENUM"
  std::string default_value;  // the default as a literal, or "0"
  std::string extra_code;     // written after the value is stored (may span lines)
  std::string else_prefix;    // "" or "else " before the `if` of a long-only branch
  std::string group_name;     // the group's counter name, or the mode's for a mode member
  std::string group_reset;    // the name of the group's reset function
  bool has_short = false;     // a `case` of the short name, else an `if` on the entry's index
  std::string long_name;      // as written into string literals
  bool multiple = false;
  std::string description;  // comment text
  bool in_group = false;
  bool in_mode = false;
  bool has_type = false;  // the option takes an argument or is a flag
  std::string var_name;
  std::string values_array;  // the accepted-value array, or "0"
  std::string short_opt;     // the short name, or "-" when there is none
  std::string list_name;     // the temporary list of a multiple option
  std::string option_index;  // the index of the option's entry in long_options
  // The range argument of update_arg after its comma (", &<range>" or
  // ", 0"); empty where the file's update_arg takes none.
  std::string range;

  static const skel::layout<generic_option_gen_class> &layout();
};

// The branch of an automatically handled help option (--help, --full-help
// or --detailed-help): print the help and end the program.
struct handle_help_gen_class : skel::fragment<handle_help_gen_class> {
  bool detailed = false;  // the option is --detailed-help
  bool full = false;      // the option is --full-help
  std::string parser_name;
  std::string short_opt;     // the short name; empty for an `if` on the entry's index
  std::string description;   // comment text of the `case` form
  std::string option_index;  // the index of the option's entry in long_options

  static const skel::layout<handle_help_gen_class> &layout();
};

// The branch of the automatically handled --version: print the version and
// end the program.
struct handle_version_gen_class : skel::fragment<handle_version_gen_class> {
  std::string parser_name;
  bool short_v = false;      // a `case 'V'`, else an `if` on the entry's index
  std::string option_index;  // the index of the option's entry in long_options

  static const skel::layout<handle_version_gen_class> &layout();
};

// The end of the branch of a help or version option that the program
// handles itself: the parse function frees the temporary lists of multiple
// options (one line each) and its local structure, and returns at once.
struct early_return_gen_class : skel::fragment<early_return_gen_class> {
  bool free_list = false;    // one list's freeing line instead of the return
  std::string list_name;     // the list variable
  bool string_list = false;  // the list's values are strings it owns
  std::string parser_name;
  std::string result = "0";  // what the parse returns; a command's: gen/commands.h

  static const skel::layout<early_return_gen_class> &layout();
};

#endif
