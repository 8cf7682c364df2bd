// The generated union generic_value (one member per argument type that some
// option has, and the two string members) and, when some multiple option
// takes an argument, struct generic_list with add_node.
#ifndef QUILLET_SKELS_GENERIC_LIST_H
#define QUILLET_SKELS_GENERIC_LIST_H

#include <ostream>

#include "skels/skel.h"

struct generic_list_gen_class {
  bool has_int = false;  // some option is an int or an enum
  bool has_short = false;
  bool has_long = false;
  bool has_float = false;
  bool has_double = false;
  bool has_longdouble = false;
  bool has_longlong = false;
  bool with_list = false;  // struct generic_list and add_node

  void generate_generic_list(std::ostream &stream, unsigned indent) const;
};

#endif
