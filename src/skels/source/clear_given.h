// Zeroing one option's given count in the structure, and the group flag of
// a multiple option that belongs to a group.
#ifndef QUILLET_SKELS_CLEAR_GIVEN_H
#define QUILLET_SKELS_CLEAR_GIVEN_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct clear_given_gen_class {
  std::string struct_var;  // the structure pointer, "args_info"
  bool in_group_multiple = false;
  std::string var_name;

  void generate_clear_given(std::ostream &stream, unsigned indent) const;
};

#endif
