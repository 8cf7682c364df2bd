// One option's branch in the switch of the parse loop: a `case` of its
// short name, or an `if` on its long name inside `case 0`.
#ifndef QUILLET_SKELS_GENERIC_OPTION_H
#define QUILLET_SKELS_GENERIC_OPTION_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct generic_option_gen_class {
  std::string arg_type;       // the type constant, "ARG_NO" ... "ARG_ENUM"
  std::string default_value;  // the default as a literal, or "0"
  std::string extra_code;     // written after the value is stored (may span lines)
  std::string else_prefix;    // "" or "else " before the `if` of a long-only branch
  std::string group_name;     // the group's counter name, or the mode's for a mode member
  bool has_short = false;     // a `case` of the short name, else an `if` on the long name
  std::string long_name;      // as written into string literals
  bool multiple = false;
  std::string description;  // comment text
  bool in_group = false;
  bool in_mode = false;
  bool has_type = false;      // the option takes an argument or is a flag
  std::string var_name;
  std::string values_array;   // the accepted-value array, or "0"
  std::string short_opt;      // the short name, or "-" when there is none
  std::string list_name;      // the temporary list of a multiple option

  void generate_generic_option(std::ostream &stream, unsigned indent) const;
};

#endif
