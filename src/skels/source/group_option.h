// One count check of a group: too many members given, or none of a
// required group.
#ifndef QUILLET_SKELS_GROUP_OPTION_H
#define QUILLET_SKELS_GROUP_OPTION_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct group_option_gen_class {
  std::string comparison;     // "> 1" or "== 0"
  std::string group_label;    // the group's name as written, ready for a format
  std::string group_var;      // the group's counter name
  std::string required_text;  // "One" or "At most one"
  std::string prog_name_expr;

  void generate_group_option(std::ostream &stream, unsigned indent) const;
};

#endif
