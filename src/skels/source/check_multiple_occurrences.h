// The generated check_multiple_option_occurrences: whether a multiple
// option's count lies within its bounds.
#ifndef QUILLET_SKELS_CHECK_MULTIPLE_OCCURRENCES_H
#define QUILLET_SKELS_CHECK_MULTIPLE_OCCURRENCES_H

#include <ostream>

#include "skels/skel.h"

struct check_multiple_occurrences_gen_class {
  void generate_check_multiple_occurrences(std::ostream &stream, unsigned indent) const;
};

#endif
