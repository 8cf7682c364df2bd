// Moving one multiple option's temporary list into the structure, with
// its default when it has one; a failure to grow the arrays fails the parse
// and adds nothing to the option's count.
#ifndef QUILLET_SKELS_MULTIPLE_FILL_ARRAY_H
#define QUILLET_SKELS_MULTIPLE_FILL_ARRAY_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct multiple_fill_array_gen_class {
  std::string arg_type;  // type constant, such as ARG_INT
  std::string default_value;  // a C expression; empty: no default
  std::string var_name;
  std::string type_name;  // member stem of union generic_value

  void generate_multiple_fill_array(std::ostream &stream, unsigned indent) const;
};

#endif
