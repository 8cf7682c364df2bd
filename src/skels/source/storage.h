// The fragments of the source's storage: initialising, collecting, merging
// and saving the structure's fields, and the value conversion and storage
// functions of the generated runtime.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_STORAGE_H
#define QUILLET_SKELS_STORAGE_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// Zeroing one group or mode counter: one line, without line feed.
struct counter_init_gen_class : skel::fragment<counter_init_gen_class> {
  std::string struct_var;
  std::string name;  // canonized group or mode name
  std::string kind;  // "group" or "mode"

  static const skel::layout<counter_init_gen_class> &layout();
};

// One option's help pointer and, for a multiple option, its occurrence
// bounds.
struct init_args_info_gen_class : skel::fragment<init_args_info_gen_class> {
  std::string help_array;  // empty: the option has no help line
  std::string multiple_max;
  std::string multiple_min;
  bool multiple = false;
  std::string help_index;
  std::string var_name;

  static const skel::layout<init_args_info_gen_class> &layout();
};

// The declaration of one multiple option's temporary list: one line,
// without line feed.
struct multiple_opt_list_gen_class : skel::fragment<multiple_opt_list_gen_class> {
  std::string var_name;

  static const skel::layout<multiple_opt_list_gen_class> &layout();
};

// Freeing one multiple option's temporary list.
struct free_list_gen_class : skel::fragment<free_list_gen_class> {
  std::string var_name;
  bool is_string = false;

  static const skel::layout<free_list_gen_class> &layout();
};

// Moving one multiple option's temporary list into the structure, with
// its default when it has one; a failure to grow the arrays fails the parse
// and adds nothing to the option's count.
struct multiple_fill_array_gen_class : skel::fragment<multiple_fill_array_gen_class> {
  std::string arg_type;       // type constant, such as ARG_INT
  std::string default_value;  // a C expression; empty: no default
  std::string var_name;
  std::string type_name;  // member stem of union generic_value

  static const skel::layout<multiple_fill_array_gen_class> &layout();
};

// Adding one multiple option's count of this parse call to the
// structure's count.
struct update_given_gen_class : skel::fragment<update_given_gen_class> {
  std::string var_name;

  static const skel::layout<update_given_gen_class> &layout();
};

// The test of one string option with a default, whose field holds a copy
// of the default when the option is not given: one line and its statement.
struct string_default_lost_gen_class : skel::fragment<string_default_lost_gen_class> {
  std::string var_name;

  static const skel::layout<string_default_lost_gen_class> &layout();
};

// The check, at the end of a parse call, that every string default the
// structure holds could be copied: a block, with the tests of `lost`.
struct string_defaults_check_gen_class : skel::fragment<string_defaults_check_gen_class> {
  features feat;
  skel::fragments lost;  // string_default_lost_gen_class, one per option

  static const skel::layout<string_defaults_check_gen_class> &layout();
};

// Saving one single option when it was given.
struct file_save_gen_class : skel::fragment<file_save_gen_class> {
  std::string orig_field;  // the raw-text field, or "0" for an option without argument
  std::string given_field;
  std::string long_name;     // literal contents
  std::string values_array;  // accepted-value array, or "0"
  // A flag that reads an environment variable may be given in its default
  // state, which its line (a toggle) would not read back: its state field
  // and its default ("0" or "1"), so that it is saved only when it differs;
  // both empty for every other option.
  std::string flag_field;
  std::string flag_default;

  static const skel::layout<file_save_gen_class> &layout();
};

// Saving every occurrence of one multiple option.
struct file_save_multiple_gen_class : skel::fragment<file_save_multiple_gen_class> {
  bool has_arg = false;
  std::string long_name;  // literal contents
  std::string var_name;
  std::string values_array;  // accepted-value array, or "0"

  static const skel::layout<file_save_multiple_gen_class> &layout();
};

// The generated union generic_value (one member per argument type that some
// option has, and the two string members) and, when some multiple option
// takes an argument (feat.has_multiple_options_with_type), struct
// generic_list with add_node.
struct generic_list_gen_class : skel::fragment<generic_list_gen_class> {
  features feat;
  bool has_int = false;  // some option is an int or an enum

  static const skel::layout<generic_list_gen_class> &layout();
};

// The generated check_possible_values: which accepted value an argument
// selects, by exact match or unique prefix.
struct check_possible_values_gen_class : skel::fragment<check_possible_values_gen_class> {
  static const skel::layout<check_possible_values_gen_class> &layout();
};

// The generated get_multiple_arg_token and get_multiple_arg_token_next:
// splitting a multiple option's argument at the commas that no backslash
// escapes.
struct multiple_arg_token_gen_class : skel::fragment<multiple_arg_token_gen_class> {
  static const skel::layout<multiple_arg_token_gen_class> &layout();
};

// The generated check_multiple_option_occurrences: whether a multiple
// option's count lies within its bounds.
struct check_multiple_occurrences_gen_class : skel::fragment<check_multiple_occurrences_gen_class> {
  features feat;  // its translated member
  static const skel::layout<check_multiple_occurrences_gen_class> &layout();
};

// The generated update_arg: stores one occurrence of an option (repetition
// check, accepted values, conversion to the option's type with its range,
// the raw argument text).  The features' argument types (feat.has_arg_<type>)
// tell which types some option has, so that only their cases are written.
struct update_arg_gen_class : skel::fragment<update_arg_gen_class> {
  features feat;
  std::string parser_name;
  bool stores_values = false;     // some option has a type other than none
  bool has_numeric = false;       // some option has an integer or floating type
  bool has_int_or_short = false;  // some option is an int or a short: their reader

  static const skel::layout<update_arg_gen_class> &layout();
};

// The generated functions that collect a multiple option's values during a
// parse call and move them into the structure at its end:
// update_multiple_arg_temp, free_list and update_multiple_arg.  The
// features' feat.multiple_arg_<type> tell which argument types some multiple
// option has.
struct multiple_list_functions_gen_class : skel::fragment<multiple_list_functions_gen_class> {
  features feat;  // its multiple_arg_<type> members
  std::string parser_name;
  bool has_int_array = false;  // int or enum: both are stored as int arrays

  static const skel::layout<multiple_list_functions_gen_class> &layout();
};

#endif
