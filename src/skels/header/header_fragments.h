// The fragments of the generated header's declarations: the enumerations
// of enum options, the value and given fields of each option, the group
// and mode counters, and the arrays of accepted values.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_HEADER_FRAGMENTS_H
#define QUILLET_SKELS_HEADER_FRAGMENTS_H

#include <string>

#include "skels/skel.h"

// One option's array of accepted values: its declaration in the header or
// its definition in the source.
struct accepted_values_gen_class : skel::fragment<accepted_values_gen_class> {
  bool definition = false;  // the source's definition, else the declaration
  std::string parser_name;
  std::string var_name;
  std::string values;  // each value in double quotes, separated by ", "
  std::string long_name;

  static const skel::layout<accepted_values_gen_class> &layout();
};

// The enumeration type of one enumerated option.
struct enum_decl_gen_class : skel::fragment<enum_decl_gen_class> {
  std::string enumerators;  // each preceded by ", "
  std::string enum_name;    // the option's variable name, after the parser's scope prefix

  static const skel::layout<enum_decl_gen_class> &layout();
};

// One option's given counter (and group flag) in the argument structure.
struct given_field_gen_class : skel::fragment<given_field_gen_class> {
  std::string var_name;
  bool in_group_multiple = false;
  std::string long_name;

  static const skel::layout<given_field_gen_class> &layout();
};

// The counter of one group or mode in the argument structure.
struct group_counter_gen_class : skel::fragment<group_counter_gen_class> {
  std::string name;  // the canonized group or mode name
  std::string kind;  // "group" or "mode"

  static const skel::layout<group_counter_gen_class> &layout();
};

// One option's value fields in the argument structure.
struct option_arg_gen_class : skel::fragment<option_arg_gen_class> {
  bool flag_on = false;
  std::string default_value;
  std::string description;
  bool is_flag = false;
  bool has_type = false;
  bool has_default = false;
  bool is_enum = false;
  bool is_longlong = false;
  std::string long_type;
  bool multiple = false;
  std::string var_name;
  std::string enum_name;  // of an enum option: as in enum_decl_gen_class
  std::string orig_type;
  std::string c_type;

  static const skel::layout<option_arg_gen_class> &layout();
};

#endif
