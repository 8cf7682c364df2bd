// One entry of the parse loop's `long_options` table.
#ifndef QUILLET_SKELS_LONG_OPTION_H
#define QUILLET_SKELS_LONG_OPTION_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct long_option_gen_class {
  std::string long_name;  // as written into a string literal
  std::string has_arg;    // "0" no argument, "1" required, "2" optional
  std::string short_opt;  // the short name; empty when there is none
  // Without a short name: the entry's value, a number above 256 of its own
  // (the parse loop maps every such value onto `case 0`).
  std::string long_only_value;

  void generate_long_option(std::ostream &stream, unsigned indent) const;
};

#endif
