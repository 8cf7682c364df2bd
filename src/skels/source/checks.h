// The fragments of the checks after the parse loop: required options,
// occurrence counts, groups, dependencies, mode conflicts, and the group
// resets.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_CHECKS_H
#define QUILLET_SKELS_CHECKS_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// One check of _required2 for one option: that a required option was given,
// or that a multiple option was given a number of times within its bounds.
// Each check ends with an empty line.
struct required_option_gen_class : skel::fragment<required_option_gen_class> {
  bool occurrence_check = false;  // the bounds of a multiple option
  features feat;                  // translated: the descriptor is an argument of the message
  std::string mode_condition;     // "args_info-><mode>_mode_counter && " or empty
  std::string descriptor;         // "'--long' ('-s')", ready for its place (a format or a literal)
  std::string var_name;
  std::string prog_name_expr;

  static const skel::layout<required_option_gen_class> &layout();
};

// One count check of a group: too many members given, or none of a
// required group.
struct group_option_gen_class : skel::fragment<group_option_gen_class> {
  std::string comparison;     // "> 1" or "== 0"
  features feat;             // translated: the label is an argument of the message
  std::string group_label;    // the group's name as written, ready for its place (a format or a literal)
  std::string group_var;      // the group's counter name
  std::string required_text;  // "One" or "At most one"
  std::string prog_name_expr;

  static const skel::layout<group_option_gen_class> &layout();
};

// One dependency check: an option given without the option it needs.
struct dependant_option_gen_class : skel::fragment<dependant_option_gen_class> {
  features feat;           // translated: the names are arguments of the message
  std::string dep_var;     // variable name of the option depended upon
  std::string dep_name;    // its long name as written, ready for its place (a format or a literal)
  std::string descriptor;  // "'--long' ('-s')" of the dependent option, ready for a format
  std::string var_name;
  std::string prog_name_expr;

  static const skel::layout<dependant_option_gen_class> &layout();
};

// One conflict check between two modes: when options of both were given,
// check_modes reports each pairing.
struct check_modes_gen_class : skel::fragment<check_modes_gen_class> {
  std::string given_list1;  // one given test per option of the first mode, each followed by ", "
  std::string mode1;        // the first mode's counter name
  std::string desc_list1;   // one "\"--long\"" per option, each followed by ", "
  std::string given_list2;
  std::string mode2;
  std::string desc_list2;

  static const skel::layout<check_modes_gen_class> &layout();
};

// The function that empties one group of the structure before another
// member replaces the one stored earlier: every member is freed, then
// cleared to the state of a member never given.
struct reset_group_gen_class : skel::fragment<reset_group_gen_class> {
  std::string struct_name;
  // Whole lines each: the freeing of every member (which reads the members'
  // given counts), then the clearing of every member (given counts, group
  // flags and values back to their defaults).
  skel::fragments free_members;
  skel::fragments clear_members;
  std::string group_var;  // the group's counter name
  std::string reset_name;  // the reset function's name

  static const skel::layout<reset_group_gen_class> &layout();
};

#endif
