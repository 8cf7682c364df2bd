// The fragments of one option's storage lines: freeing, and clearing to the
// state of an option never given.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_OPTION_STORAGE_H
#define QUILLET_SKELS_OPTION_STORAGE_H

#include <string>

#include "skels/skel.h"

// Freeing the strings of one single-valued option: its value when it is a
// string, and its raw text.
struct free_string_gen_class : skel::fragment<free_string_gen_class> {
  bool is_string = false;
  std::string var_name;
  std::string struct_var;  // the structure pointer, "args_info"

  static const skel::layout<free_string_gen_class> &layout();
};

// Freeing the arrays of one multiple option: its values (each string of a
// string option) and its raw texts, as many as its given count says.
struct free_multiple_gen_class : skel::fragment<free_multiple_gen_class> {
  bool is_string = false;
  std::string var_name;
  std::string struct_var;  // the structure pointer, "args_info"

  static const skel::layout<free_multiple_gen_class> &layout();
};

// Zeroing one option's given count in the structure, and the group flag of
// a multiple option that belongs to a group.
struct clear_given_gen_class : skel::fragment<clear_given_gen_class> {
  std::string struct_var;  // the structure pointer, "args_info"
  bool in_group_multiple = false;
  std::string var_name;

  static const skel::layout<clear_given_gen_class> &layout();
};

// Setting one option's value fields to the state of an option never given:
// its value to the default (or a null value) and its raw text to NULL.
struct clear_arg_gen_class : skel::fragment<clear_arg_gen_class> {
  bool write_orig = false;
  std::string var_name;
  std::string value_suffix;  // "arg" or "flag"
  std::string value;         // the C expression stored as the value

  static const skel::layout<clear_arg_gen_class> &layout();
};

#endif
