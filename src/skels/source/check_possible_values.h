// The generated check_possible_values: which accepted value an argument
// selects, by exact match or unique prefix.
#ifndef QUILLET_SKELS_CHECK_POSSIBLE_VALUES_H
#define QUILLET_SKELS_CHECK_POSSIBLE_VALUES_H

#include <ostream>

#include "skels/skel.h"

struct check_possible_values_gen_class {
  void generate_check_possible_values(std::ostream &stream, unsigned indent) const;
};

#endif
