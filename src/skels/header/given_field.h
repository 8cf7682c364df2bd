// One option's given counter (and group flag) in the argument structure.
#ifndef QUILLET_SKELS_GIVEN_FIELD_H
#define QUILLET_SKELS_GIVEN_FIELD_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class given_field_gen_class {
 public:
  std::string var_name;
  bool in_group_multiple = false;
  std::string long_name;

  void generate_given_field(std::ostream &stream, unsigned indent);
};

#endif
