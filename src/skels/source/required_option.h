// One check of _required2 for one option: that a required option was given,
// or that a multiple option was given a number of times within its bounds.
// Each check ends with an empty line.
#ifndef QUILLET_SKELS_REQUIRED_OPTION_H
#define QUILLET_SKELS_REQUIRED_OPTION_H

#include <ostream>
#include <string>

#include "skels/skel.h"

struct required_option_gen_class {
  bool occurrence_check = false;  // the bounds of a multiple option
  std::string mode_condition;     // "args_info-><mode>_mode_counter && " or empty
  std::string descriptor;         // "'--long' ('-s')", ready for its place
  std::string var_name;
  std::string prog_name_expr;

  void generate_required_option(std::ostream &stream, unsigned indent) const;
};

#endif
